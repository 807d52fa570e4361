/*
 * Readies tessellations for lighting and judges their shape. `PrepareForLighting` comes first: the
 * tests and the facet list go by the order of each triangle's corners, and `IsFaceted` reads a
 * normal for each vertex. `FrontOf` is the shared measure behind flat normals, turning, volume and
 * facets. `AreClosedTogether` merges several primitives into one shape and passes it to
 * `IsClosed`.
 */
#include "platform/gl/device/Normals.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

#include "qor/maths/QORMathVector.h"
#include "qor/maths/QORMathVectorf.h"
#include "qor/scene/QORGraphicPrimitive.h"

namespace qor::gl {
namespace {

/// Larger meshes are taken to be open: looking would hold up their first frame.
constexpr std::size_t kMostTrianglesToExamine = 20000;

QORMathVector At(const std::vector<float>& triples, std::uint32_t vertex) {
    return QORMathVectorf(&triples[3 * std::size_t(vertex)]);
}

// As long as twice the triangle's area, and zero if the corners lie on one line. Corners (0,0,0),
// (1,0,0), (0,1,0) give (0,0,1); swapping two of them gives (0,0,-1).
QORMathVector FrontOf(const QORTessellation& shape, const std::uint32_t* corners) {
    const QORMathVector first = At(shape.vertices, corners[0]);
    return Cross(At(shape.vertices, corners[1]) - first, At(shape.vertices, corners[2]) - first);
}

/// Gives each corner a vertex of its own, after those that are there.
void AddFlatNormals(QORTessellation& shape) {
    // Zeros for the old vertices keep the normals in step with the vertices. No triangle uses the
    // old ones after the loop.
    shape.normals.assign(shape.vertices.size(), 0.f);
    for (std::size_t i = 0; i < shape.triangles.size(); i += 3) {
        const QORMathVectorf normal(FrontOf(shape, &shape.triangles[i]).Normalized());
        for (std::size_t corner = i; corner < i + 3; ++corner) {
            // The new vertex gets the next free number, so this must come before its coordinates
            // are appended. Two triangles on 4 shared vertices end up with corners 4 to 9.
            const std::size_t from = std::exchange(shape.triangles[corner], shape.vertices.size() / 3);
            for (std::vector<float>* triples : {&shape.vertices, &shape.colors, &shape.textureCoordinates})
                for (std::size_t k = 0; k < 3 && !triples->empty(); ++k)
                    triples->push_back((*triples)[3 * from + k]);
            shape.normals.insert(shape.normals.end(), {normal.x, normal.y, normal.z});
        }
    }
}

/// For each vertex, the first one at the same place.
std::vector<std::uint32_t> Weld(const std::vector<float>& vertices) {
    auto bitsOf = [&](std::uint32_t vertex) {
        // Adding zero makes -0 into 0; as bits, even what is not a number has an order.
        const float* xyz = &vertices[3 * std::size_t(vertex)];
        return std::bit_cast<std::array<std::uint32_t, 3>>(std::array{xyz[0] + 0.f, xyz[1] + 0.f, xyz[2] + 0.f});
    };
    std::vector<std::uint32_t> order(vertices.size() / 3);
    std::iota(order.begin(), order.end(), 0);
    // Brings equal places side by side. Which vertex leads its group does not matter, as
    // `IsClosed` only compares the numbers. Places must match exactly; there is no tolerance.
    std::ranges::sort(order, {}, bitsOf);
    std::vector<std::uint32_t> welded(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        welded[order[i]] = i > 0 && bitsOf(order[i]) == bitsOf(order[i - 1]) ? welded[order[i - 1]] : order[i];
    return welded;
}

}  // namespace

void PrepareForLighting(QORTessellation& shape) {
    // Normals count only if there is one for each vertex. Flat ones are made from the fronts, so
    // nothing is left to turn.
    if (shape.normals.size() != shape.vertices.size()) {
        AddFlatNormals(shape);
        return;
    }
    for (std::size_t i = 0; i < shape.triangles.size(); i += 3) {
        std::uint32_t* corners = &shape.triangles[i];
        const QORMathVector sum =
            At(shape.normals, corners[0]) + At(shape.normals, corners[1]) + At(shape.normals, corners[2]);
        // A negative product means that the corners run against the normals. Only indices are
        // swapped, so each vertex keeps its normal.
        if (Dot(FrontOf(shape, corners), sum) < 0)
            std::swap(corners[1], corners[2]);
    }
}

bool IsFaceted(const QORTessellation& shape) {
    for (std::size_t i = 0; i < shape.triangles.size(); ++i)
        if (!(At(shape.normals, shape.triangles[i]) == At(shape.normals, shape.triangles[i - i % 3])))
            return false;
    return true;
}

bool IsClosed(const QORTessellation& shape) {
    constexpr std::size_t kFewestTriangles = 4;
    const std::size_t count = shape.triangles.size() / 3;
    if (count < kFewestTriangles || count > kMostTrianglesToExamine)
        return false;

    // Closed means that each side is run through as often one way as the other.
    const std::vector<std::uint32_t> welded = Weld(shape.vertices);
    std::vector<std::uint64_t> sides;
    std::vector<std::uint64_t> reversed;
    double volume = 0;
    for (std::size_t i = 0; i < shape.triangles.size(); i += 3) {
        const std::uint32_t* corners = &shape.triangles[i];
        // Adds up six times the signed volume, measured from a corner of the shape. It is negative
        // if the fronts are inside.
        volume += Dot(FrontOf(shape, corners), At(shape.vertices, corners[0]) - At(shape.vertices, shape.triangles[0]));
        for (int k = 0; k < 3; ++k) {
            const std::uint64_t from = welded[corners[k]];
            const std::uint64_t to = welded[corners[(k + 1) % 3]];
            // Packs a side into one number: from 1 to 2 becomes 1 << 32 | 2, which differs from 2
            // to 1.
            sides.push_back(from << 32 | to);
            reversed.push_back(to << 32 | from);
        }
    }
    std::ranges::sort(sides);
    std::ranges::sort(reversed);
    // Sorted, the lists match only if each side has as many partners running the other way. A
    // missing triangle leaves three sides without partners. The volume rules out a shape turned
    // inside out.
    return volume > 0 && sides == reversed;
}

bool AreClosedTogether(std::span<const QORGraphicPrimitive* const> primitives) {
    QORTessellation whole;
    for (const QORGraphicPrimitive* primitive : primitives) {
        QORTessellation part = primitive->Tessellate();
        if (part.triangles.empty())
            continue;
        if ((whole.triangles.size() + part.triangles.size()) / 3 > kMostTrianglesToExamine)
            return false;
        // Before merging, since neighbours must run along their common border in opposite ways.
        // This may also replace the part's vertices and indices.
        PrepareForLighting(part);
        // Moves the part's indices past the vertices already merged: after 24 vertices, its vertex
        // 3 becomes 27.
        const auto first = std::uint32_t(whole.vertices.size() / 3);
        whole.vertices.insert(whole.vertices.end(), part.vertices.begin(), part.vertices.end());
        for (const std::uint32_t vertex : part.triangles)
            whole.triangles.push_back(first + vertex);
    }
    return IsClosed(whole);
}

std::vector<Facet> ListFacets(const QORTessellation& shape) {
    std::vector<Facet> facets;
    for (std::size_t i = 0; i < shape.triangles.size(); i += 3) {
        const std::uint32_t* corners = &shape.triangles[i];
        facets.push_back({{corners[0], corners[1], corners[2]}, QORMathVectorf(FrontOf(shape, corners).Normalized())});
    }
    return facets;
}

}  // namespace qor::gl
