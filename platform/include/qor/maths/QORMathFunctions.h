#pragma once

#include "qor/QORExport.h"
#include "qor/maths/QORMathConstants.h"
#include "qor/maths/QORMathPoint.h"

/// The angle from `from` to `to` in [0, 2 pi), anticlockwise when `axis` points at the observer.
QOR_PLATFORM_API double Value_angle(const QORMathVector& from, const QORMathVector& to, const QORMathVector& axis);

/// Whether `point` lies within `tolerance` of the plane through `planePoint` with that normal.
QOR_PLATFORM_API bool IsPointOnPlane(const QORMathPoint& point, const QORMathPoint& planePoint,
                                     const QORMathVector& normal, double tolerance);

/// Whether the sine of the angle between the two is at most `tolerance`; opposite directions are colinear.
QOR_PLATFORM_API bool AreDirectionsColinears(const QORMathVector& a, const QORMathVector& b, double tolerance);
