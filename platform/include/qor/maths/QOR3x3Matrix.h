#pragma once

#include <optional>

#include "qor/QORExport.h"
#include "qor/maths/QORMathPoint2Df.h"

class QOR4x4Matrix;
class QORMathAxis2D;
class QORMathTransformation2D;

/// An affine transformation of the plane in floats: two axes and an origin, the identity by default.
///
/// `a * b` applies `a` FIRST, then `b` (child times father).
class QOR_PLATFORM_API QOR3x3Matrix {
public:
    constexpr QOR3x3Matrix() = default;
    constexpr QOR3x3Matrix(const QORMathVector2Df& u, const QORMathVector2Df& v, const QORMathPoint2Df& origin)
        : m_u(u), m_v(v), m_origin(origin) {}
    explicit QOR3x3Matrix(const QORMathAxis2D& axis);
    explicit QOR3x3Matrix(const QORMathTransformation2D& transformation);

    static constexpr QOR3x3Matrix Translation(const QORMathVector2Df& by) { return {{1, 0}, {0, 1}, {by.x, by.y}}; }
    /// An anticlockwise turn by `angle` radians.
    static QOR3x3Matrix Rotation(double angle, const QORMathPoint2Df& center = {});

    const QORMathVector2Df& GetU() const { return m_u; }
    const QORMathVector2Df& GetV() const { return m_v; }
    const QORMathPoint2Df& GetOrigin() const { return m_origin; }
    void GetComponents(QORMathVector2Df& u, QORMathVector2Df& v, QORMathPoint2Df& origin) const;
    void SetComponents(const QORMathVector2Df& u, const QORMathVector2Df& v, const QORMathPoint2Df& origin) {
        *this = {u, v, origin};
    }
    /// The origin and the two axes, made unit.
    QORMathAxis2D GetAxis() const;
    /// The same transformation of the xy plane, leaving z alone.
    QOR4x4Matrix To4x4() const;

    bool IsIdentity() const { return *this == QOR3x3Matrix(); }
    float GetDeterminant() const { return Cross(m_u, m_v); }
    /// Nothing for a singular matrix.
    std::optional<QOR3x3Matrix> TryInverse() const;
    /// The identity when there is no inverse.
    QOR3x3Matrix GetInverse() const { return TryInverse().value_or(QOR3x3Matrix()); }

    /// A vector is not translated.
    QORMathVector2Df operator*(const QORMathVector2Df& v) const { return m_u * v.x + m_v * v.y; }
    QORMathPoint2Df operator*(const QORMathPoint2Df& p) const { return m_origin + *this * p.AsVector(); }
    QOR3x3Matrix operator*(const QOR3x3Matrix& then) const { return {then * m_u, then * m_v, then * m_origin}; }
    /// Puts `first` BEFORE this matrix: `a *= b` makes `a` into `b * a`.
    QOR3x3Matrix& operator*=(const QOR3x3Matrix& first) { return *this = first * *this; }
    bool operator==(const QOR3x3Matrix&) const = default;

private:
    QORMathVector2Df m_u{1, 0};
    QORMathVector2Df m_v{0, 1};
    QORMathPoint2Df m_origin;
};
