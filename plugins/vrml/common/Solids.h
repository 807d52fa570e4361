#pragma once

#include <compare>

#include "plugins/vrml/common/Mesher.h"

namespace qor::vrml {

/// One of the four ready-made shapes, around the origin with its axis along y.
struct Solid {
    enum Kind { Box, Sphere, Cone, Cylinder };

    Kind kind;
    bool hasSide = true;
    bool hasTop = true;
    bool hasBottom = true;

    auto operator<=>(const Solid&) const = default;

    /// It reaches from -1 to 1 along each axis.
    Geometry Make(Mesher& mesher) const;
};

}  // namespace qor::vrml
