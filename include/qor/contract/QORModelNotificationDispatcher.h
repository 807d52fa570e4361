#pragma once

#include "qor/contract/QORModelNotification.h"
#include "qor/system/QORNotificationDispatcher.h"

/// The dispatcher of a container of model objects, such as a document.
class QOR_VIS_API QORModelNotificationDispatcher : public QORNotificationDispatcher {
    QOR_DECLARE_CLASS(QORModelNotificationDispatcher)

public:
    explicit QORModelNotificationDispatcher(void* container) : m_container(container) {}

    void* GetContainerId() const { return m_container; }

    using QORNotificationDispatcher::Dispatch;
    void Dispatch(QORModelNotification& notification) { QORNotificationDispatcher::Dispatch(notification); }

private:
    void* m_container;
};
