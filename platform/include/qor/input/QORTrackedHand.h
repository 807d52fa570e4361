#pragma once

#include "qor/QORExport.h"

class QOR4x4Matrix;
class QORPickPath;

/// A second base for the notifications of a tracker, through which they drag a `QOR3DManipulator`.
class QOR_PLATFORM_API QORTrackedHand {
public:
    /// In the coordinates of the scene.
    virtual const QOR4x4Matrix& GetHandPose() const = 0;
    /// What the hand pointed at last; may be null.
    virtual const QORPickPath* GetPointedPath() const = 0;

protected:
    ~QORTrackedHand() = default;
};
