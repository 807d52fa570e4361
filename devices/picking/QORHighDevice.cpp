/*
 * Keeps one deletion subscription for each of the two roles a manipulator can have, pointed and
 * plugged. Both setters move the subscription before the base class stores the new manipulator,
 * because the former one is still needed to unsubscribe.
 */
#include "devices/picking/QORHighDevice.h"

#include "qor/input/QORManipulator.h"

QOR_IMPLEMENT_CLASS(QORHighDevice, QORDevice)

void QORHighDevice::SetPlugedManip(QORManipulator* manipulator) {
    Watch(Plugged, GetPlugedManip(), manipulator);
    QORDevice::SetPlugedManip(manipulator);
}

void QORHighDevice::SetPointedManip(QORManipulator* manipulator) {
    Watch(Pointed, GetPointedManip(), manipulator);
    QORDevice::SetPointedManip(manipulator);
}

void QORHighDevice::Watch(Role role, QORManipulator* former, QORManipulator* manipulator) {
    if (manipulator == former)
        return;
    RemoveCallback(former, m_subscriptions[role]);
    m_subscriptions[role] = AddCallback(manipulator, QORCommand::Delete(), &QORHighDevice::OnManipulatorDeleted,
                                        QORCommandData(role).Get());
}

void QORHighDevice::OnManipulatorDeleted(QORNotification*, void* role) {
    // The role given at subscription comes back as callback data, so one handler serves both. A
    // manipulator holding both roles has two subscriptions, and each clears its own role.
    if (QORCommandData::ToInt(role) == Pointed)
        return SetPointedManip(nullptr);
    SetPlugedManip(nullptr);
    SetLockState(0);
}
