/*
 * Gives access to data held by particular kinds of rep or by a viewer, answering E_FAIL when the
 * rep is of another kind or the thickness index is out of range.
 */
#include "qor/reps/QORRepAccess.h"

#include "qor/input/QORLineThickness.h"
#include "qor/scene/QOR3DCurvedPipeRep.h"
#include "qor/scene/QOR3DCylinderRep.h"
#include "qor/scene/QOR3DFilterBagRep.h"
#include "qor/viewers/QORViewer.h"

namespace {

constexpr int kLastThickness = 63;

template <class Width>
HRESULT ReadThickness(QORViewer& viewer, int index, Width (*read)(int, int), Width& width) {
    // Outside 1 to 63 width keeps its value.
    if (index < 1 || index > kLastThickness)
        return E_FAIL;
    // read takes no viewer, so the one asked about is made current for the call and the former one
    // put back afterwards.
    QORViewer* current = QORViewer::GetCurrentViewer();
    QORViewer::SetCurrentViewer(&viewer);
    width = read(index, 1);
    QORViewer::SetCurrentViewer(current);
    return S_OK;
}

}  // namespace

HRESULT QORVisGetCurvedPipeGPFromRep(const QOR3DRep* rep, QOR3DCurvedPipeGP*& pipe) {
    const auto* pipeRep = QORKindCast<QOR3DCurvedPipeRep>(rep);
    // The result tells the kind of rep, not whether it has a pipe; for another kind pipe is set to
    // null.
    pipe = pipeRep ? pipeRep->GeomCurvedPipe() : nullptr;
    return pipeRep ? S_OK : E_FAIL;
}

HRESULT QORVisGetCylinderGPFromRep(const QOR3DRep* rep, QOR3DCylinderGP*& cylinder) {
    const auto* cylinderRep = QORKindCast<QOR3DCylinderRep>(rep);
    cylinder = cylinderRep ? cylinderRep->GeomCylinder() : nullptr;
    return cylinderRep ? S_OK : E_FAIL;
}

HRESULT QORVisGetLayerFilter(const QORRep* rep, unsigned char* table) {
    const auto* bag = QORKindCast<QOR3DFilterBagRep>(rep);
    return bag ? bag->GetLayerFilter(table) : E_FAIL;
}

HRESULT sQORGetMMThicknessFromViewer(QORViewer& viewer, int index, float& millimetres) {
    return ReadThickness(viewer, index, QORGetMMThickness, millimetres);
}

HRESULT sQORGetPixelThicknessFromViewer(QORViewer& viewer, int index, int& pixels) {
    return ReadThickness(viewer, index, QORGetPixelThickness, pixels);
}

QORVizViewer* QORVisGetVizViewerOfViewer(QORViewer* viewer) {
    return viewer ? viewer->GetVizViewer() : nullptr;
}
