#pragma once

#include "qor/system/QORBaseUnknown.h"

class QORVRDeviceEvent;

/// Turns the samples of a tracked device into frames in the model of a 3D viewer. The doubles of a sample are a pose:
/// three axes and a translation, each followed by a value that is not read.
class QOR_VIS_API QORCalibration : public QORBaseUnknown {
    QOR_DECLARE_CLASS(QORCalibration)

public:
    /// Answers 0, and changes nothing, when `sample` is null or holds no pose, or when the calibration is not set up.
    virtual int Calibrate(QORVRDeviceEvent* sample) = 0;
};
