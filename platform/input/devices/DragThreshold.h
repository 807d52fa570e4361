#pragma once

#include <cmath>

#include "qor/input/QORDeviceEvent.h"

namespace qor {

/// Whether the pointer has gone far enough from a press for the gesture to be a drag, and not a shaky click.
inline bool IsDrag(const QORMouseEvent& press, const QORMouseEvent& pointer) {
    constexpr float kThresholdPixels = 3;
    return std::hypot(pointer.GetX() - press.GetX(), pointer.GetY() - press.GetY()) > kThresholdPixels;
}

}  // namespace qor
