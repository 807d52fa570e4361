#include "qor/commands/QORInteractiveApplication.h"
#include "qor/contract/QORI3DMultiViewpointViewer.h"
#include "qor/scene/QORSceneSettings.h"
#include "qor/viewers/QORViewer.h"

void QORViewer::SetBackgroundColor(float red, float green, float blue, int save) {
    m_viz->SetBackgroundColor(red, green, blue, save);
    Publish(VIEWER_BACKGROUND_CHANGED());
}

void QORViewer::SetGraduatedBackground(int mode) {
    constexpr int kNeededLook = QORInteractiveApplication::FullLook;
    m_viz->SetGraduatedBackground(Z6LookLevel() < kNeededLook && GetDialogLook() < kNeededLook ? 0 : mode);
}

void QORViewer::ActivateScalePlane(int on, float scale, float width, float height, int show, float lineWidth,
                                   float lineHeight) {
    if (const auto layout = Query<QORI3DMultiViewpointViewer>(this); layout && layout->IsMultiViewpointMode())
        on = 0;
    m_viz->ActivateScalePlane(on, scale, width, height, show, lineWidth, lineHeight);
}

void QORViewer::GetLastUpdateDuration(float& total, float& processor, float& prepare, float& draw,
                                      float& readBack) const {
    m_viz->GetLastUpdateDuration(total, processor, prepare, draw, readBack);
}

QORViewpointEditor* QORViewer::SetViewpointEditor(QORViewpointEditor* editor) {
    return m_viz->SetViewpointEditor(editor);
}

QORViewpointEditor* QORViewer::SetViewpointEditor(QORViewpoint* viewpoint, QORViewpointEditor* editor) {
    return m_viz->SetViewpointEditor(viewpoint, editor);
}

void QORViewer::AnimateViewpoint(const QOR3DViewpoint& goal, int milliseconds) {
    m_viz->AnimateViewpoint(goal, milliseconds);
}

void QORViewer::AnimateViewpoint(const QOR2DViewpoint& goal, int milliseconds) {
    m_viz->AnimateViewpoint(goal, milliseconds);
}

void QORViewer::AnimateViewpoint(const QORMathPointf& eye, const QORMathPointf& target, const QORMathVectorf& up,
                                 int milliseconds) {
    m_viz->AnimateViewpoint(eye, target, up, milliseconds);
}

void QORViewer::ComputeModelFromDeviceEvent(QORMathPointf& first, QORMathPointf& second, const QORViewpoint& viewpoint,
                                            const QORDeviceEvent& event) const {
    m_viz->ComputeModelFromDeviceEvent(first, second, viewpoint, event);
}

void QORViewer::ComputeModelFromDeviceEvent(QORMathPoint2Df& point, const QORViewpoint& viewpoint,
                                            const QORDeviceEvent& event) const {
    m_viz->ComputeModelFromDeviceEvent(point, viewpoint, event);
}

void QORViewer::GetViewpointCoordinatesFromPixel(const QORViewpoint& viewpoint, float x, float y, float& viewportX,
                                                 float& viewportY) const {
    m_viz->GetViewpointCoordinatesFromPixel(viewpoint, x, y, viewportX, viewportY);
}

void QORViewer::Pick(QORPickingStyle style, float x, float y, float halfWidth, float halfHeight, QORPickPathList& paths,
                     QORRepPath* within) {
    m_viz->Pick(style, x, y, halfWidth, halfHeight, paths, within);
}

void QORViewer::Pick(QORPickingStyle style, const QORMathPointf& origin, const QORMathVectorf& direction, float from,
                     float to, float width, float height, QORPickPathList& paths, QORRepPath* within) {
    m_viz->Pick(style, origin, direction, from, to, width, height, paths, within);
}

void QORViewer::SetLightSourceReps(QOR3DLightSourceRep* first, QOR3DLightSourceRep* second) {
    m_viz->SetLightSourceReps(first, second);
}

void QORViewer::GetLightSourceReps(const QOR3DLightSourceRep*& first, const QOR3DLightSourceRep*& second) const {
    m_viz->GetLightSourceReps(first, second);
}
