/*
 * Finds where a pick volume meets a mesh or a set of sprites of fixed screen size. Every vertex is
 * carried in pick space, where it is tested, and in local coordinates, which the contact reports.
 * `Touch` looks for the contact that comes first, `Enclose` gives up at the first vertex outside
 * the window, and `Paint` hands on the clipped shapes. Most of this goes through the one scratch
 * shape, which the next cell or point overwrites, so visitors and painters must be done with it
 * when they return.
 */
#include "platform/input/picking/PickTarget.h"

#include <algorithm>
#include <cmath>

namespace qor {
namespace {

/// Between lines or markers at one depth, the one nearer to the centre wins.
constexpr double kAsideWeight = 0.25;
// Caps the loss at 0.25 * 8 = 2 pixels. A line thus keeps a lift of 2 to 4 and a sprite one of 6
// to 8, so at one depth sprites still rank before lines, and lines before faces.
constexpr double kMostAside = 8;

// False sorts before true, so a contact that does not graze wins at any depth: rank 9 in the
// centre beats a grazing rank 5. On a tie the earlier one stays.
void KeepFirst(std::optional<Contact>& first, const std::optional<Contact>& other) {
    if (other && (!first || std::pair(other->grazing, other->rank) < std::pair(first->grazing, first->rank)))
        first = other;
}

double LiftAt(const PickVolume& volume, const QORMathPoint& p, double lift) {
    return lift - kAsideWeight * std::min(volume.ToPixel(p).AsVector().Norm(), kMostAside);
}

/// Where the z axis goes through a triangle. Neighbours get opposite values for the side they share, so no ray slips
/// between them.
std::optional<PickVertex> Pierce(const PickVertex& a, const PickVertex& b, const PickVertex& c) {
    const auto sweep = [](const PickVertex& p, const PickVertex& q) {
        return p.pick.x * q.pick.y - p.pick.y * q.pick.x;
    };
    // Each value is twice the signed area between the origin and the side across from that corner.
    // For (-1, -1), (3, -1) and (-1, 3) they are 8, 4 and 4, which gives the weights 1/2, 1/4 and
    // 1/4.
    const double forA = sweep(b, c), forB = sweep(c, a), forC = sweep(a, b);
    const double sum = forA + forB + forC;
    // A zero sum means a triangle seen edge-on or without area. Either winding is accepted, and a
    // zero beside values of one sign is a hit on the border.
    if (sum == 0 || (std::min({forA, forB, forC}) < 0 && std::max({forA, forB, forC}) > 0))
        return std::nullopt;
    const auto blend = [&](QORMathPoint PickVertex::*space) {
        return a.*space + (b.*space - a.*space) * (forB / sum) + (c.*space - a.*space) * (forC / sum);
    };
    return PickVertex{{0, 0, blend(&PickVertex::pick).z}, blend(&PickVertex::local)};
}

PickVertex NearestToAxis(const PickVertex& a, const PickVertex& b) {
    const QORMathVector2D start(a.pick.x, a.pick.y), along(b.pick.x - a.pick.x, b.pick.y - a.pick.y);
    // Seen end-on, the whole segment is equally far from the axis, so the end with the lesser
    // depth is taken.
    if (along.IsZero())
        return a.pick.z < b.pick.z ? a : b;
    // From (-1, 2) to (3, 2) the share is 4 / 16 = 0.25, which gives (0, 2). The clamp keeps the
    // result on the segment.
    return Between(a, b, std::clamp(-Dot(start, along) / along.SquareNorm(), 0.0, 1.0));
}

}  // namespace

// The lift is in pixels and is turned into depth at the vertex: at depth 100, with 0.5 units per
// pixel, a lift of 4 gives rank 98.
Contact PickTarget::ContactAt(const PickVertex& vertex, double lift) const {
    return {vertex.local, QORMathDirectionf(-SightOf(m_toPick)),
            vertex.pick.z - lift * m_volume.UnitsPerPixel(vertex.pick.z)};
}

template <class Visit>
void MeshTarget::ForEachClipped(const CellTree& cells, Visit visit) const {
    const auto mayTouch = [this](const QOR3DBoundingBox& box) { return m_volume.MayTouch({box}, m_toPick); };
    cells.Search(mayTouch, [&](CellTree::Cell cell) {
        m_shape.clear();
        for (std::uint32_t vertex : cell)
            m_shape.push_back(Place(m_mesh.GetVertex(vertex)));
        if (m_volume.Clip(m_shape))
            visit(cell);
    });
}

std::optional<Contact> MeshTarget::Touch() const {
    // The window of a fine mesh holds hundreds of triangles, so it is searched only when its centre meets none.
    std::optional<Contact> first = PierceTriangles();
    // Skipping this after a hit loses nothing, as a grazing contact could not win against it.
    // Segments never graze, so one in the window beats a face that only grazes, and competes by
    // rank with a pierced one.
    if (!first)
        first = GrazeTriangles();
    KeepFirst(first, TouchSegments());
    return first;
}

std::optional<Contact> MeshTarget::PierceTriangles() const {
    std::optional<Contact> first;
    const auto mayCover = [this](const QOR3DBoundingBox& box) { return m_volume.MayCoverCenter(box, m_toPick); };
    m_mesh.GetTriangles().Search(mayCover, [&](CellTree::Cell triangle) {
        const auto corner = [&](int i) { return Place(m_mesh.GetVertex(triangle[i])); };
        const auto hit = Pierce(corner(0), corner(1), corner(2));
        // The hit must also pass the depth limits and cuts. When it fails, `first` stays as it
        // was, so a triangle further back can still be found.
        if (hit && (!first || hit->pick.z < first->rank) && m_volume.Contains(hit->pick))
            first = {hit->local, m_mesh.GetNormal(triangle, hit->local), hit->pick.z};
    });
    return first;
}

std::optional<Contact> MeshTarget::GrazeTriangles() const {
    std::optional<Contact> first;
    ForEachClipped(m_mesh.GetTriangles(), [&](CellTree::Cell triangle) {
        // Depth is linear across a flat polygon, so its least value lies at a vertex. `Clip` has
        // answered true, so there is at least one.
        const PickVertex& nearest = *std::ranges::min_element(m_shape, {}, [](auto& vertex) { return vertex.pick.z; });
        if (!first || nearest.pick.z < first->rank)
            first = {nearest.local, m_mesh.GetNormal(triangle, nearest.local), nearest.pick.z, true};
    });
    return first;
}

std::optional<Contact> MeshTarget::TouchSegments() const {
    std::optional<Contact> first;
    ForEachClipped(m_mesh.GetSegments(), [&](CellTree::Cell) {
        // A clipped segment still has exactly two vertices.
        const PickVertex nearest = NearestToAxis(m_shape.front(), m_shape.back());
        KeepFirst(first, ContactAt(nearest, LiftAt(m_volume, nearest.pick, kLineLift)));
    });
    return first;
}

std::optional<Contact> MeshTarget::Enclose() const {
    std::optional<Contact> contact;
    for (const CellTree* cells : {&m_mesh.GetTriangles(), &m_mesh.GetSegments()}) {
        for (std::uint32_t number : cells->GetCorners()) {
            const PickVertex vertex = Place(m_mesh.GetVertex(number));
            // Tests the four sides only, so a mesh that is partly cut away or out of depth can
            // still be enclosed, as long as one vertex lies in the whole volume. The loop runs on
            // after a contact is found, because any later vertex may still refuse.
            if (!m_volume.IsInWindow(vertex.pick))
                return std::nullopt;
            if (!contact && m_volume.Contains(vertex.pick))
                contact = ContactAt(vertex, 0);
        }
    }
    return contact;
}

void MeshTarget::Paint(const Painter& painter) const {
    ForEachClipped(m_mesh.GetTriangles(), [&](CellTree::Cell) { painter(m_shape, 0); });
    ForEachClipped(m_mesh.GetSegments(), [&](CellTree::Cell) { painter(m_shape, kLineLift); });
}

// All corners take the depth of the anchor and its local point, so clipping cannot change either.
// `Touch` relies on the order: corner 0 is the lowest in x and y, corner 2 the highest.
void SpriteTarget::Outline(const PickVertex& anchor) const {
    const double unit = m_volume.UnitsPerPixel(anchor.pick.z);
    const auto corner = [&](double x, double y) {
        return PickVertex{anchor.pick + QORMathVector(x, y, 0) * unit, anchor.local};
    };
    m_shape = {corner(m_box.left, m_box.bottom), corner(m_box.right, m_box.bottom), corner(m_box.right, m_box.top),
               corner(m_box.left, m_box.top)};
}

std::optional<Contact> SpriteTarget::Touch() const {
    std::optional<Contact> first;
    for (const QORMathPointf& point : m_points) {
        const PickVertex anchor = Place(point);
        Outline(anchor);
        // Read before `Clip`, which rewrites the shape.
        const QORMathPoint low = m_shape[0].pick, high = m_shape[2].pick;
        if (!m_volume.Clip(m_shape))
            continue;
        // The contact is at the anchor, even where only another part of the rectangle is in the
        // window.
        Contact contact = ContactAt(anchor, LiftAt(m_volume, anchor.pick, kSpriteLift));
        contact.grazing = !m_areMarkers && (low.x > 0 || low.y > 0 || high.x < 0 || high.y < 0);
        KeepFirst(first, contact);
    }
    return first;
}

std::optional<Contact> SpriteTarget::Enclose() const {
    std::optional<Contact> contact;
    for (const QORMathPointf& point : m_points) {
        const PickVertex anchor = Place(point);
        // A marker is enclosed when its point is; a text or an image needs all four corners
        // inside.
        if (m_areMarkers)
            m_shape = {anchor};
        else
            Outline(anchor);
        if (!std::ranges::all_of(m_shape, [this](auto& vertex) { return m_volume.IsInWindow(vertex.pick); }))
            return std::nullopt;
        if (!contact && m_volume.Clip(m_shape))
            contact = ContactAt(anchor, 0);
    }
    return contact;
}

void SpriteTarget::Paint(const Painter& painter) const {
    for (const QORMathPointf& point : m_points) {
        Outline(Place(point));
        if (m_volume.Clip(m_shape))
            painter(m_shape, kSpriteLift);
    }
}

}  // namespace qor
