/*
 * Delivers samples from mailboxes to subscribers through callbacks. An open subscription owns a
 * mailbox that gathers samples and can announce work; Dispatch then empties the mailboxes one
 * after the other and calls the methods. The mailbox pointer also tells whether a subscription is
 * still open, which matters because a callback may remove subscriptions while Dispatch runs. The
 * idle variant has a task call Dispatch when a mailbox announces work.
 */
#include "qor/vr/QORVRDispatcher.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/vr/PostOffice.h"
#include "qor/system/QORRef.h"

QOR_IMPLEMENT_CLASS(QORVRNotification, QORNotification)
QOR_IMPLEMENT_CLASS(QORVRDispatcher, QORBaseUnknown)
QOR_IMPLEMENT_CLASS(QORVRDispatcherOnIdle, QORVRDispatcher)

using qor::Mailbox;

namespace {

struct Callback {
    Callback(QORSubscriberMethod callbackMethod, void* callbackData)
        : id(++lastId), method(std::move(callbackMethod)), data(callbackData) {}

    // Counts up before use, so the first id is 1 and 0 can stand for no callback.
    static inline QORCallback lastId = 0;

    QORCallback id;
    QORSubscriberMethod method;
    void* data;
};

}  // namespace

struct QORVRDispatcher::Subscription {
    /// By value, because a callback may remove itself.
    void Call(Callback callback, QORVRDispatcher* dispatcher, QORVRNotification* notification) const {
        if (mailbox && subscriber)
            callback.method({subscriber.Get(), QORVRNotification::ClassName(), dispatcher, notification, callback.data,
                             callback.id});
    }

    QORWeak<QORBaseUnknown> subscriber;
    Callback device;
    std::unique_ptr<Mailbox> mailbox;  ///< Null once the subscription has ended.
    std::optional<Callback> focus = {};
    QORCallback leader = 0;
    // Starts as true, so the first pass reports no focus as regained.
    bool hasFocus = true;
};

QORVRDispatcher::QORVRDispatcher() = default;

QORVRDispatcher::QORVRDispatcher(std::function<void()> onWork) : m_onWork(std::move(onWork)) {}

QORVRDispatcher::~QORVRDispatcher() {
    RemoveAllCallbacks();
}

QORCallback QORVRDispatcher::AddDeviceCallback(QORBaseUnknown* subscriber, const QORVREventList& events,
                                               QORSubscriberMethod method, void* data) {
    // An empty list passes all_of too, so it is refused like a list of empty events.
    if (!subscriber || std::ranges::all_of(events, &QORVRDeviceEvent::IsEmpty))
        return 0;
    m_subscriptions.push_back(std::make_shared<Subscription>(
        Subscription{subscriber,
                     {std::move(method), data},
                     std::make_unique<Mailbox>(events, Mailbox::Kind::Subscriber, m_onWork)}));
    return m_subscriptions.back()->device.id;
}

void QORVRDispatcher::RemoveDeviceCallback(QORCallback id) {
    if (const auto subscription = Find(id)) {
        // Dispatch may still hold this subscription in its copy of the list, and the null mailbox
        // keeps it from being called again.
        subscription->mailbox.reset();
        std::erase(m_subscriptions, subscription);
    }
}

void QORVRDispatcher::RemoveAllCallbacks() {
    for (const auto& subscription : std::exchange(m_subscriptions, {}))
        subscription->mailbox.reset();
}

void QORVRDispatcher::AddAccessConstraint(QORCallback leader, QORCallback follower) {
    const auto subscription = Find(follower);
    if (!subscription || !Find(leader))
        return;
    subscription->leader = leader;
    // The follower moves to the end, so that Serve updates the leader's focus before the follower
    // reads it: with B following A, the list B, A becomes A, B.
    std::erase(m_subscriptions, subscription);
    m_subscriptions.push_back(subscription);
}

QORCallback QORVRDispatcher::AddFocusCallback(QORCallback id, QORSubscriberMethod method, void* data) {
    const auto subscription = Find(id);
    if (!subscription)
        return 0;
    subscription->mailbox->SetKind(Mailbox::Kind::GivesWay);
    return subscription->focus.emplace(std::move(method), data).id;
}

std::shared_ptr<QORVRDispatcher::Subscription> QORVRDispatcher::Find(QORCallback id) const {
    const auto found = std::ranges::find(m_subscriptions, id, [](const auto& each) { return each->device.id; });
    return found == m_subscriptions.end() ? nullptr : *found;
}

// Works on a copy of the list, so callbacks may add or remove subscriptions; one added meanwhile
// waits for the next pass.
void QORVRDispatcher::Dispatch() {
    // A callback may destroy the dispatcher. That ends every subscription, so an open one proves that it lives.
    for (const auto& subscription : std::vector(m_subscriptions)) {
        if (!subscription->mailbox)
            continue;
        if (subscription->subscriber)
            Serve(*subscription);
        else
            RemoveDeviceCallback(subscription->device.id);
    }
}

void QORVRDispatcher::Serve(Subscription& subscription) {
    // Taken even without access, so what a follower misses while its leader lacks focus is
    // dropped, not delivered later.
    Mailbox::Contents contents = subscription.mailbox->Take();
    const auto leader = Find(subscription.leader);
    // A leader that has been removed is no longer found, and its follower then gets no samples.
    const bool hasAccess = subscription.leader == 0 || (leader && leader->hasFocus);
    const bool hadFocus = std::exchange(subscription.hasFocus, contents.hasFocus);

    if (QORVRNotification regained; subscription.focus && contents.hasFocus && !hadFocus)
        subscription.Call(*subscription.focus, this, &regained);
    if (QORVRNotification samples(std::move(contents.samples)); hasAccess && samples.Oldest())
        subscription.Call(subscription.device, this, &samples);
    // A null notification reports a loss. With focus it is sent when the device left; without,
    // only in the pass that lost the focus, since hadFocus is true then and false in the next.
    if (subscription.focus && (contents.hasFocus ? contents.deviceLeft : hadFocus))
        subscription.Call(*subscription.focus, this, nullptr);
}

QORVRDispatcherOnIdle::QORVRDispatcherOnIdle()
    : QORVRDispatcher([this] { m_task.Request(); }), m_task([this] { Dispatch(); }) {}

QORVRDispatcherOnIdle::~QORVRDispatcherOnIdle() {
    // The task is destroyed before the base class, and a mailbox still open by then could call on
    // it.
    RemoveAllCallbacks();
}
