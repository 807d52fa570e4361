/*
 * Keeps an origin and a unit direction, on which both PointAt and Project rely: a parameter along
 * the line is then a true distance, negative behind the origin.
 */
#pragma once

#include "qor/maths/QORMathDirection.h"
#include "qor/maths/QORMathPoint.h"

/// An endless line, by default the x axis.
class QORMathLine {
public:
    QORMathLine() = default;
    QORMathLine(const QORMathPoint& origin, const QORMathVector& direction)
        : m_origin(origin), m_direction(direction) {}

    const QORMathPoint& GetOrigin() const { return m_origin; }
    const QORMathDirection& GetDirection() const { return m_direction; }
    void SetOrigin(const QORMathPoint& origin) { m_origin = origin; }
    void SetDirection(const QORMathVector& direction) { m_direction = direction; }

    // From origin (1, 0, 0) along x, Project of (4, 5, 0) gets the distance 3 and lands here on
    // (4, 0, 0).
    QORMathPoint PointAt(double distance) const { return m_origin + m_direction * distance; }
    /// The point of the line nearest to `point`.
    QORMathPoint Project(const QORMathPoint& point) const { return PointAt(Dot(point - m_origin, m_direction)); }

private:
    QORMathPoint m_origin;
    QORMathDirection m_direction;
};
