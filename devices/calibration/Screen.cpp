/*
 * Finds the corners of a physical display, either in the VR configuration or in the settings of 3D
 * picking. Each source gives three corners, and the fourth follows by completing the
 * parallelogram.
 */
#include "devices/calibration/Screen.h"

#include "qor/devices/QORVRSettings.h"
#include "qor/maths/QORMathTransformation.h"

namespace qor {

bool HasDisplay(QORIVrcInfo& configuration, const char* type) {
    QORUnicodeString configured;
    return SUCCEEDED(configuration.GetDisplayType(configured)) && configured == type;
}

std::optional<Screen> ConfiguredScreen(QORIVrcInfo& configuration, TrackerPlacement placement) {
    double corners[9];
    QORMathTransformation tracker;
    // Without a placement no tracker is queried, and `tracker` keeps its default value.
    if (FAILED(configuration.GetScreenCorners(corners)) || (placement && FAILED((configuration.*placement)(tracker))))
        return std::nullopt;
    // Three coordinates per corner, in this order.
    const QORMathPoint upperLeft(corners), lowerLeft(corners + 3), lowerRight(corners + 6);
    const auto seen = [toTracker = tracker.GetInverse()](const QORMathPoint& corner) {
        // Inverse, because the query tells where the tracker stands: for one at (10,0,0), a corner
        // at (50,0,0) is at (40,0,0).
        return QORMathPointf(toTracker * corner);
    };
    return Screen{seen(upperLeft), seen(upperLeft + (lowerRight - lowerLeft)), seen(lowerRight), seen(lowerLeft)};
}

Screen ScreenFromSettings() {
    const auto corner = [](void (*get)(QORMathVectorf&)) {
        QORMathVectorf position;
        get(position);
        return QORMathPointf(position);
    };
    const QORMathPointf upperLeft = corner(QORGet3DPickingUpperLeftScreenCorner);
    const QORMathPointf upperRight = corner(QORGet3DPickingUpperRightScreenCorner);
    const QORMathPointf lowerRight = corner(QORGet3DPickingLowerRightScreenCorner);
    // Corners (0,300), (400,300) and (400,0) give (0,0).
    return {upperLeft, upperRight, lowerRight, upperLeft + (lowerRight - upperRight)};
}

}  // namespace qor
