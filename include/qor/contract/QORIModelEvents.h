#pragma once

#include "qor/system/QORAdapter.h"
#include "qor/system/QORRef.h"

class QORNotification;
class QORNotificationDispatcher;

extern QOR_VIS_API const IID IID_QORIModelEvents;

/// How a model object says that it has changed. A notification climbs from child to fathers, and the visualization
/// manager listens at the root of each attached tree. Fathers must not form a cycle.
class QOR_VIS_API QORIModelEvents : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(QORIModelEvents)

public:
    /// Returns when every father up the chain has dispatched it too. The notification stays the caller's.
    virtual void Dispatch(QORNotification& notification) = 0;
    /// No reference is added.
    virtual QORNotificationDispatcher* GetDispatcher() = 0;
    /// Makes this object a father of `child`, which then holds a reference on it.
    virtual void ConnectTo(QORBaseUnknown* child) = 0;
    virtual void DeconnectFrom(QORBaseUnknown* child) = 0;
    /// Called with each notification of a child.
    virtual void Receive(QORNotification& notification) = 0;
};

using QORIModelEvents_var = QORHandle<QORIModelEvents>;

template <class Impl>
class QORIModelEventsAdapter : public QORAdapter<QORIModelEvents, Impl> {
    using Interface = QORIModelEvents;
    QOR_FORWARD(Dispatch, 1)
    QOR_FORWARD(GetDispatcher, 0)
    QOR_FORWARD(ConnectTo, 1)
    QOR_FORWARD(DeconnectFrom, 1)
    QOR_FORWARD(Receive, 1)
};
