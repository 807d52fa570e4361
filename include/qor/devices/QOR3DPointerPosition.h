#pragma once

#include "qor/input/QORTrackedHand.h"
#include "qor/maths/QOR4x4Matrix.h"
#include "qor/system/QORNotification.h"

/// The state of a tracked pointer: what 3D picking gives to the manipulators that were handed to QOR3DPicking.
class QOR_VIS_API QOR3DPointerPosition : public QORNotification, public QORTrackedHand {
    QOR_DECLARE_CLASS(QOR3DPointerPosition)

public:
    const QOR4x4Matrix& GetHandPose() const override { return position; }
    const QORPickPath* GetPointedPath() const override { return pointedPath; }

    /// The pose as the tracker gave it.
    QOR4x4Matrix rawPosition;
    /// The pose in the model. The pointer points against its third axis.
    QOR4x4Matrix position;
    /// The buttons last pressed and released; 0 once the hand or the hat has moved.
    int pressedButton = 0;
    int releasedButton = 0;
    /// Model units for one unit of the tracker.
    float scale = 1;
    /// Left-right, back-front and twist; zero after anything but a move of the hat.
    QORMathVectorf hatIndices;
    /// The device's own, and good only as long as it lives.
    const QORPickPath* pointedPath = nullptr;
};
