/*
 * Builds, combines, inverts and exports spatial transformations held as three column vectors and a
 * translation. The constructor from two axes chains the inverse of one frame with the other, so it
 * relies on both the inverse and the product defined here.
 */
#include "qor/maths/QORMathTransformation.h"

#include <algorithm>
#include <cmath>

QORMathTransformation::QORMathTransformation(double angle, const QORMathLine& line) {
    const QORMathVector& axis = line.GetDirection();
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    // Rodrigues' rotation formula, applied to each column: the part along the axis stays and the
    // rest turns by the angle.
    for (QORMathVector* v : {&m_u, &m_v, &m_w})
        *v = *v * cosine + Cross(axis, *v) * sine + axis * (Dot(axis, *v) * (1 - cosine));
    // Chosen so that the line's origin maps to itself; the columns must be turned before this.
    m_translation = line.GetOrigin() - *this * line.GetOrigin();
}

QORMathTransformation::QORMathTransformation(const QORMathAxis& axis)
    : QORMathTransformation(axis.GetFirstDirection(), axis.GetSecondDirection(), axis.GetThirdDirection(),
                            axis.GetOrigin().AsVector()) {}

// The left factor acts first: out of the frame `from`, then into `to`.
QORMathTransformation::QORMathTransformation(const QORMathAxis& from, const QORMathAxis& to)
    : QORMathTransformation(QORMathTransformation(from).GetInverse() * QORMathTransformation(to)) {}

void QORMathTransformation::GetCoef(double* coefficients, int count) const {
    const QORMathVector columns[] = {m_u, m_v, m_w, m_translation};
    // Coefficients run column by column, so index 4 is the y of m_v and index 9 starts the
    // translation.
    for (int i = 0; i < std::min(count, kCoefCount); ++i)
        coefficients[i] = columns[i / 3][i % 3];
}

std::optional<QORMathTransformation> QORMathTransformation::TryInverse() const {
    const double determinant = GetDeterminant();
    // Turns away zero, subnormal, infinite and NaN determinants, which would spoil the divisions
    // below.
    if (!std::isnormal(determinant))
        return std::nullopt;
    const QORMathVector x = Cross(m_v, m_w) / determinant;
    const QORMathVector y = Cross(m_w, m_u) / determinant;
    const QORMathVector z = Cross(m_u, m_v) / determinant;
    // x, y and z are the rows of the inverse, so they are handed over transposed, as columns.
    return QORMathTransformation({x.x, y.x, z.x}, {x.y, y.y, z.y}, {x.z, y.z, z.z},
                                 {-Dot(x, m_translation), -Dot(y, m_translation), -Dot(z, m_translation)});
}

QORMathAxis QORMathTransformation::operator*(const QORMathAxis& axis) const {
    return {*this * axis.GetOrigin(), *this * axis.GetFirstDirection(), *this * axis.GetSecondDirection(),
            *this * axis.GetThirdDirection()};
}

QORMathTransformation QORMathTransformation::operator*(const QORMathTransformation& then) const {
    return {then * m_u, then * m_v, then * m_w, then * m_translation + then.m_translation};
}
