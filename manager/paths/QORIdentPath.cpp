/*
 * Turns stored element ids and primitive numbers back into object paths. InitDecode copies the
 * root path and extends it with the objects that Search finds for the ids in the tree of reps; it
 * must run before DecodeNext, which then gives one path for each primitive number. Reaching the
 * end drops the decoded path, so further calls fail until InitDecode runs again.
 */
#include "qor/manager/QORIdentPath.h"

#include <set>
#include <utility>

#include "qor/contract/QORI3DGeoVisu.h"
#include "qor/contract/QORIDecodeGeomFromId.h"
#include "qor/scene/QORRep.h"

QOR_IMPLEMENT_CLASS(QORIdentPath, QORBaseUnknown)

namespace {

/// Finds the objects that a row of identifiers stands for.
struct Search {
    const std::vector<unsigned>& ids;
    std::vector<QORBaseUnknown*> objects{};
    std::set<std::pair<const QORRep*, std::size_t>> tried{};  ///< Shared reps would be searched again and again.

    bool Descend(const QORRep& rep, std::size_t level) {
        if (level >= ids.size())
            return true;
        const list<QORRep>* children = rep.GetChildren();
        // The level is part of the key because a rep that failed for one id may still succeed for
        // another.
        if (!children || !tried.emplace(&rep, level).second)
            return false;

        for (const QORRep* child : *children) {
            QORBaseUnknown* object = child->GetIdentificator()->GetId();
            if (!object || child->GetTKQId() != ids[level])
                continue;
            objects.push_back(object);
            if (Descend(*child, level + 1))
                return true;
            // The first child that matches decides: if the remaining ids are not found below it,
            // its brothers are not tried.
            objects.pop_back();
            return false;
        }
        // No direct child has the id, so the search goes one generation deeper for the same id.
        // With ids {7, 4}, a 7 may thus be a grandchild, and 4 is then sought below it.
        for (const QORRep* child : *children)
            if (Descend(*child, level))
                return true;
        return false;
    }
};

}  // namespace

HRESULT QORIdentPath::Empty() {
    m_elementIds.clear();
    m_primitiveNumbers.clear();
    return S_OK;
}

HRESULT QORIdentPath::InitDecode(const QORPathElement* root) {
    m_decoded = root ? QORMake<QORPathElement>(*root) : QORMake<QORPathElement>();
    const auto visu = Query<QORI3DGeoVisu>(m_decoded->GetLeaf());
    return FillPath(*m_decoded, visu ? visu->GiveRep() : nullptr, 0);
}

HRESULT QORIdentPath::FillPath(QORPathElement& path, QORRep* rep, int level) const {
    Search search{m_elementIds};
    // A negative level skips the search and succeeds with nothing added. Objects are added only
    // after every id was found, so a failure leaves the path as it was.
    if (!rep || (level >= 0 && !search.Descend(*rep, level)))
        return E_FAIL;
    for (QORBaseUnknown* object : search.objects)
        path.AddChildElement(object);
    return S_OK;
}

HRESULT QORIdentPath::DecodeNext(QORPathElement& path) {
    if (!m_decoded)
        return E_FAIL;
    if (m_cursor < 0 || m_cursor >= std::ssize(m_primitiveNumbers)) {
        if (m_primitiveNumbers.empty())
            path = *m_decoded;
        m_cursor = -1;
        m_decoded.Reset();
        return E_FAIL;
    }

    QORPathElement::SetCurrent(&path);
    // Each call starts from a fresh copy, so the geometry of one primitive does not pile up on
    // that of the one before.
    path = *m_decoded;
    if (!path.GetLeaf())
        return E_FAIL;
    if (const auto decoder = Query<QORIDecodeGeomFromId>(path.GetLeaf()))
        path.AddChildElement(QORAdopt(decoder->DecodeGeomFromId(m_primitiveNumbers[m_cursor])).Get());
    ++m_cursor;
    return S_OK;
}
