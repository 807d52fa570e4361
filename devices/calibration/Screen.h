#pragma once

#include <optional>

#include "qor/maths/QORMathPointf.h"
#include "qor/vr/QORIVrcInfo.h"

namespace qor {

/// The corners of a physical display.
struct Screen {
    QORMathPointf upperLeft;
    QORMathPointf upperRight;
    QORMathPointf lowerRight;
    QORMathPointf lowerLeft;
};

/// One of the configuration's queries for where a tracker stands.
using TrackerPlacement = HRESULT (QORIVrcInfo::*)(QORMathTransformation&);

bool HasDisplay(QORIVrcInfo& configuration, const char* type);
/// With `placement`, in the coordinates of that tracker. Nothing when the configuration does not say.
std::optional<Screen> ConfiguredScreen(QORIVrcInfo& configuration, TrackerPlacement placement = nullptr);
/// The corners of the manual calibration of 3D picking.
Screen ScreenFromSettings();

}  // namespace qor
