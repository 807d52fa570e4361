/*
 * Extends a 3D viewer with navigation styles, a dashboard, a ground, viewpoint history buttons and
 * a horizon pilot. Style and manipulation requests are forwarded to the inner viewer, which holds
 * that state; its end-of-action event comes back and is published again from here. Both main
 * viewpoints report their changes to one handler, which refreshes occlusion, the dashboard and
 * drill selection. The dashboard exists just while it is shown, so code that feeds it has to check
 * for it first.
 */
#include "qor/viewers/QORNavigation3DViewer.h"

#include <utility>

#include "qor/devices/QOR3DPicking.h"
#include "qor/devices/QORIncrementCalibration.h"
#include "qor/dialogs/QORDlgCombo.h"
#include "qor/dialogs/QORDlgWindows.h"
#include "qor/input/QOR3DViewpointEditor.h"
#include "qor/input/QORViz3DViewer.h"
#include "qor/reps/QOR2DDashboardRep.h"
#include "qor/scene/QOR2DViewpoint.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/scene/QORSceneSettings.h"
#include "qor/system/QOREnvironment.h"
#include "qor/system/QORICreateInstance.h"
#include "viewers/frame/TrackedPointer.h"
#include "viewers/navigation/Buttons.h"
#include "viewers/navigation/Ground.h"

QOR_IMPLEMENT_CLASS(QORNavigation3DViewer, QOR3DViewer)
QOR_IMPLEMENT_EVENT(QORNavigation3DViewer, NAVIGATION_WALK_ACTIVATED)
QOR_IMPLEMENT_EVENT(QORNavigation3DViewer, NAVIGATION_FLY_ACTIVATED)
QOR_IMPLEMENT_EVENT(QORNavigation3DViewer, NAVIGATION_TURN_AROUND_ACTIVATED)
QOR_IMPLEMENT_EVENT(QORNavigation3DViewer, NAVIGATION_VIEWPOINT_ACTION_ENDED)
QOR_IMPLEMENT_EVENT(QORNavigation3DViewer, NAVIGATION_3D_PICKING)

namespace {

using Self = QORNavigation3DViewer;

// Sent as callback data with the three viewpoint events, so that one handler can tell them apart.
enum Phase : int { AnimationStarted = 1, Modified = 0, AnimationStopped = -1 };

/// The dialog look that brings its own ground and logo.
constexpr int kImmersiveDialogLook = 3;
constexpr int kFirstVisLookWithOcclusion = 2;
constexpr int kDevelopmentGradient = 2;
constexpr int kPictureGeneratorSide = 10;

int GradientWithoutHorizon() {
    // The variable has no effect during capture and replay, which keeps those pictures independent
    // of it.
    const bool development = QORGetEnv("QOR_Vis_Dev_M417") && !QORCommand::IsCapture() && !QORCommand::IsReplay();
    return development ? kDevelopmentGradient : QORSupport::LighterBelow;
}

}  // namespace

// With the immersive look the style starts as `DraggableGround` without a call to `ShowFloor`, so
// asking for that style changes nothing until another has been set.
QORNavigation3DViewer::QORNavigation3DViewer(QORDialog* parent, const QORString& name, unsigned long frameStyle,
                                             int width, int height, unsigned long viewerStyle)
    : QOR3DViewer(parent, name, frameStyle, width, height, viewerStyle),
      m_historyButtons(std::make_unique<qor::HistoryButtons>(*this)),
      m_ground(std::make_unique<qor::Ground>(*this)),
      m_groundStyle(GetDialogLook() == kImmersiveDialogLook ? DraggableGround : NoGround) {
    AddAnalyseNotificationCB(GetMotif(), GetCreateNotification(), &Self::Create);
    if (viewerStyle & QORViewerNavigationFrames) {
        Self::InitNavigationFrame(this);
        BuildToolFrames();
    }

    using Callback = void (Self::*)(const char*, void*, QORNotification*, void*, int);
    AddCallback(GetVizViewer(), QORViz3DViewer::NAVIGATION_VIEWPOINT_ACTION_ENDED(), Callback(&Self::EndManipulate));
    // Both are followed, because an animation of either one suspends drill selection.
    FollowViewpoint(GetMain3DViewpoint());
    FollowViewpoint(GetMain2DViewpoint());
    AddCallback(&GetSupport(), QORGraphicWindow::GRAPHICWINDOW_RESIZE(), &Self::GraphicSizeChanged);

    GetMain3DViewpoint().SetGravityMode(QORGetGravity());
    if (QORGetOcclusionCullingMode())
        Self::SetOcclusionMode(1);
    EnableSpaceFocus(1);
    // The picking is built on the driver, so the driver is made first here and released last in
    // the destructor.
    m_positionDriver = qor::MakePositionDriver(GetSupport(), *this);
    m_picking.reset(
        new QOR3DPicking(&qor::AsPositionDriver(*m_positionDriver), qor::AsPositionDevice(GetPositionDevice())));
    GetVizViewer()->SetLocalTransformation(1);
    if (IsCapture() || IsReplay())
        SetPictureGenerator(
            Add<QOR3DViewer>("PictureGenerator", QORDlgFrameUntitled, kPictureGeneratorSide, kPictureGeneratorSide, 0));
}

QORNavigation3DViewer::~QORNavigation3DViewer() {
    // The bases may still move the viewpoints as they go, and by then the callbacks here have no object.
    StopListening();
    m_logo.Reset();
    // Taking out the dashboard and the ground needs a viewer that can still remove reps and draw,
    // so both go here, before the base destructors run.
    Self::SetDashboardOff();
    m_ground.reset();
    m_picking.reset();
    m_positionDriver->RequestDelayedDestruction();
}

void QORNavigation3DViewer::ResetPositionDriverCalibration() {
    // Other kinds of calibration are left as they are.
    if (auto* calibration = QORKindCast<QORIncrementCalibration>(qor::CalibrationOf(*m_positionDriver)))
        calibration->Init();
}

void QORNavigation3DViewer::Create(QORCommand*, QORNotification*, void*) {
    AddCallback(this, NAVIGATION_GROUND_CHANGE(), &Self::GroundChanged);
    m_historyButtons->FollowHistory();
}

// Viewpoints

void QORNavigation3DViewer::FollowViewpoint(QORViewpoint& viewpoint) {
    const auto follow = [&](const char* event, Phase phase) {
        AddCallback(&viewpoint, event, &Self::ViewpointChanged, QORCommandData(phase).Get());
    };
    follow(QORViewpoint::VIEWPOINT_ANIMATION_STARTED(), AnimationStarted);
    follow(QORViewpoint::VIEWPOINT_MODIFIED(), Modified);
    follow(QORViewpoint::VIEWPOINT_ANIMATION_STOPED(), AnimationStopped);
}

void QORNavigation3DViewer::ViewpointChanged(const char*, void* publisher, QORNotification*, void* data, int) {
    QOR3DViewpoint& camera = GetMain3DViewpoint();
    const bool is3D = publisher == &camera;
    if (!is3D && publisher != &GetMain2DViewpoint())
        return;

    const int phase = QORCommandData::ToInt(data);
    // The projection may have changed. After a switch from perspective to another one this call
    // turns occlusion off, and on the way back it turns it on again.
    if (is3D && QORGetOcclusionCullingMode())
        SetOcclusionMode(1);
    // Speeds are refreshed in all three phases, the model's sphere at the start of an animation,
    // and the viewpoint on a modification.
    if (is3D && m_dashboard) {
        FeedDashboardSpeeds();
        if (phase == AnimationStarted)
            m_dashboard->SetModelBoundingSphere(camera.GetBoundingSphere());
        else if (phase == Modified)
            m_dashboard->SetViewpoint(&camera);
    }
    // Disablings add up, so the one made at a start has to be undone at the stop. A plain
    // modification must leave them alone.
    if (phase != Modified)
        SetDrillSelectorOn(phase == AnimationStarted ? DisableDrillOnceMore : UndoOneDisabling);
}

void QORNavigation3DViewer::SetMainViewpoint(QORViewpoint& viewpoint) {
    if (&viewpoint == &GetMainViewpoint())
        return;
    QOR3DViewer::SetMainViewpoint(viewpoint);
    // The editor listed for the new viewpoint decides: the buttons become usable if it is a 3D
    // editor and unusable if not. They keep their state when the viewpoint is not in the list.
    for (const auto& [shown, editor] : GetVizViewer()->GetViewpointEditionList()) {
        if (shown != &viewpoint)
            continue;
        for (const QORWeak<QORDlgCheckButton>& button : m_buttonsFor3DOnly)
            qor::SetUsable(button.Get(), QORKindCast<QOR3DViewpointEditor>(editor));
    }
    m_historyButtons->FollowHistory();
    Draw();
}

void QORNavigation3DViewer::SaveViewpoint() {
    QOR3DViewer::SaveViewpoint();
    m_historyButtons->FollowHistory();
}

void QORNavigation3DViewer::DisplayPreviousViewpoint() {
    QOR3DViewer::DisplayPreviousViewpoint();
    m_historyButtons->FollowHistory();
}

void QORNavigation3DViewer::DisplayNextViewpoint() {
    QOR3DViewer::DisplayNextViewpoint();
    m_historyButtons->FollowHistory();
}

void QORNavigation3DViewer::SetOcclusionMode(int mode) {
    // Without both a sufficient look and a perspective projection, the request is turned into mode
    // 0 and not refused.
    const bool possible = GetVisLook() >= kFirstVisLookWithOcclusion &&
                          GetMain3DViewpoint().GetProjectionType() == QOR3DViewpoint::Perspective;
    QOR3DViewer::SetOcclusionMode(possible ? mode : 0);
}

// Navigation

void QORNavigation3DViewer::SetNavigationStyle(int style) {
    GetViz3DViewer().SetNavigationStyle(style);
    // Examine removes the dashboard; Walk and Fly bring it, as long as `newFly` is zero. Other
    // styles leave it as it is.
    if (style == Examine)
        SetDashboardOff();
    else if ((style == Walk || style == Fly) && !newFly)
        SetDashboardOn();
    if (m_styleCombo)
        m_styleCombo->SetSelect(style);
}

int QORNavigation3DViewer::GetNavigationStyle() {
    return GetViz3DViewer().GetNavigationStyle();
}

void QORNavigation3DViewer::StartViewpointManipulation(ViewpointManipulationType type) {
    GetViz3DViewer().StartViewpointManipulation(type);
}

void QORNavigation3DViewer::StopViewpointManipulation() {
    GetViz3DViewer().StopViewpointManipulation();
}

void QORNavigation3DViewer::EndManipulate(const char*, void*, QORNotification*, void*, int) {
    // The button is released before the event goes out, so it is no longer active when subscribers
    // run.
    ReleaseActiveButton();
    Publish(NAVIGATION_VIEWPOINT_ACTION_ENDED());
}

QORViewpointEditor* QORNavigation3DViewer::GetManipulatedViewpointEditor() const {
    return GetViz3DViewer().GetManipulatedViewpointEditor();
}

void QORNavigation3DViewer::ChangeFlySpeed(int steps) {
    GetViz3DViewer().ChangeFlySpeed(steps);
}

void QORNavigation3DViewer::SetReferenceAxis(int on) {
    GetViz3DViewer().SetReferenceAxis(on);
}

int QORNavigation3DViewer::IsReferenceAxis() {
    return GetViz3DViewer().IsReferenceAxis();
}

void QORNavigation3DViewer::SetAxisPickable(int on) {
    GetViz3DViewer().SetAxisPickable(on);
}

int QORNavigation3DViewer::IsAxisPickable() const {
    return GetViz3DViewer().IsAxisPickable();
}

// The dashboard

void QORNavigation3DViewer::SetDashboardOn() {
    if (m_dashboard)
        return;
    m_dashboard = new QOR2DDashboardRep;
    // The rep gets its size, orientation, viewpoint, model sphere and speeds before it is added,
    // so that its first drawing has them.
    GraphicSizeChanged();
    m_dashboard->SetViewerOrientation(GetVertical(), GetNorth());
    m_dashboard->SetViewpoint(&GetMain3DViewpoint());
    m_dashboard->SetModelBoundingSphere(GetMain3DViewpoint().GetBoundingSphere());
    FeedDashboardSpeeds();
    AddRepOverlay(m_dashboard.Get());
    Draw();
}

void QORNavigation3DViewer::SetDashboardOff() {
    // The member is emptied first, so a viewpoint event during the removal or the redraw no longer
    // reaches the rep.
    QOR2DDashboardRep* dashboard = std::exchange(m_dashboard, nullptr).Get();
    if (!dashboard)
        return;
    RemoveRepOverlay(dashboard);
    dashboard->Destroy();
    Draw();
}

int QORNavigation3DViewer::IsDashboard() {
    return bool(m_dashboard);
}

// Runs on a resize and from `SetDashboardOn`, since a new dashboard has missed earlier resizes.
void QORNavigation3DViewer::GraphicSizeChanged() {
    if (m_dashboard)
        m_dashboard->SetGraphicSize(GetSupport().GetWidth(), GetSupport().GetHeight());
}

void QORNavigation3DViewer::FeedDashboardSpeeds() {
    // The editor being manipulated comes first. The viewer's 3D editor stands in when there is
    // none, or when it is not a 3D one. Callers must make sure that a dashboard exists.
    const auto* editor = QORKindCast<QOR3DViewpointEditor>(GetManipulatedViewpointEditor());
    if (!editor)
        editor = QORKindCast<QOR3DViewpointEditor>(GetVizViewer()->Get3DViewpointEditor());
    if (!editor)
        return;
    QORMathVectorf translation;
    QORMathVectorf rotation;
    editor->GetSpeeds(translation, rotation);
    m_dashboard->SetSpeeds(translation, rotation);
}

// Ground and horizon

void QORNavigation3DViewer::SetGroundStyle(GroundStyle style) {
    if (style == m_groundStyle)
        return;
    // `Ground` expects nothing to be shown before a `Show...`. Going from floor to box therefore
    // recurses with `NoGround`, which hides the floor and records that style, and then shows the
    // box. From `NoGround` the inner call returns at once.
    if (style != NoGround)
        SetGroundStyle(NoGround);
    switch (style) {
        case NoGround: m_ground->Hide(); break;
        case DraggableGround: m_ground->ShowFloor(); break;
        case SixGrounds: m_ground->ShowBox(); break;
        case GridPlane: m_ground->ShowGrid(); break;
    }
    Draw();
    m_groundStyle = style;
    // Setting the check mark notifies nobody, so it cannot lead back into this method.
    qor::ShowChecked(m_groundButton.Get(), style != NoGround);
}

Self::GroundStyle QORNavigation3DViewer::GetGroundStyle() {
    return m_groundStyle;
}

void QORNavigation3DViewer::GroundChanged() {
    // The floor and the dashboard were given the vertical when they were made, and have to be told
    // of a new one.
    m_ground->FollowVertical();
    if (m_dashboard)
        m_dashboard->SetViewerOrientation(GetVertical(), GetNorth());
    Draw();
}

void QORNavigation3DViewer::SetZ8HorizonPilot(void* pilot) {
    m_horizonPilot = pilot;
    // A null pilot means no horizon: the gradient goes back to its ordinary style and the logo is
    // dropped. A second pilot keeps the logo of the first.
    GetVizViewer()->SetGradientStyle(pilot ? QORSupport::LighterAbove : GradientWithoutHorizon());
    if (!pilot)
        m_logo.Reset();
    else if (!m_logo && GetDialogLook() < kImmersiveDialogLook)
        m_logo = QORAdopt(QORCreateExternalObject("QORLogoManager", "Z8Frame", nullptr, this));
    GetVizViewer()->UpdateBackground();
}
