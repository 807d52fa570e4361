/*
 * Checks callback dispatch while handlers add and remove callbacks or destroy the publisher or
 * subscriber, and how a publisher is found from a base pointer. In most tests each handler adds
 * its mark to one string, so that string records both who was called and in what order. A callback
 * is removed by publisher and id, which is why the handlers capture the ids by reference.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "qor/system/QORCallbackManager.h"
#include "qor/system/QORRef.h"

namespace {

constexpr const char* kEvent = "Changed";

struct Callbacks : testing::Test {
    QORCallback Listen(
        char mark, std::function<void()> then = [] {}) {
        // The mark is written before the extra action runs, so the call is recorded even when that
        // action destroys the publisher.
        return listener.AddCallback(publisher.get(), kEvent, [this, mark, then] {
            heard += mark;
            then();
        });
    }
    void Publish() { publisher->GetCallbackManager()->DispatchCallbacks(kEvent); }

    std::unique_ptr<QOREventSubscriber> publisher = std::make_unique<QOREventSubscriber>();
    QOREventSubscriber listener;
    std::string heard;
};

TEST_F(Callbacks, AHandlerMayRemoveItselfAndOthersAndAddMore) {
    QORCallback a = 0, b = 0;
    // The id is known only after Listen returns, so the handler reads it through a reference when
    // it is dispatched.
    a = Listen('a', [&] {
        listener.RemoveCallback(publisher.get(), a);
        listener.RemoveCallback(publisher.get(), b);
        Listen('d');
    });
    b = Listen('b');
    Listen('c');
    Publish();
    Publish();
    // The first round gives "ac": b is removed before its turn, and d, added during the round, has
    // to wait. The second gives "cd".
    EXPECT_EQ(heard, "accd");
}

TEST_F(Callbacks, ThoseAddedAfterTheNewestIsRemovedComeLast) {
    QORCallback e = 0;
    Listen('a');
    listener.RemoveCallback(publisher.get(), Listen('b'));
    Listen('c');
    Listen('d', [&] {
        listener.RemoveCallback(publisher.get(), e);
        Listen('f');
    });
    e = Listen('e');
    Publish();
    Publish();
    // The first round gives "acd" and the second "acdf". In the second, d removes e once more, so
    // f is heard only if that spent id does not name it.
    EXPECT_EQ(heard, "acdacdf");
}

TEST_F(Callbacks, AHandlerMayDestroyThePublisherInANestedDispatch) {
    // The outer call leaves one mark and publishes again; the inner call sees two marks and
    // destroys the publisher. Both dispatches must then end without reaching b.
    Listen('a', [&] { heard.size() == 1 ? Publish() : publisher.reset(); });
    Listen('b');
    Publish();
    EXPECT_EQ(heard, "aa");
}

TEST_F(Callbacks, ASubscriptionEndsWithItsSubscriber) {
    auto mortal = std::make_unique<QOREventSubscriber>();
    mortal->AddCallback(publisher.get(), kEvent, [&] { mortal.reset(); });
    mortal->AddCallback(publisher.get(), kEvent, [&] { heard += 'x'; });
    Listen('a');
    Publish();
    EXPECT_EQ(heard, "a");
}

TEST_F(Callbacks, OneSubscriberDropsManySubscriptionsInAnyOrder) {
    // The vector gets its full size at once, so the addresses registered below stay valid.
    std::vector<QORCallbackManager> publishers(30'000);
    std::vector<QORCallback> ids;
    for (auto& each : publishers)
        ids.push_back(listener.AddCallback(&each, kEvent, [&] { heard += '.'; }));
    // Removal runs inwards from both ends by id, while the middle third goes by publisher.
    // Skipping 5,000 leaves only publisher 15,000 subscribed, hence the single dot.
    for (std::size_t i = 0; i < 10'000; ++i) {
        listener.RemoveCallback(&publishers[i], ids[i]);
        listener.RemoveCallback(&publishers[29'999 - i], ids[29'999 - i]);
        if (i != 5'000)
            listener.RemoveSubscriberCallbacks(&publishers[10'000 + i]);
    }
    for (auto& each : publishers)
        each.DispatchCallbacks(kEvent);
    EXPECT_EQ(heard, ".");
}

struct Plain : QORBaseUnknown {};
/// Its subscriber part lies after another QORBaseUnknown, through which it may be named.
struct Composite : Plain, QOREventSubscriber {};

TEST_F(Callbacks, EachPublisherOfAClassIsFoundThroughWhicheverBaseNamesIt) {
    Composite first, second;
    Plain third, fourth;
    // A Composite has two QORBaseUnknown bases, so each pointer says which one it means. Marks a
    // and A name the same object by different addresses and must reach one manager.
    const std::vector<std::pair<QORBaseUnknown*, char>> publishers{{static_cast<Plain*>(&first), 'a'},
                                                                   {static_cast<Plain*>(&second), 'b'},
                                                                   {static_cast<QOREventSubscriber*>(&first), 'A'},
                                                                   {&third, 'c'},
                                                                   {&fourth, 'd'}};
    for (const auto& [named, mark] : publishers)
        listener.AddCallback(named, kEvent, [this, mark] { heard += mark; });

    static_cast<QOREventSubscriber&>(first).GetCallbackManager()->DispatchCallbacks(kEvent);
    static_cast<QOREventSubscriber&>(second).GetCallbackManager()->DispatchCallbacks(kEvent);
    QORCallbacksOf(third).DispatchCallbacks(kEvent);
    QORCallbacksOf(fourth).DispatchCallbacks(kEvent);
    EXPECT_EQ(heard, "aAbcd");
}

}  // namespace
