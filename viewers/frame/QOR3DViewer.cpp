/*
 * Puts a 3D viewer on top of the general viewer frame. The constructor sees to it that a
 * QORViz3DViewer sits underneath, and most methods pass their arguments straight on to it through
 * GetViz3DViewer. Viewpoint tracking goes to a separate tracking object instead, created in the
 * constructor and stopped in the destructor. Keyboard events and the infinite environment are
 * handled with extra steps here before they go further.
 */
#include "qor/viewers/QOR3DViewer.h"

#include "qor/devices/QORViewerTracking.h"
#include "qor/input/QOR2DViewpointEditor.h"
#include "qor/input/QOR3DViewpointEditor.h"
#include "qor/input/QORViz3DViewer.h"
#include "qor/scene/QOR2DViewpoint.h"
#include "qor/scene/QOR3DViewpoint.h"

QOR_IMPLEMENT_CLASS(QOR3DViewer, QORViewer)
QOR_IMPLEMENT_EVENT(QOR3DViewer, NAVIGATION_GROUND_CHANGE)
QOR_IMPLEMENT_EVENT(QOR3DViewer, VIEWPORT_EVENT)
QOR_IMPLEMENT_EVENT(QOR3DViewer, POSITION_EVENT)
QOR_IMPLEMENT_EVENT(QOR3DViewer, ROTATE_EVENT)

QOR3DViewer::QOR3DViewer(QORDialog* parent, const QORString& name, unsigned long frameStyle, int width, int height,
                         unsigned long viewerStyle)
    : QOR3DViewer(parent, name, frameStyle, width, height, viewerStyle, nullptr) {}

// The base constructor makes a plain QORVizViewer when it is handed null, so the 3D one has to be
// created here, in the argument to the base. GetViz3DViewer depends on this.
QOR3DViewer::QOR3DViewer(QORDialog* parent, const QORString& name, unsigned long frameStyle, int width, int height,
                         unsigned long viewerStyle, QORViz3DViewer* vizViewer)
    : QORViewer(parent, name, frameStyle, width, height, viewerStyle,
                vizViewer ? vizViewer : CreateLetterObject(name, width, height, viewerStyle)) {
    QORViewer::SetMainViewpoint(GetMain3DViewpoint());
    m_tracking = QORRef(new QORViewerTracking(this));
    GetVizViewer()->SetLocalTransformation(0);
}

QOR3DViewer::~QOR3DViewer() {
    // The tracking object was given a pointer to this viewer, so tracking stops while the viewer
    // still exists; only then is the object asked to go.
    m_tracking->ViewpointTracking(0);
    m_tracking->RequestDelayedDestruction();
}

QORViz3DViewer* QOR3DViewer::CreateLetterObject(const QORString& name, int width, int height, unsigned long style) {
    return new QORViz3DViewer(name, width, height, style);
}

QORViz3DViewer& QOR3DViewer::GetViz3DViewer() const {
    // The cast is unchecked. It holds because both constructors here hand the base a
    // QORViz3DViewer.
    return static_cast<QORViz3DViewer&>(*GetVizViewer());
}

void QOR3DViewer::InterpretKeybdEvent(const char* name, void* publisher, QORNotification* event, void* data, int id) {
    QORVizViewer& viz = *GetVizViewer();
    QORViewpointEditor* editor = nullptr;
    // The editor is chosen by identity with the main viewpoint. If that is neither the 2D nor the
    // 3D one, the editor stays null and the key reaches only the base handler.
    if (&GetMainViewpoint() == &GetMain2DViewpoint())
        editor = viz.Get2DViewpointEditor();
    else if (&GetMainViewpoint() == &GetMain3DViewpoint())
        editor = viz.Get3DViewpointEditor();
    // An open drill keeps keys from the viewpoint editor, but the base handler below still gets
    // them.
    if (editor && !IsDrillOpen())
        editor->HandleKeyboardEvent(QORKindCast<QORKeybdEvent>(event), &viz);
    QORViewer::InterpretKeybdEvent(name, publisher, event, data, id);
}

void QOR3DViewer::ViewpointTracking(int on, QORUnicodeString* deviceName, QORUnicodeString* eventName) {
    m_tracking->ViewpointTracking(on, deviceName, eventName);
}

QORViewerTracking* QOR3DViewer::IsViewpointTracking() const {
    // Returns null while tracking is off, even though the tracking object exists.
    return m_tracking->IsViewpointTracking() ? m_tracking.Get() : nullptr;
}

void QOR3DViewer::ResetFoot(QOR4x4Matrix* head) {
    m_tracking->ResetFoot(head);
}

QOR4x4Matrix QOR3DViewer::GetHeadToFootMatrix() const {
    return m_tracking->GetHeadToFootMatrix();
}

void QOR3DViewer::SetInfiniteEnvironment(QORVisInfiniteEnvironment* environment) {
    // The default lights are applied first; a non-null environment then replaces both light source
    // representations with null. Passing null as the environment therefore leaves the viewer with
    // its default lights.
    ApplicateDefaultLights(1);
    if (environment)
        SetLightSourceReps(nullptr, nullptr);
    GetSupport().SetInfiniteEnvironment(environment);
}

void QOR3DViewer::AddCullingBox(int mode, const float* points, const float* normals) {
    GetViz3DViewer().AddCullingBox(mode, points, normals);
}

void QOR3DViewer::RemoveCullingBox() {
    GetViz3DViewer().RemoveCullingBox();
}

void QOR3DViewer::ReframeOn(const QOR3DBoundingSphere& sphere) {
    GetViz3DViewer().ReframeOn(sphere);
}

QOR3DBoundingSphere QOR3DViewer::GetGlobalBoundingSphere() const {
    return GetViz3DViewer().GetGlobalBoundingSphere();
}

void QOR3DViewer::SetGround(const QORMathVectorf& vertical, const QORMathVectorf& north) {
    GetViz3DViewer().SetGround(vertical, north);
}

QORMathDirectionf QOR3DViewer::GetVertical() const {
    return GetViz3DViewer().GetVertical();
}

const QORMathDirectionf& QOR3DViewer::GetNorth() const {
    return GetViz3DViewer().GetNorth();
}

void QOR3DViewer::SetFogMode(int on) {
    GetViz3DViewer().SetFogMode(on);
}

int QOR3DViewer::IsFogOn() const {
    return GetViz3DViewer().IsFogOn();
}

void QOR3DViewer::AddClippingPlane(int mode, const float* points, const float* normals, int count) {
    GetViz3DViewer().AddClippingPlane(mode, points, normals, count);
}

void QOR3DViewer::RemoveClippingPlane() {
    GetViz3DViewer().RemoveClippingPlane();
}

QORVRImmersionManager* QOR3DViewer::GetVRImmersionManager() const {
    return GetViz3DViewer().GetVRImmersionManager();
}
