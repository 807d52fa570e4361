/*
 * Provides the common base of the input devices and translates keyboard and space-device
 * notifications into calls on the viewer. The base reacts to nothing and offers no pick paths, so
 * a derived device overrides what it needs. The keyboard device keeps the modifier word stored by
 * QORMouseDevice up to date and tells the viewer to reload it. The space device passes its matrix
 * to the editor of the main viewpoint.
 */
#include "qor/input/QORDevice.h"

#include "qor/input/QORMouseDevice.h"
#include "qor/input/QORViewpointEditor.h"
#include "qor/input/QORVizViewer.h"

QOR_IMPLEMENT_CLASS(QORDevice, QOREventSubscriber)
QOR_IMPLEMENT_CLASS(QORKeyboardDevice, QORDevice)
QOR_IMPLEMENT_CLASS(QORSpaceDevice, QORDevice)

namespace {

struct DeviceKey {
    QORKeyCode keyCode;
    QORKeyboardDevice::Key key;
};

// Read in both directions: KeyOf goes from key code to key, ModifierOf from key to key code. A key
// missing here gives NoKey in the one and no modifier in the other.
constexpr DeviceKey kDeviceKeys[] = {
    {QORKeyLeft, QORKeyboardDevice::Left},     {QORKeyRight, QORKeyboardDevice::Right},
    {QORKeyDown, QORKeyboardDevice::Down},     {QORKeyUp, QORKeyboardDevice::Up},
    {QORKeyEscape, QORKeyboardDevice::Escape}, {QORKeyEnter, QORKeyboardDevice::Enter},
    {QORKeyShift, QORKeyboardDevice::Shift},   {QORKeyControl, QORKeyboardDevice::Control},
    {QORKeyAlt, QORKeyboardDevice::Alt},
};

unsigned ModifierOf(int key) {
    for (const DeviceKey& entry : kDeviceKeys) {
        if (entry.key == key)
            return QORModifierOfKey(entry.keyCode);
    }
    return 0;
}

}  // namespace

QORDevice::QORDevice(QORVizViewer* viewer, QORViewerEvent* event) : m_vizViewer(viewer), m_viewerEvent(event) {}

QORDevice::~QORDevice() = default;

int QORDevice::InterpretDeviceEvent(QORNotification*, QORViewer*) {
    return 0;
}

void QORDevice::SetPointedManip(QORManipulator* manipulator) {
    m_pointedManip = manipulator;
}

void QORDevice::SetPlugedManip(QORManipulator* manipulator) {
    m_plugedManip = manipulator;
}

void QORDevice::InitPickPathList() {}

// 0 ends the caller's walk, so a device without paths looks like one whose list is exhausted.
int QORDevice::MoveToNextPickPath() {
    return 0;
}

QORKeyboardDevice::QORKeyboardDevice(QORVizViewer* viewer) : QORDevice(viewer, nullptr) {}

QORKeyboardDevice::Key QORKeyboardDevice::KeyOf(unsigned keyCode) {
    for (const DeviceKey& entry : kDeviceKeys) {
        if (entry.keyCode == keyCode)
            return entry.key;
    }
    return NoKey;
}

int QORKeyboardDevice::InterpretDeviceEvent(QORNotification* event, QORViewer*) {
    const auto* key = QORKindCast<QORButtonEvent>(event);
    QORVizViewer* viewer = GetVizViewer();
    if (!key || !viewer)
        return 0;

    const bool pressed = !QORKindCast<QORReleaseEvent>(event);
    const unsigned modifier = ModifierOf(key->GetButton());
    const unsigned held = QORMouseDevice::GetModifierWord();
    // Only the bits of this key change: with Control held, pressing Shift gives both, and
    // releasing Shift leaves Control. A key without a modifier contributes 0 and leaves the word
    // as it was.
    QORMouseDevice::SetModifierWord(pressed ? held | modifier : held & ~modifier);
    viewer->ReloadModifier();

    if (key->GetButton() == Alt)
        viewer->EnableAltDrillSelector(pressed);
    // The release is left out, so one stroke of Escape cancels once.
    if (key->GetButton() == Escape && pressed)
        viewer->CancelInteraction();
    return 0;
}

QORSpaceDevice::QORSpaceDevice(QORVizViewer* viewer) : QORDevice(viewer, nullptr) {}

int QORSpaceDevice::InterpretDeviceEvent(QORNotification* event, QORViewer*) {
    const auto* increment = QORKindCast<QORIncrementEvent>(event);
    QORVizViewer* viewer = GetVizViewer();
    if (!increment || !increment->GetMovesViewpoint() || !viewer || !viewer->GetLocalTransformation())
        return 0;
    if (QORViewpointEditor* editor = viewer->GetViewpointEditor(viewer->GetMainViewpoint()))
        editor->HandleSpaceEvent(increment->GetMatrix(), *viewer);
    return 0;
}
