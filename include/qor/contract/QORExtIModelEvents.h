#pragma once

#include "qor/contract/QORIModelEvents.h"
#include "qor/system/QORNotificationDispatcher.h"
#include "qor/system/QORRef.h"

/// The base of an application's QORIModelEvents extension. Override `Receive` or `Dispatch` to filter what climbs on.
///
///     class PartEvents : public QORExtIModelEvents {
///         QOR_DECLARE_CLASS(PartEvents)
///     };
///     QOR_IMPLEMENT_DATA_EXTENSION(PartEvents, QORExtIModelEvents, Part)
///     QOR_BIND(QORIModelEvents, PartEvents)
class QOR_VIS_API QORExtIModelEvents : public QORBaseUnknown {
    QOR_DECLARE_CLASS(QORExtIModelEvents)

public:
    QORExtIModelEvents();
    QORExtIModelEvents(const QORExtIModelEvents&) = delete;
    QORExtIModelEvents& operator=(const QORExtIModelEvents&) = delete;
    ~QORExtIModelEvents() override;

    /// Going away drops the dispatcher, and every subscription with it.
    HRESULT ChangeComponentState(int from, int to, const void* context = nullptr) override;

    virtual void Dispatch(QORNotification& notification);
    /// Made on first use. No reference is added.
    virtual QORNotificationDispatcher* GetDispatcher();
    /// Ignores a child that is null, has no QORIModelEvents or is connected already. The child holds a reference on
    /// this object until `DeconnectFrom`, or until it goes away.
    virtual void ConnectTo(QORBaseUnknown* child);
    virtual void DeconnectFrom(QORBaseUnknown* child);
    /// Dispatches a child's notification again.
    virtual void Receive(QORNotification& notification);

    /// What `ConnectTo` subscribes.
    void ReceiveNotification(const char* event, void* publisher, QORNotification* notification, void* data, int id);

private:
    QORRef<QORNotificationDispatcher> m_dispatcher;
};
