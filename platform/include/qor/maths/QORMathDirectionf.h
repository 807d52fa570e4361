#pragma once

#include "qor/maths/QORMathVectorf.h"

/// A float vector that is made unit when it is built or set by `SetCoord`; a zero vector stays zero. Copies, and
/// coordinates written directly, are kept as they are.
class QORMathDirectionf : public QORMathVectorf {
public:
    constexpr QORMathDirectionf() = default;
    QORMathDirectionf(const QORMathVectorf& v) : QORMathVectorf(v.Normalized()) {}
    QORMathDirectionf(float dx, float dy, float dz) : QORMathDirectionf(QORMathVectorf(dx, dy, dz)) {}
    template <class Vector>
    explicit QORMathDirectionf(const qor::BasicVector3D<Vector, double>& v) : QORMathVectorf(v.Normalized()) {}

    /// A direction that holds `v` without making it unit.
    static constexpr QORMathDirectionf Unnormalized(const QORMathVectorf& v) {
        QORMathDirectionf direction;
        static_cast<QORMathVectorf&>(direction) = v;
        return direction;
    }

    void SetCoord(float dx, float dy, float dz) { *this = {dx, dy, dz}; }
};
