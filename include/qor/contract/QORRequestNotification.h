#pragma once

#include "qor/input/QORVueNotification.h"

class QORPathElement;

/// Wraps a notification together with its model path, which a manipulator's mediator then need not decode.
class QOR_VIS_API QORRequestNotification : public QORVueNotification {
    QOR_DECLARE_CLASS(QORRequestNotification)

public:
    /// Holds no reference on either.
    QORRequestNotification(QORNotification* data, QORPathElement* path) : QORVueNotification(data), m_path(path) {}

    QORPathElement* GetPathElement() const { return m_path; }

private:
    QORPathElement* m_path;
};
