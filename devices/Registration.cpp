#include "devices/Registration.h"

#include "contract/Registration.h"
#include "devices/joystick/QORJoystickDaemon.h"
#include "devices/keypad/QORTabletDaemon.h"
#include "devices/space/QORSpaceDriverVR.h"
#include "devices/space/QORSpaceThread.h"
#include "qor/system/QORICreateInstance.h"

// clang-format off
#define QOR_DEVICE_BINDINGS(Row) \
    QOR_DEVICE(QORIVRDaemon, QORJoystickDaemon, Row) \
    QOR_DEVICE(QORISpaceDriver, QORSpaceDriverVR, Row) \
    QOR_DEVICE(QORIVRDaemon, QORSpaceThread, Row) \
    QOR_DEVICE(QORIVRDaemon, QORTabletDaemon, Row)
// clang-format on

/// A device class answers its interface itself, and has a creation extension by which it is made by name.
#define QOR_DEVICE(Interface, Class, Row) \
    Row(EXPORTED, Interface, Class) Row(EXPORTED, QORICreateInstance, Class##_CreateExt)

QOR_DEVICE_BINDINGS(QOR_DEFINE_ADAPTER)

void qor::RegisterDevices() {
    QOR_DEVICE_BINDINGS(QOR_MAKE_BINDING)
}
