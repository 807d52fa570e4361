#pragma once

#include "qor/QORExport.h"
#include "qor/maths/QORMathAxis2D.h"

/// An affine transformation of the plane in double precision, the identity by default.
class QOR_PLATFORM_API QORMathTransformation2D {
public:
    constexpr QORMathTransformation2D() = default;
    /// `u` and `v` are the images of the x and y axes.
    constexpr QORMathTransformation2D(const QORMathVector2D& u, const QORMathVector2D& v,
                                      const QORMathVector2D& translation)
        : m_u(u), m_v(v), m_translation(translation) {}
    constexpr explicit QORMathTransformation2D(const QORMathVector2D& translation) : m_translation(translation) {}
    /// An anticlockwise turn by `angle` radians.
    QORMathTransformation2D(double angle, const QORMathPoint2D& center);

    const QORMathVector2D& GetU() const { return m_u; }
    const QORMathVector2D& GetV() const { return m_v; }
    /// The translation.
    const QORMathVector2D& GetVector() const { return m_translation; }

    /// A vector is not translated.
    QORMathVector2D operator*(const QORMathVector2D& v) const { return m_u * v.x + m_v * v.y; }
    QORMathPoint2D operator*(const QORMathPoint2D& p) const {
        return QORMathPoint2D() + *this * p.AsVector() + m_translation;
    }
    QORMathAxis2D operator*(const QORMathAxis2D& axis) const;

private:
    QORMathVector2D m_u{1, 0};
    QORMathVector2D m_v{0, 1};
    QORMathVector2D m_translation{0, 0};
};
