#include "qor/scene/QORComputeLODs.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <numeric>
#include <span>
#include <vector>

#include "platform/scene/primitives/Coordinates.h"
#include "qor/maths/QORMathPoint.h"
#include "qor/scene/QORRepSearch.h"
#include "qor/scene/QORSurfacicRep.h"

namespace {

using Triangles = std::vector<unsigned>;

constexpr double kUsualRatios[] = {0.5, 0.8, 0.95, 0.99};
/// Vertices are welded on a grid with this many steps along the body's longest side.
constexpr double kGridSteps = 1 << 20;
/// As a share of the body's size: the number of triangles alone ends a simplification.
constexpr float kAnyError = 1;

/// The faces of a body as one surface, in which vertices at the same place are one node. Creases and the borders
/// between faces thus hold nothing up; the vertices of a node keep their normals for the simplified triangles.
class WeldedSurface {
public:
    explicit WeldedSurface(const QORSurfacicRep& body) {
        for (int index = 0; index < body.GeomNumberOfFaces(); ++index)
            Add(body.GeomFace(index)->Tessellate());
        if (!m_triangles.empty())
            Weld();
    }

    std::size_t GetTriangleCount() const { return m_triangles.size() / 3; }
    /// How far the triangles may have strayed from those of the faces.
    float GetError() const { return static_cast<float>(std::min<double>(m_error, std::numeric_limits<float>::max())); }

    /// Goes on from the triangles that are left. False, with nothing changed, when none or all of them would go.
    bool Simplify(std::size_t triangleCount) {
        if (triangleCount >= GetTriangleCount())
            return false;
        Triangles fewer(m_triangles.size());
        float error = 0;
        fewer.resize(meshopt_simplify(fewer.data(), m_triangles.data(), m_triangles.size(), m_nodes.front().data(),
                                      m_nodes.size(), sizeof(Node), 3 * triangleCount, kAnyError, 0, &error));
        if (fewer.empty() || fewer.size() == m_triangles.size())
            return false;
        m_triangles = std::move(fewer);
        m_error += error * m_size;
        return true;
    }

    QOR3DFaceGP* NewFace() const {
        std::vector<float> vertices, normals;
        std::vector<int> indices, offsetOfVertex(m_points.size(), -1);
        for (std::size_t first = 0; first < m_triangles.size(); first += 3) {
            const auto corners = std::span(m_triangles).subspan(first, 3);
            const QORMathVectorf facing = NormalOf(corners);
            for (const unsigned node : corners) {
                const unsigned vertex = VertexFacing(node, facing);
                const bool flat = m_hasNormals && m_normals[vertex].IsZero();
                if (offsetOfVertex[vertex] < 0 || flat) {
                    offsetOfVertex[vertex] = static_cast<int>(vertices.size());
                    qor::AppendCoordinates(vertices, m_points[VerticesOf(node).front()]);
                    if (m_hasNormals)
                        qor::AppendCoordinates(normals, flat ? facing : m_normals[vertex]);
                }
                indices.push_back(offsetOfVertex[vertex]);
            }
        }
        return new QOR3DFaceGP({.vertices = vertices, .normals = normals, .triangles = indices});
    }

private:
    /// In steps of the grid.
    using Node = std::array<float, 3>;

    /// Takes only the triangles that are finite, and only the vertices that these use.
    void Add(const QORTessellation& face) {
        constexpr unsigned kUnused = ~0u;
        const auto point = [&](std::size_t vertex) { return QORMathPointf(&face.vertices[3 * vertex]); };
        std::vector<unsigned> numbers(face.vertices.size() / 3, kUnused);
        m_hasNormals |= !face.normals.empty();
        for (std::size_t first = 0; first < face.triangles.size(); first += 3) {
            const auto corners = std::span(face.triangles).subspan(first, 3);
            if (!std::ranges::all_of(corners, [&](std::size_t vertex) { return point(vertex).IsFinite(); }))
                continue;
            for (const std::size_t vertex : corners) {
                if (numbers[vertex] == kUnused) {
                    numbers[vertex] = static_cast<unsigned>(m_points.size());
                    m_points.push_back(point(vertex));
                    m_normals.push_back(face.normals.empty() ? QORMathVectorf::Zero()
                                                             : QORMathVectorf(&face.normals[3 * vertex]));
                }
                m_triangles.push_back(numbers[vertex]);
            }
        }
    }

    std::vector<Node> SnapToGrid() {
        QOR3DBoundingBox box;
        for (const QORMathPointf& point : m_points)
            box += point;
        const QORMathVector sides = QORMathPoint(box.max) - QORMathPoint(box.min);
        m_size = std::max({sides.x, sides.y, sides.z});

        std::vector<Node> places;
        places.reserve(m_points.size());
        for (const QORMathPoint point : m_points) {
            const QORMathVector steps = (point - QORMathPoint(box.min)) * (m_size > 0 ? kGridSteps / m_size : 0);
            // Through an integer, so that there is one zero only: nodes are compared as bytes.
            places.push_back({float(std::lround(steps.x)), float(std::lround(steps.y)), float(std::lround(steps.z))});
        }
        return places;
    }

    void Weld() {
        const std::vector<Node> places = SnapToGrid();
        std::vector<unsigned> nodeOf(places.size());
        m_nodes.resize(meshopt_generateVertexRemap(nodeOf.data(), nullptr, places.size(), places.data(), places.size(),
                                                   sizeof(Node)));
        m_firstOfNode.assign(m_nodes.size() + 1, 0);
        for (std::size_t vertex = 0; vertex < places.size(); ++vertex) {
            m_nodes[nodeOf[vertex]] = places[vertex];
            ++m_firstOfNode[nodeOf[vertex]];
        }
        std::partial_sum(m_firstOfNode.begin(), m_firstOfNode.end(), m_firstOfNode.begin());
        m_verticesByNode.resize(places.size());
        for (unsigned vertex = 0; vertex < places.size(); ++vertex)
            m_verticesByNode[--m_firstOfNode[nodeOf[vertex]]] = vertex;

        Triangles welded;
        for (std::size_t first = 0; first < m_triangles.size(); first += 3) {
            const unsigned a = nodeOf[m_triangles[first]], b = nodeOf[m_triangles[first + 1]],
                           c = nodeOf[m_triangles[first + 2]];
            if (a != b && b != c && a != c)
                welded.insert(welded.end(), {a, b, c});
        }
        m_triangles = std::move(welded);
    }

    std::span<const unsigned> VerticesOf(unsigned node) const {
        return std::span(m_verticesByNode).subspan(m_firstOfNode[node], m_firstOfNode[node + 1] - m_firstOfNode[node]);
    }

    QORMathVectorf NormalOf(std::span<const unsigned> corners) const {
        const auto at = [&](int corner) { return QORMathPointf(m_nodes[corners[corner]].data()); };
        return Cross(at(1) - at(0), at(2) - at(0)).Normalized();
    }

    /// The vertex of the node whose normal suits a triangle that faces that way: on a crease, the one of its side.
    unsigned VertexFacing(unsigned node, const QORMathVectorf& facing) const {
        // The hub of a huge fan may have a vertex for each triangle; some of them are choice enough.
        constexpr std::size_t kMostToCompare = 64;
        const auto vertices = VerticesOf(node);
        return *std::ranges::max_element(vertices.first(std::min(vertices.size(), kMostToCompare)), {},
                                         [&](unsigned vertex) { return Dot(m_normals[vertex], facing); });
    }

    std::vector<QORMathPointf> m_points;
    std::vector<QORMathVectorf> m_normals;  ///< Zero for the vertices of a face that has none.
    bool m_hasNormals = false;

    std::vector<Node> m_nodes;
    std::vector<unsigned> m_verticesByNode;
    std::vector<unsigned> m_firstOfNode;  ///< Into `m_verticesByNode`, with one more for the end.
    Triangles m_triangles;                ///< Of nodes, once welded.
    double m_size = 0;
    double m_error = 0;
};

/// The one look of a body's levels, and the size of the largest face to which it does not do justice.
struct CommonLook {
    const QORGraphicAttributeSet* attributes = nullptr;
    float error = 0;

    explicit CommonLook(const QORSurfacicRep& body) {
        const auto sizeOf = [&](int face) { return body.GeomFace(face)->GetBoundingSphere().GetRadius(); };
        const auto resolved = [&](const QORGraphicAttributeSet* own) {
            return own ? *own : body.GetGraphicAttributeSet();
        };
        int largest = 0;
        for (int face = 1; face < body.GeomNumberOfFaces(); ++face) {
            if (sizeOf(face) > sizeOf(largest))
                largest = face;
        }
        attributes = body.GeomFaceAttribut(largest);
        for (int face = 0; face < body.GeomNumberOfFaces(); ++face) {
            const QORFaceArrays arrays = body.GeomFace(face)->Get();
            if (resolved(body.GeomFaceAttribut(face)) != resolved(attributes) || !arrays.colors.empty() ||
                !arrays.textureCoordinates.empty())
                error = std::max(error, sizeOf(face));
        }
    }
};

void ComputeLevels(QORSurfacicRep& body, std::span<const double> ratios) {
    if (body.GeomNumberOfFaces() == 0)
        return;
    body.RemoveLODs();
    WeldedSurface surface(body);
    const CommonLook look(body);
    const double fullCount = static_cast<double>(surface.GetTriangleCount());
    for (const double ratio : ratios) {
        if (ratio > 0 && ratio < 1 && surface.Simplify(static_cast<std::size_t>(std::ceil(fullCount * (1 - ratio))))) {
            body.AddLOD(surface.NewFace(), look.attributes ? new QORGraphicAttributeSet(*look.attributes) : nullptr,
                        std::max(body.GeomSag() + surface.GetError(), look.error));
        }
    }
}

}  // namespace

void QORComputeLODs(QORRep* rep, int count, const double* ratios) {
    if (ratios && count > 0)
        QORForEachSurfacicRep(rep, [=](QORSurfacicRep& body) { ComputeLevels(body, std::span(ratios, count)); });
}

void QORComputeLODs(QORRep* rep) {
    QORComputeLODs(rep, std::size(kUsualRatios), kUsualRatios);
}
