#pragma once

#include <vector>

#include "qor/manager/QORXSO.h"
#include "qor/scene/QORSceneTypes.h"

class QORCsoBatchNotification;

/// What `QORHSO` and `QORPSO` share: the manager draws each batch, then the members change, then the subscribers hear
/// of the paths that really came or went, be they none. Objects that are no paths are members like any other, but
/// are neither drawn nor listed in a notification.
class QOR_VIS_API QORDrawnSet : public QORXSO {
protected:
    explicit QORDrawnSet(QORInteractiveContext context) : m_context(context) {}

    void CommitAdditions(bool notify);
    void CommitRemovals(bool notify);
    void CommitEmptying(QORCsoBatchNotification& notification, bool notify);

    /// Comes before the subscribers are told.
    virtual void OnContentChanged() {}

private:
    using Objects = std::vector<QORBaseUnknown*>;
    enum class Change { Addition, Removal };

    /// The paths that the manager has drawn or undrawn. False when it does not know this set.
    bool Submit(QORSO& batch, Change change, Objects& paths);
    /// Takes over a reference on each object. A subscriber may destroy the set.
    void Announce(QORCsoBatchNotification& notification, const Objects& objects, bool notify);

    QORInteractiveContext m_context;
};
