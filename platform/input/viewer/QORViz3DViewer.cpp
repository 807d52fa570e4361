/*
 * Adds to the common viewer what only a 3D scene needs: ground directions, fog, clipping and
 * culling, a reference axis and view manipulations that last for one action.
 * StartViewpointManipulation puts a temporary editor and indicator in the foreground; the end of
 * the drag or a cancellation takes them away and publishes the event. Setters that change the
 * picture request a frame themselves, and PrepareFrame brings the reference axis in line with the
 * camera.
 */
#include "qor/input/QORViz3DViewer.h"

#include <utility>

#include "platform/input/viewer/ReferenceAxis.h"
#include "qor/input/QOR3DViewpointEditor.h"
#include "qor/input/QORViewpointIndicator.h"
#include "qor/scene/QOR3DViewpoint.h"

QOR_IMPLEMENT_CLASS(QORViz3DViewer, QORVizViewer)
QOR_IMPLEMENT_EVENT(QORViz3DViewer, NAVIGATION_VIEWPOINT_ACTION_ENDED)

QORViz3DViewer::QORViz3DViewer(const QORString& name, int width, int height, unsigned long style)
    : QORVizViewer(name, width, height, style, Dimension::Three) {}

QORViz3DViewer::~QORViz3DViewer() {
    BeginDestruction();
    SetQORViewer(nullptr, nullptr);
    // The indicator was built on the editor, so it goes first.
    if (m_actionIndicator)
        m_actionIndicator->DestroyNow();
    if (m_actionEditor)
        m_actionEditor->DestroyNow();
}

void QORViz3DViewer::ReframeOn(const QOR3DBoundingSphere& sphere) {
    // An improper sphere gives nothing to frame, and the camera stays as it is.
    if (!sphere.IsProper())
        return;
    BeginCameraChange();
    const QORSupportMetrics metrics = GetSupport().GetMetrics();
    GetMain3DViewpoint().Reframe(metrics.width, metrics.height, metrics.mmInSupportUnit, metrics.ratioWH, sphere);
}

QOR3DBoundingSphere QORViz3DViewer::GetGlobalBoundingSphere() const {
    return GetMain3DViewpoint().GetBoundingSphere();
}

void QORViz3DViewer::SetGround(const QORMathVectorf& vertical, const QORMathVectorf& north) {
    const QORMathVectorf up = vertical.Normalized();
    // A vertical without a usable direction leaves the former ground in place.
    if (up.IsZero() || !up.IsFinite())
        return;
    constexpr float kLeastLean = 1e-5f;
    // Takes from the north its part along the vertical. With up (0, 0, 1) and north (0, 3, 4), the
    // unit north is (0, 0.6, 0.8) and (0, 0.6, 0) remains; its length is not brought back to 1.
    const QORMathVectorf level = north.Normalized() - up * Dot(north.Normalized(), up);
    m_vertical = up;
    // A north almost parallel to the vertical leaves next to nothing, so any perpendicular serves.
    // The comparison is also false for a NaN, which ends in the same choice.
    m_north = level.Norm() > kLeastLean ? level : up.Perpendicular();
    Draw();
}

void QORViz3DViewer::SetFogMode(int on) {
    GetSupport().SetFogMode(on);
    Draw();
}

int QORViz3DViewer::IsFogOn() const {
    return GetSupport().IsFogOn();
}

void QORViz3DViewer::AddClippingPlane(int mode, const float* points, const float* normals, int count) {
    GetSupport().AddClippingPlane(mode, points, normals, count);
    Draw();
}

void QORViz3DViewer::RemoveClippingPlane() {
    GetSupport().RemoveClippingPlane();
    Draw();
}

void QORViz3DViewer::AddCullingBox(int count, const float* points, const float* normals) {
    GetSupport().AddCullingBox(count, points, normals);
    Draw();
}

void QORViz3DViewer::RemoveCullingBox() {
    GetSupport().RemoveCullingBox();
    Draw();
}

void QORViz3DViewer::SetNavigationStyle(int style) {
    // The test relies on Examine being the lowest style and Fly the highest; values outside are
    // ignored.
    if (style < Examine || style > Fly)
        return;
    m_navigationStyle = style;
    // Nothing comes nearer in a parallel view.
    if (style != Examine)
        GetMain3DViewpoint().SetProjectionType(QOR3DViewpoint::Perspective);
    for (const QORViewpointEdition& edition : GetViewpointEditionList()) {
        if (auto* editor = QORKindCast<QOR3DViewpointEditor>(edition.editor))
            editor->SetNavigationStyle(style);
    }
}

void QORViz3DViewer::ChangeFlySpeed(int steps) {
    // Both the standing editor and the one of the current action are told, so the speed also
    // changes in the middle of an action.
    for (QORViewpointEditor* editor : {GetViewpointEditor(GetMain3DViewpoint()), m_actionEditor.Get()}) {
        if (auto* flying = QORKindCast<QOR3DViewpointEditor>(editor))
            flying->ChangeFlySpeed(steps);
    }
}

void QORViz3DViewer::SetReferenceAxis(int on) {
    // Turning the axis on again replaces it with a new one.
    m_referenceAxis = on ? std::make_unique<qor::ReferenceAxis>() : nullptr;
    AddRepFurtiveOverlay(m_referenceAxis.get());
    UpdateReferenceAxis();
    Draw();
}

void QORViz3DViewer::SetAxisPickable(int on) {
    // The choice is remembered even without an axis, and applies to the next one made.
    m_axisPickable = on != 0;
    UpdateReferenceAxis();
}

void QORViz3DViewer::UpdateReferenceAxis() {
    if (!m_referenceAxis)
        return;
    m_referenceAxis->SetPickMode(m_axisPickable ? QORRepPickable : QORRepUnpickable);
    m_referenceAxis->Follow(GetMain3DViewpoint(), GetSupport());
}

void QORViz3DViewer::PrepareFrame() {
    QORVizViewer::PrepareFrame();
    // The axis must take up the camera of this very frame, or it would lag behind the view.
    UpdateReferenceAxis();
}

void QORViz3DViewer::StartViewpointManipulation(int type) {
    // Only one action runs at a time. A type that gives the standard mode therefore just ends the
    // current one, without the event.
    StopViewpointManipulation();
    const int mode = QORBasic3DViewpointEditor::ModeOf(type);
    if (mode == QORBasic3DViewpointEditor::StandardMode)
        return;

    QOR3DViewpoint& viewpoint = GetMain3DViewpoint();
    m_actionEditor = new QOR3DViewpointEditor("ViewpointAction", viewpoint, mode);
    // The temporary editor takes over the locks of the standing one, so that a forbidden movement
    // stays forbidden during the action.
    if (const QORViewpointEditor* standing = GetViewpointEditor(viewpoint))
        m_actionEditor->SetTransformationsEventsLocks(standing->GetTransformationsEventsLocks());
    m_actionIndicator = new QORViewpointIndicator(this, "ViewpointIndicator", &viewpoint, m_actionEditor.Get());
    AddAnalyseNotificationCB(m_actionIndicator.Get(), QORManipulatorNotification::ClassName(),
                             [this](QORCommand*, QORNotification* notification) {
                                 // Other notifications of the manipulation pass here too; only its
                                 // end closes the action.
                                 if (QORKindCast<QOREndManipulate>(notification))
                                     EndViewpointAction();
                             });
    m_indicatorBeforeAction = SetForegroundIndicator(m_actionIndicator.Get());

    ShowCursor(QORVizCursor::Move);
    // Looking at a point takes a click; every other manipulation, a drag.
    ShowStatus(mode == QORBasic3DViewpointEditor::LookAtMode
                   ? "Click the point to look at, or press Escape."
                   : "Drag with the left button to move the view, or press Escape.");
}

void QORViz3DViewer::StopViewpointManipulation() {
    // The member is cleared before anything else is called, so a nested call finds nothing left to
    // stop.
    QORIndicator* indicator = std::exchange(m_actionIndicator, nullptr).Get();
    if (!indicator)
        return;
    // If another indicator has taken the foreground since, it keeps it.
    if (GetForegroundIndicator() == indicator)
        SetForegroundIndicator(m_indicatorBeforeAction.Get());
    indicator->Destroy();
    if (QORViewpointEditor* editor = std::exchange(m_actionEditor, nullptr).Get()) {
        editor->EndDrag();
        // This may run inside the notification that ends the drag, with the editor still in use
        // further up the stack, so its destruction is put off.
        editor->RequestDelayedDestruction();
    }
    RestoreCursor();
    ShowStatus("");
}

QORViewpointEditor* QORViz3DViewer::GetManipulatedViewpointEditor() const {
    return m_actionEditor.Get();
}

void QORViz3DViewer::EndViewpointAction() {
    // The action is fully closed before the event, so a subscriber may start the next one.
    StopViewpointManipulation();
    GetCallbackManager()->DispatchCallbacks(NAVIGATION_VIEWPOINT_ACTION_ENDED());
}

void QORViz3DViewer::CancelInteraction() {
    QORVizViewer::CancelInteraction();
    // Without an action under way, cancelling publishes no end.
    if (m_actionIndicator)
        EndViewpointAction();
}

void QORViz3DViewer::ShowStatus(const char* text) {
    if (QORVizStatusBarHandler* handler = GetStatusBarHandler())
        handler->SetTemporaryText(text);
}
