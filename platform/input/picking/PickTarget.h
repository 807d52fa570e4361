#pragma once

#include <functional>
#include <optional>

#include "platform/input/picking/PickMesh.h"
#include "platform/input/picking/PickVolume.h"

namespace qor {

/// Where a pick met a primitive, in the primitive's coordinates.
struct Contact {
    QORMathPoint point;
    QORMathDirectionf normal;
    /// The depth by which it is ordered: lines and markers are brought forward, so that they come before their faces.
    double rank = 0;
    /// A surface that touches the window and misses its centre.
    bool grazing = false;
};

/// One placed primitive, as the three kinds of pick question it.
class PickTarget {
public:
    /// Takes a clipped shape, and how many pixels it is brought forward.
    using Painter = std::function<void(const PickShape& shape, double lift)>;

    /// The contact that comes first, if the volume is touched at all.
    virtual std::optional<Contact> Touch() const = 0;
    /// Some contact, if all of the primitive is inside the window and some of it in the volume.
    virtual std::optional<Contact> Enclose() const = 0;
    virtual void Paint(const Painter& painter) const = 0;

protected:
    /// `scratch` only saves allocations.
    PickTarget(const PickVolume& volume, const QORMathTransformation& toPick, PickShape& scratch)
        : m_volume(volume), m_toPick(toPick), m_shape(scratch) {}
    ~PickTarget() = default;

    PickVertex Place(const QORMathPoint& local) const { return {m_toPick * local, local}; }
    /// A contact that faces the eye.
    Contact ContactAt(const PickVertex& vertex, double lift) const;

    const PickVolume& m_volume;
    const QORMathTransformation& m_toPick;
    PickShape& m_shape;
};

/// Triangles and segments.
class MeshTarget final : public PickTarget {
public:
    MeshTarget(const PickVolume& volume, const QORMathTransformation& toPick, PickShape& scratch, const PickMesh& mesh)
        : PickTarget(volume, toPick, scratch), m_mesh(mesh) {}

    std::optional<Contact> Touch() const override;
    std::optional<Contact> Enclose() const override;
    void Paint(const Painter& painter) const override;

private:
    template <class Visit>
    void ForEachClipped(const CellTree& cells, Visit visit) const;
    std::optional<Contact> PierceTriangles() const;
    std::optional<Contact> GrazeTriangles() const;
    std::optional<Contact> TouchSegments() const;

    const PickMesh& m_mesh;
};

/// Rectangles of a fixed size on the screen, one at each of some points: markers, texts and images.
class SpriteTarget final : public PickTarget {
public:
    /// `box` is in pixels from the point. Being small, markers count as met in the centre wherever they are touched.
    SpriteTarget(const PickVolume& volume, const QORMathTransformation& toPick, PickShape& scratch,
                 std::span<const QORMathPointf> points, const PickWindow& box, bool areMarkers)
        : PickTarget(volume, toPick, scratch), m_points(points), m_box(box), m_areMarkers(areMarkers) {}

    std::optional<Contact> Touch() const override;
    std::optional<Contact> Enclose() const override;
    void Paint(const Painter& painter) const override;

private:
    void Outline(const PickVertex& anchor) const;

    std::span<const QORMathPointf> m_points;
    PickWindow m_box;
    bool m_areMarkers;
};

}  // namespace qor
