/*
 * Sets up the part of the scene that a pick looks at, and tests boxes, points and shapes against
 * it. Both factories reduce their input to a map into pick space and a window in pixels, from
 * which the constructor makes planes. Points and shapes are held against `m_planes`: the four
 * sides, the finite depth limits, then whatever `Cut` adds. Boxes are held against a window that
 * varies with the question, and against `m_boxPlanes`, which has the depth limits and what `Cull`
 * adds; a half space meant for both needs both calls. `Clip` writes to a buffer in the volume
 * although it is const, so threads cannot share one volume for it.
 */
#include "platform/input/picking/PickVolume.h"

#include <algorithm>
#include <cmath>

#include "qor/scene/QORExtent.h"
#include "qor/scene/QORProjection.h"
#include "qor/scene/QORSupport.h"

namespace qor {
namespace {

/// A smaller window would slip past every line.
constexpr double kLeastHalfSize = 0.5;

PickWindow Around(double halfWidth, double halfHeight) {
    halfWidth = std::max(halfWidth, kLeastHalfSize);
    halfHeight = std::max(halfHeight, kLeastHalfSize);
    return {-halfWidth, halfWidth, -halfHeight, halfHeight};
}

// The arguments are the images of the scene's axes and origin, so each axis of the projection ends
// up as a row.
QORMathTransformation ToEye(const QORProjection& projection) {
    const QORMathVector &x = projection.xAxis, &y = projection.yAxis, &z = projection.zAxis;
    return {{x.x, y.x, z.x}, {x.y, y.y, z.y}, {x.z, y.z, z.z}, projection.ToEye({}).AsVector()};
}

}  // namespace

std::optional<PickVolume> PickVolume::ThroughWindow(const QORProjection& projection, double x, double y,
                                                    double halfWidth, double halfHeight) {
    const QORPixelRect& viewport = projection.viewport;
    const double column = x - viewport.x;
    // Counted upwards, while `y` counts down from the top: in a support 600 high, with the
    // viewport at 0, a `y` of 100 is row 500.
    const double row = projection.supportHeight - y - viewport.y;
    const PickWindow asked = Around(halfWidth, halfHeight);
    // Only the sides move, not the centre: at column 3 a half width of 5 leaves -3 to 5. At column
    // -2 it leaves 2 to 5, which no longer includes the centre.
    const PickWindow window{std::max(asked.left, -column), std::min(asked.right, viewport.width - column),
                            std::max(asked.bottom, -row), std::min(asked.top, viewport.height - row)};
    // Written as a negation so that values that are not numbers are refused too. A viewport
    // without width or height also ends here, before the divisions below.
    if (!(window.left < window.right && window.bottom < window.top))
        return std::nullopt;

    const double unitAcross = (projection.right - projection.left) / viewport.width;
    const double unit = (projection.top - projection.bottom) / viewport.height;
    // Scales x until a pixel is as wide as it is high: 0.02 across and 0.01 up give 0.5.
    const double stretch = unit / unitAcross;
    const QORMathVector center((projection.left + column * unitAcross) * stretch, projection.bottom + row * unit, 0);
    // The central ray is brought onto the z axis by a shear in perspective, and by a shift otherwise.
    const QORMathVector shear = projection.perspective ? center : QORMathVector::Zero();
    // The eye looks along its negative z, hence the -1. In perspective with a center of (2, 0) and
    // no stretch, the eye point (20, 0, -10) goes to x = 20 - 2 * 10 = 0 at depth 10.
    const QORMathTransformation eyeToPick({stretch, 0, 0}, {0, 1, 0}, {shear.x, shear.y, -1}, shear - center);
    return PickVolume(ToEye(projection) * eyeToPick, window, unit, projection.perspective, projection.MinDepth(),
                      projection.MaxDepth());
}

PickVolume PickVolume::AlongRay(const QORMathLine& ray, double nearDistance, double farDistance, double unitsPerPixel,
                                double halfWidth, double halfHeight) {
    const QORMathVector& along = ray.GetDirection();
    const QORMathVector across = along.Perpendicular();
    // Built from pick space to the scene, where the axes are known, and then inverted. Depth runs
    // along the ray from its origin, and a pixel has one size at all depths.
    const QORMathTransformation toScene(across, Cross(across, along), along, ray.GetOrigin().AsVector());
    return {toScene.GetInverse(), Around(halfWidth, halfHeight), unitsPerPixel, false, nearDistance, farDistance};
}

PickVolume::PickVolume(const QORMathTransformation& fromScene, const PickWindow& window, double unit, bool perspective,
                       double minDepth, double maxDepth)
    : m_fromScene(fromScene), m_window(window), m_unit(unit), m_perspective(perspective) {
    const auto side = [&](double x, double y, double pixels) {
        // In perspective a side passes through the eye and opens with depth: 5 pixels of 0.1 allow
        // 0.5 at depth 1 and 5 at depth 10. Otherwise it is parallel to the axis.
        return perspective ? Plane{{x, y, pixels * unit}, 0} : Plane{{x, y, 0}, pixels * unit};
    };
    // `IsInWindow` reads the first `kSideCount` planes, so the sides must stay in front.
    m_planes = {side(1, 0, -window.left), side(-1, 0, window.right), side(0, 1, -window.bottom),
                side(0, -1, window.top)};
    if (std::isfinite(minDepth))
        m_planes.push_back({{0, 0, 1}, -minDepth});
    if (std::isfinite(maxDepth))
        m_planes.push_back({{0, 0, -1}, maxDepth});
    // The sides are left out because `MayReach` takes a window of its own, wider or narrower than
    // this one.
    m_boxPlanes.assign(m_planes.begin() + kSideCount, m_planes.end());
}

// The normal is measured along the axes of pick space as they lie in the scene, and the offset is
// the value at its origin. A point thus gets the same value as its image in the scene.
PickVolume::Plane PickVolume::ToPickSpace(const QORHalfSpace& halfSpace) const {
    const QORMathTransformation toScene = m_fromScene.GetInverse();
    const QORMathVector& normal = halfSpace.normal;
    return {{Dot(normal, toScene.GetU()), Dot(normal, toScene.GetV()), Dot(normal, toScene.GetW())},
            halfSpace.Side(toScene * QORMathPoint())};
}

void PickVolume::Cut(const QORHalfSpace& halfSpace) {
    m_planes.push_back(ToPickSpace(halfSpace));
}

void PickVolume::Cull(const QORHalfSpace& halfSpace) {
    m_boxPlanes.push_back(ToPickSpace(halfSpace));
}

bool PickVolume::MayTouch(const QORExtent& extent, const QORMathTransformation& toPick) const {
    const double reach = extent.reach;
    return MayReach(extent.box, toPick,
                    {m_window.left - reach, m_window.right + reach, m_window.bottom - reach, m_window.top + reach});
}

bool PickVolume::MayCoverCenter(const QOR3DBoundingBox& box, const QORMathTransformation& toPick) const {
    // A thousandth of a pixel, so that rounding does not refuse a box that the ray only just
    // touches, such as that of a flat face seen edge-on.
    constexpr double kRounding = 1e-3;
    return MayReach(box, toPick, {-kRounding, kRounding, -kRounding, kRounding});
}

bool PickVolume::MayReach(const QOR3DBoundingBox& box, const QORMathTransformation& toPick,
                          const PickWindow& window) const {
    const QORMathPoint low(box.min);
    const QORMathVector half = (QORMathPoint(box.max) - low) * 0.5;
    const QORMathPoint center = toPick * (low + half);
    const QORMathVector u = toPick.GetU() * half.x, v = toPick.GetV() * half.y, w = toPick.GetW() * half.z;
    // How far the mapped box extends from its center along one axis of pick space.
    const auto radius = [&](int axis) { return std::abs(u[axis]) + std::abs(v[axis]) + std::abs(w[axis]); };

    // A side is taken where it lies furthest out among the depths of the box.
    const double nearUnit = UnitsPerPixel(center.z - radius(2)), farUnit = UnitsPerPixel(center.z + radius(2));
    // The least rank possible inside: the nearest depth less the greatest lift. For depths 100 to
    // 110 at 0.1 units per pixel that is 99.2, so a last rank of 99 refuses the box.
    if (center.z - radius(2) - kSpriteLift * farUnit > m_lastRank)
        return false;
    const auto overlaps = [&](int axis, double from, double to) {
        // With units of 1 and 2, a left side at -5 is taken at -10, but one at 5 stays at 5.
        return center[axis] + radius(axis) >= std::min(from * nearUnit, from * farUnit) &&
               center[axis] - radius(axis) <= std::max(to * nearUnit, to * farUnit);
    };
    if (!overlaps(0, window.left, window.right) || !overlaps(1, window.bottom, window.top))
        return false;

    return std::ranges::all_of(m_boxPlanes, [&](const Plane& plane) {
        const QORMathVector& n = plane.normal;
        // The value at the corner furthest inside. Only when even that is negative is the whole
        // box outside.
        return plane.Side(center) + std::abs(Dot(n, u)) + std::abs(Dot(n, v)) + std::abs(Dot(n, w)) >= 0;
    });
}

bool PickVolume::Within(std::span<const Plane> planes, const QORMathPoint& p) {
    return std::ranges::all_of(planes, [&p](const Plane& plane) { return plane.Side(p) >= 0; });
}

// Cuts the shape by one plane after another. On false it may be left partly cut, so callers must
// not use it.
bool PickVolume::Clip(PickShape& shape) const {
    for (const Plane& plane : m_planes) {
        const auto isInside = [&plane](const PickVertex& vertex) { return plane.Side(vertex.pick) >= 0; };
        const std::size_t inside = std::ranges::count_if(shape, isInside);
        if (inside == 0)
            return false;
        if (inside == shape.size())
            continue;

        // A segment has one side; a polygon closes.
        const bool closed = shape.size() > 2;
        m_clipped.clear();
        for (std::size_t i = 0; i < shape.size(); ++i) {
            const PickVertex& from = shape[i];
            const PickVertex& to = shape[(i + 1) % shape.size()];
            if (isInside(from))
                m_clipped.push_back(from);
            if (isInside(from) == isInside(to) || (i > 0 && !closed))
                continue;
            // For depths 2 and 10 and a limit of 4 the sides are 2 and -6, so the share is 2 / 8
            // and the cut falls at depth 4. The ends lie on different sides, so only extreme
            // coordinates make it not finite.
            const double share = plane.Side(from.pick) / (plane.Side(from.pick) - plane.Side(to.pick));
            if (!std::isfinite(share))
                return false;
            m_clipped.push_back(Between(from, to, share));
        }
        shape.swap(m_clipped);
    }
    return true;
}

}  // namespace qor
