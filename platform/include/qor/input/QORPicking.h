#pragma once

#include "qor/QORExport.h"
#include "qor/maths/QORMathDirectionf.h"
#include "qor/maths/QORMathPointf.h"

class QORPickPathList;
class QORRepPath;
class QORSupport;

/// What a pick lists. Hidden and unpickable things are never listed.
enum QORPickingStyle : int {
    /// Every primitive that touches the window, the foremost viewpoint first and in it the nearest. A line or marker
    /// comes before the face that it lies on; a face that misses the window's centre comes after all that do not.
    QORPickAll = 0,
    /// Every rep that lies wholly inside the window, with no sub-element. Leaves out the overlay.
    QORPickInside = 1,
    /// Every rep of which some part shows in the window, with no sub-element. Leaves out the overlay.
    QORPickVisible = 2,
    /// As `QORPickAll`, but what is drawn last comes first, whatever its depth.
    QORPickLastDrawn = 3,
};

/// Replaces the contents of `paths` by what the viewpoints of `support` show in a window, given by its centre in
/// pixels from the top left and its half sizes.
///
/// `within`, when given, restricts the pick to its viewpoint, if it has one, and to what lies under its reps.
QOR_PLATFORM_API void QORPickInWindow(const QORSupport& support, QORPickingStyle style, float x, float y,
                                      float halfWidth, float halfHeight, QORPickPathList& paths,
                                      const QORRepPath* within = nullptr);

/// The same along any ray, between two distances from its origin, in the 3D viewpoints of `support`. The half sizes
/// are in pixels as large as those at the viewpoint's target.
QOR_PLATFORM_API void QORPickAlongRay(const QORSupport& support, QORPickingStyle style, const QORMathPointf& origin,
                                      const QORMathDirectionf& direction, float nearDistance, float farDistance,
                                      float halfWidth, float halfHeight, QORPickPathList& paths,
                                      const QORRepPath* within = nullptr);
