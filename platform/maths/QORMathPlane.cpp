/*
 * Builds a plane's two directions from a normal or from two given vectors, and finds where a line
 * crosses the plane.
 */
#include "qor/maths/QORMathPlane.h"

#include <cmath>

#include "qor/maths/QORMathConstants.h"

QORMathPlane::QORMathPlane(const QORMathPoint& origin, const QORMathVector& normal) : m_origin(origin) {
    const QORMathDirection unit(normal);
    m_second = unit.Perpendicular();
    // Second cross normal, in this order, makes first cross second point along the normal.
    m_first = Cross(m_second, unit);
}

QORMathPlane::QORMathPlane(const QORMathPoint& origin, const QORMathVector& first, const QORMathVector& second)
    : m_origin(origin) {
    SetDirections(first, second);
}

void QORMathPlane::SetDirections(const QORMathVector& first, const QORMathVector& second) {
    const QORMathVector unit = second.Normalized();
    m_first = first;
    const QORMathVector across = unit - m_first * Dot(unit, m_first);
    // A second vector parallel to the first leaves almost nothing across it, so some perpendicular
    // stands in.
    m_second = across.Norm() > QORGetDefaultTolerance() ? across : m_first.Perpendicular();
}

std::optional<QORMathPoint> QORMathPlane::Intersect(const QORMathLine& line) const {
    const double approach = Dot(line.GetDirection(), GetNormal());
    if (std::abs(approach) < QORGetDefaultTolerance())
        return std::nullopt;
    // An origin at signed distance 6 with approach -0.5 gives the parameter 12.
    return line.PointAt(-SignedDistanceTo(line.GetOrigin()) / approach);
}
