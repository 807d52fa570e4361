#pragma once

#include "qor/maths/QORMathVector2D.h"

/// A 2D vector that is made unit when it is built or set by `SetCoord`; a zero vector becomes (1, 0).
class QORMathDirection2D : public QORMathVector2D {
public:
    constexpr QORMathDirection2D() = default;
    QORMathDirection2D(const QORMathVector2D& v) : QORMathVector2D(v.IsZero() ? QORMathVector2D() : v.Normalized()) {}
    QORMathDirection2D(double dx, double dy) : QORMathDirection2D(QORMathVector2D(dx, dy)) {}

    void SetCoord(double dx, double dy) { *this = {dx, dy}; }
};
