#pragma once

#include "qor/scene/QORSceneSettings.h"

class QORBaseUnknown;
class QORNotification;

/// The trace "ModelEvents" and its change records. They exist in development stage only, and only while it is active.
namespace qor::events_log {

void Created(const QORBaseUnknown& extension);
void Destroyed(const QORBaseUnknown& extension);

/// `callback` is 0 when the two were connected already.
void Connected(const QORBaseUnknown& father, const QORBaseUnknown& child, const QORBaseUnknown* dispatcher,
               int callback);
void Disconnected(const QORBaseUnknown& father, const QORBaseUnknown& child);

/// Every level of every dispatch asks, so outside development stage the answer costs no call.
inline bool MayBeOn() {
    return QORVisIAmInDevStage && *QORVisIAmInDevStage;
}

void LogDispatch(const QORBaseUnknown& extension, QORNotification& notification);
void LogDispatchEnd();
void LogReceived(const QORBaseUnknown& extension, QORNotification& notification);

inline void BeginDispatch(const QORBaseUnknown& extension, QORNotification& notification) {
    if (MayBeOn())
        LogDispatch(extension, notification);
}
inline void EndDispatch() {
    if (MayBeOn())
        LogDispatchEnd();
}
inline void Received(const QORBaseUnknown& extension, QORNotification& notification) {
    if (MayBeOn())
        LogReceived(extension, notification);
}

}  // namespace qor::events_log
