/*
 * Finds the viewer event behind a notification, which may wrap it, carry it inside a drag
 * notification, or be that event itself.
 */
#include "qor/input/QORVueNotification.h"

#include "qor/input/QORTransformationNotification.h"
#include "qor/input/QORViewerEvent.h"

QORPickPath* QORVueNotification::GetPickPath() const {
    const QORViewerEvent* event = GetViewerEvent();
    return event ? event->GetPickPath() : nullptr;
}

QORViewerEvent* QORVueNotification::FindViewerEvent(QORNotification* notification) {
    if (const auto* wrapper = QORKindCast<QORVueNotification>(notification))
        return wrapper->GetViewerEvent();
    // A drag may carry a wrapper in turn, hence the recursion.
    if (const auto* drag = QORKindCast<QORDragNotification>(notification))
        return FindViewerEvent(drag->GetBasicNotification());
    return QORKindCast<QORViewerEvent>(notification);
}
