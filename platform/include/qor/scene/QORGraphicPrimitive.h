#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "qor/scene/QORExtent.h"
#include "qor/scene/QORVizBaseIUnknown.h"

class QORRender;

/// A primitive as plain triangles and segments, the one form in which it is drawn and picked.
struct QORTessellation {
    /// Each holds three floats for a vertex (z is 0 in 2D). All but `vertices` may be empty.
    std::vector<float> vertices;
    std::vector<float> normals;
    std::vector<float> colors;
    std::vector<float> textureCoordinates;

    /// Valid vertex numbers: three for a triangle, two for a segment. Segments follow each other along a curve.
    std::vector<std::uint32_t> triangles;
    std::vector<std::uint32_t> segments;

    /// How much the triangles cover what lies behind them. At 0 they are picked but not seen.
    float opacity = 1;
};

/// What a render has derived from a primitive and wants to keep with it.
class QOR_PLATFORM_API QORPrimitiveCache {
public:
    virtual ~QORPrimitiveCache() = default;
};

/// A piece of geometry with no look of its own. It is counted and may be shared: a rep takes over one reference, so
/// call `AddRef` for each further rep. A primitive copies the arrays that it is built from.
class QOR_PLATFORM_API QORGraphicPrimitive : public QORVizBaseIUnknown {
    QOR_DECLARE_CLASS(QORGraphicPrimitive)

public:
    enum CacheSlot { DrawCache, PickCache };

    QORGraphicPrimitive();
    QORGraphicPrimitive(const QORGraphicPrimitive& other);
    QORGraphicPrimitive& operator=(const QORGraphicPrimitive& other);

    /// Gives up the caller's reference.
    void Destroy() { Release(); }

    /// Calls the render's operation for this kind of primitive.
    virtual void Draw(QORRender& render) = 0;

    /// 0 for points, texts and images, 1 for curves, 2 for surfaces.
    virtual int GetDimension() const = 0;

    /// Made anew at each call. Markers, texts, images and dynamic primitives have neither triangles nor segments.
    virtual QORTessellation Tessellate() const { return {}; }

    const QORExtent& GetExtent() const { return m_extent; }
    /// Around the centre of the extent's box; empty when there is no box.
    QOR3DBoundingSphere GetBoundingSphere() const;

    /// The application's name for this primitive; 0 is none.
    unsigned GetTKQId() const { return m_tkqId; }
    void SetTKQId(unsigned id) { m_tkqId = id; }

    /// Differs between any two primitives of the process, and changes whenever the geometry does.
    std::uint64_t GetVersion() const { return m_version; }

    /// Null at first. A cache is dropped when the geometry changes and when the primitive dies.
    const std::shared_ptr<QORPrimitiveCache>& GetCache(CacheSlot slot) const { return m_caches[slot]; }
    void SetCache(CacheSlot slot, std::shared_ptr<QORPrimitiveCache> cache) const { m_caches[slot] = std::move(cache); }

protected:
    /// Unbounded until a subclass says otherwise.
    void SetExtent(const QORExtent& extent);
    /// Takes the extent of the points that are finite, and a sphere that fits them closely.
    void FitTo(std::span<const QORMathPointf> points, float reach = 0);
    void FitTo(std::span<const float> coordinates);
    void GeometryChanged();

private:
    QORExtent m_extent = QORExtent::Unbounded();
    float m_radius = 0;
    unsigned m_tkqId = 0;
    std::uint64_t m_version;
    mutable std::array<std::shared_ptr<QORPrimitiveCache>, 2> m_caches;
};
