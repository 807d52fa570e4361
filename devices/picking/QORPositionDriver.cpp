/*
 * Connects a tracked hand to a viewer. Init finds the hand's event, subscribes to it through one
 * dispatcher and ties the button and slider events to that subscription. The dispatcher's
 * callbacks then turn samples into position, button and hat events, which go to the window through
 * Dispatch. Hand samples pass through m_calibration first, and the name of the hand's event
 * decides which kind that is. Window and viewer are held weakly, so they may vanish between two
 * samples, and samples that come without them send nothing.
 */
#include "devices/picking/QORPositionDriver.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "devices/calibration/Poses.h"
#include "devices/calibration/QORPositionCalibration.h"
#include "devices/picking/QORPositionDevice.h"
#include "devices/tracking/TrackingEvents.h"
#include "qor/devices/QORIncrementCalibration.h"
#include "qor/devices/QORVRSettings.h"
#include "qor/dialogs/QORDlgNotify.h"
#include "qor/viewers/QOR3DViewer.h"
#include "qor/vr/QORIVrcInfo.h"
#include "qor/vr/QORVRDispatcher.h"
#include "qor/vr/QORVREventIterator.h"
#include "qor/vr/QORVRManager.h"

namespace {

constexpr float kIncrementSizeInMM = 100;
constexpr std::string_view kButton1 = "BUTTON1_EVENT";
constexpr std::string_view kButton2 = "BUTTON2_EVENT";
constexpr std::string_view kButton3 = "BUTTON3_EVENT";
constexpr std::string_view kSlider1 = "SLIDER1_EVENT";
constexpr std::string_view kSlider2 = "SLIDER2_EVENT";
constexpr std::string_view kSlider3 = "SLIDER3_EVENT";

/// The driver's first event of each of those names that it has.
QORVREventList FirstEvents(int driver, std::initializer_list<std::string_view> names) {
    const QORVREventList events = QORVRManager::GetEventList(driver);
    QORVREventList found;
    // The result follows the order of the names, not the driver's, and skips names it lacks, so
    // its size tells how many were found. A driver with BUTTON2, BUTTON1, BUTTON2 yields BUTTON1
    // and then the first BUTTON2.
    for (const std::string_view name : names)
        if (const auto first = std::ranges::find(events, name, &QORVRDeviceEvent::GetName); first != events.end())
            found.push_back(*first);
    return found;
}

// An active configuration alone decides: if it names no hand, the default hand tracking event is
// not tried. An empty event means that there is no hand.
QORVRDeviceEvent HandEvent(QORIVrcInfo* configuration) {
    unsigned char found = 0;
    return configuration ? qor::ConfiguredEvent(*configuration, &QORIVrcInfo::GetHandEvent)
                         : QORGetHandTrackingEvent(found);
}

// Whatever is neither of the first two counts as the third, which holds because FollowButtonsOf
// subscribes to no other names.
int ButtonOf(const QORVRDeviceEvent& sample) {
    if (sample.GetName() == kButton1)
        return qor::kSelectButton;
    return sample.GetName() == kButton2 ? qor::kViewButton : qor::kPrototypeButton;
}

}  // namespace

QORPositionDriver::QORPositionDriver() : QORCommand(nullptr, "QORPositionDriver") {}

QORPositionDriver::~QORPositionDriver() {
    // The notice's OK callback points to this command, so the notice must not outlive it.
    QORCommandDeletion(m_notice.Get());
}

void QORPositionDriver::SetViewer(QORGraphicWindow* window, QORViewer* viewer) {
    m_window = window;
    m_viewer = viewer;
    auto* viewer3D = QORKindCast<QOR3DViewer>(viewer);
    // A null viewer is still passed on to the calibration, while one that is not 3D is only
    // stored.
    if (viewer && !viewer3D)
        return;
    if (auto* increment = QORKindCast<QORIncrementCalibration>(GetCalibration()))
        increment->SetViewer(viewer3D);
    else if (auto* position = QORKindCast<QORPositionCalibration>(GetCalibration()))
        position->SetViewer(window, viewer3D);
}

// Subscriptions

bool QORPositionDriver::Init() {
    // A running driver is taken down first, calibration included, so Init can be called again to
    // pick up changed devices.
    Stop();
    const QORRef<QORIVrcInfo> configuration = QORIVrcInfo::InstantiateIfActive();
    const QORVRDeviceEvent hand = HandEvent(configuration.Get());
    if (hand.IsEmpty()) {
        // Without a viewer there is nothing to show the notice on, and only the result tells of
        // the failure.
        if (m_viewer) {
            qor::ShowNotice(m_notice, *m_viewer.Get(), *this, "QORPositionDriverNotify", "QORPositionDriver");
            AddAnalyseNotificationCB(m_notice.Get(), QORDlgNotify::GetNfyOKNotification(),
                                     &QORPositionDriver::OnNotifyOK);
        }
        return false;
    }

    // The hand comes first: it makes the dispatcher and the subscription that buttons and sliders
    // are tied to.
    FollowHand(hand);
    const std::optional<int> buttonDriver = FollowButtons(configuration.Get(), hand.GetDeviceDriverID());
    m_running = buttonDriver.has_value();
    m_running ? FollowSliders(*buttonDriver) : Unsubscribe();
    return m_running;
}

void QORPositionDriver::Stop() {
    if (!std::exchange(m_running, false))
        return;
    Unsubscribe();
    m_calibration.Reset();
}

// Leaves m_calibration alone; only Stop drops it, and only if the driver was running.
void QORPositionDriver::Unsubscribe() {
    m_dispatcher.Reset();
    m_handSamples.reset();
}

void QORPositionDriver::FollowHand(const QORVRDeviceEvent& hand) {
    m_dispatcher = QORMake<QORVRDispatcherOnIdle>();
    m_handSubscription = m_dispatcher->AddDeviceCallback(this, {hand}, &QORPositionDriver::OnIncrement);
    m_handSamples = std::make_unique<QORVREventIterator>(QORVREventList{hand});
    // A new subscription calibrates the screen afresh, with its first sample that has a pose.
    m_screenCalibrated = false;

    // A failed start leaves its calibration, which serves again unless the hand is now of the other kind.
    if (hand.GetName() != "INCREMENT_EVENT") {
        if (!QORKindCast<QORPositionCalibration>(GetCalibration()))
            m_calibration = QORMake<QORPositionCalibration>();
    } else {
        if (!QORKindCast<QORIncrementCalibration>(GetCalibration())) {
            auto calibration = QORMake<QORIncrementCalibration>(QORIncrementCalibration::FollowViewpoint);
            calibration->SetIncrementSizeInMM(kIncrementSizeInMM);
            m_calibration = calibration;
        }
        m_dispatcher->AddDeviceCallback(this, FirstEvents(hand.GetDeviceDriverID(), {"RESETINTEGRATION_EVENT"}),
                                        &QORPositionDriver::OnResetIntegration);
    }
    // The pointers are the stored ones; the call is there to give them to the calibration, which
    // may have just been made.
    SetViewer(m_window.Get(), m_viewer.Get());
}

std::optional<int> QORPositionDriver::FollowButtons(QORIVrcInfo* configuration, int handDriver) {
    const QORVRDeviceEvent configured =
        configuration ? qor::ConfiguredEvent(*configuration, &QORIVrcInfo::GetButtonEvent) : nullptr;
    if (!configured.IsEmpty()) {
        const int driver = configured.GetDeviceDriverID();
        // Three outcomes for the configured driver: with both buttons it is taken, with just one
        // the start fails, and with neither the search goes on among all drivers.
        if (FollowButtonsOf(driver))
            return driver;
        if (!FirstEvents(driver, {kButton1, kButton2}).empty())
            return std::nullopt;
    }

    // The buttons of a six-axis controller serve only when nothing else has any.
    std::vector<QORVRDeviceDriver> drivers = QORVRManager::GetDeviceDriverList();
    std::ranges::stable_partition(drivers, [](const auto& driver) { return driver.name != "SpaceDaemon"; });
    for (const QORVRDeviceDriver& driver : drivers)
        if (FollowButtonsOf(driver.id))
            return driver.id;
    // No driver has both buttons, so the hand runs without them and its own driver is asked first
    // for sliders.
    return handDriver;
}

bool QORPositionDriver::FollowButtonsOf(int driver) {
    QORVREventList buttons = FirstEvents(driver, {kButton1, kButton2});
    // FirstEvents finds each name at most once, so two events mean that both buttons exist.
    if (buttons.size() != 2)
        return false;
    // The third button is optional: a driver without it still serves with its first two.
    if (qor::UsesManipulationPrototype())
        buttons = FirstEvents(driver, {kButton1, kButton2, kButton3});
    FollowWithHand(buttons, &QORPositionDriver::OnButton);
    return true;
}

// One slider is enough for a driver to be taken, and sliders of different drivers are never
// combined. Finding none is no failure.
void QORPositionDriver::FollowSliders(int preferredDriver) {
    if (FollowSlidersOf(preferredDriver))
        return;
    for (const QORVRDeviceDriver& driver : QORVRManager::GetDeviceDriverList())
        if (FollowSlidersOf(driver.id))
            return;
}

bool QORPositionDriver::FollowSlidersOf(int driver) {
    const QORVREventList sliders = FirstEvents(driver, {kSlider1, kSlider2, kSlider3});
    // OnSlider reads only the newest sample of a notification, so each slider gets a subscription
    // of its own, where no other slider's sample can hide it.
    for (const QORVRDeviceEvent& slider : sliders)
        FollowWithHand({slider}, &QORPositionDriver::OnSlider);
    return !sliders.empty();
}

// Needs the dispatcher and m_handSubscription that FollowHand sets.
void QORPositionDriver::FollowWithHand(const QORVREventList& events, QORSubscriberMethod method) {
    m_dispatcher->AddAccessConstraint(m_handSubscription,
                                      m_dispatcher->AddDeviceCallback(this, events, std::move(method)));
}

// Samples

void QORPositionDriver::OnIncrement(QORNotification* notification) {
    QORVRDeviceEvent* sample = qor::NewestSample(notification);
    if (!sample || !m_viewer)
        return;
    auto* position = QORKindCast<QORPositionCalibration>(GetCalibration());
    // The order of the tests matters: the flag is raised only once a position calibration and a
    // pose are both there, so a sample without a pose does not use up the one screen calibration.
    // It runs before Calibrate sees the same sample.
    if (position && qor::PoseOf(sample) && !std::exchange(m_screenCalibrated, true))
        position->CalibrateScreen(sample, QORPositionCalibration::HandTracker);
    m_calibration->Calibrate(sample);

    QOR4x4Matrix model, tracker;
    float scale = 1;
    qor::GetComputedFrames(*m_calibration, model, scale, tracker);
    QORPositionEvent& event = m_viewer->GetPositionEvent();
    event.SetModelMatrix(model);
    event.SetScaleFactor(scale);
    event.SetTrackerMatrix(tracker);
    Dispatch(event);
}

void QORPositionDriver::OnResetIntegration() {
    if (auto* increment = QORKindCast<QORIncrementCalibration>(GetCalibration()))
        increment->Init();
}

void QORPositionDriver::OnButton(QORNotification* notification) {
    // Unlike the hand, where the newest sample is enough, buttons need every sample from the
    // oldest on, or a press and release within one notification would lose a click.
    auto* samples = QORKindCast<QORVRNotification>(notification);
    // Any press may close the viewer.
    for (auto* sample = samples ? samples->Oldest() : nullptr; sample && m_window; sample = samples->Newer()) {
        const int* pressed = sample->GetIntegerValue();
        if (!pressed)
            continue;
        QORButtonEvent& event =
            *pressed ? static_cast<QORButtonEvent&>(m_window->GetPressEvent()) : m_window->GetReleaseEvent();
        event.SetButton(ButtonOf(*sample));
        Dispatch(event);
    }
}

void QORPositionDriver::OnSlider(QORNotification* notification) {
    const QORVRDeviceEvent* sample = qor::NewestSample(notification);
    if (!sample || !sample->GetDoubleValue() || !m_viewer)
        return;
    const auto value = static_cast<float>(*sample->GetDoubleValue());
    const bool leftRight = sample->GetName() == kSlider1;
    // Of a run of zeros only the first is sent: 0.5, 0, 0 gives two events, the second of which
    // tells that the hat is back at rest. A sample of the third slider ends here without touching
    // m_slidersAtRest.
    if ((value == 0 && m_slidersAtRest) || (!leftRight && sample->GetName() != kSlider2))
        return;
    m_slidersAtRest = value == 0;
    // The other index is set to 0, so an event carries one slider's value and never a mix of two.
    m_topHat.SetIndexTriplet(leftRight ? value : 0, leftRight ? 0 : value, 0);
    Dispatch(m_topHat);
}

void QORPositionDriver::Dispatch(QORDeviceEvent& event) {
    if (!m_window)
        return;
    // The event points to the viewer's device, and any subscriber may close the viewer.
    const QORRef<QORViewer> viewer(m_viewer.Get());
    event.SetDevice(viewer ? &viewer->GetPositionDevice() : nullptr);
    m_window->DispatchDeviceEvent(event);
}

void QORPositionDriver::OnNotifyOK(QORCommand*, QORNotification*, void*) {
    qor::DismissNotice(m_notice);
}
