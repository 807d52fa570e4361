/*
 * Holds a position and three directions. The directions are stored as QORMathDirection, so input
 * of whatever length is kept at unit length and a zero vector turns into (1, 0, 0). Nothing here
 * makes the three perpendicular or right-handed; that is up to the caller.
 */
#pragma once

#include "qor/maths/QORMathDirection.h"
#include "qor/maths/QORMathPoint.h"

/// An axis system: an origin and three unit directions, by default those of the world.
class QORMathAxis {
public:
    QORMathAxis() = default;
    explicit QORMathAxis(const QORMathPoint& origin) : m_origin(origin) {}
    QORMathAxis(const QORMathPoint& origin, const QORMathVector& first, const QORMathVector& second,
                const QORMathVector& third)
        : m_origin(origin), m_first(first), m_second(second), m_third(third) {}

    const QORMathPoint& GetOrigin() const { return m_origin; }
    const QORMathDirection& GetFirstDirection() const { return m_first; }
    const QORMathDirection& GetSecondDirection() const { return m_second; }
    const QORMathDirection& GetThirdDirection() const { return m_third; }

    void SetOrigin(const QORMathPoint& origin) { m_origin = origin; }
    // The new value is complete before it is assigned, so the arguments may refer to this object's
    // own directions, as when two are swapped.
    void SetDirections(const QORMathVector& first, const QORMathVector& second, const QORMathVector& third) {
        *this = {m_origin, first, second, third};
    }

private:
    QORMathPoint m_origin;
    QORMathDirection m_first{1, 0, 0};
    QORMathDirection m_second{0, 1, 0};
    QORMathDirection m_third{0, 0, 1};
};
