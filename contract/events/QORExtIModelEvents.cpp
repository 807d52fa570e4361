/*
 * Carries notifications from a child object up to its fathers. ConnectTo subscribes this extension
 * to the dispatcher of the child and enters the object in the child's list of fathers;
 * DeconnectFrom undoes both. What arrives from a child is dispatched again from here, so a
 * notification climbs level by level to whoever is connected above.
 */
#include "qor/contract/QORExtIModelEvents.h"

#include "contract/events/ModelEventsLog.h"
#include "qor/contract/QORIModelFather.h"

namespace {

class QORExtIModelEventsDispatcher : public QORNotificationDispatcher {};

/// The two interfaces that a child needs to be connected.
struct Child {
    explicit Child(QORBaseUnknown* object)
        : events(Query<QORIModelEvents>(object)), fathers(Query<QORIModelFather>(events.Get())) {}
    explicit operator bool() const { return events && fathers; }

    // Must be declared before `fathers`, whose initializer queries it: members are initialized in
    // the order of declaration.
    QORRef<QORIModelEvents> events;
    QORRef<QORIModelFather> fathers;
};

}  // namespace

QOR_IMPLEMENT_CLASS(QORExtIModelEvents, QORBaseUnknown)

QORExtIModelEvents::QORExtIModelEvents() {
    qor::events_log::Created(*this);
}

QORExtIModelEvents::~QORExtIModelEvents() {
    qor::events_log::Destroyed(*this);
}

HRESULT QORExtIModelEvents::ChangeComponentState(int, int to, const void*) {
    // Drops the dispatcher with the component; a later GetDispatcher would make a new one.
    if (to == kComponentGoingAway)
        m_dispatcher.Reset();
    return S_OK;
}

// Made on first demand, so an object that nobody listens to carries no dispatcher.
QORNotificationDispatcher* QORExtIModelEvents::GetDispatcher() {
    if (!m_dispatcher)
        m_dispatcher = QORMake<QORExtIModelEventsDispatcher>();
    return m_dispatcher.Get();
}

void QORExtIModelEvents::Dispatch(QORNotification& notification) {
    qor::events_log::BeginDispatch(*this, notification);
    // Nobody can have subscribed to a dispatcher that was never asked for.
    if (m_dispatcher)
        m_dispatcher->Dispatch(notification);
    qor::events_log::EndDispatch();
}

void QORExtIModelEvents::ConnectTo(QORBaseUnknown* object) {
    const Child child(object);
    if (!child)
        return;
    QORNotificationDispatcher* dispatcher = child.events->GetDispatcher();
    QORCallback callback = 0;
    // The list of fathers guards against a second subscription, which would deliver each
    // notification twice. The father is identified by its implementation, not by this extension.
    if (!child.fathers->IsFather(GetImpl())) {
        callback = AddCallback(this, dispatcher, QORNotificationDispatcher::GetConnexion(),
                               &QORExtIModelEvents::ReceiveNotification);
        child.fathers->AddFather(GetImpl());
    }
    qor::events_log::Connected(*this, *object, dispatcher, callback);
}

void QORExtIModelEvents::DeconnectFrom(QORBaseUnknown* object) {
    const Child child(object);
    if (!child)
        return;
    // Unsubscribes before the father is removed, while this object is sure to be alive.
    if (QORNotificationDispatcher* dispatcher = child.events->GetDispatcher())
        RemoveSubscriberCallbacks(this, dispatcher);
    qor::events_log::Disconnected(*this, *object);
    child.fathers->RemoveFather(GetImpl());  // last: it may drop the only reference on this object
}

// Passes the notification on unchanged, which is what takes it to the next level.
void QORExtIModelEvents::Receive(QORNotification& notification) {
    Dispatch(notification);
}

void QORExtIModelEvents::ReceiveNotification(const char*, void*, QORNotification* notification, void*, int) {
    if (!notification)
        return;
    qor::events_log::Received(*this, *notification);
    Receive(*notification);
}
