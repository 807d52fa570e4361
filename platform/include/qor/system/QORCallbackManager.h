#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "qor/system/QORBaseUnknown.h"
#include "qor/system/QORNotification.h"

class QORCallbackManager;

namespace qor {
struct Subscription;
}

/// Identifies a subscription. Unique in the process and never reused; 0 is none.
using QORCallback = int;

/// One delivery of an event.
struct QORCallbackCall {
    QORBaseUnknown* subscriber;
    const char* event;
    void* publisher;                ///< The QORBaseUnknown that was subscribed to.
    QORNotification* notification;  ///< May be null.
    void* data;                     ///< What the publisher dispatched with, or if that is null, the subscriber's own.
    QORCallback id;
};

/// What a subscription calls: a member of the subscriber, or a function object. Either takes
///   (const char* event, void* publisher, QORNotification*, void* data, int id),
///   (QORNotification*, void* data), (QORNotification*), or nothing.
class QORSubscriberMethod {
public:
    template <class T, class Result, class... Parameters>
    QORSubscriberMethod(Result (T::*method)(Parameters...))
        : m_call([method](const QORCallbackCall& call) {
              Invoke([&](Parameters... arguments) { (static_cast<T*>(call.subscriber)->*method)(arguments...); }, call);
          }) {}

    template <class Function>
    requires(std::is_class_v<Function> && !std::is_same_v<Function, QORSubscriberMethod>)
        QORSubscriberMethod(Function function)
        : m_call([function = std::move(function)](const QORCallbackCall& call) mutable { Invoke(function, call); }) {}

    void operator()(const QORCallbackCall& call) const { m_call(call); }

private:
    template <class Function>
    static void Invoke(Function&& function, const QORCallbackCall& call) {
        if constexpr (std::is_invocable_v<Function>)
            function();
        else if constexpr (std::is_invocable_v<Function, QORNotification*>)
            function(call.notification);
        else if constexpr (std::is_invocable_v<Function, QORNotification*, void*>)
            function(call.notification, call.data);
        else
            function(call.event, call.publisher, call.notification, call.data, call.id);
    }

    std::function<void(const QORCallbackCall&)> m_call;
};

/// Subscribes any object to an event of any object; 0 when one of the three is null. No reference is held: the
/// subscription ends when either side dies. `event` must outlive it, as class names, event names and literals do.
QOR_PLATFORM_API QORCallback AddCallback(QORBaseUnknown* subscriber, QORBaseUnknown* publisher, const char* event,
                                         QORSubscriberMethod method, void* data = nullptr);

// Removing what is not subscribed does nothing. `publisher` is only compared, so it may be dead.
QOR_PLATFORM_API void RemoveCallback(QORBaseUnknown* subscriber, const QORBaseUnknown* publisher, QORCallback id);
QOR_PLATFORM_API void RemoveCallbacksOn(QORBaseUnknown* subscriber, const QORBaseUnknown* publisher, const char* event);
/// `publisher` must be alive; null means every publisher.
QOR_PLATFORM_API void RemoveSubscriberCallbacks(QORBaseUnknown* subscriber, QORBaseUnknown* publisher);

/// Sends `notification` to those who subscribed to `publisher` under the notification's class name.
QOR_PLATFORM_API void DispatchCallbacks(QORBaseUnknown* publisher, QORNotification* notification);

/// The callback manager that holds the subscriptions made on `publisher`.
QOR_PLATFORM_API QORCallbackManager& QORCallbacksOf(QORBaseUnknown& publisher);

/// An object that has the functions above as members, with itself as subscriber.
class QOR_PLATFORM_API QOREventSubscriber : public QORBaseUnknown {
    QOR_DECLARE_CLASS(QOREventSubscriber)

public:
    virtual QORCallback AddCallback(QORBaseUnknown* publisher, const char* event, QORSubscriberMethod method,
                                    void* data = nullptr);
    virtual void RemoveCallback(const QORBaseUnknown* publisher, QORCallback id);
    virtual void RemoveCallbacksOn(const QORBaseUnknown* publisher, const char* event);
    virtual void RemoveSubscriberCallbacks(QORBaseUnknown* publisher);
    /// Through which this object publishes; made on first use. Subscribing to either is the same.
    virtual QORCallbackManager* GetCallbackManager();
};

/// The subscriptions to one publisher.
class QOR_PLATFORM_API QORCallbackManager : public QOREventSubscriber {
    QOR_DECLARE_CLASS(QORCallbackManager)

public:
    QORCallbackManager() = default;
    /// A copy has no subscribers.
    QORCallbackManager(const QORCallbackManager& other) : QOREventSubscriber(other) {}
    QORCallbackManager& operator=(const QORCallbackManager&) { return *this; }
    ~QORCallbackManager() override;

    QORCallbackManager* GetCallbackManager() override { return this; }

    /// Calls the event's subscribers now, in the order they subscribed. A subscriber may dispatch again, subscribe (the
    /// new one is not called in this round), unsubscribe anyone, and destroy itself or the publisher.
    void DispatchCallbacks(const char* event, QORNotification* notification = nullptr, void* data = nullptr);
    void RemoveCallbacksOnEvent(const char* event);
    bool HasSubscribers(const char* event) const;

private:
    friend struct qor::Subscription;
    struct Round;

    /// The last is the previous of the first, so that a publisher, of which every model object has one, costs a
    /// pointer less.
    qor::Subscription* m_first = nullptr;
    Round* m_rounds = nullptr;  ///< The dispatches under way, innermost first.
};
