#pragma once

#include "qor/input/QORDevice.h"

/// A device that forgets its pointed or plugged manipulator as soon as that is deleted.
class QORHighDevice : public QORDevice {
    QOR_DECLARE_CLASS(QORHighDevice)

public:
    using QORDevice::QORDevice;

    void SetPlugedManip(QORManipulator* manipulator) override;
    void SetPointedManip(QORManipulator* manipulator) override;

private:
    enum Role : int { Pointed = 0, Plugged = 1 };

    void Watch(Role role, QORManipulator* former, QORManipulator* manipulator);
    void OnManipulatorDeleted(QORNotification* notification, void* role);

    QORCallback m_subscriptions[2] = {};
};
