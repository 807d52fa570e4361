/*
 * Measures the turn from one vector to another about an axis, and tests points and directions
 * against a tolerance.
 */
#include "qor/maths/QORMathFunctions.h"

#include <cmath>

double Value_angle(const QORMathVector& from, const QORMathVector& to, const QORMathVector& axis) {
    const QORMathVector normal = Cross(from, to);
    const double angle = std::atan2(normal.Norm(), Dot(from, to));
    // atan2 gives 0 to pi; a normal pointing against the axis turns 90 degrees into 270.
    const double turned = Dot(normal, axis) < 0 ? QOR2PI - angle : angle;
    // A tiny angle subtracted from QOR2PI can round to QOR2PI itself, which must count as 0.
    return turned < QOR2PI ? turned : 0;
}

bool IsPointOnPlane(const QORMathPoint& point, const QORMathPoint& planePoint, const QORMathVector& normal,
                    double tolerance) {
    return std::abs(Dot(point - planePoint, normal.Normalized())) <= tolerance;
}

bool AreDirectionsColinears(const QORMathVector& a, const QORMathVector& b, double tolerance) {
    return Cross(a.Normalized(), b.Normalized()).Norm() <= tolerance;
}
