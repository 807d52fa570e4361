/*
 * Translates between paths of reps, as picking yields them, and paths of model objects, and builds
 * model paths from numeric ids. A rep that names no object but itself is wrapped in a
 * QORModelForRep3D, which the way back unwraps; primitives travel as QORModelForSubElement with
 * their index. The search by ids has two stages: reps are matched level by level from the root,
 * then primitives are looked up under the leaf this produced.
 */
#include "qor/reps/QORPathTools.h"

#include <span>
#include <unordered_set>

#include "qor/contract/QORI3DGeoVisu.h"
#include "qor/contract/QORModelForRep3D.h"
#include "qor/input/QORPickPath.h"
#include "qor/scene/QORModelForSubElement.h"
#include "qor/scene/QORPathElement.h"
#include "qor/scene/QORVizUV3DRep.h"

namespace {

using Ids = std::span<const unsigned long>;

void AppendModelOf(QORRep& rep, QORPathElement& path) {
    QORBaseUnknown* object = rep.GetIdentificator()->GetId();
    if (object && object != &rep)
        return path.AddChildElement(object);
    const auto model = QORMake<QORModelForRep3D>();
    model->SetRep(&rep);
    path.AddChildElement(model.Get());
}

QORRef<QORModelForSubElement> MakeSubElement(int index, QORGraphicPrimitive* primitive) {
    auto subElement = QORMake<QORModelForSubElement>();
    subElement->SetIndex(index);
    subElement->SetGraphicalObject(primitive);
    return subElement;
}

HRESULT AppendPrimitives(QORPathElement& path, QORBaseUnknown& object, const QORRep& rep, Ids ids) {
    // A set drops repeated ids, so that the two counts can meet: 7, 7, 9 is done after two finds.
    // Elements are appended in the rep's order, not in that of ids.
    const std::unordered_set<unsigned long> wanted(ids.begin(), ids.end());
    std::unordered_set<unsigned long> found;
    for (int index = 0; found.size() < wanted.size(); ++index) {
        QORGraphicPrimitive* primitive = rep.GetGeomElement(index);
        // The rep ran out of primitives before every id was found; elements already appended stay
        // in the path.
        if (!primitive)
            return E_FAIL;
        if (!wanted.contains(primitive->GetTKQId()))
            continue;
        found.insert(primitive->GetTKQId());
        path.AddChildElement(MakeSubElement(index, primitive).Get(), &object);
    }
    return S_OK;
}

HRESULT AppendNumberedElements(QORPathElement& path, QORBaseUnknown& object, const QORVizUV3DRep& rep, Ids ids) {
    for (const unsigned long id : ids) {
        int index = -1;
        // An id that changes when narrowed to unsigned is refused: with a 64-bit unsigned long,
        // 4294967297 would narrow to 1.
        if (id != static_cast<unsigned>(id) || FAILED(rep.GetSubElementIndex(id, index)))
            return E_FAIL;
        path.AddChildElement(MakeSubElement(index, nullptr).Get(), &object);
    }
    return S_OK;
}

}  // namespace

HRESULT GenerateModelPathFromRepPath(QORBaseUnknown* root, const QORPickPath& pick, QORPathElement& path) {
    if (!root)
        return E_FAIL;
    path.AddChildElement(root);
    while (QORRep* rep = pick.NextChildRep())
        AppendModelOf(*rep, path);

    const int index = pick.GetCurrentSubElement();
    if (index < 0 || !pick.GetLeafRep())
        return S_OK;
    const auto subElement = MakeSubElement(index, pick.GetLeafRep()->GetGeomElement(index));
    subElement->SetMatrix(pick.GetMatrix());
    subElement->SetIntersection(pick.GetGlobalIntersection());
    subElement->SetNormal(pick.GetGlobalNormal());
    path.AddChildElement(subElement.Get());
    return S_OK;
}

HRESULT GenerateRepPathFromModelPath(QORRep* root, const QORPathElement& path, QORRepPath& repPath) {
    repPath.AddRep(root);
    while (QORBaseUnknown* object = path.NextChildElement()) {
        // Objects of neither kind are passed over, so a plain model object adds no rep.
        if (auto* model = QORKindCast<QORModelForRep3D>(object))
            repPath.AddRep(model->GiveRep());
        else if (auto* subElement = QORKindCast<QORModelForSubElement>(object);
                 subElement && subElement->GetIndex() >= 0)
            repPath.GetSubElementList().push_back(subElement->GetIndex());
    }
    return S_OK;
}

HRESULT QORCreatePathElementFromIDs(QORPathElement& path, QORRep& rep, const unsigned long* repIds,
                                    unsigned int repCount, const unsigned long* primitiveIds,
                                    unsigned int primitiveCount) {
    const HRESULT result = QORAppendElementsFromIDs(path, rep, repCount, repIds, 0);
    if (FAILED(result) || !primitiveIds || primitiveCount == 0)
        return result;
    return QORAppendSubElementsFromIDs(path, path.GetLeaf(), primitiveCount, primitiveIds);
}

HRESULT QORAppendElementsFromIDs(QORPathElement& path, QORRep& rep, unsigned int count, const unsigned long* ids,
                                 unsigned int level) {
    if (!ids || count == 0)
        return E_INVALIDARG;
    const bool named = rep.GetTKQId() != 0;
    // A rep with id 0 is unnamed: it uses up no id and adds nothing to the path, but its children
    // are still searched.
    if (level >= count || (named && rep.GetTKQId() != ids[level]))
        return E_FAIL;
    if (named) {
        AppendModelOf(rep, path);
        ++level;
    }
    // A child that fails has appended nothing, so the next one starts with the path unchanged. The
    // first success ends the search.
    if (const list<QORRep>* children = rep.GetChildren(); children && level < count)
        for (QORRep* child : *children)
            if (SUCCEEDED(QORAppendElementsFromIDs(path, *child, count, ids, level)))
                return S_OK;
    // A matched rep succeeds even if no child carries the next id: for ids 1, 2, 3 and a rep 1
    // whose only child is 5, the path gets just rep 1.
    return named ? S_OK : E_FAIL;
}

HRESULT QORAppendSubElementsFromIDs(QORPathElement& path, QORBaseUnknown* object, unsigned int count,
                                    const unsigned long* ids) {
    if (!ids || count == 0 || !object)
        return E_INVALIDARG;
    const auto visu = Query<QORI3DGeoVisu>(object);
    const QORRep* rep = visu ? visu->GiveRep() : nullptr;
    // Such a rep turns an id into an index itself, without a walk over its primitives, and the
    // elements then follow the order of ids.
    if (const auto* numbering = QORKindCast<QORVizUV3DRep>(rep))
        return AppendNumberedElements(path, *object, *numbering, {ids, count});
    return rep ? AppendPrimitives(path, *object, *rep, {ids, count}) : E_FAIL;
}
