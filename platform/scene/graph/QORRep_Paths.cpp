/*
 * Turns a path of model objects into a path of reps, starting at this rep. BuildRepPath feeds each
 * object to Descend, which lengthens the rep path from its current leaf, so every object is looked
 * for below the one found before it. Sub-elements add their index instead of a rep.
 */
#include "qor/scene/QORModelForRep.h"
#include "qor/scene/QORModelForSubElement.h"
#include "qor/scene/QORPathElement.h"
#include "qor/scene/QORRep.h"
#include "qor/scene/QORRepPath.h"

namespace {

/// The rep that `object` is or wraps, or null for any other model object.
QORRep* RepOf(QORBaseUnknown& object) {
    auto* const model = QORKindCast<QORModelForRep>(&object);
    return model ? model->GiveRep() : QORKindCast<QORRep>(&object);
}

bool StandsFor(const QORRep& rep, const QORBaseUnknown& object, const QORRep* wrapped) {
    return &rep == wrapped || rep.GetIdentificator()->GetId() == &object;
}

/// Extends `path` from its leaf down to the first rep that stands for `object`.
bool Descend(QORRepPath& path, const QORBaseUnknown& object, QORRep* wrapped) {
    // Taken before the path grows, since GetLeafRep would then name another rep.
    const QORRep& leaf = *path.GetLeafRep();
    if (StandsFor(leaf, object, wrapped))
        return true;
    // A direct child is found here without searching the subtrees of its siblings.
    if (wrapped && leaf.HasChild(*wrapped)) {
        path.AddRep(wrapped);
        return true;
    }
    if (!leaf.GetChildren())
        return false;
    for (QORRep* child : *leaf.GetChildren()) {
        path.AddRep(child);
        if (Descend(path, object, wrapped))
            return true;
        // Undoes the AddRep above, so a failed search leaves the path as it was found.
        path.RemoveLastRep();
    }
    return false;
}

}  // namespace

HRESULT QORRep::BuildRepPath(const QORPathElement& path, QORRepPath& repPath) {
    // Descend needs a leaf to start from, so this rep goes in first.
    repPath.AddRep(this);
    while (QORBaseUnknown* const object = path.NextChildElement()) {
        if (const auto* const subElement = QORKindCast<QORModelForSubElement>(object)) {
            if (subElement->GetIndex() >= 0)
                repPath.GetSubElementList().push_back(subElement->GetIndex());
        } else if (!Descend(repPath, *object, RepOf(*object))) {
            // One object that cannot be found discards the reps collected so far, too.
            repPath.Empty();
            return E_FAIL;
        }
    }
    return S_OK;
}

HRESULT QORRep::BuildHightlightLook(const QORPathElement& path, QORRepPath& repPath) {
    return BuildRepPath(path, repPath);
}
