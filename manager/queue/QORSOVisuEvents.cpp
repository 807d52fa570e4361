/*
 * Wraps a list of notifications in a single one that has no object itself; cloning passes the same
 * list on.
 */
#include "qor/manager/QORSOVisuEvents.h"

#include <utility>

QOR_IMPLEMENT_CLASS(QORSOVisuEvents, QORModelEntityNotification)

QORSOVisuEvents::QORSOVisuEvents(list<QORModelEntityNotification> notifications)
    : QORModelEntityNotification(static_cast<QORBaseUnknown*>(nullptr)), m_notifications(std::move(notifications)) {}

QORModelNotification* QORSOVisuEvents::Clone() const {
    return new QORSOVisuEvents(m_notifications);
}
