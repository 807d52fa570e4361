/*
 * Builds a plane rotation about a centre and applies transformations to 2D axes.
 */
#include "qor/maths/QORMathTransformation2D.h"

#include <cmath>

QORMathTransformation2D::QORMathTransformation2D(double angle, const QORMathPoint2D& center)
    : m_u(std::cos(angle), std::sin(angle)), m_v(m_u.Perpendicular()) {
    // Makes the centre map to itself, once m_u and m_v are set.
    m_translation = center - *this * center;
}

QORMathAxis2D QORMathTransformation2D::operator*(const QORMathAxis2D& axis) const {
    return {*this * axis.GetOrigin(), *this * axis.GetFirstDirection(), *this * axis.GetSecondDirection()};
}
