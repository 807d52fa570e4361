#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "qor/commands/QORClock.h"
#include "qor/system/QORCallbackManager.h"
#include "qor/vr/QORVRDeviceEvent.h"
#include "qor/vr/QORVRNotification.h"

/// Keeps the samples of devices for its subscribers until Dispatch is called. User-interface thread only.
///
/// A subscription ends with its subscriber, or at the dispatcher's last `Release`, which a callback may make. One that
/// is not served for long loses its oldest samples, but not those of buttons.
class QOR_PLATFORM_API QORVRDispatcher : public QORBaseUnknown {
    QOR_DECLARE_CLASS(QORVRDispatcher)

public:
    QORVRDispatcher();
    ~QORVRDispatcher() override;
    QORVRDispatcher(const QORVRDispatcher&) = delete;
    QORVRDispatcher& operator=(const QORVRDispatcher&) = delete;

    /// `method` gets a QORVRNotification with the samples of `events`. 0 without a subscriber or without events.
    QORCallback AddDeviceCallback(QORBaseUnknown* subscriber, const QORVREventList& events, QORSubscriberMethod method,
                                  void* data = nullptr);
    void RemoveDeviceCallback(QORCallback id);

    /// From now on `follower` is served after `leader`, and only while that one exists and has the focus.
    void AddAccessConstraint(QORCallback leader, QORCallback follower);

    /// Makes the subscription `id` give way: it loses the focus, and gets no samples, while a subscription without a
    /// focus callback, on any dispatcher, takes one of its events. `method` is called with no notification when it
    /// loses the focus or the device goes away, and with an empty one when it has the focus again. 0 for an unknown id.
    QORCallback AddFocusCallback(QORCallback id, QORSubscriberMethod method, void* data = nullptr);

    /// Calls each subscription that has samples, once.
    void Dispatch();

protected:
    /// `onWork` is called, on any thread, when Dispatch has something to do.
    explicit QORVRDispatcher(std::function<void()> onWork);
    /// After this, `onWork` is not called any more.
    void RemoveAllCallbacks();

private:
    struct Subscription;

    std::shared_ptr<Subscription> Find(QORCallback id) const;
    void Serve(Subscription& subscription);

    std::function<void()> m_onWork;
    std::vector<std::shared_ptr<Subscription>> m_subscriptions;
};

/// Dispatches by itself, when the application is idle.
class QOR_PLATFORM_API QORVRDispatcherOnIdle : public QORVRDispatcher {
    QOR_DECLARE_CLASS(QORVRDispatcherOnIdle)

public:
    QORVRDispatcherOnIdle();
    ~QORVRDispatcherOnIdle() override;

private:
    QORIdleTask m_task;
};
