#pragma once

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

void BeginDispatch(const QORBaseUnknown& extension, QORNotification& notification);
void EndDispatch();
void Received(const QORBaseUnknown& extension, QORNotification& notification);

}  // namespace qor::events_log
