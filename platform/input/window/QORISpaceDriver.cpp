/*
 * Holds one process-wide flag, false until set, which QORGraphicWindow::Bind reads before it
 * creates a driver.
 */
#include "qor/input/QORISpaceDriver.h"

QOR_IMPLEMENT_INTERFACE(QORISpaceDriver, QORBaseUnknown, "0E94D3A7-61BC-4C25-B7F1-8A3D52C6E940")

namespace {
bool driverInstalled = false;
}

int QORSpaceIsDriverInstalled() {
    return driverInstalled;
}

void QORSpaceSetDriverInstalled(bool installed) {
    driverInstalled = installed;
}
