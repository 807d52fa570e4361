/*
 * Turns flat coordinate arrays into stored points for lines, polylines, edges, markers and plane
 * squares, and turns those points back into vertices and segments. The From2D and From3D helpers
 * or Gather read the input, and the QORPointsGP constructor keeps the points and fits the extent
 * to them. MakeCurve then adds the index pairs that join them to what MakeVertices returns.
 */
#include "qor/scene/QORPointsGP.h"

#include <array>
#include <cstdint>
#include <utility>

#include "platform/scene/primitives/Coordinates.h"
#include "qor/scene/QOR2DLineGP.h"
#include "qor/scene/QOR2DMarkerGP.h"
#include "qor/scene/QOR2DPolylineGP.h"
#include "qor/scene/QOR3DEdgeGP.h"
#include "qor/scene/QOR3DFixedPlanGP.h"
#include "qor/scene/QOR3DMarkerGP.h"
#include "qor/scene/QOR3DPolylineGP.h"

QOR_IMPLEMENT_CLASS(QORPointsGP, QORGraphicPrimitive)
QOR_IMPLEMENT_CLASS(QORCurveGP, QORPointsGP)
QOR_IMPLEMENT_CLASS(QOR2DLineGP, QORCurveGP)
QOR_IMPLEMENT_CLASS(QOR2DPolylineGP, QORCurveGP)
QOR_IMPLEMENT_CLASS(QOR3DLineGP, QORCurveGP)
QOR_IMPLEMENT_CLASS(QOR3DPolylineGP, QORCurveGP)
QOR_IMPLEMENT_CLASS(QOR3DEdgeGP, QORCurveGP)
QOR_IMPLEMENT_CLASS(QOR3DFixedPlanGP, QOR3DLineGP)
QOR_IMPLEMENT_CLASS(QORMarkerGP, QORPointsGP)
QOR_IMPLEMENT_CLASS(QOR2DMarkerGP, QORMarkerGP)
QOR_IMPLEMENT_CLASS(QOR3DMarkerGP, QORMarkerGP)

namespace {

// An index is the offset of a point's x in the float array, so the second point has index 3. An
// index without three floats behind it is skipped, and its neighbours in the list then become
// adjacent.
std::vector<QORMathPointf> Gather(std::span<const float> vertices, std::span<const int> indices) {
    std::vector<QORMathPointf> points;
    for (const int index : indices) {
        // 3LL widens the sum so that a large index cannot overflow, and cmp_less_equal compares
        // signed with unsigned correctly.
        if (index >= 0 && std::cmp_less_equal(index + 3LL, vertices.size()))
            points.emplace_back(&vertices[index]);
    }
    return points;
}

std::vector<float> Parallelogram(const QORMathPointf& corner, const QORMathVectorf& u, const QORMathVectorf& v) {
    // The corners follow the outline, so a closed loop through them draws four sides and no
    // diagonal.
    return qor::ToCoordinates(std::array{corner, corner + u, corner + u + v, corner + v});
}

}  // namespace

QORPointsGP::QORPointsGP(std::vector<QORMathPointf> points, float reach) : m_points(std::move(points)) {
    // Fits to the member, because the parameter has been moved from.
    FitTo(m_points, reach);
}

std::vector<QORMathPointf> QORPointsGP::From2D(const float* xy, int count) {
    std::vector<QORMathPointf> points;
    // A null array or a count of zero or less gives no points.
    for (; xy && count > 0; --count, xy += 2)
        points.emplace_back(xy[0], xy[1], 0.f);
    return points;
}

std::vector<QORMathPointf> QORPointsGP::From3D(const float* xyz, int count) {
    std::vector<QORMathPointf> points;
    for (; xyz && count > 0; --count, xyz += 3)
        points.emplace_back(xyz);
    return points;
}

QORTessellation QORPointsGP::MakeVertices() const {
    QORTessellation shape;
    shape.vertices = qor::ToCoordinates(m_points);
    return shape;
}

// Four points give 0-1, 1-2, 2-3 as a strip, 0-1 and 2-3 as pairs, and the strip plus 3-0 as a
// loop. In pairs, an odd last point stays unjoined.
QORTessellation QORPointsGP::MakeCurve(QORLineJoin join) const {
    QORTessellation shape = MakeVertices();
    const auto count = static_cast<std::uint32_t>(m_points.size());
    for (std::uint32_t end = 1; end < count; end += join == QORLinePairs ? 2 : 1)
        shape.segments.insert(shape.segments.end(), {end - 1, end});
    // With two points the closing segment would only retrace the first one.
    if (join == QORLineLoop && count > 2)
        shape.segments.insert(shape.segments.end(), {count - 1, 0});
    return shape;
}

void QORMarkerGP::SetSymbol(int symbol) {
    m_symbol = static_cast<QORSymbolType>(symbol);
    GeometryChanged();
}

QOR3DEdgeGP::QOR3DEdgeGP(std::span<const float> vertices, std::span<const int> indices)
    : QORCurveGP(Gather(vertices, indices), QORLineStrip) {}

QOR3DFixedPlanGP::QOR3DFixedPlanGP(const QORMathPointf& origin, const QORMathDirectionf& first,
                                   const QORMathDirectionf& second, float side)
    : QOR3DLineGP(Parallelogram(origin, first * side, second * side).data(), 4, 1, QORLineLoop),
      m_first(first),
      m_second(second) {}

void QOR3DFixedPlanGP::Get(QORMathPointf& origin, QORMathDirectionf& first, QORMathDirectionf& second) const {
    // Parallelogram puts the origin first, so it is the front point.
    origin = GetPoints().front();
    first = m_first;
    second = m_second;
}
