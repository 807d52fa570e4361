// Triangulation. A cut is a list of the polygon's corner numbers, three for each triangle.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <numeric>
#include <span>

#include "qor/maths/QORMathPoint.h"
#include "qor/reps/QORVisMapping.h"
#include "reps/mesh/Angles.h"

using qor::kMeshTolerance;

namespace {

/// A triangle with less than this share of the area of its polygon's largest may owe its normal to rounding.
constexpr float kSliver = 0.01f;

QORMathVector Direction(const QORMathPoint& from, const QORMathPoint& to) {
    return (to - from).Normalized();
}

/// The normal about which the outline runs anticlockwise, taken at its squarest corner; zero when it has no corner.
QORMathVector NormalOfOutline(std::span<const QORMathPoint> outline) {
    QORMathVector best = QORMathVector::Zero(), area = QORMathVector::Zero();
    for (std::size_t i = 0; i + 2 < outline.size(); ++i) {
        const QORMathVector turn =
            Cross(Direction(outline[i], outline[i + 1]), Direction(outline[i + 1], outline[i + 2]));
        if (turn.Norm() > std::max(best.Norm(), kMeshTolerance))
            best = turn;
        area += Cross(outline[i + 1] - outline[0], outline[i + 2] - outline[0]);
    }
    return (Dot(best, area) < 0 ? -best : best).Normalized();
}

}  // namespace

/// Cuts off the first ear of the outline, again and again. What a corner was found to be is kept until a neighbour, or
/// the corner that lay in its way, is cut off.
class QORVisMapping::EarClipper {
public:
    EarClipper(const QORVisMapping& builder, std::span<const int> vertices)
        : m_builder(builder),
          m_vertices(vertices),
          m_remaining(vertices.size()),
          m_obstacles(vertices.size(), kUnknown) {
        for (const int vertex : vertices)
            m_outline.emplace_back(builder.At(vertex));
        m_normal = NormalOfOutline(m_outline);
        std::iota(m_remaining.begin(), m_remaining.end(), 0);
    }

    /// Empty, after a message, on failure.
    std::vector<int> Cut() {
        if (m_normal.IsZero()) {
            std::fputs(" --- Flat polygon detected.\n", stderr);
            return {};
        }
        std::vector<int> cut;
        for (std::size_t first = 0; m_remaining.size() > 2;) {
            if (first == m_remaining.size()) {
                ReportFailure(!cut.empty());
                return {};
            }
            const Corners corners = CornersFrom(first++);
            if (!IsEar(corners))
                continue;
            cut.insert(cut.end(), corners.begin(), corners.end());
            CutOff(corners);
            first = 0;
        }
        return cut;
    }

private:
    using Corners = std::array<int, 3>;

    /// One side of a triangle, seen along the normal, so that it does not matter if rounding takes a point out of the
    /// plane.
    struct Side {
        QORMathPoint start;
        QORMathVector along;
        QORMathVector inward;
        double margin;

        double Depth(const QORMathPoint& point) const { return Dot(inward, point - start); }
        bool Touches(const QORMathPoint& point) const {
            const double reach = Dot(along, point - start);
            return std::abs(Depth(point)) <= margin && reach > 0 && reach < along.SquareNorm();
        }
    };

    static constexpr int kUnknown = -1;

    Corners CornersFrom(std::size_t first) const {
        const auto at = [&](std::size_t place) {
            return m_remaining[place < m_remaining.size() ? place : place - m_remaining.size()];
        };
        return {at(first), at(first + 1), at(first + 2)};
    }

    bool IsEar(const Corners& corners) {
        int& obstacle = m_obstacles[corners[1]];
        if (obstacle == kUnknown)
            obstacle = FindObstacle(corners);
        return obstacle == kUnknown;
    }

    /// A corner that is not convex is its own obstacle.
    int FindObstacle(const Corners& corners) const {
        const auto [a, b, c] = corners;
        const QORMathVector turn = Cross(Direction(m_outline[a], m_outline[b]), Direction(m_outline[a], m_outline[c]));
        if (!(Dot(m_normal, turn) >= kMeshTolerance))
            return b;

        const std::array sides{SideOf(a, b), SideOf(b, c), SideOf(c, a)};
        const auto found = std::ranges::find_if(m_remaining, [&](int other) {
            const auto excludes = [&](const Side& side) { return side.Depth(m_outline[other]) < -side.margin; };
            return std::ranges::none_of(sides, excludes) && Obstructs(other, corners, sides.back());
        });
        return found == m_remaining.end() ? kUnknown : *found;
    }

    Side SideOf(int from, int to) const {
        const QORMathVector along = m_outline[to] - m_outline[from];
        return {m_outline[from], along, Cross(m_normal, along), kMeshTolerance * along.SquareNorm()};
    }

    bool Obstructs(int other, const Corners& corners, const Side& diagonal) const {
        // An outline that goes in to a hole and back comes through the same places twice.
        const QORMathPointf& point = m_builder.At(m_vertices[other]);
        const std::array triangle{m_vertices[corners[0]], m_vertices[corners[1]], m_vertices[corners[2]]};
        return std::ranges::none_of(triangle, [&](int vertex) { return PointEqual(&m_builder.At(vertex), &point); }) &&
               (diagonal.Touches(m_outline[other]) ||
                m_builder.InsidePolygon(3, triangle.data(), QORMathDirectionf(m_normal), point));
    }

    void CutOff(const Corners& ear) {
        std::erase(m_remaining, ear[1]);
        std::ranges::replace(m_obstacles, ear[1], kUnknown);
        m_obstacles[ear[0]] = m_obstacles[ear[2]] = kUnknown;
    }

    void ReportFailure(bool hasCutSome) const {
        for (std::size_t first = 0; first + 2 < m_remaining.size(); ++first) {
            const auto [a, b, c] = CornersFrom(first);
            if (qor::UnsignedAngle(Direction(m_outline[b], m_outline[a]), Direction(m_outline[b], m_outline[c])) == 0)
                continue;
            if (!hasCutSome) {
                std::fputs(" --- Triangulation of a Polygon does not succeed\n", stderr);
                return;
            }
            std::fputs(" --- Triangulation of a Polygon partially succeed\n", stderr);
        }
    }

    const QORVisMapping& m_builder;
    std::span<const int> m_vertices;
    std::vector<QORMathPoint> m_outline;
    QORMathVector m_normal;
    std::vector<int> m_remaining;
    std::vector<int> m_obstacles;
};

int QORVisMapping::AddPolygon(RGBAColor color, int count, const int* const vertices, const int* const normals,
                              int flag) try {
    if (count < 3 || !vertices) {
        std::fputs(" --- Invalid polygon\n", stderr);
        return 0;
    }
    if (!HasPoints(vertices, count))
        return 0;
    if (count == 3) {
        AddFacet(color, flag, 1, vertices, normals, NormalOf(vertices[0], vertices[1], vertices[2]));
        return 1;
    }

    const std::vector<int> cut =
        count == 4 ? CutQuadrilateral(vertices) : EarClipper(*this, {vertices, std::size_t(count)}).Cut();
    if (cut.empty())
        return 0;
    const auto follow = [&cut](const int* indices) {
        std::vector<int> result(cut.size());
        std::ranges::transform(cut, result.begin(), [=](int corner) { return indices ? indices[corner] : kNone; });
        return result;
    };
    const std::vector<int> points = follow(vertices);
    AddFacet(color, flag, count - 2, points.data(), follow(normals).data(), NormalOfTriangles(points));
    return count - 2;
} catch (const std::bad_alloc&) {
    std::fputs(" --- Unable to allocate during triangulation of a Polygon\n", stderr);
    return 0;
}

/// That of the first one that is no sliver.
QORMathVectorf QORVisMapping::NormalOfTriangles(const std::vector<int>& points) const {
    std::vector<QORMathVectorf> normals;
    float largest = 0;
    for (std::size_t first = 0; first < points.size(); first += 3)
        largest = std::max(largest,
                           normals.emplace_back(NormalOf(points[first], points[first + 1], points[first + 2])).Norm());
    const auto found = std::ranges::find_if(normals, [=](auto& normal) { return normal.Norm() >= kSliver * largest; });
    return found != normals.end() ? *found : normals.front();
}

/// On the shorter diagonal, unless only the other one lies inside.
std::vector<int> QORVisMapping::CutQuadrilateral(const int* vertices) const {
    const auto liesInside = [&](int from) {
        const auto at = [&](int step) { return vertices[(from + step) % 4]; };
        const QORMathVector first = NormalOf(at(0), at(1), at(2)), second = NormalOf(at(0), at(2), at(3));
        return Dot(first, second) > 0;
    };
    int from = At(vertices[1]).DistanceTo(At(vertices[3])) < At(vertices[0]).DistanceTo(At(vertices[2]));
    if (!liesInside(from) && liesInside(1 - from))
        from = 1 - from;
    return {from, from + 1, from + 2, from, from + 2, (from + 3) % 4};
}

int QORVisMapping::InsidePolygon(int count, const int* const vertices, const QORMathDirectionf& normal,
                                 const QORMathPointf& point) const {
    if (count < 1 || !vertices || !HasPoints(vertices, count))
        return 0;
    double turn = 0;
    QORMathVector previous = Direction(point, At(vertices[count - 1]));
    for (const int vertex : std::span(vertices, count)) {
        const QORMathVector next = Direction(point, At(vertex));
        const double angle = qor::SignedAngle(previous, next, normal);
        if (next.IsZero() || angle == QORPI)
            return 1;
        turn += angle;
        previous = next;
    }
    // A full turn inside, about none outside.
    return std::abs(turn) > 1;
}
