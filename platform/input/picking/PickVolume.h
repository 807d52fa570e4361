#pragma once

#include <algorithm>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "qor/maths/QORMathPoint2D.h"
#include "qor/maths/QORMathTransformation.h"

class QOR3DBoundingBox;
struct QORExtent;
struct QORHalfSpace;
struct QORProjection;

namespace qor {

/// By how many pixels lines and sprites rank nearer than they are, so that they come before the faces they lie on.
constexpr double kLineLift = 4;
constexpr double kSpriteLift = 8;

/// The direction in which the depth grows, in the coordinates that `toPick` starts from.
inline QORMathVector SightOf(const QORMathTransformation& toPick) {
    return {toPick.GetU().z, toPick.GetV().z, toPick.GetW().z};
}

/// A point of a primitive, in pick space and in the primitive's own coordinates.
struct PickVertex {
    QORMathPoint pick;
    QORMathPoint local;
};

inline PickVertex Between(const PickVertex& a, const PickVertex& b, double share) {
    return {a.pick + (b.pick - a.pick) * share, a.local + (b.local - a.local) * share};
}

/// A convex shape: a segment, a triangle, a rectangle, or what clipping leaves of one.
using PickShape = std::vector<PickVertex>;

/// Pixels from the centre of the pick, with y up.
struct PickWindow {
    double left, right, bottom, top;
};

/// The part of a scene that a pick looks at.
///
/// Pick space is the scene under an affine map which makes the ray through the centre of the window the z axis, with
/// z the depth, and a pixel square. So the ray meets a triangle exactly when the triangle covers the origin of the xy
/// plane, in perspective too.
class PickVolume {
public:
    /// Nothing when the window misses the viewport.
    static std::optional<PickVolume> ThroughWindow(const QORProjection& projection, double x, double y,
                                                   double halfWidth, double halfHeight);
    static PickVolume AlongRay(const QORMathLine& ray, double nearDistance, double farDistance, double unitsPerPixel,
                               double halfWidth, double halfHeight);

    /// Takes away what lies outside a half space of the scene.
    void Cut(const QORHalfSpace& halfSpace);
    /// Has `MayTouch` refuse the boxes that lie wholly outside one.
    void Cull(const QORHalfSpace& halfSpace);

    /// Has it refuse the boxes in which nothing could rank before `rank`.
    void SkipBeyond(double rank) { m_lastRank = std::min(m_lastRank, rank); }

    const QORMathTransformation& FromScene() const { return m_fromScene; }
    const PickWindow& GetWindow() const { return m_window; }
    bool IsPerspective() const { return m_perspective; }
    double UnitsPerPixel(double depth) const { return m_perspective ? m_unit * depth : m_unit; }
    QORMathPoint2D ToPixel(const QORMathPoint& p) const { return {p.x / UnitsPerPixel(p.z), p.y / UnitsPerPixel(p.z)}; }

    /// False only when nothing in the extent can touch the volume, or its central ray.
    bool MayTouch(const QORExtent& extent, const QORMathTransformation& toPick) const;
    bool MayCoverCenter(const QOR3DBoundingBox& box, const QORMathTransformation& toPick) const;

    bool IsInWindow(const QORMathPoint& p) const { return Within(std::span(m_planes).first(kSideCount), p); }
    bool Contains(const QORMathPoint& p) const { return Within(m_planes, p); }
    /// Leaves what is inside; answers whether there is any.
    bool Clip(PickShape& shape) const;

private:
    static constexpr int kSideCount = 4;

    struct Plane {
        QORMathVector normal;
        double offset;

        /// Negative outside.
        double Side(const QORMathPoint& p) const { return normal.x * p.x + normal.y * p.y + normal.z * p.z + offset; }
    };

    PickVolume(const QORMathTransformation& fromScene, const PickWindow& window, double unit, bool perspective,
               double minDepth, double maxDepth);

    static bool Within(std::span<const Plane> planes, const QORMathPoint& p);
    Plane ToPickSpace(const QORHalfSpace& halfSpace) const;
    bool MayReach(const QOR3DBoundingBox& box, const QORMathTransformation& toPick, const PickWindow& window) const;

    QORMathTransformation m_fromScene;
    PickWindow m_window;
    double m_unit;
    bool m_perspective;
    double m_lastRank = std::numeric_limits<double>::infinity();
    std::vector<Plane> m_planes;  // The sides come first.
    std::vector<Plane> m_boxPlanes;
    mutable PickShape m_clipped;
};

}  // namespace qor
