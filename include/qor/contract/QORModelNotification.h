#pragma once

#include "qor/system/QORNotification.h"

/// The base of everything that a model object dispatches through its QORIModelEvents.
///
/// A notification belongs to its sender, and holds no reference on the objects that it names unless it says so.
class QOR_VIS_API QORModelNotification : public QORNotification {
    QOR_DECLARE_CLASS(QORModelNotification)

public:
    QORModelNotification();

    /// The serial number, by which a receiver knows a notification that reaches it twice. A copy has the same one.
    int GetId() const { return m_id; }

    /// What a receiver keeps beyond the dispatch, with one reference. Here a plain QORModelNotification with the same
    /// serial number; the overrides make one of their own class with a new number.
    virtual QORModelNotification* Clone() const;

private:
    int m_id;
};
