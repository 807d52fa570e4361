#pragma once

#include <optional>

#include "qor/QORExport.h"
#include "qor/maths/QORMathLine.h"

/// A plane with an origin and two unit directions at right angles, by default the xy plane.
class QOR_PLATFORM_API QORMathPlane {
public:
    QORMathPlane() = default;
    QORMathPlane(const QORMathPoint& origin, const QORMathVector& normal);
    QORMathPlane(const QORMathPoint& origin, const QORMathVector& first, const QORMathVector& second);

    const QORMathPoint& GetOrigin() const { return m_origin; }
    const QORMathDirection& GetFirstDirection() const { return m_first; }
    const QORMathDirection& GetSecondDirection() const { return m_second; }
    QORMathDirection GetNormal() const { return Cross(m_first, m_second); }

    void SetOrigin(const QORMathPoint& origin) { m_origin = origin; }
    /// Keeps `first`, and of `second` the part at right angles to it.
    void SetDirections(const QORMathVector& first, const QORMathVector& second);

    /// Positive on the side that the normal points to.
    double SignedDistanceTo(const QORMathPoint& point) const { return Dot(point - m_origin, GetNormal()); }
    QORMathPoint Project(const QORMathPoint& point) const { return point - GetNormal() * SignedDistanceTo(point); }
    /// Nothing for a line that runs along the plane.
    std::optional<QORMathPoint> Intersect(const QORMathLine& line) const;

private:
    QORMathPoint m_origin;
    QORMathDirection m_first{1, 0, 0};
    QORMathDirection m_second{0, 1, 0};
};
