/*
 * These tests check how samples of tracked devices get from a broker to callbacks. A tracker posts
 * samples, the dispatcher holds them back, and Settle lets it deliver them at idle time, when the
 * callbacks write to a diary. Subscriptions compete for devices, so the tests also follow who has
 * the focus, and what happens when a subscriber, the device or the dispatcher itself goes away. An
 * iterator is the other way to read, and needs no idle time.
 */
#include <gmock/gmock.h>

#include <optional>
#include <utility>

#include "qor/vr/QORVREventIterator.h"
#include "tests/support/TestClock.h"
#include "tests/support/Tracker.h"

namespace qor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Dispatcher : public testing::Test {
protected:
    QORCallback Subscribe(const QORVRDeviceEvent& event) {
        return dispatcher->AddDeviceCallback(&subscriber, {event}, [this](QORNotification* notification) {
            diary.push_back(static_cast<QORVRNotification*>(notification)->Newest()->GetName());
        });
    }

    // The button goes first, so a diary that begins with HAND shows an order made by the
    // dispatcher.
    void PostBoth() {
        wand->Post("BUTTON", {.integers = {1}});
        wand->Post("HAND", {.doubles = {1}});
    }

    std::vector<std::string> Diary() {
        Settle();
        // Hands over the entries and leaves the diary empty, so each call shows only what is new.
        return std::exchange(diary, {});
    }

    TestBroker broker;
    std::optional<Tracker> wand{std::in_place, "Wand", std::vector{SliderEvent("HAND"), ButtonEvent("BUTTON")}};
    // The references below point into this list, so it must be declared before them and stay
    // unchanged.
    const QORVREventList events = AwaitDriver("Wand");
    const QORVRDeviceEvent& hand = events.at(0);
    const QORVRDeviceEvent& button = events.at(1);
    QORBaseUnknown subscriber;
    QORRef<QORVRDispatcherOnIdle> dispatcher = QORMake<QORVRDispatcherOnIdle>();
    std::vector<std::string> diary;
};

TEST_F(Dispatcher, CallsOnceAtIdleAndABusyApplicationLosesPosesButNoButton) {
    int calls = 0, buttons = 0, poses = 0;
    dispatcher->AddDeviceCallback(&subscriber, events, [&](QORNotification* notification) {
        ++calls;
        auto& samples = *static_cast<QORVRNotification*>(notification);
        for (const QORVRDeviceEvent* sample = samples.Oldest(); sample; sample = samples.Newer())
            ++(sample->GetIntegerValue() ? buttons : poses);
        EXPECT_EQ(*samples.Newest()->GetDoubleValue(), 399);
    });
    for (int i = 0; i < 400; ++i) {
        wand->Post("BUTTON", {.integers = {i % 2}});
        wand->Post("HAND", {.doubles = {double(i)}});
    }
    EXPECT_EQ(calls, 0);
    Settle();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(buttons, 400);
    // Buttons must all arrive, whereas older poses may be dropped because a newer one replaces
    // them. The newest, 399, is kept.
    EXPECT_LT(poses, 400);
}

TEST_F(Dispatcher, SurvivesDeadSubscribersAndItsOwnReleaseInACallback) {
    // The subscriber is a temporary that is gone at the end of this statement, before anything is
    // posted.
    dispatcher->AddDeviceCallback(QORMake<QORBaseUnknown>().Get(), {button}, [] { ADD_FAILURE(); });
    // Releases the dispatcher while it is calling. It must finish safely, and the callbacks that
    // follow, for the focus and for the button, must not run.
    const QORCallback id = dispatcher->AddDeviceCallback(&subscriber, {hand}, [this] { dispatcher.Reset(); });
    dispatcher->AddFocusCallback(id, [] { ADD_FAILURE(); });
    Subscribe(button);
    PostBoth();
    wand.reset();
    EXPECT_THAT(Diary(), IsEmpty());
    EXPECT_FALSE(dispatcher);
}

TEST_F(Dispatcher, ButtonsFollowTheHandAndGiveWayWithIt) {
    const QORCallback follower = Subscribe(button);
    const QORCallback leader = Subscribe(hand);
    // The button was subscribed first and is posted first, but the constraint puts the hand before
    // it.
    dispatcher->AddAccessConstraint(leader, follower);
    // The callback gets a null notification when the focus is lost.
    dispatcher->AddFocusCallback(leader, [this](QORNotification* got) { diary.push_back(got ? "focus" : "lost"); });
    PostBoth();
    EXPECT_THAT(Diary(), ElementsAre("HAND", "BUTTON"));
    {
        // The later subscriber takes the hand. The button gives way with it, so neither sample
        // reaches the diary.
        SampleLog rival({hand});
        PostBoth();
        EXPECT_THAT(Diary(), ElementsAre("lost"));
        EXPECT_THAT(rival.Take(), ElementsAre("HAND 1"));
    }
    PostBoth();
    wand.reset();
    // With the rival gone the focus returns. The device leaves before idle time, but the samples
    // posted earlier are still delivered.
    EXPECT_THAT(Diary(), ElementsAre("focus", "HAND", "lost", "BUTTON"));
}

TEST_F(Dispatcher, AnIteratorReadsTheNewestSampleOnceWithoutIdleTime) {
    QORVREventIterator iterator({hand});
    Subscribe(hand);
    PostBoth();
    wand->Post("HAND", {.doubles = {2}});
    // Posting alone changes nothing for the iterator; Synchronize fetches the samples.
    EXPECT_FALSE(iterator.Newest());
    iterator.Synchronize();
    ASSERT_TRUE(iterator.Newest());
    EXPECT_EQ(*iterator.Newest()->GetDoubleValue(), 2);
    iterator.Synchronize();
    // A sample is given once: with nothing new since the last call, there is no newest one.
    EXPECT_FALSE(iterator.Newest());
    // The iterator has taken nothing from the dispatcher, which makes one call for both poses.
    EXPECT_THAT(Diary(), ElementsAre("HAND"));
}

}  // namespace
}  // namespace qor::test
