/*
 * Follows the reports of a space mouse from the device's message queue through a daemon to the
 * driver SpaceDaemon, and on to the viewpoint of a viewer. Some tests start the chain through
 * QORVRLauncher and watch whether a Screen's origin moves; others run the daemon by itself, or
 * read the queue to see what a report became. The fixture borrows the device that GetInstance
 * gives out and releases it after each test.
 */
#include <cmath>
#include <memory>

#include "qor/commands/QORApplication.h"
#include "qor/devices/QORSpaceDriver.h"
#include "qor/input/QORNativeWindow.h"
#include "qor/input/QORViz3DViewer.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/system/QORICreateInstance.h"
#include "qor/vr/QORIVRDaemon.h"
#include "qor/vr/QORSpaceListenerBase.h"
#include "tests/devices/Launched.h"
#include "tests/support/TestClock.h"

namespace qor::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

/// A viewer in a window of the screen.
class Screen : public QORNativeWindow {
public:
    Screen() {
        viewer->Create(this);
        viewer->SetLocalTransformation(1);
    }

    void FrameIsReady() override {}
    void OpenContextualMenu(int, int) override {}

    bool HasMoved() const { return !(viewer->GetMain3DViewpoint().GetOrigin() == m_origin); }

    const QORRef<QORViz3DViewer> viewer = QORMake<QORViz3DViewer>("View", 64, 64, 0);

private:
    // Read after `viewer` is made, because members are initialised in the order of their
    // declaration, and before the constructor's body runs. It must stay below `viewer`.
    const QORMathPointf m_origin = viewer->GetMain3DViewpoint().GetOrigin();
};

class SpaceMouse : public Launched {
protected:
    SpaceMouse() { QORSpaceSetDriverInstalled(true); }
    ~SpaceMouse() override { device.Release(); }

    static QORSpaceMessage Push(double x) {
        QORSpaceMessage message;
        message.matrix[12] = x;
        return message;
    }

    static QORSpaceMessage Button(int number) {
        return {.kind = QORSpaceMessage::Button, .button = number, .value = 1};
    }

    TestClock clock;
    QORSpaceListenerBase& device = *QORSpaceListenerBase::GetInstance();
};

TEST_F(SpaceMouse, MovesTheViewerThatHasTheFocusOrElseTheSelectedOne) {
    QORVRLauncher::Instantiate();
    AwaitDriver("SpaceDaemon");
    const Screen selected, pointed;
    QORVizViewer::SetSelectedViewer(selected.viewer.Get());
    QORVizViewer::SetCurrentViewer(pointed.viewer.Get());
    clock.Advance(1000);

    pointed.viewer->SetSpaceFocus(1);
    device.ReportMotion({5, 0, 0}, {});
    EXPECT_TRUE(Eventually([&] { return pointed.HasMoved(); }));
    // Asked only once the other viewer has moved, so the motion has already had its effect.
    EXPECT_FALSE(selected.HasMoved());

    // The subscription outlasts a restart of the broker and the daemon.
    QORVRLauncher::Uninstantiate();
    QORVRLauncher::Instantiate();
    pointed.viewer->SetSpaceFocus(0);
    device.ReportMotion({}, {0, 0.1, 0.1});
    EXPECT_TRUE(Eventually([&] { return selected.HasMoved(); }));
}

TEST_F(SpaceMouse, ABurstSendsItsFirstMotionEveryRestAndTheButtonsThatExist) {
    const TestBroker broker;
    const auto daemon = QORInstantiate<QORIVRDaemon>("QORSpaceThread");
    ASSERT_EQ(daemon->Start(), 1);
    SampleLog log(AwaitDriver("SpaceDaemon"));
    // While the daemon is stopped the messages pile up, so the second Start finds them as one
    // burst.
    daemon->Stop();

    QORSpaceMessage nearRest;
    nearRest.matrix[0] = 0.9999999;
    for (const QORSpaceMessage& message :
         {Push(7), nearRest, Button(0), Push(0), Button(33), Push(9), QORSpaceMessage{.kind = 3}, Button(32)})
        device.GetMessageQueue().Post(message);
    ASSERT_EQ(daemon->Start(), 1);
    // Push(7) is the first motion; Push(9) comes later and is dropped. nearRest and Push(0) both
    // lack a translation, yet only one such pose comes through. Buttons 0 and 33 and kind 3 leave
    // no event, button 32 does.
    EXPECT_THAT(log.Take(3), ElementsAre(EndsWith("1 0 7 0 0 1"), EndsWith("1 0 0 0 0 1"), "BUTTON32_EVENT 1"));
}

TEST_F(SpaceMouse, AnIdleDaemonNoticesThatItsBrokerHasDied) {
    const auto daemon = QORInstantiate<QORIVRDaemon>("QORSpaceThread");
    // The broker dies at the end of each round while the daemon lives on. The second round can
    // succeed only after the daemon has given up polling for the first broker.
    for (int round = 0; round < 2; ++round) {
        const TestBroker broker;
        // Start leaves a daemon alone for as long as it polls.
        EXPECT_TRUE(Eventually([&] { return daemon->Start() == 1 && HasDriver("SpaceDaemon"); }));
    }
}

TEST_F(SpaceMouse, AMessageBoxStopsTheViewOnlyWhileADriverLives) {
    const auto opensQuietly = [] {
        testing::internal::CaptureStderr();
        QORApplication::MainApplication()->Publish(QORApplication::DLGNOTIFYENTER());
        return testing::internal::GetCapturedStderr().empty();
    };
    auto screen = std::make_unique<Screen>();
    auto driver = QORInstantiate<QORISpaceDriver>("QORSpaceDriverVR");
    EXPECT_EQ(driver->RegisterWindow(nullptr), E_UNEXPECTED);
    EXPECT_EQ(driver->UnregisterWindow(&screen->viewer->GetSupport()), E_UNEXPECTED);
    clock.Advance(1000);

    screen.reset();
    // With the screen gone, a living driver still answers the event with output on stderr; once it
    // is released, nothing answers.
    EXPECT_FALSE(opensQuietly());
    driver.Reset();
    EXPECT_TRUE(opensQuietly());
}

TEST_F(SpaceMouse, ReportsAreCalibratedAndNeedAWindow) {
    EXPECT_FALSE(QORSpaceDriver::GetSpaceCalibration());
    QORSpaceDriver::Instantiate();
    QORSpaceDriver::GetSpaceCalibration()->translationGain = 3;
    QORSpaceDriver::GetSpaceCalibration()->rotationGain = 0.5;
    device.Connect();
    device.ReportButton(1, true);
    {
        const Screen screen;
        device.ReportMotion({1, 2, 0}, {0, 0, M_PI});
    }
    device.ReportButton(1, false);
    QORSpaceDriver::Uninstantiate();

    // Only the motion is queued, as both button reports come while no Screen exists.
    const auto messages = device.GetMessageQueue().TakeAll();
    ASSERT_EQ(messages.size(), 1u);
    // Column by column: half of a turn by pi takes x to y, and {1, 2, 0} times the gain of 3 is
    // {3, 6, 0}.
    const std::array<double, 16> quarterTurn = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 3, 6, 0, 1};
    EXPECT_THAT(messages[0].matrix, testing::Pointwise(testing::DoubleNear(1e-9), quarterTurn));
}

}  // namespace
}  // namespace qor::test
