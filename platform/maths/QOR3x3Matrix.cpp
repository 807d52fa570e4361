/*
 * Keeps a plane transformation as two column vectors and an origin, and converts it to and from
 * the axis, transformation and 4x4 forms.
 */
#include "qor/maths/QOR3x3Matrix.h"

#include <cmath>

#include "qor/maths/QOR4x4Matrix.h"
#include "qor/maths/QORMathTransformation2D.h"

QOR3x3Matrix::QOR3x3Matrix(const QORMathAxis2D& axis)
    : m_u(axis.GetFirstDirection()), m_v(axis.GetSecondDirection()), m_origin(axis.GetOrigin()) {}

QOR3x3Matrix::QOR3x3Matrix(const QORMathTransformation2D& transformation)
    : m_u(transformation.GetU()), m_v(transformation.GetV()), m_origin(transformation * QORMathPoint2D()) {}

QOR3x3Matrix QOR3x3Matrix::Rotation(double angle, const QORMathPoint2Df& center) {
    return QOR3x3Matrix(QORMathTransformation2D(angle, center));
}

void QOR3x3Matrix::GetComponents(QORMathVector2Df& u, QORMathVector2Df& v, QORMathPoint2Df& origin) const {
    u = m_u;
    v = m_v;
    origin = m_origin;
}

QORMathAxis2D QOR3x3Matrix::GetAxis() const {
    return {m_origin, m_u, m_v};
}

QOR4x4Matrix QOR3x3Matrix::To4x4() const {
    // The added z axis maps to itself, so points keep their height.
    return {{m_u.x, m_u.y, 0}, {m_v.x, m_v.y, 0}, {0, 0, 1}, QORMathPointf(m_origin.x, m_origin.y, 0)};
}

std::optional<QOR3x3Matrix> QOR3x3Matrix::TryInverse() const {
    const double determinant = Cross(QORMathVector2D(m_u), QORMathVector2D(m_v));
    // Zero, subnormal, infinite and NaN determinants are all refused, so the divisions below have
    // a usable divisor.
    if (!std::isnormal(determinant))
        return std::nullopt;
    const QORMathVector2D u = QORMathVector2D(m_v.y, -m_u.y) / determinant;
    const QORMathVector2D v = QORMathVector2D(-m_v.x, m_u.x) / determinant;
    // The new origin is the old one sent through the inverted axes and negated. Scale 2 with
    // origin (4, 6) inverts to scale 0.5 with origin (-2, -3).
    return QOR3x3Matrix(QORMathTransformation2D(u, v, -(u * m_origin.x + v * m_origin.y)));
}
