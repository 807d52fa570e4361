/*
 * Connects models that hold a ready-made rep to the visualization interface. BuildRep fetches the
 * rep from the model and stores it in the extension, and UnreferenceRep drops it on both sides.
 * The tesselated variant uses the path tools to translate between model paths and rep paths.
 */
#include "qor/contract/QORExtIVisuModelForRep.h"

#include "qor/reps/QORPathTools.h"
#include "qor/scene/QORModelForRep.h"

QOR_IMPLEMENT_CLASS(QORExtIVisuModelForRep, QORExtIVisu)
QOR_IMPLEMENT_DATA_EXTENSION(QORExtIVisuModelForRep2D, QORExtIVisuModelForRep, QORModelForRep2D)
QOR_IMPLEMENT_DATA_EXTENSION(QORExtIVisuModelForRep3D, QORExtIVisuModelForRep, QORModelForRep3D)
QOR_IMPLEMENT_DATA_EXTENSION(QORExtIVisuLightModelForRep3D, QORExtIVisuModelForRep3D, QORLightModelForRep3D)
QOR_IMPLEMENT_DATA_EXTENSION(QORExtIVisuModelForTesselatedRep3D, QORBaseUnknown, QORModelForTesselatedRep3D)

QORExtIVisuModelForRep::~QORExtIVisuModelForRep() {
    // The model empties the rep's identificator if that designates it: others may stand for the same rep.
    QORExtIVisuModelForRep::UnreferenceRep();
}

// When the extended object is not a QORModelForRep, null is stored, which also replaces a rep
// stored earlier.
QORRep* QORExtIVisuModelForRep::BuildRep() {
    auto* model = QORKindCast<QORModelForRep>(GetImpl());
    StoreRep(model ? model->GiveRep() : nullptr);
    return GetStoredRep();
}

// The extension lets go of its own rep first, and does so even when there is no QORModelForRep to
// tell.
void QORExtIVisuModelForRep::UnreferenceRep() {
    StoreRep(nullptr);
    if (auto* model = QORKindCast<QORModelForRep>(GetImpl()))
        model->UnreferenceRep();
}

// Takes the rep as given instead of asking the model for it, because
// QORLightModelForRep3D::GiveRep makes this call while it is still working out its answer.
HRESULT QORExtIVisuLightModelForRep3D::SetVisuRep(QORRep* rep) {
    StoreRep(rep);
    return S_OK;
}

HRESULT QORExtIVisuModelForTesselatedRep3D::BuildRepPath(const QORPathElement& path, QORRepPath& repPath) {
    return GenerateRepPathFromModelPath(GetStoredRep(), path, repPath);
}

// A highlight needs no look of its own here: it is the same rep path that BuildRepPath generates.
HRESULT QORExtIVisuModelForTesselatedRep3D::BuildHighlightLook(const QORPathElement& path, QORRepPath& repPath) {
    return GenerateRepPathFromModelPath(GetStoredRep(), path, repPath);
}

HRESULT QORExtIVisuModelForTesselatedRep3D::DecodeGraphic(const QORPickPath& pickPath, QORPathElement& path) {
    return GenerateModelPathFromRepPath(GetImpl(), pickPath, path);
}
