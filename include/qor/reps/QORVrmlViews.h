#pragma once

#include "qor/QORExport.h"
#include "qor/maths/QORMathDirectionf.h"

inline constexpr int QORVrmlViewCount = 7;

/// Fills `QORVrmlViewCount` pairs of sight and up from the "NamedViews" settings: the isometric view, whose sight is
/// not unit, then front, back, left, right, top and bottom. 0, with `views` untouched, when the settings cannot be
/// used.
QOR_VIS_API int QORVrmlComputeViewpoints(QORMathDirectionf (*const views)[2]);

/// The turn that takes the default VRML camera, which looks along -z with y up, to `sight` and `up`: four floats, the
/// axis and the angle in radians.
QOR_VIS_API void QORVrmlConvertCameraModel(QORMathVectorf sight, QORMathVectorf up, float* const orientation);
