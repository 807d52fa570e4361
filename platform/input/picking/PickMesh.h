#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "qor/maths/QOR3DBoundingBox.h"
#include "qor/maths/QORMathDirectionf.h"
#include "qor/maths/QORMathPoint.h"
#include "qor/scene/QORGraphicPrimitive.h"

namespace qor {

/// The triangles or the segments of a mesh, each a few vertex numbers, in a tree of boxes.
class CellTree {
public:
    using Cell = std::span<const std::uint32_t>;

    CellTree(std::vector<std::uint32_t> corners, std::uint32_t cornersPerCell, std::span<const float> vertices);

    /// Calls `visit` with the cells, at least, whose boxes `accepts` does not refuse.
    template <class Accepts, class Visit>
    void Search(Accepts accepts, Visit visit) const {
        for (std::uint32_t index = 0; index < m_nodes.size();) {
            const Node& node = m_nodes[index];
            if (!accepts(node.box)) {
                index = node.skip;
                continue;
            }
            for (std::uint32_t cell = node.firstCell; cell < node.firstCell + node.cellCount; ++cell)
                visit(GetCell(cell));
            ++index;
        }
    }

    std::span<const std::uint32_t> GetCorners() const { return m_corners; }

private:
    /// Nodes lie in depth-first order, and only leaves have cells.
    struct Node {
        QOR3DBoundingBox box;
        std::uint32_t skip;  ///< The first node that is not below this one.
        std::uint32_t firstCell;
        std::uint32_t cellCount;
    };
    struct Builder;

    Cell GetCell(std::uint32_t cell) const { return GetCorners().subspan(cell * m_cornersPerCell, m_cornersPerCell); }

    std::vector<std::uint32_t> m_corners;
    std::vector<Node> m_nodes;
    std::uint32_t m_cornersPerCell;
};

/// What picking keeps with a primitive from its first pick on, until its geometry changes.
class PickMesh : public QORPrimitiveCache {
public:
    static const PickMesh& Of(const QORGraphicPrimitive& primitive);

    explicit PickMesh(QORTessellation tessellation);

    QORMathPoint GetVertex(std::uint32_t number) const { return QORMathPointf(&m_vertices[3 * std::size_t{number}]); }
    const CellTree& GetTriangles() const { return m_triangles; }
    const CellTree& GetSegments() const { return m_segments; }

    /// At a point of the triangle: that of its vertices, blended, or else that of its plane.
    QORMathDirectionf GetNormal(CellTree::Cell triangle, const QORMathPoint& point) const;

private:
    std::vector<float> m_vertices;
    std::vector<float> m_normals;
    CellTree m_triangles;
    CellTree m_segments;
};

}  // namespace qor
