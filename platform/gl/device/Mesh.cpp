/*
 * Puts the tessellation of a primitive into one buffer on the graphics card and draws it whole, by
 * its front faces, or with the back faces first. Upload must come before any drawing, since it
 * sets the offsets, the counts and the facets that the draws use. Whole draws take their indices
 * from that same buffer, while draws that depend on the view choose facets on the CPU and stream
 * the indices.
 */
#include "platform/gl/device/Mesh.h"

#include <algorithm>
#include <span>

#include "platform/gl/device/Context.h"

namespace qor::gl {
namespace {

// Facets are gone through again on each draw that depends on the view. A closed shape with more
// triangles than this keeps no list, and DrawFronts draws it whole.
constexpr std::size_t kMostFacetsToKeep = 512;

}  // namespace

// The buffer is handed over, not deleted, because the context need not be current here. A mesh
// that was never uploaded has no context and nothing to hand over.
Mesh::~Mesh() {
    if (m_context)
        m_context->Discard(m_buffer);
}

const QORTessellation& Mesh::InMemory(const QORGraphicPrimitive& primitive) {
    Mesh& mesh = Of(primitive);
    if (!mesh.m_inMemory)
        mesh.m_inMemory = std::make_unique<QORTessellation>(primitive.Tessellate());
    return *mesh.m_inMemory;
}

// The answer is kept in the mesh of the first surface, together with the versions it was judged
// for. If versions 4 and 7 become 4 and 8, or the order or number of surfaces changes, it is
// judged anew. The span must not be empty.
bool Mesh::AreClosedTogether(std::span<const QORGraphicPrimitive* const> surfaces) {
    Mesh& first = Of(*surfaces.front());
    if (!std::ranges::equal(first.m_judgedWith, surfaces, {}, {}, &QORGraphicPrimitive::GetVersion)) {
        first.m_judgedWith.clear();
        for (const QORGraphicPrimitive* surface : surfaces)
            first.m_judgedWith.push_back(surface->GetVersion());
        first.m_closedWithOthers = gl::AreClosedTogether(surfaces);
    }
    return first.m_closedWithOthers;
}

void Mesh::Upload(const QORGraphicPrimitive& primitive, Context& context) {
    QORTessellation shape = primitive.Tessellate();
    // These lists are read in step with the vertices. For 10 vertices, which take 30 floats, a
    // colour list of 12 floats is dropped and its section stays empty.
    for (std::vector<float>* triples : {&shape.colors, &shape.textureCoordinates})
        if (triples->size() != shape.vertices.size())
            triples->clear();
    if (!shape.triangles.empty()) {
        // Done before anything is counted or measured, so that whatever it changes in the shape is
        // what gets uploaded.
        PrepareForLighting(shape);
        m_faceted = gl::IsFaceted(shape);
        m_closed = gl::IsClosed(shape);
        if (m_closed && shape.triangles.size() / 3 <= kMostFacetsToKeep)
            m_facets = ListFacets(shape);
    }
    m_opacity = shape.opacity;
    m_indexCounts = {GLsizei(shape.triangles.size()), GLsizei(shape.segments.size())};
    if (const QOR3DBoundingBox& box = primitive.GetExtent().box; !box.IsEmpty()) {
        m_centre = box.GetCenter();
        // Half the diagonal, so that the sphere encloses the box: sides of 2, 3 and 6 have a
        // diagonal of 7 and give a radius of 3.5.
        m_radius = box.GetSize().Norm() / 2;
    }

    auto bytes = [](const auto& values) { return std::as_bytes(std::span(values)); };
    // The order must be that of Section, whose values index m_offsets.
    const std::span<const std::byte> sections[SectionCount] = {bytes(shape.vertices),  bytes(shape.normals),
                                                               bytes(shape.colors),    bytes(shape.textureCoordinates),
                                                               bytes(shape.triangles), bytes(shape.segments)};
    // Each section starts where the one before ends, and the last offset is the total size. Four
    // vertices with normals but no colours take 48 bytes twice, so the first offsets are 0, 48, 96
    // and 96.
    for (int i = 0; i < SectionCount; ++i)
        m_offsets[i + 1] = m_offsets[i] + sections[i].size();

    m_context = &context;
    glGenBuffers(1, &m_buffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_offsets.back()), nullptr, GL_STATIC_DRAW);
    for (int i = 0; i < SectionCount; ++i)
        if (!sections[i].empty())
            glBufferSubData(GL_ARRAY_BUFFER, GLintptr(m_offsets[i]), GLsizeiptr(sections[i].size()),
                            sections[i].data());
}

void Mesh::PointAtVertices(std::uint32_t features) const {
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    // The number of a section doubles as the attribute location, so the programs must use the same
    // numbers.
    auto point = [this](Section section) {
        glVertexAttribPointer(section, 3, GL_FLOAT, GL_FALSE, 0, Offset(m_offsets[section]));
    };
    point(Vertices);
    if (features & Feature::Lit)
        point(Normals);
    if (features & Feature::VertexColours)
        point(Colours);
    if (features & Feature::Textured)
        point(TextureCoordinates);
}

void Mesh::DrawFronts(const QORMathVectorf& towardsViewer, std::uint32_t features, GLsizei instanceCount) const {
    if (m_facets.empty()) {
        Draw(Part::Triangles, features, instanceCount);
        return;
    }
    std::vector<std::uint32_t> indices;
    // One direction serves the whole mesh and all its instances. A facet seen edge-on gives 0 and
    // is left out: a cube of 12 triangles seen straight along an axis keeps 2.
    for (const Facet& facet : m_facets)
        if (Dot(facet.front, towardsViewer) > 0)
            indices.insert(indices.end(), facet.corners.begin(), facet.corners.end());
    PointAtVertices(features);
    m_context->BindStreamIndices(indices);
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT, nullptr, instanceCount);
}

// Uses the same test as DrawFronts, and the two must change together.
std::size_t Mesh::CountFronts(const QORMathVectorf& towardsViewer) const {
    if (m_facets.empty())
        return Count(Part::Triangles);
    return std::size_t(
        std::ranges::count_if(m_facets, [&](const Facet& facet) { return Dot(facet.front, towardsViewer) > 0; }));
}

// Goes through the facets twice, backs and then fronts, so that the near side is blended over the
// far side. The facet list is its only source of triangles, so the mesh must keep one.
void Mesh::DrawBacksFirst(const QORMathVectorf& towardsViewer, std::uint32_t features, GLsizei instanceCount) const {
    std::vector<std::uint32_t> indices;
    for (bool front : {false, true})
        for (const Facet& facet : m_facets)
            if ((Dot(facet.front, towardsViewer) > 0) == front)
                indices.insert(indices.end(), facet.corners.begin(), facet.corners.end());
    PointAtVertices(features);
    m_context->BindStreamIndices(indices);
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT, nullptr, instanceCount);
}

void Mesh::Draw(Part part, std::uint32_t features, GLsizei instanceCount) const {
    PointAtVertices(features);
    // Bound again for the indices, because the other draws leave the stream of indices bound
    // there.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_buffer);
    const bool triangles = part == Part::Triangles;
    glDrawElementsInstanced(triangles ? GL_TRIANGLES : GL_LINES, m_indexCounts[int(part)], GL_UNSIGNED_INT,
                            Offset(m_offsets[triangles ? TriangleIndices : SegmentIndices]), instanceCount);
}

}  // namespace qor::gl
