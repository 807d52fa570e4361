/*
 * Draws a polygon as a closed outline or fills it with triangles by clipping ears. The ring of
 * corner indices is first made anticlockwise, which the ear test relies on, and then loses one
 * corner per triangle until fewer than three are left.
 */
#include "qor/scene/QOR2DPolygonGP.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "qor/maths/QORMathPoint.h"

QOR_IMPLEMENT_CLASS(QOR2DPolygonGP, QORPointsGP)

namespace {

using Points = std::span<const QORMathPointf>;
using Ring = std::vector<std::uint32_t>;

/// Positive when the way from `a` over `b` to `c` turns left.
double Turn(const QORMathPoint& a, const QORMathPoint& b, const QORMathPoint& c) {
    return Cross(b - a, c - a).z;
}

Ring AnticlockwiseRing(Points points) {
    double area = 0;
    // Sums signed double areas of a fan from corner 0. This holds for concave outlines too,
    // because the surplus parts cancel out.
    for (std::size_t corner = 2; corner < points.size(); ++corner)
        area += Turn(points[0], points[corner - 1], points[corner]);
    Ring ring(points.size());
    std::iota(ring.begin(), ring.end(), 0);
    if (area < 0)
        std::ranges::reverse(ring);
    return ring;
}

bool IsEar(Points points, const Ring& ring, const QORMathPointf& a, const QORMathPointf& b, const QORMathPointf& c) {
    const double turn = Turn(a, b, c);
    // A straight corner may go at once, as its triangle has no area; one that turns right is no
    // ear.
    if (turn <= 0)
        return turn == 0;
    return std::ranges::none_of(ring, [&](std::uint32_t corner) {
        const QORMathPointf& p = points[corner];
        // Compared by position, not by index, so that a second corner at the same place does not
        // block the ear. Other points on the triangle's edge do.
        return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
    });
}

std::vector<std::uint32_t> ClipEars(Points points) {
    std::vector<std::uint32_t> triangles;
    Ring ring = AnticlockwiseRing(points);
    // After a cut, tip already names the following corner and wraps to 0 past the end. Once misses
    // reaches the ring's size, each corner has been refused since the last cut.
    for (std::size_t tip = 0, misses = 0; ring.size() >= 3; tip %= ring.size()) {
        const std::uint32_t a = ring[(tip + ring.size() - 1) % ring.size()];
        const std::uint32_t b = ring[tip];
        const std::uint32_t c = ring[(tip + 1) % ring.size()];
        // An outline that crosses itself may run out of ears; any corner must do then.
        if (misses < ring.size() && !IsEar(points, ring, points[a], points[b], points[c])) {
            ++misses;
            ++tip;
            continue;
        }
        triangles.insert(triangles.end(), {a, b, c});
        ring.erase(ring.begin() + tip);
        misses = 0;
    }
    return triangles;
}

}  // namespace

QORTessellation QOR2DPolygonGP::Tessellate() const {
    if (!m_filled)
        return MakeCurve(QORLineLoop);
    QORTessellation shape = MakeVertices();
    shape.triangles = ClipEars(GetPoints());
    return shape;
}
