#pragma once

#include "qor/system/QORRef.h"

class QORCalibration;
class QORCommand;
class QORDevice;
class QORGraphicWindow;
class QORPositionDevice;
class QORPositionDriver;
class QORViewer;
class QORViewerEvent;
class QORVizViewer;

namespace qor {

// A viewer's tracked pointer, and the driver that a navigation 3D viewer feeds it from, are the devices folder's;
// the viewers hold them by their bases and make and reach them through these, which that folder defines.

/// The tracked pointer of `viewer`; `event`, which may be null, is tied to it.
QORRef<QORDevice> MakePositionDevice(QORVizViewer& vizViewer, QORViewer& viewer, QORViewerEvent* event);
/// Null for a device that is no tracked pointer.
QORPositionDevice* AsPositionDevice(QORDevice& device);

/// A driver bound to `support` and to `viewer`.
QORRef<QORCommand> MakePositionDriver(QORGraphicWindow& support, QORViewer& viewer);
/// `driver` is one that MakePositionDriver made.
QORPositionDriver& AsPositionDriver(QORCommand& driver);
/// Null before the driver has found its device.
QORCalibration* CalibrationOf(QORCommand& driver);

}  // namespace qor
