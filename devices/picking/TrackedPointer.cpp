#include "viewers/frame/TrackedPointer.h"

#include "devices/picking/QORPositionDevice.h"
#include "devices/picking/QORPositionDriver.h"
#include "qor/devices/QORCalibration.h"

namespace qor {

QORRef<QORDevice> MakePositionDevice(QORVizViewer& vizViewer, QORViewer& viewer, QORViewerEvent* event) {
    return QORMake<QORPositionDevice>(&vizViewer, &viewer, event);
}

QORPositionDevice* AsPositionDevice(QORDevice& device) {
    return QORKindCast<QORPositionDevice>(&device);
}

QORRef<QORCommand> MakePositionDriver(QORGraphicWindow& support, QORViewer& viewer) {
    QORRef driver(new QORPositionDriver);
    driver->SetViewer(&support, &viewer);
    return driver;
}

// The driver has no class of its own to check against; only MakePositionDriver hands one out.
QORPositionDriver& AsPositionDriver(QORCommand& driver) {
    return static_cast<QORPositionDriver&>(driver);
}

QORCalibration* CalibrationOf(QORCommand& driver) {
    return AsPositionDriver(driver).GetCalibration();
}

}  // namespace qor
