/*
 * Keeps what graphic primitives have in common: an extent, a bounding radius and a version number.
 * Construction, copying and GeometryChanged each take a fresh version from one shared counter, so
 * a copy never passes for its source. FitTo derives extent and radius from points, SetExtent from
 * a box; neither touches the version or the caches.
 */
#include "qor/scene/QORGraphicPrimitive.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "qor/maths/QOR3DBoundingSphere.h"
#include "qor/maths/QORMathPoint.h"
#include "qor/scene/QORDynamicGP.h"
#include "qor/scene/QORMappingOperator.h"
#include "qor/scene/QORRender.h"

QOR_IMPLEMENT_CLASS(QORGraphicPrimitive, QORVizBaseIUnknown)
QOR_IMPLEMENT_CLASS(QORDynamicGP, QORGraphicPrimitive)
QOR_IMPLEMENT_CLASS(QORMappingOperator, QORVizBaseIUnknown)

namespace {

// An inch of 25.4 mm over 96 pixels: a reach of 10 pixels becomes about 2.65 mm.
constexpr float kUsualMMPerPixel = 25.4f / 96;

// The atomic increment gives concurrent callers different values, starting at 1.
std::uint64_t NewVersion() {
    static std::atomic<std::uint64_t> last;
    return ++last;
}

}  // namespace

QORGraphicPrimitive::QORGraphicPrimitive() : m_version(NewVersion()) {}

QORGraphicPrimitive::QORGraphicPrimitive(const QORGraphicPrimitive& other) : QORVizBaseIUnknown(other) {
    *this = other;
}

QORGraphicPrimitive& QORGraphicPrimitive::operator=(const QORGraphicPrimitive& other) {
    m_extent = other.m_extent;
    m_radius = other.m_radius;
    m_tkqId = other.m_tkqId;
    GeometryChanged();
    return *this;
}

void QORGraphicPrimitive::GeometryChanged() {
    m_version = NewVersion();
    // Caches describe the former geometry, so they are dropped together with the old version.
    m_caches = {};
}

QOR3DBoundingSphere QORGraphicPrimitive::GetBoundingSphere() const {
    if (m_extent.box.IsEmpty())
        return {};
    // An unbounded extent reports no millimetre reach.
    return {m_extent.box.GetCenter(), m_radius, m_extent.IsUnbounded() ? 0 : m_extent.reach * kUsualMMPerPixel};
}

void QORGraphicPrimitive::SetExtent(const QORExtent& extent) {
    m_extent = extent;
    m_radius = QOR3DBoundingSphere(extent.box).GetRadius();
}

// The box must be complete before the radius is measured from its center. Points (1,0), (-1,0),
// (0,1) and (0,-1) give radius 1, less than the box's half diagonal of 1.41. Points that are not
// finite are left out of both passes.
void QORGraphicPrimitive::FitTo(std::span<const QORMathPointf> points, float reach) {
    m_extent = {{}, reach};
    for (const QORMathPointf& point : points) {
        if (point.IsFinite())
            m_extent.box += point;
    }
    const QORMathPoint center = m_extent.box.GetCenter();
    double squareRadius = 0;
    for (const QORMathPointf& point : points) {
        if (point.IsFinite())
            squareRadius = std::max(squareRadius, center.SquareDistanceTo(point));
    }
    m_radius = static_cast<float>(std::sqrt(squareRadius));
}

void QORGraphicPrimitive::FitTo(std::span<const float> coordinates) {
    std::vector<QORMathPointf> points;
    points.reserve(coordinates.size() / 3);
    // One or two floats left over at the end are ignored: 7 floats give 2 points.
    for (std::size_t offset = 0; offset + 3 <= coordinates.size(); offset += 3)
        points.emplace_back(&coordinates[offset]);
    FitTo(points);
}

void QORDynamicGP::Draw(QORRender& render) {
    render.DrawDynamicGP(*this);
}
