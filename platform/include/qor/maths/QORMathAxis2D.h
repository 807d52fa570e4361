/*
 * Pairs a 2D position with two directions. Conversion to QORMathDirection2D scales the caller's
 * vectors, so (0, 5) is stored as (0, 1). The second direction is neither derived from the first
 * nor checked against it.
 */
#pragma once

#include "qor/maths/QORMathDirection2D.h"
#include "qor/maths/QORMathPoint2D.h"

/// A 2D axis system: an origin and two unit directions, by default those of the world.
class QORMathAxis2D {
public:
    QORMathAxis2D() = default;
    explicit QORMathAxis2D(const QORMathPoint2D& origin) : m_origin(origin) {}
    QORMathAxis2D(const QORMathPoint2D& origin, const QORMathVector2D& first, const QORMathVector2D& second)
        : m_origin(origin), m_first(first), m_second(second) {}

    const QORMathPoint2D& GetOrigin() const { return m_origin; }
    const QORMathDirection2D& GetFirstDirection() const { return m_first; }
    const QORMathDirection2D& GetSecondDirection() const { return m_second; }

    void SetOrigin(const QORMathPoint2D& origin) { m_origin = origin; }
    void SetDirections(const QORMathVector2D& first, const QORMathVector2D& second) {
        *this = {m_origin, first, second};
    }

private:
    QORMathPoint2D m_origin;
    QORMathDirection2D m_first{1, 0};
    // Must be spelled out, because a default-built direction is (1, 0) and would equal the first.
    QORMathDirection2D m_second{0, 1};
};
