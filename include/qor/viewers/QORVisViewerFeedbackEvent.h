#pragma once

#include "qor/QORExport.h"
#include "qor/input/QORTimeStampedEvent.h"

class QORGraphicElementIntersection;
class QORManipulatorUpdate;
class QORSO;
class QORViewer;

/// What a viewer in feedback mode sends when one of its manipulators is told something. Good only during the dispatch.
class QOR_VIS_API QORVisViewerFeedbackEvent : public QORTimeStampedEvent {
    QOR_DECLARE_CLASS(QORVisViewerFeedbackEvent)

public:
    enum EventContext { Preactivate, MoveOver, Move, EndPreactivate, BeginManipulate, Activate, Context };

    QORVisViewerFeedbackEvent(QORViewer* viewer, QORManipulatorUpdate* update, EventContext context);

    /// With one reference for the caller.
    QORViewer* GetViewer() const;
    EventContext GetContext() const { return m_context; }
    void GetMousePosition(int* x, int* y) const;
    /// The caller releases these two. Null over empty space.
    QORGraphicElementIntersection* GetIntersection() const;
    QORSO* GetElementsUnder() const;

protected:
    /// A new notification like the one that the manipulator has sent, for the caller to release; or null.
    QORNotification* GetNotification() const;

private:
    void* AskManipulator(const char* key) const;

    QORManipulatorUpdate* m_update;
    QORViewer* m_viewer;
    EventContext m_context;
};
