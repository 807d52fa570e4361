#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "platform/gl/device/Normals.h"
#include "platform/gl/device/OpenGL.h"
#include "qor/maths/QORMathPointf.h"
#include "qor/scene/QORGraphicPrimitive.h"

namespace qor::gl {

class Context;

/// What drawing keeps with a primitive: its tessellation, in a buffer of the driver for 3D viewpoints and in memory for
/// 2D ones.
class Mesh final : public QORPrimitiveCache, public std::enable_shared_from_this<Mesh> {
public:
    enum class Part : std::uint8_t { Triangles, Segments };

    /// Lets a draw list find its batches of this mesh without a search.
    struct Bookmark {
        std::uint64_t list = 0;
        std::uint32_t batch = 0;
    };

    ~Mesh() override;

    static Mesh& InBuffer(const QORGraphicPrimitive& primitive, Context& context) {
        Mesh& mesh = Of(primitive);
        if (!mesh.m_context)
            mesh.Upload(primitive, context);
        return mesh;
    }
    static const QORTessellation& InMemory(const QORGraphicPrimitive& primitive);
    /// Whether the surfaces enclose a volume together, as `IsClosed` says of one mesh. The answer is kept with the
    /// first of them until one of them changes.
    static bool AreClosedTogether(std::span<const QORGraphicPrimitive* const> surfaces);

    bool Has(Part part) const { return m_indexCounts[int(part)] > 0; }
    /// Of the triangles or segments that `Draw` hands the driver for each instance.
    std::size_t Count(Part part) const {
        return std::size_t(m_indexCounts[int(part)]) / (part == Part::Triangles ? 3 : 2);
    }
    std::size_t GetTriangleCount() const { return Count(Part::Triangles); }
    bool HasColours() const { return m_offsets[Colours] != m_offsets[Colours + 1]; }
    bool HasTextureCoordinates() const { return m_offsets[TextureCoordinates] != m_offsets[TextureCoordinates + 1]; }
    /// See Normals.h.
    bool IsFaceted() const { return m_faceted; }
    bool IsClosed() const { return m_closed; }
    float GetOpacity() const { return m_opacity; }
    const QORMathPointf& GetCentre() const { return m_centre; }
    /// Of a ball round the centre that holds the mesh; infinite where its extent is not known.
    float GetRadius() const { return m_radius; }

    /// The attributes of the instances are the caller's business.
    void Draw(Part part, std::uint32_t features, GLsizei instanceCount) const;
    /// As `Draw` of the triangles, where backs are culled. A small mesh spares the driver those that face away from
    /// `towardsViewer`, which is in the mesh's own coordinates and holds for every instance.
    void DrawFronts(const QORMathVectorf& towardsViewer, std::uint32_t features, GLsizei instanceCount) const;
    /// Of the triangles that `DrawFronts` hands the driver for each instance.
    std::size_t CountFronts(const QORMathVectorf& towardsViewer) const;
    /// As `Draw` of the triangles, each instance with those that face away from `towardsViewer` before the others.
    /// Only for a mesh that `HasFacets`.
    void DrawBacksFirst(const QORMathVectorf& towardsViewer, std::uint32_t features, GLsizei instanceCount) const;
    bool HasFacets() const { return !m_facets.empty(); }

    Bookmark bookmark;

private:
    /// The order in the buffer. The first four are also the locations of their attributes.
    enum Section { Vertices, Normals, Colours, TextureCoordinates, TriangleIndices, SegmentIndices, SectionCount };

    static Mesh& Of(const QORGraphicPrimitive& primitive) {
        if (!primitive.GetCache(QORGraphicPrimitive::DrawCache))
            primitive.SetCache(QORGraphicPrimitive::DrawCache, std::make_shared<Mesh>());
        return static_cast<Mesh&>(*primitive.GetCache(QORGraphicPrimitive::DrawCache));
    }
    void Upload(const QORGraphicPrimitive& primitive, Context& context);
    void PointAtVertices(std::uint32_t features) const;

    std::vector<Facet> m_facets;  ///< Only of a small closed mesh.
    /// The versions of the surfaces, this one first, that `AreClosedTogether` last judged.
    std::vector<std::uint64_t> m_judgedWith;
    bool m_closedWithOthers = false;
    std::unique_ptr<QORTessellation> m_inMemory;
    Context* m_context = nullptr;
    GLuint m_buffer = 0;
    std::array<std::size_t, SectionCount + 1> m_offsets{};
    std::array<GLsizei, 2> m_indexCounts{};
    QORMathPointf m_centre;
    float m_radius = std::numeric_limits<float>::infinity();
    float m_opacity = 1;
    bool m_faceted = true;
    bool m_closed = false;
};

}  // namespace qor::gl
