#pragma once

#include <cmath>

#include "qor/maths/QORMathConstants.h"
#include "qor/maths/QORMathVector.h"

namespace qor {

/// Lengths, sines and angles below this count as zero in a mesh.
inline constexpr double kMeshTolerance = 1e-6;

/// From 0 to pi. Nearly parallel vectors give exactly one of the two.
inline double UnsignedAngle(const QORMathVector& a, const QORMathVector& b) {
    const double sine = Cross(a, b).Norm(), cosine = Dot(a, b);
    if (sine <= kMeshTolerance)
        return cosine < -kMeshTolerance ? QORPI : 0;
    return std::atan2(sine, cosine);
}

/// Above -pi and up to pi, anticlockwise about `axis`.
inline double SignedAngle(const QORMathVector& a, const QORMathVector& b, const QORMathVector& axis) {
    const double angle = UnsignedAngle(a, b);
    return angle < QORPI && Dot(axis, Cross(a, b)) < 0 ? -angle : angle;
}

}  // namespace qor
