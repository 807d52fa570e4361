/*
 * Sorts the triangles and segments of a tessellated primitive into trees of boxes, so that a
 * search can pass over whole groups of cells. The first call of `Of` tessellates the primitive and
 * leaves the result in its cache slot, where later calls find it. Each tree is built once, in its
 * constructor: the builder reorders the vertex numbers so that a leaf owns one unbroken run of
 * them, and writes the nodes in the order in which `Search` walks them.
 */
#include "platform/input/picking/PickMesh.h"

#include <algorithm>
#include <memory>

namespace qor {

/// Halves the cells at their median along the longest side, until few are left.
struct CellTree::Builder {
    static constexpr std::size_t kCellsPerLeaf = 8;

    struct Item {
        QORMathPointf center;
        std::uint32_t cell;
    };

    QOR3DBoundingBox BoxOf(std::uint32_t cell) const {
        QOR3DBoundingBox box;
        for (std::uint32_t vertex : tree.GetCell(cell))
            box += QORMathPointf(&vertices[3 * std::size_t{vertex}]);
        return box;
    }

    // Cells with such a vertex stay out of the tree, and so out of `GetCorners` too. A center that
    // is not a number would break the ordering that `nth_element` relies on.
    bool IsFinite(std::uint32_t cell) const {
        return std::ranges::all_of(
            tree.GetCell(cell), [this](std::size_t vertex) { return QORMathPointf(&vertices[3 * vertex]).IsFinite(); });
    }

    void Build() {
        const auto count = static_cast<std::uint32_t>(tree.m_corners.size() / tree.m_cornersPerCell);
        std::vector<Item> items;
        items.reserve(count);
        for (std::uint32_t cell = 0; cell < count; ++cell)
            if (IsFinite(cell))
                items.push_back({BoxOf(cell).GetCenter(), cell});
        sorted.reserve(tree.m_corners.size());
        if (!items.empty())
            AddNode(items);
        // Replaced only now, because `GetCell` reads the old order while the nodes are being
        // added.
        tree.m_corners = std::move(sorted);
    }

    QOR3DBoundingBox AddNode(std::span<Item> items) {
        // The node takes its place before its children do, and is filled in by index afterwards,
        // since the vector may move as it grows. With 20 cells the nodes hold 20, 10, 5, 5, 10, 5
        // and 5: the root skips to 7, and node 1 to 4.
        const std::size_t index = tree.m_nodes.size();
        const bool isLeaf = items.size() <= kCellsPerLeaf;
        const auto firstCell = static_cast<std::uint32_t>(sorted.size() / tree.m_cornersPerCell);
        tree.m_nodes.emplace_back();
        const QOR3DBoundingBox box = isLeaf ? AddCells(items) : AddHalves(items);
        tree.m_nodes[index] = {box, static_cast<std::uint32_t>(tree.m_nodes.size()), firstCell,
                               isLeaf ? static_cast<std::uint32_t>(items.size()) : 0};
        return box;
    }

    QOR3DBoundingBox AddCells(std::span<const Item> items) {
        QOR3DBoundingBox box;
        for (const Item& item : items) {
            box += BoxOf(item.cell);
            const Cell cell = tree.GetCell(item.cell);
            sorted.insert(sorted.end(), cell.begin(), cell.end());
        }
        return box;
    }

    QOR3DBoundingBox AddHalves(std::span<Item> items) {
        QOR3DBoundingBox centers;
        for (const Item& item : items)
            centers += item.center;
        constexpr float QORMathPointf::*kCoordinates[] = {&QORMathPointf::x, &QORMathPointf::y, &QORMathPointf::z};
        const auto coordinate = kCoordinates[centers.GetLongestAxis()];
        // Splitting by count leaves neither half empty, even when all centers coincide, so the
        // recursion ends: 9 cells become 4 and 5.
        const std::size_t half = items.size() / 2;
        std::nth_element(items.begin(), items.begin() + half, items.end(),
                         [=](const Item& a, const Item& b) { return a.center.*coordinate < b.center.*coordinate; });
        QOR3DBoundingBox box = AddNode(items.first(half));
        return box += AddNode(items.subspan(half));
    }

    CellTree& tree;
    std::span<const float> vertices;
    std::vector<std::uint32_t> sorted;
};

CellTree::CellTree(std::vector<std::uint32_t> corners, std::uint32_t cornersPerCell, std::span<const float> vertices)
    : m_corners(std::move(corners)), m_cornersPerCell(cornersPerCell) {
    Builder{*this, vertices, {}}.Build();
}

const PickMesh& PickMesh::Of(const QORGraphicPrimitive& primitive) {
    constexpr auto kSlot = QORGraphicPrimitive::PickCache;
    if (!primitive.GetCache(kSlot))
        primitive.SetCache(kSlot, std::make_shared<PickMesh>(primitive.Tessellate()));
    return static_cast<const PickMesh&>(*primitive.GetCache(kSlot));
}

// The trees read `m_vertices` while they are built, so it has to stay declared before them. They
// keep no view of it.
PickMesh::PickMesh(QORTessellation tessellation)
    : m_vertices(std::move(tessellation.vertices)),
      m_normals(std::move(tessellation.normals)),
      m_triangles(std::move(tessellation.triangles), 3, m_vertices),
      m_segments(std::move(tessellation.segments), 2, m_vertices) {}

QORMathDirectionf PickMesh::GetNormal(CellTree::Cell triangle, const QORMathPoint& point) const {
    const QORMathPoint corners[] = {GetVertex(triangle[0]), GetVertex(triangle[1]), GetVertex(triangle[2])};
    QORMathVector blend = QORMathVector::Zero();
    // Without one normal per vertex the loop does not run, and the zero blend falls through to the
    // normal of the plane.
    for (int i = 0; i < 3 && m_normals.size() == m_vertices.size(); ++i) {
        // Twice the area of the part across from corner i. At corner 0 the other two weights are
        // zero, so its normal counts alone.
        const double oppositeArea = Cross(corners[(i + 1) % 3] - point, corners[(i + 2) % 3] - point).Norm();
        blend += QORMathVector(QORMathVectorf(&m_normals[3 * std::size_t{triangle[i]}])) * oppositeArea;
    }
    const bool usable = blend.IsFinite() && !blend.IsZero();
    return QORMathDirectionf(usable ? blend : Cross(corners[1] - corners[0], corners[2] - corners[0]));
}

}  // namespace qor
