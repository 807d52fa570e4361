/*
 * Keeps a flat box that is empty, proper or infinite, with a margin in millimetres beside its
 * limits. Adding an empty box changes nothing, and an infinite one absorbs all others.
 */
#include "qor/maths/QOR2DBoundingBox.h"

#include <algorithm>

#include "qor/maths/QOR3x3Matrix.h"

QOR2DBoundingBox::QOR2DBoundingBox(float xMin, float xMax, float yMin, float yMax, float marginMM)
    : m_min(std::min(xMin, xMax), std::min(yMin, yMax)),
      m_max(std::max(xMin, xMax), std::max(yMin, yMax)),
      m_marginMM(marginMM),
      m_extent(Extent::Proper) {}

void QOR2DBoundingBox::GetParameter(float& xMin, float& xMax, float& yMin, float& yMax) const {
    xMin = m_min.x;
    xMax = m_max.x;
    yMin = m_min.y;
    yMax = m_max.y;
}

bool QOR2DBoundingBox::Contains(const QORMathPoint2Df& point) const {
    if (!IsProper())
        return IsInfinite();
    // Edges count as inside, and the margin is not considered.
    return point.x >= m_min.x && point.x <= m_max.x && point.y >= m_min.y && point.y <= m_max.y;
}

QOR2DBoundingBox& QOR2DBoundingBox::operator+=(const QOR2DBoundingBox& other) {
    if (IsInfinite() || other.IsEmpty())
        return *this;
    if (IsEmpty() || other.IsInfinite())
        return *this = other;
    return *this = {std::min(m_min.x, other.m_min.x), std::max(m_max.x, other.m_max.x),
                    std::min(m_min.y, other.m_min.y), std::max(m_max.y, other.m_max.y),
                    std::max(m_marginMM, other.m_marginMM)};
}

QOR2DBoundingBox& QOR2DBoundingBox::operator*=(const QOR3x3Matrix& matrix) {
    if (!IsProper())
        return *this;
    QOR2DBoundingBox image;
    // The image of a turned box is no longer upright, so the box around its four corners is taken.
    // A unit square turned by 45 degrees gives a side of 1.414.
    for (const QORMathPoint2Df& corner : {m_min, {m_max.x, m_min.y}, {m_min.x, m_max.y}, m_max})
        image += matrix * corner;
    // Millimetres do not scale with the matrix, so the margin is carried over unchanged.
    image.m_marginMM = m_marginMM;
    return *this = image;
}
