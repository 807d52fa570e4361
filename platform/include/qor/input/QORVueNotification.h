#pragma once

#include "qor/system/QORNotification.h"

class QORPickPath;
class QORViewerEvent;

/// A notification that wraps another one, its data, which it does not reference.
class QOR_PLATFORM_API QORVueNotification : public QORNotification {
    QOR_DECLARE_CLASS(QORVueNotification)

public:
    explicit QORVueNotification(QORNotification* data = nullptr) : m_data(data) {}

    QORNotification* GetDataNotification() const { return m_data; }

    /// The viewer event behind the data, or null.
    QORViewerEvent* GetViewerEvent() const { return FindViewerEvent(m_data); }
    /// That event's pick path, or null.
    QORPickPath* GetPickPath() const;

    /// `notification` itself when it is a viewer event, else the one that it wraps or is based on, else null.
    static QORViewerEvent* FindViewerEvent(QORNotification* notification);

private:
    QORNotification* m_data;
};
