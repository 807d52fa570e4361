/*
 * Makes a viewer's main viewpoint follow a tracked head. Device samples reach the dispatcher's
 * callbacks, are passed on as events of the viewer, and come back to the two interpreting methods,
 * which read the eyes and the screen or head pose out of them. FollowScreen then serves a screen
 * that stands still and FollowHead one worn on the head. Both store their input, so that the view
 * can be worked out again when something else moves the viewpoint. Switching on counts as done
 * only when an event to subscribe to was found, which m_on records.
 */
#include "qor/devices/QORViewerTracking.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include "devices/calibration/Poses.h"
#include "devices/calibration/QORPositionCalibration.h"
#include "devices/calibration/Screen.h"
#include "devices/tracking/TrackingEvents.h"
#include "qor/devices/QORVRSettings.h"
#include "qor/dialogs/QORDlgNotify.h"
#include "qor/input/QORBasic3DViewpointEditor.h"
#include "qor/maths/QORMathAxis.h"
#include "qor/maths/QORMathConstants.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/scene/QORClusterEngine.h"
#include "qor/system/QOREnvironment.h"
#include "qor/viewers/QOR3DViewer.h"
#include "qor/vr/QORVRDispatcher.h"
#include "qor/vr/QORVRManager.h"

namespace {

/// The points of a viewport sample, three doubles each.
enum ViewportPoint { kEye, kUpperLeft, kUpperRight, kLowerRight, kLowerLeft, kLeftEye, kRightEye };

bool Holds(const QORVRDeviceEvent& sample, ViewportPoint point) {
    // The points lie in the order of the enum, so a sample that holds one also holds those before
    // it: kLowerLeft is 4 and needs 15 doubles, kRightEye is 6 and needs 21.
    return sample.GetDoubleCount() >= 3 * (point + 1);
}

/// A number beyond the range of floats is no scale: converting it would be undefined.
float ScaleFromEnvironment() {
    const char* text = QORGetEnv("VRCamera");
    const double scale = text ? std::strtod(text, nullptr) : 1;
    // A NaN fails this comparison as well, so it gives 1 just as 1e39 does.
    return std::abs(scale) <= std::numeric_limits<float>::max() ? static_cast<float>(scale) : 1;
}

float DegreesBetween(const QORMathVectorf& a, const QORMathVectorf& b) {
    // Both arguments carry the same product of lengths, so the vectors need not be normalised, and
    // small angles keep their precision, which acos would lose. For (1,0,0) and (0,2,0) this is
    // atan2(2, 0), 90 degrees.
    return static_cast<float>(std::atan2(Cross(a, b).Norm(), Dot(a, b)) * QORRadianToDegree);
}

/// Keeps the eye and the centre of the window.
void GoBackOnAxis(QOR3DViewpoint& viewpoint) {
    constexpr float kPlainAngle = 15;
    if (!viewpoint.IsProjectionDirection())
        return;
    const QORMathDirectionf line = viewpoint.GetProjectionDirection();
    // The focus distance runs along the sight direction; dividing by the cosine gives the distance
    // along the projection direction, so 10 at 60 degrees becomes 20. It must be read before the
    // calls below change both directions.
    const float focus = viewpoint.GetFocusDistance() / Dot(viewpoint.GetSightDirection(), line);
    viewpoint.BeginModification();
    viewpoint.ResetProjectionDirection();
    viewpoint.SetSightDirection(line);
    viewpoint.SetFocus(std::abs(focus));
    viewpoint.SetAngle(kPlainAngle);
    viewpoint.EndModification();
}

}  // namespace

QORViewerTracking::QORViewerTracking(QOR3DViewer* viewer) : QORCommand(nullptr, "QORViewerTracking"), m_viewer(viewer) {
    // With no viewer nothing is subscribed, and ViewpointTracking later refuses to switch on.
    if (!viewer)
        return;
    m_vizViewer = viewer->GetVizViewer();
    m_viewpoint = &viewer->GetMain3DViewpoint();
    // The interpreting methods do not look at m_on, so samples that other code dispatches on the
    // viewer are followed too.
    AddCallback(viewer, QOR3DViewer::VIEWPORT_EVENT(), &QORViewerTracking::InterpretVREvent);
    AddCallback(viewer, QOR3DViewer::POSITION_EVENT(), &QORViewerTracking::InterpretVRPositionEvent);
}

QORViewerTracking::~QORViewerTracking() {
    SwitchOff();
    // Needed besides SwitchOff, which returns at once when no device was found, the very case in
    // which the notice is shown.
    qor::DismissNotice(m_notice);
}

void QORViewerTracking::SetTrackingMode(int mode) {
    // Staying in the same mode must cost nothing, because samples call this again and again; only
    // a real change measures the view height anew.
    if ((mode != ScreenMode && mode != HeadMountedMode) || mode == m_mode)
        return;
    m_mode = static_cast<TrackingMode>(mode);
    InitTracking();
}

// Stores half the height of the current view, from which ScreenTracking gets its scale: a half
// height of 100 on a screen 2 high gives 2 * 100 / 2 = 100 model units per tracker unit.
void QORViewerTracking::InitTracking() {
    if (m_viewpoint)
        m_halfViewHeight = static_cast<float>(qor::HalfViewHeight(*m_viewpoint.Get()));
}

// Without a head the reset is only noted, and FollowHead carries it out with the next usable pose.
// With one it takes effect at once and clears a pending request.
void QORViewerTracking::ResetFoot(QOR4x4Matrix* head) {
    m_stance.footResetPending = !head;
    if (head)
        m_stance.foot = qor::Scaled(head->GetInverse(), m_scale);
}

void QORViewerTracking::GetTrackingHeadMatrixInModel(QOR4x4Matrix& head, float& scale) const {
    head = m_headInModel;
    scale = m_headScale;
}

// Switching on and off

void QORViewerTracking::ViewpointTracking(int on, QORUnicodeString*, QORUnicodeString*) {
    // Also done before switching on, so that a repeated request starts afresh and does not
    // subscribe twice.
    SwitchOff();
    if (on && m_viewer && m_viewpoint)
        SwitchOn();
}

void QORViewerTracking::SwitchOn() {
    m_eyes.reset();
    m_stance = {};
    m_calibration = QORMake<QORPositionCalibration>();
    m_calibration->SetViewer(&m_viewer->GetSupport(), m_viewer.Get());
    m_calibration->CalibrateScreen(nullptr, QORPositionCalibration::HeadTracker);
    m_viewpoint->StartAnimation();
    m_viewpoint->SetProjectionType(QOR3DViewpoint::Perspective);
    InitTracking();

    const QORRef<QORIVrcInfo> configuration = QORIVrcInfo::InstantiateIfActive();
    EnumVRDevicesForVRTracking(configuration.Get());
    // Still false when no event was found. SwitchOff would then return without doing anything, so
    // the animation and the calibration begun above are ended directly.
    if (!m_on)
        return StopFollowing();
    m_viewpointSubscription = AddCallback(m_viewpoint.Get(), QORViewpoint::VIEWPOINT_MODIFIED(),
                                          &QORViewerTracking::ViewpointModifiedInTracking);
    // A display type other than kScreen counts as head-mounted. If there is no configuration, or
    // it gives no type, the mode stays as it is.
    if (QORUnicodeString display; configuration && SUCCEEDED(configuration->GetDisplayType(display)))
        SetTrackingMode(display == QORIVrcInfo::kScreen ? ScreenMode : HeadMountedMode);
    SetModelUnitPerTrackerUnit(ScaleFromEnvironment());
    SetHeadTrackingMode(true);
}

void QORViewerTracking::SwitchOff() {
    // Clearing the flag in the same step makes a second call harmless, such as the destructor's
    // after a lost event.
    if (!std::exchange(m_on, false))
        return;
    // Comes before the viewpoint is changed: with the subscription gone and m_eyes empty, the
    // changes below cannot start the tracking again.
    StopFollowing();
    if (m_viewpoint) {
        m_viewpoint->SetStereoViewpoint(nullptr, nullptr);
        GoBackOnAxis(*m_viewpoint.Get());
    }
    m_stance = {};
    m_halfViewHeight.reset();
    // Set directly, since SetTrackingMode would measure the view height that was just dropped.
    m_mode = ScreenMode;
    SetHeadTrackingMode(false);
}

// Undoes what SwitchOn began, whether or not a device was found, and so does not depend on m_on.
void QORViewerTracking::StopFollowing() {
    m_eyes.reset();
    m_calibration.Reset();
    m_dispatcher.Reset();
    RemoveCallback(m_viewpoint.Get(), std::exchange(m_viewpointSubscription, 0));
    if (m_viewpoint)
        m_viewpoint->StopAnimation();
}

void QORViewerTracking::SetHeadTrackingMode(bool on) {
    if (QORBasic3DViewpointEditor* editor = m_vizViewer ? m_vizViewer->Get3DViewpointEditor() : nullptr)
        editor->SetHeadTrackingMode(on);
}

void QORViewerTracking::EnumVRDevicesForVRTracking(QORIVrcInfo* configuration) {
    unsigned char found = 0;
    // A configuration, when there is one, is the only source: if its entry leads to no event, the
    // general search is not tried and the user is told instead.
    const QORVRDeviceEvent event = configuration ? qor::ConfiguredEvent(*configuration, &QORIVrcInfo::GetHeadEvent)
                                                 : QORGetHeadTrackingEvent(found);
    if (!event.IsEmpty())
        return SubscribingToVREvent(event);
    qor::ShowNotice(m_notice, *m_viewer.Get(), *this, "QORViewerTrackingNotify", "QORViewerTracking");
    AddAnalyseNotificationCB(m_notice.Get(), QORDlgNotify::GetNfyOKNotification(), &QORViewerTracking::VRErrorPanel);
}

void QORViewerTracking::VRErrorPanel(QORCommand*, QORNotification*, void*) {
    qor::DismissNotice(m_notice);
}

void QORViewerTracking::SubscribingToVREvent(const QORVRDeviceEvent& event) {
    m_dispatcher = QORMake<QORVRDispatcherOnIdle>();
    if (event.GetName() == "VIEWPORT_EVENT")
        m_dispatcher->AddDeviceCallback(this, {event}, &QORViewerTracking::OnVRTrackingEvent);
    else if (event.GetName() == "POSITION_EVENT")
        m_dispatcher->AddDeviceCallback(this, {event}, &QORViewerTracking::OnVRPositionEvent);

    // Only losses reported by the tracking event's own driver are watched, so that trouble with
    // another driver's device does not end the tracking.
    QORVREventList losses = QORVRManager::GetEventList(event.GetDeviceDriverID());
    std::erase_if(losses, [](const QORVRDeviceEvent& other) { return other.GetName() != "LOST_EVENT"; });
    m_dispatcher->AddDeviceCallback(this, losses, &QORViewerTracking::OnVRLostEvent);
    m_on = true;
}

// Samples

void QORViewerTracking::OnVRTrackingEvent(QORNotification* notification) {
    PassOn(QOR3DViewer::VIEWPORT_EVENT(), notification);
}

void QORViewerTracking::OnVRPositionEvent(QORNotification* notification) {
    PassOn(QOR3DViewer::POSITION_EVENT(), notification);
}

void QORViewerTracking::OnVRLostEvent() {
    SwitchOff();
}

void QORViewerTracking::PassOn(const char* event, QORNotification* notification) {
    // The reference keeps the viewer alive until the dispatch is over, even if a callback gives up
    // another one.
    if (const QORRef<QOR3DViewer> viewer(m_viewer.Get()); viewer)
        viewer->GetCallbackManager()->DispatchCallbacks(event, notification);
}

void QORViewerTracking::InterpretVREvent(QORNotification* notification) {
    const QORVRDeviceEvent* sample = qor::NewestSample(notification);
    // The eye and the four corners are the least a sample must hold; the two stereo eyes are
    // optional.
    if (!sample || !Holds(*sample, kLowerLeft) || !m_viewpoint)
        return;
    // The second boolean tells whether the screen stands still. A sample with fewer than two is
    // taken as head-mounted.
    const bool fixedScreen = sample->GetBooleanCount() >= 2 && sample->GetBooleanValue()[1];
    SetTrackingMode(fixedScreen ? ScreenMode : HeadMountedMode);

    const auto at = [&](ViewportPoint point) {
        // Three doubles a point: kUpperRight is 2, so it starts at index 6.
        return QORMathPointf(QORMathPoint(sample->GetDoubleValue() + 3 * point));
    };
    const qor::Screen screen{at(kUpperLeft), at(kUpperRight), at(kLowerRight), at(kLowerLeft)};
    const QORMathPointf eye = at(kEye);
    // Three equal eyes have no distance between them, which makes the tracking drop the stereo
    // viewpoints.
    const Eyes eyes = Holds(*sample, kRightEye) ? Eyes{eye, at(kLeftEye), at(kRightEye)} : Eyes{eye, eye, eye};
    if (fixedScreen) {
        FollowScreen(screen, eyes);
        return SetHeadInModel(m_viewpoint->GetMatrix());
    }
    // This screen moves with the head, so its edges serve as the head's x and y axes, and their
    // cross product as the third.
    const QORMathDirectionf right = screen.upperRight - screen.upperLeft, up = screen.upperRight - screen.lowerRight;
    // The angle covers half the view's height, from the screen's centre to the middle of its top
    // edge: with the centre 1 away and the edge 1 above it, 45 degrees.
    FollowHead({right, up, Cross(right, up), eye}, eyes,
               DegreesBetween(Midpoint(screen.upperLeft, screen.lowerRight) - eye,
                              Midpoint(screen.upperLeft, screen.upperRight) - eye));
}

void QORViewerTracking::InterpretVRPositionEvent(QORNotification* notification) {
    QORVRDeviceEvent* sample = qor::NewestSample(notification);
    const std::optional<QOR4x4Matrix> pose = qor::PoseOf(sample);
    if (!pose || sample->GetDoubleCount() != qor::kPoseDoubles || !m_viewpoint || !m_viewer)
        return;
    const QOR4x4Matrix head(pose->GetAxis());
    const QORRef<QORIVrcInfo> configuration = QORIVrcInfo::InstantiateIfActive();
    if (!configuration) {
        if (m_mode == ScreenMode)
            std::fputs("Screen tracking is impossible with a POSITION_EVENT without HXT\n", stderr);
        // From here on a missing configuration means HeadMountedMode, which returns below; the
        // screen branch may therefore dereference the configuration. The change of mode also keeps
        // the message above from being printed for every sample.
        SetTrackingMode(HeadMountedMode);
    }
    const QORMathPointf eye = head.GetOrigin();
    const Eyes eyes = configuration ? EyesOf(head) : Eyes{eye, eye, eye};
    // A position says nothing about the size of the view, so the viewpoint's present angle is
    // kept.
    if (m_mode == HeadMountedMode)
        return FollowHead(head, eyes, m_viewpoint->GetAngle());

    const auto screen = qor::ConfiguredScreen(*configuration, &QORIVrcInfo::GetHeadTransformation);
    if (!screen)
        return;
    if (m_calibration) {
        QOR4x4Matrix tracker;
        m_calibration->Calibrate(sample);
        m_calibration->GetComputedFrames(m_headInModel, m_headScale, tracker);
    }
    FollowScreen(*screen, eyes);
    // Must follow FollowScreen, since it relates the head to the viewpoint as just placed.
    // ViewpointModifiedInTracking multiplies by the viewpoint's later matrix to carry the head
    // along with it.
    m_headInViewpoint = m_headInModel * m_viewpoint->GetInverseMatrix();
}

QORViewerTracking::Eyes QORViewerTracking::EyesOf(const QOR4x4Matrix& head) const {
    const QORSupport& support = m_viewer->GetSupport();
    int stereo = 0;
    float separation = 0;
    // In a cluster the engine's stereo setting counts, not that of the viewer's own support.
    if (const QORClusterEngine* cluster = QORClusterEngine::GetClusterEngine();
        cluster && cluster->IsClustered(support))
        cluster->GetClusterStereoMode(stereo, separation);
    else
        support.GetStereoMode(stereo, separation);
    // A separation of 0.06 puts the eyes 0.03 to either side on the head's x axis; without stereo
    // they coincide.
    const float half = stereo ? separation / 2 : 0;
    return {head.GetOrigin(), head * QORMathPointf(-half, 0, 0), head * QORMathPointf(half, 0, 0)};
}

void QORViewerTracking::FollowScreen(const qor::Screen& screen, const Eyes& eyes) {
    m_screen = std::make_unique<qor::Screen>(screen);
    m_eyes = eyes;
    ScreenTracking(screen, eyes);
}

void QORViewerTracking::FollowHead(QOR4x4Matrix head, const Eyes& eyes, float angle) {
    // Checked before anything is stored, so that the last usable pose stays available.
    if (!qor::HasAxes(head))
        return;
    // Stored as it came: HMDTracking levels its own copy in gravity mode, and will do so again
    // when this pose is reused.
    m_rawHead = head;
    m_eyes = eyes;
    m_headMountedAngle = angle;
    // Has to be settled before HMDTracking, which multiplies by the foot.
    if (m_stance.footResetPending)
        ResetFoot(&head);
    HMDTracking(head, eyes, angle);
}

void QORViewerTracking::ViewpointModifiedInTracking() {
    // m_updating is raised while the tracking itself changes the viewpoint; without this test
    // those changes would lead back here without end. Empty m_eyes means that no sample has been
    // followed yet.
    if (m_updating || !m_eyes)
        return;
    // The change may have altered the size of the view, on which the scale depends.
    InitTracking();
    if (m_mode == HeadMountedMode)
        return HMDTracking(m_rawHead, *m_eyes, m_headMountedAngle);
    if (!m_screen)
        return;
    ScreenTracking(*m_screen, Eyes(*m_eyes));
    SetHeadInModel(m_headInViewpoint * m_viewpoint->GetMatrix());
}

void QORViewerTracking::SetHeadInModel(const QOR4x4Matrix& head) {
    m_headInModel = head;
    m_headScale = m_scale;
}
