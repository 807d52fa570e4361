#pragma once

#include <memory>
#include <span>
#include <vector>

#include "qor/scene/QORGraphicPrimitive.h"

class QORMappingOperator;

/// A view of a face's arrays. Every index is a float offset into `vertices` (three times the vertex's number), and may
/// be out of range if it was given so.
struct QORFaceArrays {
    std::span<const float> vertices = {};
    /// One for each vertex, a single one for the whole face, or none.
    std::span<const float> normals = {};
    /// Three indices for each single triangle.
    std::span<const int> triangles = {};
    /// The strips follow one another, each with as many indices as its length says; so do the fans.
    std::span<const int> strips = {};
    std::span<const int> stripLengths = {};
    std::span<const int> fans = {};
    std::span<const int> fanLengths = {};
    /// Three floats for each of the face's own vertices, or none. Colours are red, green and blue (0..1).
    std::span<const float> textureCoordinates = {};
    std::span<const float> colors = {};

    int GetSingleTriangleCount() const { return static_cast<int>(triangles.size() / 3); }
};

/// A piece of surface made of single triangles, triangle strips and triangle fans, anticlockwise seen from outside.
/// Triangles with a bad index are kept, but neither drawn nor picked.
class QOR_PLATFORM_API QOR3DFaceGP : public QORGraphicPrimitive {
    QOR_DECLARE_CLASS(QOR3DFaceGP)

public:
    /// The storage word that says the arrays are plain floats and ints, as they always are here.
    static constexpr int kPlainArrays = 21;

    explicit QOR3DFaceGP(const QORFaceArrays& arrays);
    /// The sizes of `vertices` and `normals` are in floats. `textureCoordinates`, if any, has `textureDimension` (1 to
    /// 3) floats for each vertex; `colors`, if any, red, green and blue (0..1).
    QOR3DFaceGP(const float* vertices, int vertexFloats, const float* normals, int normalFloats, const int* triangles,
                int triangleCount, const int* strips, int stripCount, const int* stripLengths, const int* fans,
                int fanCount, const int* fanLengths, const float* textureCoordinates = nullptr,
                int textureDimension = 3, int storage = kPlainArrays, const float* colors = nullptr);

    /// Lasts until the face, or the edit mode of its rep, changes.
    QORFaceArrays Get() const;
    /// Whether the face has its own vertices, or normals, rather than none or those of its rep.
    bool HasVertices() const { return !m_vertices.empty(); }
    bool HasNormals() const { return !m_normals.empty(); }
    bool HasSingleNormal() const { return m_normals.size() == 3; }

    /// Three floats for each of the face's own vertices, or none.
    std::span<const float> GetTextureCoordinates() const { return m_textureCoordinates; }
    void ComputeTextureCoordinates(QORMappingOperator* mapping);

    void Draw(QORRender& render) override;
    int GetDimension() const override { return 2; }
    /// A single normal is repeated for each vertex.
    QORTessellation Tessellate() const override;

private:
    friend class QORSurfacicRep;

    /// The vertices of all faces of a rep, and their normals at the same offsets.
    struct Pool {
        std::vector<float> vertices;
        std::vector<float> normals;
    };

    void JoinPool(const std::shared_ptr<Pool>& pool);
    void LeavePool();
    void ShiftIndices(int by);
    std::span<const float> GetOwnVertices() const;
    std::span<const float> GetOwnNormals() const;

    std::vector<float> m_vertices;
    std::vector<float> m_normals;
    std::vector<float> m_textureCoordinates;
    std::vector<float> m_colors;
    std::vector<int> m_triangles;
    std::vector<int> m_strips;
    std::vector<int> m_stripLengths;
    std::vector<int> m_fans;
    std::vector<int> m_fanLengths;

    std::shared_ptr<Pool> m_pool;
    int m_poolOffset = 0;
    int m_poolSize = 0;
    bool m_normalsArePooled = false;
};
