#include "plugins/vrml/common/MeshOrder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <span>

#include "plugins/vrml/common/Budget.h"
#include "plugins/vrml/common/Mesher.h"

namespace qor::vrml {

namespace {

/// A face is seldom cut more than once by the order of its triangles.
constexpr int kMostMoves = 4;

/// The triples of a vertex, in the order in which a Vertex holds them.
constexpr std::array kVertexTriples{&QORTessellation::vertices, &QORTessellation::normals, &QORTessellation::colors};

/// A vertex whole: its point, its normal and its colour, each zero where the shape has none.
using Vertex = std::array<float, 3 * kVertexTriples.size()>;
using Triangle = std::array<std::uint32_t, 3>;

Vertex VertexAt(const QORTessellation& shape, std::uint32_t index) {
    Vertex vertex{};
    for (std::size_t kind = 0; kind < kVertexTriples.size(); ++kind) {
        const std::vector<float>& values = shape.*kVertexTriples[kind];
        if (!values.empty())
            std::copy_n(&values[3 * index], 3, &vertex[3 * kind]);
    }
    return vertex;
}

/// The vertices that the triangles use, each once, in order, into `ordered`; answers the number of each.
std::map<Vertex, std::uint32_t> PutVerticesInOrder(const QORTessellation& shape, QORTessellation& ordered) {
    std::map<Vertex, std::uint32_t> numbers;
    for (const std::uint32_t index : shape.triangles)
        numbers.try_emplace(VertexAt(shape, index));
    for (auto& [vertex, number] : numbers) {
        number = static_cast<std::uint32_t>(ordered.vertices.size() / 3);
        for (std::size_t kind = 0; kind < kVertexTriples.size(); ++kind) {
            if (!(shape.*kVertexTriples[kind]).empty())
                (ordered.*kVertexTriples[kind])
                    .insert((ordered.*kVertexTriples[kind]).end(), &vertex[3 * kind], &vertex[3 * kind] + 3);
        }
    }
    return numbers;
}

/// The triangles of `shape` in those numbers, each from its least corner on, in order within each piece; those with
/// two corners in one place are left out. `kept` gets the number of each piece that are not.
std::vector<Triangle> TrianglesInOrder(const QORTessellation& shape, const QORTessellation& ordered,
                                       std::map<Vertex, std::uint32_t>& numbers, std::span<const std::size_t> pieces,
                                       std::vector<std::size_t>& kept) {
    const std::size_t count = shape.triangles.size() / 3;
    const std::size_t whole[] = {count};
    std::vector<Triangle> triangles;
    std::size_t triangle = 0;
    for (const std::size_t size : pieces.empty() ? std::span(whole) : pieces) {
        const auto pieceStart = std::ssize(triangles);
        for (const std::size_t end = std::min(count, triangle + size); triangle < end; ++triangle) {
            Triangle corners;
            for (int corner = 0; corner < 3; ++corner)
                corners[corner] = numbers[VertexAt(shape, shape.triangles[3 * triangle + corner])];
            const auto at = [&](int corner) { return QORMathPointf(&ordered.vertices[3 * corners[corner]]); };
            if (at(0) == at(1) || at(1) == at(2) || at(2) == at(0))
                continue;
            std::ranges::rotate(corners, std::ranges::min_element(corners));
            triangles.push_back(corners);
        }
        std::sort(triangles.begin() + pieceStart, triangles.end());
        kept.push_back(triangles.size() - pieceStart);
    }
    return triangles;
}

/// The number of triangles of each face that a reader makes of the mesh; nothing where it cannot be told.
std::optional<std::vector<std::size_t>> FacesAsRead(const QORTessellation& shape) {
    if (shape.normals.size() != shape.vertices.size() || !shape.colors.empty())
        return std::nullopt;
    Budget budget(shape.triangles.size());
    Mesher reader(budget);
    std::vector<std::size_t> sizes;
    try {
        for (const Geometry::Element& face : reader.ReadBack(shape).elements)
            sizes.push_back(face.primitive->Tessellate().triangles.size() / 3);
    } catch (const Error&) {
        return std::nullopt;
    }
    return sizes;
}

}  // namespace

void Append(QORTessellation& whole, const QORTessellation& part) {
    const auto offset = static_cast<std::uint32_t>(whole.vertices.size() / 3);
    for (const auto indices : {&QORTessellation::triangles, &QORTessellation::segments}) {
        for (const std::uint32_t vertex : part.*indices)
            (whole.*indices).push_back(offset + vertex);
    }
    for (const auto triples : {&QORTessellation::vertices, &QORTessellation::normals, &QORTessellation::colors})
        (whole.*triples).insert((whole.*triples).end(), (part.*triples).begin(), (part.*triples).end());
}

void MakeSteady(std::vector<float>& normals) {
    for (std::size_t first = 0; first + 3 <= normals.size(); first += 3) {
        const QORMathVectorf normal = Steady(QORMathVectorf(&normals[first]));
        std::copy_n(&normal.x, 3, &normals[first]);
    }
}

std::vector<std::size_t> PutInOrder(QORTessellation& shape, std::span<const std::size_t> pieces) {
    QORTessellation ordered;
    std::map<Vertex, std::uint32_t> numbers = PutVerticesInOrder(shape, ordered);
    std::vector<std::size_t> kept;
    const std::vector<Triangle> triangles = TrianglesInOrder(shape, ordered, numbers, pieces, kept);
    if (triangles.empty())
        return {};
    for (const Triangle& corners : triangles)
        ordered.triangles.insert(ordered.triangles.end(), corners.begin(), corners.end());
    shape.vertices = std::move(ordered.vertices);
    shape.normals = std::move(ordered.normals);
    shape.colors = std::move(ordered.colors);
    shape.triangles = std::move(ordered.triangles);
    return kept;
}

void KeepLastFaceWhole(QORTessellation& shape, std::size_t size) {
    const std::size_t count = shape.triangles.size() / 3;
    if (size < 2 || size > count)
        return;
    const std::size_t start = count - size;
    for (int move = 0; move < kMostMoves; ++move) {
        const std::optional<std::vector<std::size_t>> faces = FacesAsRead(shape);
        if (!faces)
            return;
        std::size_t first = 0, face = 0;
        for (; face < faces->size() && first < start; ++face)
            first += (*faces)[face];
        if (first != start || face == faces->size() || (*faces)[face] >= size)
            return;
        // The leader of the face, then the first triangle out of its plane: the reader runs on past it.
        const auto triangles = shape.triangles.begin() + 3 * start;
        std::rotate(triangles + 3, triangles + 3 * (*faces)[face], triangles + 3 * ((*faces)[face] + 1));
    }
}

bool ReadsBackAs(const QORTessellation& shape, std::span<const std::size_t> pieces) {
    const std::optional<std::vector<std::size_t>> faces = FacesAsRead(shape);
    std::vector<std::size_t> sizes;
    std::ranges::copy_if(pieces, std::back_inserter(sizes), [](std::size_t size) { return size > 0; });
    return !faces || *faces == sizes;
}

}  // namespace qor::vrml
