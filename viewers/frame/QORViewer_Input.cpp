/*
 * Takes in device, keyboard, update and drag-and-drop notifications and decides who hears of them.
 * A device event is offered to the drill first, then recorded, then passed to Deliver, which
 * publishes the selection before the event's own device interprets it. Recording and delivery are
 * decided separately: a transaction can hold back the first, a replay holds back the second.
 */
#include "qor/commands/QORNotifier.h"
#include "qor/commands/QORRecord.h"
#include "qor/devices/QORPositionEvent.h"
#include "qor/dialogs/QORDlgDragNotification.h"
#include "qor/input/QORMouseDevice.h"
#include "qor/input/QORUpdateEvent.h"
#include "qor/viewers/QORViewer.h"

namespace {

/// Events that come in streams. Inside a transaction they are the program's doing, and a replay makes them again.
bool IsContinuous(const QORDeviceEvent& event) {
    return QORKindCast<QORMotionEvent>(&event) || QORKindCast<QORIncrementEvent>(&event);
}

bool IsForDevices(const QORDeviceEvent& event) {
    return IsContinuous(event) || QORKindCast<QORButtonEvent>(&event) || QORKindCast<QORWheelEvent>(&event) ||
           QORKindCast<QORPositionEvent>(&event);
}

void Capture(QORViewer& viewer, QORNotification& event) {
    // Nothing is recorded unless a capture is running.
    if (QORCommand::IsCapture())
        QORRecord::GetMain()->SaveState(&viewer, &event);
}

}  // namespace

void QORViewer::InterpretDeviceEvent(const char*, void*, QORNotification* notification, void*, int) {
    auto* event = QORKindCast<QORDeviceEvent>(notification);
    if (!event || !IsForDevices(*event))
        return;
    // The application may close this viewer when the drill tells it something.
    const QORRef<QORViewer> alive(this);
    // An event that the drill takes ends here: the viewer does not become the current one and
    // nothing is recorded.
    if (IsDrillAllowed() && InterpretDeviceEventForDrill(*event))
        return;
    SetCurrentViewer(this);
    // A button press is recorded even inside a transaction, a motion only outside one.
    if (!IsContinuous(*event) || !QORNotifier::IsInTransaction())
        Capture(*this, *event);
    if (!IsReplay())
        Deliver(*event);
}

void QORViewer::Deliver(QORDeviceEvent& event) {
    // A subscriber or a manipulator may close this viewer.
    const QORRef<QORViewer> alive(this);
    // Subscribers learn of the selection before the device reacts to the same press.
    InterpretViewerSelected(&event);
    if (QORDevice* device = event.GetDevice())
        device->InterpretDeviceEvent(&event, this);
}

void QORViewer::InterpretViewerSelected(QORNotification* event) {
    const auto* press = QORKindCast<QORPressEvent>(event);
    if (press && QORKindCast<QORMouseDevice>(press->GetDevice()))
        Publish(VIEWER_SELECTED());
}

void QORViewer::InterpretKeybdEvent(const char*, void*, QORNotification* event, void*, int) {
    if (!event)
        return;
    const QORRef<QORViewer> alive(this);
    // Unlike device events, a key is recorded whether or not a transaction runs, and the father
    // receives it whatever the drill did with it.
    Capture(*this, *event);
    InterpretKeybdEventForDrill(event);
    SendNotification(GetFather(), event);
}

void QORViewer::ReceiveKeyEvent(QORKeyboardEvent& event) {
    GetMouseDevice().ReceiveKeyEvent(event);
}

void QORViewer::InterpretUpdate(const char*, void*, QORNotification* notification, void*, int) {
    auto* event = QORKindCast<QORUpdateEvent>(notification);
    if (!event)
        return;
    if (!QORNotifier::IsInTransaction())
        Capture(*this, *event);
    if (!IsReplay())
        PublishUpdate(event->GetHeader());
}

void QORViewer::DragAndDropInformation(QORCommand* sender, QORNotification* notification, void* data) {
    // Whoever takes the drop may close this viewer.
    const QORRef<QORViewer> alive(this);
    SetCurrentViewer(this);
    GetMouseDevice().DragAndDropInformation(sender, notification, data);
    // Only a drop selects the viewer, not a drag that passes over it, and it does so after the
    // mouse device has handled the drop.
    if (QORKindCast<QORDlgDropNotification>(notification))
        Publish(VIEWER_SELECTED());
}

void QORViewer::UnreferenceManipulator(QORManipulator* manipulator) {
    m_viz->UnreferenceManipulator(manipulator);
}
