/*
 * Feeds the joystick daemon from a named pipe in place of a device file and compares what it sends
 * with the events written. Kernel joystick events go into the pipe, the launcher starts the
 * daemon, and sample logs collect the result. The first poll reports a full state and later ones
 * report changes, so tests of the first poll write their events and build their logs before the
 * launch.
 */
#include <fcntl.h>
#include <linux/joystick.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "tests/devices/Launched.h"
#include "tests/support/Capture.h"

namespace qor::test {
namespace {

using testing::HasSubstr;

/// Joystick 0 is missing, and joystick 1 is a pipe.
class Joystick : public Launched {
protected:
    Joystick() {
        EXPECT_EQ(mkfifo((m_folder / "js1").c_str(), 0600), 0);
        // Opening for both directions does not wait for a reader, and it keeps what is written
        // before the daemon opens the pipe.
        m_pipe = open((m_folder / "js1").c_str(), O_RDWR);
    }
    ~Joystick() override { Unplug(); }

    static js_event Axis(std::uint8_t number, std::int16_t value) { return {0, value, JS_EVENT_AXIS, number}; }
    static js_event Button(std::uint8_t number, bool down) { return {0, down, JS_EVENT_BUTTON, number}; }

    void Do(const std::vector<js_event>& events) const {
        ASSERT_GT(write(m_pipe, events.data(), events.size() * sizeof(js_event)), 0);
    }

    // The exchange leaves -1 behind, so the destructor's second call, after a test has unplugged,
    // closes no other descriptor.
    void Unplug() { close(std::exchange(m_pipe, -1)); }

    /// Subscribes before the daemon's first poll, to the events from `first` to `last` as it will declare them.
    static QORVREventList Events(int first, int last) {
        const char* const names[] = {"JOYSTICK_EVENT", "BUTTON_PRESS",  "BUTTON_RELEASE",
                                     "SLIDER1_EVENT",  "SLIDER2_EVENT", "SLIDER3_EVENT"};
        QORVREventList events;
        for (int i = first; i <= last; ++i)
            events.emplace_back(QORVREventDeclaration{.name = names[i], .driverName = "SW_Joystick", .position = i});
        return events;
    }

private:
    // Declared first, because both variables below are built from its path.
    TempFolder m_folder;
    ScopedEnv m_first{"QOR_JOYSTICK0", (m_folder / "js0").c_str()};
    ScopedEnv m_second{"QOR_JOYSTICK1", (m_folder / "js1").c_str()};
    int m_pipe = -1;
};

TEST_F(Joystick, TheFirstPollReportsTheWholeStateAndLaterOnesTheChanges) {
    SampleLog state(Events(0, 0)), changes(Events(1, 5));
    Do({Button(0, true), Axis(0, 3000), Axis(2, -32767), Axis(6, 32767), Axis(7, -32767), Button(200, true)});
    const TraceCapture trace("VRDaemon");
    Launch("SW_Joystick");
    EXPECT_THAT(trace.Text(), HasSubstr("JOYSTICK 0 error, joyGetPos returns 167\nThe specified joystick is not "
                                        "connected to the system.\nJoystick 1 was detected\n"));
    // Axis 0 at 3000 reads 35768 and axis 2 at -32767 reads 0, while untouched axes stay at 32767.
    // Axes 6 and 7, right and up, make the hat 4500: 45 degrees in hundredths.
    EXPECT_EQ(state.Take(1).at(0), "JOYSTICK_EVENT 35768 32767 0 32767 32767 32767 4500 1 1");
    // Button 0 is down, which leaves 31 releases for buttons 1 to 31; button 200 adds nothing.
    const auto releases = changes.Take(31);
    EXPECT_EQ(releases.size(), 31u);
    EXPECT_EQ(releases.at(0), "BUTTON_RELEASE 1");

    Do({Button(31, true), Button(0, false)});
    EXPECT_THAT(changes.Take(2), testing::UnorderedElementsAre("BUTTON_RELEASE 0", "BUTTON_PRESS 31"));
}

TEST_F(Joystick, ASliderSendsWhileItIsDeflectedAndOneZeroAtRest) {
    SampleLog polls(Events(0, 0)), first(Events(3, 3)), others(Events(4, 5));
    Do({Axis(0, 32767), Axis(1, -32767), Axis(3, 16384)});
    Launch("SW_Joystick");
    const auto deflections = others.Take(2);
    // Axes 1 and 3 count backwards: -32767 gives 1 and 16384 gives -0.5.
    EXPECT_EQ(deflections.at(0) + ", " + deflections.at(1), "SLIDER2_EVENT 1, SLIDER3_EVENT -0.5");

    // -3000 is under a tenth of the range and counts as rest. The four further polls give a second
    // zero time to show up.
    Do({Axis(0, -3000)});
    polls.Take();
    polls.Take(4);
    const auto values = first.Take();
    EXPECT_EQ(values.at(0), "SLIDER1_EVENT 1");
    EXPECT_EQ(values.back(), "SLIDER1_EVENT 0");
    EXPECT_EQ(std::ranges::count(values, "SLIDER1_EVENT 0"), 1);
}

TEST_F(Joystick, AnUnpluggedOneSendsNothingAndIsMissedAtTheNextLaunch) {
    SampleLog sliders(Events(3, 5));
    Launch("SW_Joystick");
    Unplug();
    EXPECT_TRUE(Eventually([] { return !HasDriver("SW_Joystick"); }));
    EXPECT_THAT(sliders.Take(), testing::IsEmpty());

    // The setting still asks for the daemon, so this launch looks again, at a pipe that the test
    // no longer holds open.
    QORVRLauncher::Uninstantiate();
    testing::internal::CaptureStdout();
    QORVRLauncher::Instantiate();
    EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("but no joystick is detected"));
}

}  // namespace
}  // namespace qor::test
