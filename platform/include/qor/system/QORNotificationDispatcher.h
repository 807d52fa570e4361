#pragma once

#include "qor/system/QORCallbackManager.h"

/// Publishes notifications of any class under one event.
class QOR_PLATFORM_API QORNotificationDispatcher : public QORCallbackManager {
    QOR_DECLARE_CLASS(QORNotificationDispatcher)

public:
    /// The event to subscribe to.
    static const char* GetConnexion();

    /// Calls every subscriber now with this very notification. One of them may release the dispatcher.
    virtual void Dispatch(QORNotification& notification);
};
