/*
 * Lets a 3D rep answer visualization requests as if it were a model object whose rep is itself.
 * Path and highlight requests go through GetRep to the rep's own methods, while a pick is decoded
 * by the letter vis manager.
 */
#include "contract/models/QOR3DRepVisuAdhesion.h"

#include "qor/manager/l_QORVisManager.h"
#include "qor/scene/QORPathElement.h"
#include "qor/scene/QORRep.h"

QOR_IMPLEMENT_CODE_EXTENSION(QOR3DRepVisuAdhesion, QORBaseUnknown, QOR3DRep)

QORRep* QOR3DRepVisuAdhesion::GetRep() {
    // A path may hold the rep beyond its Destroy.
    auto* rep = static_cast<QORRep*>(GetImpl());
    // A destroyed rep counts as no rep, so BuildRepPath and BuildHighlightLook answer E_FAIL
    // instead of calling into it.
    return rep && !rep->IsDestroyed() ? rep : nullptr;
}

HRESULT QOR3DRepVisuAdhesion::BuildRepPath(const QORPathElement& path, QORRepPath& repPath) {
    QORRep* rep = GetRep();
    return rep ? rep->BuildRepPath(path, repPath) : E_FAIL;
}

HRESULT QOR3DRepVisuAdhesion::BuildHighlightLook(const QORPathElement& path, QORRepPath& repPath) {
    QORRep* rep = GetRep();
    return rep ? rep->BuildHightlightLook(path, repPath) : E_FAIL;
}

HRESULT QOR3DRepVisuAdhesion::DecodeGraphic(const QORPickPath& pickPath, QORPathElement& path) {
    // The element is added before the manager is looked up, so the path has grown by this object
    // even when E_FAIL comes back.
    path.AddChildElement(this);
    l_QORVisManager* manager = l_QORVisManager::GetLetterVisManager();
    return manager ? manager->GeneratePathElementFromPickPath(pickPath, path) : E_FAIL;
}
