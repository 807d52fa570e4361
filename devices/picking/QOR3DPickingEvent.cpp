/*
 * Lets a subscriber to a picking step replace the pointer position, do the pick itself or reserve
 * later steps for itself. The event works directly on the device's own matrices and lock owner, so
 * changes are seen by the device as soon as they are made. A subscriber brackets its changes with
 * StartModify and StopModify, and the device reads afterwards whether a pick was done.
 */
#include "qor/devices/QOR3DPickingEvent.h"

#include "devices/picking/QORPositionDevice.h"

QOR_IMPLEMENT_CLASS(QOR3DPickingEvent, QORNotification)
QOR_IMPLEMENT_CLASS(QOR3DPointerPosition, QORNotification)

// The pointed manipulator is set through the device, which must watch for its deletion.
QOR3DPickingEvent::QOR3DPickingEvent(QOR4x4Matrix& position, QOR4x4Matrix& rawPosition, QORPositionDevice& device,
                                     QORManipulator*&, void*& lockOwner)
    : m_device(&device), m_position(&position), m_rawPosition(&rawPosition), m_lockOwner(&lockOwner) {}

// States are passed in one direction only, so an event that has been finished can't be opened
// again: a second StartModify answers 0.
bool QOR3DPickingEvent::Advance(State from, State to) {
    if (m_state != from)
        return false;
    m_state = to;
    return true;
}

int QOR3DPickingEvent::StartModify() {
    return Advance(Untouched, Open);
}

int QOR3DPickingEvent::StopModify() {
    return Advance(Open, Finished);
}

bool QOR3DPickingEvent::SetLockOwner(const void* caller, void* owner) {
    // A free lock can be taken by anyone, a held one only be changed by its holder. The owner is
    // stored in the device, so a lock outlasts this event and binds the following ones too.
    if (m_state != Open || (*m_lockOwner && *m_lockOwner != caller))
        return false;
    *m_lockOwner = owner;
    return true;
}

int QOR3DPickingEvent::Lock(void* owner) {
    return SetLockOwner(owner, owner);
}

int QOR3DPickingEvent::UnLock(void* owner) {
    return SetLockOwner(owner, nullptr);
}

int QOR3DPickingEvent::SetPosition(const QOR4x4Matrix& position) {
    if (MayModify())
        *m_position = position;
    return MayModify();
}

bool QOR3DPickingEvent::PointAt(QORManipulator* manipulator) {
    m_device->SetPointedManip(manipulator);
    // Set even for a null manipulator: pointing at nothing is also a result, and it keeps the
    // device from picking again along its own ray.
    m_pickingDone = true;
    return true;
}

int QOR3DPickingEvent::Pick2D(int x, int y, const list<QORViewpoint>& viewpoints) {
    return MayModify() && PointAt(m_device->Pick2D(x, y, viewpoints));
}

int QOR3DPickingEvent::Pick3D(const QORMathPointf& origin, const QORMathDirectionf& direction, float length) {
    return MayModify() && PointAt(m_device->Pick3D(origin, direction, length));
}

int QOR3DPickingEvent::SetRep(QOR3DRep*) {
    return MayModify();
}

int QOR3DPickingEvent::SetVisibility(int on) {
    if (MayModify())
        m_device->Set3DCursorVisibility(on);
    return MayModify();
}
