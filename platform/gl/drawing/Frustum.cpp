/*
 * Tells whether a box can show in a view, by its distance from planes whose normals point inwards.
 * The four sides of the viewport come first and get a margin in pixels; the planes of the culling
 * box follow and get none. The projection is kept by reference, so the view must outlive the
 * frustum.
 */
#include "platform/gl/drawing/Frustum.h"

#include <algorithm>
#include <cmath>

namespace qor::gl {
namespace {

/// Wide lines reach this far beyond their extent, in pixels.
constexpr double kLineReach = 8;

}  // namespace

Frustum::Frustum(const View& view) : m_projection(view.projection) {
    // `inward` is an axis of the view, and `side` where the viewport begins along it.
    auto addSide = [this](const QORMathVector& inward, double side) {
        // In perspective the sides pass through the eye, and `side` is measured at depth 1. With a
        // left side of -0.5, a point 10 ahead is inside at x = -4, since -4 + 5 > 0, and outside
        // at x = -6.
        if (m_projection.perspective)
            m_planes.push_back({m_projection.eye, (inward + m_projection.zAxis * side).Normalized()});
        else
            m_planes.push_back({m_projection.eye + inward * side, inward});
    };
    // A mirrored projection has left and right swapped; sorting them keeps the normals pointing
    // inwards.
    const auto [left, right] = std::minmax(m_projection.left, m_projection.right);
    addSide(m_projection.xAxis, left);
    addSide(-m_projection.xAxis, -right);
    addSide(m_projection.yAxis, m_projection.bottom);
    addSide(-m_projection.yAxis, -m_projection.top);
    m_sideCount = m_planes.size();
    if (view.showsModel)
        m_planes.insert(m_planes.end(), view.state.cullingBox.begin(), view.state.cullingBox.end());
}

Frustum::Overlap Frustum::Classify(const QORExtent& extent, const QOR4x4Matrix& toWorld) const {
    // What has no known extent is never left out, so only the known part matters.
    if (extent.box.IsEmpty())
        return Overlap::Whole;
    const QORMathPoint centre = toWorld * extent.box.GetCenter();
    const QORMathVectorf half = extent.box.GetSize() / 2;
    const QORMathVector arms[] = {toWorld.GetColumn(0) * half.x, toWorld.GetColumn(1) * half.y,
                                  toWorld.GetColumn(2) * half.z};
    // Half the width of the box along a unit axis, however the matrix turns or stretches it.
    auto radiusAlong = [&arms](const QORMathVector& axis) {
        return std::abs(Dot(axis, arms[0])) + std::abs(Dot(axis, arms[1])) + std::abs(Dot(axis, arms[2]));
    };
    // The depth of the box's farthest point, where a pixel spans the most in perspective.
    const double depth = Dot(m_projection.eye - centre, m_projection.zAxis) + radiusAlong(m_projection.zAxis);
    const double margin = (extent.reach + kLineReach) * m_projection.UnitsPerPixel(std::max(depth, 0.0));

    Overlap overlap = Overlap::Whole;
    for (std::size_t i = 0; i < m_planes.size(); ++i) {
        const double distance = m_planes[i].Side(centre);
        const double radius = radiusAlong(m_planes[i].normal);
        // With radius 2 and margin 1, a distance of -4 gives `None`, -2.5 gives `Part` and 2
        // leaves `Whole`. The loop goes on after `Part`, as a later plane may still rule the box
        // out.
        if (distance + radius + (i < m_sideCount ? margin : 0) < 0)
            return Overlap::None;
        if (distance < radius)
            overlap = Overlap::Part;
    }
    return overlap;
}

}  // namespace qor::gl
