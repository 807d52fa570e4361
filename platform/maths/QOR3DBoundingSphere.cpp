/*
 * Keeps a sphere around boxes and other spheres, with a second radius in millimetres that is
 * compared and merged separately.
 */
#include "qor/maths/QOR3DBoundingSphere.h"

#include <algorithm>

#include "qor/maths/QOR2DBoundingBox.h"
#include "qor/maths/QOR3DBoundingBox.h"
#include "qor/maths/QOR4x4Matrix.h"

QOR3DBoundingSphere::QOR3DBoundingSphere(const QOR3DBoundingBox& box) {
    if (!box.IsEmpty())
        *this = {box.GetCenter(), box.GetSize().Norm() / 2};
}

QOR3DBoundingSphere::QOR3DBoundingSphere(const QOR2DBoundingBox& box) {
    if (box.IsEmpty())
        return;
    const QORMathPoint2Df center = box.GetCenter();
    *this = {{center.x, center.y, 0}, center.DistanceTo(box.GetMax()), box.GetMarginMM()};
    // Set last, since the assignment above replaces the whole sphere.
    if (box.IsInfinite())
        SetInfinite();
}

bool QOR3DBoundingSphere::Contains(const QOR3DBoundingSphere& other) const {
    if (IsInfinite() || other.IsEmpty())
        return true;
    return m_center.DistanceTo(other.m_center) + other.m_radius <= m_radius && other.m_radiusMM <= m_radiusMM;
}

QOR3DBoundingSphere& QOR3DBoundingSphere::operator+=(const QOR3DBoundingSphere& other) {
    if (IsInfinite() || other.IsEmpty())
        return *this;
    if (IsEmpty() || other.IsInfinite())
        return *this = other;

    // Merged before the tests below, so the larger value is kept even when one sphere swallows the
    // other.
    m_radiusMM = std::max(m_radiusMM, other.m_radiusMM);
    const float distance = m_center.DistanceTo(other.m_center);
    if (distance + other.m_radius <= m_radius)
        return *this;
    if (distance + m_radius <= other.m_radius)
        return *this = {other.m_center, other.m_radius, m_radiusMM};

    // The radius is measured from the rounded centre, so that both spheres really are inside.
    const float shift = (distance + other.m_radius - m_radius) / 2;
    // The distance is not zero here, because concentric spheres have returned above. Radii 1 and 2
    // at distance 5 give a shift of (5 + 2 - 1) / 2 = 3 and a radius of 4.
    const QORMathPointf center = m_center + (other.m_center - m_center) * (shift / distance);
    m_radius = std::max(center.DistanceTo(m_center) + m_radius, center.DistanceTo(other.m_center) + other.m_radius);
    m_center = center;
    return *this;
}

QOR3DBoundingSphere& QOR3DBoundingSphere::operator*=(const QOR4x4Matrix& matrix) {
    // GetMaxScale never falls below the true stretch, so the result still encloses the image,
    // perhaps loosely. The radius in millimetres stays as it is.
    if (IsProper())
        *this = {matrix * m_center, m_radius * matrix.GetMaxScale(), m_radiusMM};
    return *this;
}
