/*
 * Answers a subscriber's questions about a manipulator update: the viewer, the mouse position and
 * what lies under the pointer. The picking answers are not stored. AskManipulator builds a
 * notification that matches the type of the update and puts the question to the manipulator, so an
 * answer depends on the device's current viewer event when it is asked.
 */
#include "qor/viewers/QORVisViewerFeedbackEvent.h"

#include "qor/input/QORDevice.h"
#include "qor/input/QORIndicator.h"
#include "qor/input/QORManipulatorNotification.h"
#include "qor/scene/QORGraphicElement.h"
#include "qor/viewers/QORViewer.h"

QOR_IMPLEMENT_CLASS(QORVisViewerFeedbackEvent, QORTimeStampedEvent)

QORVisViewerFeedbackEvent::QORVisViewerFeedbackEvent(QORViewer* viewer, QORManipulatorUpdate* update,
                                                     EventContext context)
    : m_update(update), m_viewer(viewer), m_context(context) {}

QORViewer* QORVisViewerFeedbackEvent::GetViewer() const {
    // The caller gets its own reference and must release it.
    return QORRef(m_viewer).Detach();
}

void QORVisViewerFeedbackEvent::GetMousePosition(int* x, int* y) const {
    // Without a viewer, x and y keep the values they had.
    if (m_viewer)
        m_viewer->GetMousePosition(x, y);
}

QORGraphicElementIntersection* QORVisViewerFeedbackEvent::GetIntersection() const {
    // The manipulator answers with an untyped pointer, so the key and the cast must name the same
    // class.
    return static_cast<QORGraphicElementIntersection*>(AskManipulator(QORGraphicElementIntersection::ClassName()));
}

QORSO* QORVisViewerFeedbackEvent::GetElementsUnder() const {
    return static_cast<QORSO*>(AskManipulator(QORManipulator::PickAllUnder));
}

void* QORVisViewerFeedbackEvent::AskManipulator(const char* key) const {
    QORManipulator* manipulator = m_update ? m_update->GetManipulator() : nullptr;
    // Indicators are not asked, just as they get no short help.
    if (!manipulator || QORKindCast<QORIndicator>(manipulator))
        return nullptr;
    // GetNotification hands over a new object; adopting it releases it once the manipulator has
    // answered.
    const auto notification = QORAdopt(GetNotification());
    return notification ? manipulator->SendCommandSpecificObject(key, notification.Get()) : nullptr;
}

QORNotification* QORVisViewerFeedbackEvent::GetNotification() const {
    const QORDevice* device = m_update ? m_update->GetDevice() : nullptr;
    QORViewerEvent* event = device ? device->GetCurrentViewerEvent() : nullptr;
    if (!event)
        return nullptr;
    // An update of type Move becomes a QORMove, and so on. A type without a case falls through to
    // null, which makes AskManipulator answer null as well.
    switch (m_update->GetType()) {
        case QORManipulatorUpdate::Preactivate: return new QORPreactivate(event);
        case QORManipulatorUpdate::MoveOver: return new QORMoveOver(event);
        case QORManipulatorUpdate::Move: return new QORMove(event);
        case QORManipulatorUpdate::EndPreactivate: return new QOREndPreactivate(event);
        case QORManipulatorUpdate::BeginManipulate: return new QORBeginManipulate(event);
        case QORManipulatorUpdate::Activate: return new QORActivate(event);
        case QORManipulatorUpdate::Context: return new QORContext(event);
    }
    return nullptr;
}
