#pragma once

#include "qor/maths/QORMathVector.h"
#include "qor/maths/QORMathVectorf.h"

/// A double vector that is made unit when it is built or set by `SetCoord`; a zero vector becomes (1, 0, 0).
class QORMathDirection : public QORMathVector {
public:
    constexpr QORMathDirection() = default;
    QORMathDirection(const QORMathVector& v) : QORMathVector(v.IsZero() ? QORMathVector() : v.Normalized()) {}
    QORMathDirection(const QORMathVectorf& v) : QORMathDirection(v.x, v.y, v.z) {}
    QORMathDirection(double dx, double dy, double dz) : QORMathDirection(QORMathVector(dx, dy, dz)) {}

    void SetCoord(double dx, double dy, double dz) { *this = {dx, dy, dz}; }
};
