/*
 * Turns the native window's input into device and keyboard events. The entry points first bring
 * the stored pointer and modifiers up to date, which may send a motion or modifier keys of its
 * own, and only then send their own event. Device events all pass through DispatchDeviceEvent,
 * while keys are also published as KEYBD_EVENT. The order matters: subscribers see the pointer
 * arrive before the button goes down, and a modifier change before the key or motion that it
 * affects.
 */
#include <utility>

#include "qor/input/QORGraphicWindow.h"
#include "qor/input/QORMouseDevice.h"
#include "qor/input/QORVizViewer.h"

// Any subscriber may destroy the viewer, so each entry point keeps the window alive, and each event asks for the viewer
// again.

namespace {

constexpr float kOutside = -1;

}  // namespace

void QORGraphicWindow::MovePointer(float x, float y, unsigned modifiers) {
    const QORRef<QORGraphicWindow> keepAlive(this);
    TakeModifiers(modifiers);
    m_pointerX = x;
    m_pointerY = y;
    SendMotion();
}

void QORGraphicWindow::PressButton(QORMouseButton button, float x, float y, unsigned modifiers) {
    const QORRef<QORGraphicWindow> keepAlive(this);
    TakePointer(x, y, modifiers);
    // Added only after TakePointer, so a motion sent on the way still reports the buttons held
    // before the press.
    m_heldButtons.insert(button);
    SendButton(QORPressEvent(), button);
}

void QORGraphicWindow::DoubleClickButton(QORMouseButton button, float x, float y, unsigned modifiers) {
    const QORRef<QORGraphicWindow> keepAlive(this);
    TakePointer(x, y, modifiers);
    // A double click counts as a press: the button stays held until ReleaseButton.
    m_heldButtons.insert(button);
    SendButton(QORDoubleClick(), button);
}

void QORGraphicWindow::ReleaseButton(QORMouseButton button, float x, float y, unsigned modifiers) {
    const QORRef<QORGraphicWindow> keepAlive(this);
    TakePointer(x, y, modifiers);
    // Removed only after TakePointer, so the last motion of a drag still carries its button.
    m_heldButtons.erase(button);
    SendButton(QORReleaseEvent(), button);
}

void QORGraphicWindow::TurnWheel(float steps, float x, float y, unsigned modifiers) {
    const QORRef<QORGraphicWindow> keepAlive(this);
    TakePointer(x, y, modifiers);
    // Tested after TakePointer, whose subscribers may have destroyed the viewer.
    if (!m_viewer)
        return;
    QORWheelEvent event;
    event.SetSteps(steps);
    event.SetDevice(&m_viewer->GetMouseDevice());
    DispatchDeviceEvent(event);
}

void QORGraphicWindow::LeavePointer() {
    // While a button is held the last position stays, so a drag across the window's edge does not
    // jump to -1, -1.
    if (m_heldButtons.empty())
        MovePointer(kOutside, kOutside, m_heldModifiers);
}

void QORGraphicWindow::PressKey(unsigned keyCode, unsigned modifiers, std::string_view text) {
    // The key's own modifier is added here and removed in ReleaseKey, so the word is right whether
    // or not the caller has counted the key already.
    QORKeybdEvent event(keyCode, modifiers | QORModifierOfKey(keyCode), QORKeybdEvent::Press);
    event.SetText(text);
    // A press that follows a press of the same key is a repeat and counts one more. Any other key
    // event in between, a release included, starts the count afresh.
    if (m_keyEvent.GetKeyCode() == keyCode && m_keyEvent.GetKind() == QORKeybdEvent::Press)
        event.SetRepeatCount(m_keyEvent.GetRepeatCount() + 1);
    SendKey(event);
}

void QORGraphicWindow::ReleaseKey(unsigned keyCode, unsigned modifiers) {
    SendKey(QORKeybdEvent(keyCode, modifiers & ~QORModifierOfKey(keyCode), QORKeybdEvent::Release));
}

void QORGraphicWindow::HandleSpaceEvent(const QOR4x4Matrix& motion, int noTranslation, int noRotation,
                                        int movesViewpoint) {
    if (!m_viewer)
        return;
    // Rotation and translation are filtered separately, so each flag works without the other. With
    // both set the event is still sent.
    QOR4x4Matrix kept = noRotation ? QOR4x4Matrix() : motion;
    kept.SetTranslation(noTranslation ? QORMathVectorf::Zero() : motion.GetTranslation());

    QORIncrementEvent event;
    event.SetMatrix(kept);
    event.SetMovesViewpoint(movesViewpoint != 0);
    event.SetDevice(&m_viewer->GetSpaceDevice());
    DispatchDeviceEvent(event);
}

void QORGraphicWindow::DispatchDeviceEvent(QORDeviceEvent& event) {
    // The event points to one of the viewer's devices, which every subscriber may use.
    const QORRef<QORVizViewer> keepAlive(m_viewer.Get());
    Publish(DEVICE_ACTION(), event);
}

// Stores the position without sending a motion. An input event that then arrives at the same point
// sends no motion either, because TakePointer finds nothing changed.
void QORGraphicWindow::SetReplayMousePosition(int x, int y) {
    m_pointerX = static_cast<float>(x);
    m_pointerY = static_cast<float>(y);
}

void QORGraphicWindow::TakePointer(float x, float y, unsigned modifiers) {
    if (x != m_pointerX || y != m_pointerY)
        MovePointer(x, y, modifiers);
    else
        TakeModifiers(modifiers);
}

/// Modifier keys also change while another window has the keyboard. Sending the presses and releases that were missed
/// keeps the devices right, and a recording complete.
void QORGraphicWindow::TakeModifiers(unsigned modifiers) {
    // The exclusive or marks each modifier that differs. Going from 01 to 10 gives 11: one key is
    // released and the other pressed. The new word is stored before anything is sent, so a nested
    // call does not send the same change again.
    const unsigned changed = std::exchange(m_heldModifiers, modifiers) ^ modifiers;
    if (!QORCommand::IsReplay())
        QORMouseDevice::SetModifierWord(modifiers);
    for (const unsigned key : QORModifierKeys) {
        if (changed & QORModifierOfKey(key))
            SendDeviceKey(key, modifiers & QORModifierOfKey(key));
    }
}

void QORGraphicWindow::SendMotion() {
    if (!m_viewer)
        return;
    QORMotionEvent event(m_pointerX, m_pointerY);
    event.SetModifiers(m_heldModifiers);
    // An event names one button at most. With several held, it is the first in the container's
    // order.
    event.SetButtonState(m_heldButtons.empty() ? QORNoButton : *m_heldButtons.begin());
    event.SetDevice(&m_viewer->GetMouseDevice());
    DispatchDeviceEvent(event);
}

void QORGraphicWindow::SendButton(QORButtonEvent&& event, QORMouseButton button) {
    if (!m_viewer)
        return;
    event.SetButton(button);
    event.SetDevice(&m_viewer->GetMouseDevice());
    DispatchDeviceEvent(event);
}

void QORGraphicWindow::SendKey(const QORKeybdEvent& event) {
    const QORRef<QORGraphicWindow> keepAlive(this);
    m_keyEvent = event;
    TakeModifiers(event.GetModifiers());
    // TakeModifiers has already sent modifier keys, and sending them here would double them. A
    // held modifier that repeats changes no bit, so it reaches subscribers only as a KEYBD_EVENT.
    if (!QORModifierOfKey(event.GetKeyCode()))
        SendDeviceKey(event.GetKeyCode(), event.GetKind() == QORKeybdEvent::Press);
    Publish(KEYBD_EVENT(), m_keyEvent);
}

void QORGraphicWindow::SendDeviceKey(unsigned keyCode, bool pressed) {
    const QORKeyboardDevice::Key key = QORKeyboardDevice::KeyOf(keyCode);
    // Keys that the keyboard device does not know send no device event, though SendKey still
    // publishes them.
    if (key == QORKeyboardDevice::NoKey || !m_viewer)
        return;
    QORPressEvent press;
    QORReleaseEvent release;
    QORButtonEvent& event = pressed ? static_cast<QORButtonEvent&>(press) : release;
    event.SetButton(key);
    event.SetDevice(&m_viewer->GetKeyboardDevice());
    DispatchDeviceEvent(event);
}
