/*
 * Builds rectangles, arcs and quad strips in the plane z = 0. The constructors hand the finished
 * points to QORPointsGP, and Tessellate later turns them into a curve or into triangles. The
 * triangle indices rely on the order in which Corners and Arc produce their points, so these must
 * change together.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "qor/maths/QORMathPoint.h"
#include "qor/scene/QOR2DArcCircleGP.h"
#include "qor/scene/QOR2DQuadStripGP.h"
#include "qor/scene/QOR2DRectangleGP.h"

QOR_IMPLEMENT_CLASS(QOR2DRectangleGP, QORPointsGP)
QOR_IMPLEMENT_CLASS(QOR2DArcCircleGP, QORPointsGP)
QOR_IMPLEMENT_CLASS(QOR2DQuadStripGP, QORPointsGP)

namespace {

constexpr float kShadeOpacity = 0.35f;
constexpr int kSegmentsPerTurn = 96;
/// Callers give a full turn in single precision.
constexpr double kAngleTolerance = 1e-5;

// Takes the two corners in either order: (4, 1) and (0, 3) give (0, 1), (4, 1), (4, 3), (0, 3),
// anticlockwise from the lower left.
std::vector<QORMathPointf> Corners(const QORMathPoint2Df& a, const QORMathPoint2Df& b) {
    const auto [left, right] = std::minmax(a.x, b.x);
    const auto [bottom, top] = std::minmax(a.y, b.y);
    return {{left, bottom, 0}, {right, bottom, 0}, {right, top, 0}, {left, top, 0}};
}

/// With `fromCenter` the centre comes first.
std::vector<QORMathPointf> Arc(const QORMathPoint2Df& center, double radius, double from, double to, bool fromCenter) {
    // A range that is not finite becomes 0, and more than a full turn is cut to one.
    double sweep = std::isfinite(to - from) ? std::min(to - from, QOR2PI) : 0;
    // A negative sweep goes on anticlockwise to the same end: from 270 to 90 degrees, -180 becomes
    // 180.
    if (sweep < 0)
        sweep = std::fmod(sweep, QOR2PI) + QOR2PI;
    // A quarter turn gives 24 segments, and the tolerance keeps a rounding excess from adding a
    // 25th. Even a zero sweep keeps one segment.
    const int segments =
        std::max(1, static_cast<int>(std::ceil((sweep - kAngleTolerance) / QOR2PI * kSegmentsPerTurn)));

    std::vector<QORMathPointf> points;
    if (fromCenter)
        points.emplace_back(center.x, center.y, 0.f);
    // Both ends are included, so there is one rim point more than there are segments.
    for (int step = 0; step <= segments; ++step) {
        const double angle = from + sweep * step / segments;
        points.emplace_back(QORMathPoint(center.x + radius * std::cos(angle), center.y + radius * std::sin(angle), 0));
    }
    return points;
}

}  // namespace

QOR2DRectangleGP::QOR2DRectangleGP(const QORMathPoint2Df& corner, const QORMathPoint2Df& opposite, int style)
    : QORPointsGP(Corners(corner, opposite)), m_style(static_cast<Style>(style)) {}

QORTessellation QOR2DRectangleGP::Tessellate() const {
    if (m_style == Outline)
        return MakeCurve(QORLineLoop);
    QORTessellation shape = MakeVertices();
    // Splits along the diagonal from corner 0 to corner 2.
    shape.triangles = {0, 1, 2, 0, 2, 3};
    shape.opacity = m_style == Invisible ? 0 : m_style == Shade ? kShadeOpacity : 1;
    return shape;
}

QOR2DArcCircleGP::QOR2DArcCircleGP(const QORMathPoint2Df& center, double radius, double from, double to, int filled,
                                   int withRadii)
    : QORPointsGP(Arc(center, radius, from, to, filled || withRadii)),
      m_center(center),
      m_radius(radius),
      m_filled(filled),
      m_withRadii(withRadii) {}

QORTessellation QOR2DArcCircleGP::Tessellate() const {
    if (!m_filled)
        return MakeCurve(m_withRadii ? QORLineLoop : QORLineStrip);
    QORTessellation shape = MakeVertices();
    // A fan around point 0, which is the centre because the constructor asks Arc for it whenever
    // the shape is filled. Rim points 1, 2, 3 give 0, 1, 2 and 0, 2, 3.
    for (std::uint32_t rim = 2; rim < GetPoints().size(); ++rim)
        shape.triangles.insert(shape.triangles.end(), {0, rim - 1, rim});
    return shape;
}

QOR2DQuadStripGP::QOR2DQuadStripGP(const float* points, int count, const float* colors)
    : QORPointsGP(From2D(points, count)) {
    // The array must hold three floats for each point kept; its length cannot be checked here.
    if (colors)
        m_colors.assign(colors, colors + 3 * GetPoints().size());
}

QORTessellation QOR2DQuadStripGP::Tessellate() const {
    QORTessellation shape = MakeVertices();
    shape.colors = m_colors;
    // Points come in pairs, and each pair closes a quad with the one before: last = 3 gives 0, 1,
    // 3 and 0, 3, 2. An odd point at the end is left out.
    for (std::uint32_t last = 3; last < GetPoints().size(); last += 2)
        shape.triangles.insert(shape.triangles.end(), {last - 3, last - 2, last, last - 3, last, last - 1});
    return shape;
}
