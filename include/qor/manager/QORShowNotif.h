#pragma once

#include "qor/scene/QORSceneTypes.h"
#include "qor/system/QORNotification.h"

/// Sent through the dispatcher of an attached root when an object below it has been shown or hidden.
class QOR_VIS_API QORShowNotif : public QORNotification {
    QOR_DECLARE_CLASS(QORShowNotif)

public:
    /// No reference is taken on `object`.
    QORShowNotif(QORBaseUnknown* object, QORShowAttribut show) : m_show(show), m_object(object) {}

    QORBaseUnknown* GetObject() const { return m_object; }
    QORShowAttribut GetShowAttribut() const { return m_show; }

private:
    QORShowAttribut m_show;
    QORBaseUnknown* m_object;
};
