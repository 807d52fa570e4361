#pragma once

#include "qor/contract/QORModelEntityNotification.h"
#include "qor/system/QORList.h"

/// A batch of notifications that the manager commits together, with one redraw. They stay their maker's.
class QOR_VIS_API QORSOVisuEvents : public QORModelEntityNotification {
    QOR_DECLARE_CLASS(QORSOVisuEvents)

public:
    explicit QORSOVisuEvents(list<QORModelEntityNotification> notifications = {});

    QORModelNotification* Clone() const override;

    void operator+=(QORModelEntityNotification* notification) { m_notifications.Append(notification); }
    /// Null out of range.
    QORModelEntityNotification* operator[](int index) const { return m_notifications[index]; }
    int GetSize() const { return m_notifications.Size(); }

private:
    list<QORModelEntityNotification> m_notifications;
};
