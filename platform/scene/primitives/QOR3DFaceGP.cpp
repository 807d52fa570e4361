/*
 * Keeps a face as coordinates with triangles, strips and fans that index them, and tessellates all
 * three into one triangle list. Indices are offsets into the float array, not vertex numbers:
 * vertex 2 is index 6. A face can move its vertices into a pool shared with other faces, along
 * with its normals if they match in number. Its indices are then shifted by its place in the pool,
 * until LeavePool copies the data back. GetOwnVertices and GetOwnNormals give the face's own part
 * in either state.
 */
#include "qor/scene/QOR3DFaceGP.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "qor/scene/QOR3DPlanarFaceGP.h"
#include "qor/scene/QORMappingOperator.h"

QOR_IMPLEMENT_CLASS(QOR3DFaceGP, QORGraphicPrimitive)
QOR_IMPLEMENT_CLASS(QOR3DPlanarFaceGP, QOR3DFaceGP)

namespace {

template <class T>
std::span<const T> View(const T* items, long long count) {
    // A null pointer or a count below 1 gives an empty view, so the constructor can pass optional
    // arrays straight through.
    return items && count > 0 ? std::span(items, static_cast<std::size_t>(count)) : std::span<const T>();
}

template <class T>
std::vector<T> Copy(std::span<const T> items, std::size_t groupSize = 1) {
    // Drops an incomplete group at the end: 11 floats in groups of 3 keep 9.
    return {items.begin(), items.end() - items.size() % groupSize};
}

long long Total(std::span<const int> lengths) {
    long long total = 0;
    // Negative lengths count as 0, as they do in ForEachRun, so that both agree on the number of
    // indices.
    for (const int length : lengths)
        total += std::max(length, 0);
    return total;
}

/// Calls `visit` with each strip or fan, as far as there are indices.
template <class Visitor>
void ForEachRun(std::span<const int> indices, std::span<const int> lengths, Visitor visit) {
    for (const int length : lengths) {
        // A run is cut where the indices end: with 5 indices, lengths 4 and 3 give runs of 4 and
        // 1.
        const std::size_t size = std::min<std::size_t>(std::max(length, 0), indices.size());
        visit(indices.first(size));
        indices = indices.subspan(size);
    }
}

/// Turns triples of float offsets into vertex numbers, leaving out those that are no triangle.
struct TriangleList {
    std::vector<std::uint32_t>& numbers;
    std::uint32_t firstOffset;
    std::size_t floatCount;

    void Add(int first, int second, int third) {
        // An index below firstOffset wraps round to a huge number and so fails the range test in
        // IsVertex. With firstOffset 9 and 9 floats, the indices 9, 12, 15 become vertices 0, 1,
        // 2.
        const std::uint32_t a = first - firstOffset, b = second - firstOffset, c = third - firstOffset;
        if (IsVertex(a) && IsVertex(b) && IsVertex(c) && a != b && b != c && a != c)
            numbers.insert(numbers.end(), {a / 3, b / 3, c / 3});
    }
    bool IsVertex(std::uint32_t offset) const { return offset < floatCount && offset % 3 == 0; }
};

QORFaceArrays WithOneNormal(QORFaceArrays arrays) {
    // Fewer than three floats count as no normal, since first(3) needs three to be there.
    arrays.normals = arrays.normals.first(arrays.normals.size() < 3 ? 0 : 3);
    return arrays;
}

}  // namespace

QOR3DFaceGP::QOR3DFaceGP(const QORFaceArrays& arrays)
    : m_vertices(Copy(arrays.vertices, 3)),
      m_normals(Copy(arrays.normals, 3)),
      m_triangles(Copy(arrays.triangles, 3)),
      m_strips(Copy(arrays.strips)),
      m_stripLengths(Copy(arrays.stripLengths)),
      m_fans(Copy(arrays.fans)),
      m_fanLengths(Copy(arrays.fanLengths)) {
    // Kept only with exactly three floats for each vertex; otherwise they are dropped as a whole.
    if (arrays.textureCoordinates.size() == m_vertices.size())
        m_textureCoordinates = Copy(arrays.textureCoordinates);
    if (arrays.colors.size() == m_vertices.size())
        m_colors = Copy(arrays.colors);
    FitTo(m_vertices);
}

QOR3DFaceGP::QOR3DFaceGP(const float* vertices, int vertexFloats, const float* normals, int normalFloats,
                         const int* triangles, int triangleCount, const int* strips, int stripCount,
                         const int* stripLengths, const int* fans, int fanCount, const int* fanLengths,
                         const float* textureCoordinates, int textureDimension, int /*storage*/, const float* colors)
    : QOR3DFaceGP({View(vertices, vertexFloats), View(normals, normalFloats), View(triangles, 3LL * triangleCount),
                   View(strips, Total(View(stripLengths, stripCount))), View(stripLengths, stripCount),
                   View(fans, Total(View(fanLengths, fanCount))), View(fanLengths, fanCount)}) {
    // No count comes with colors, so a non-null array must hold three floats for each vertex kept.
    m_colors = Copy(View(colors, m_vertices.size()));
    if (!textureCoordinates || textureDimension < 1 || textureDimension > 3)
        return;
    // Widens each vertex to three coordinates and leaves the rest 0: with dimension 2, vertex 4
    // reads floats 8 and 9 and fills 12 and 13, while 14 stays 0.
    m_textureCoordinates.resize(m_vertices.size());
    for (std::size_t vertex = 0; vertex < m_vertices.size() / 3; ++vertex)
        std::copy_n(textureCoordinates + vertex * textureDimension, textureDimension,
                    &m_textureCoordinates[3 * vertex]);
}

QORFaceArrays QOR3DFaceGP::Get() const {
    // A pooled face gives the arrays of the whole pool, because its shifted indices count from the
    // pool's start. The views last only until the face or its pool changes.
    return {m_pool ? m_pool->vertices : m_vertices,
            m_normalsArePooled ? m_pool->normals : m_normals,
            m_triangles,
            m_strips,
            m_stripLengths,
            m_fans,
            m_fanLengths,
            m_textureCoordinates,
            m_colors};
}

std::span<const float> QOR3DFaceGP::GetOwnVertices() const {
    return m_pool ? std::span<const float>(m_pool->vertices).subspan(m_poolOffset, m_poolSize) : m_vertices;
}

std::span<const float> QOR3DFaceGP::GetOwnNormals() const {
    // One offset and size serve both arrays, as JoinPool pools normals only when they are as many
    // as the vertices.
    return m_normalsArePooled ? std::span<const float>(m_pool->normals).subspan(m_poolOffset, m_poolSize) : m_normals;
}

void QOR3DFaceGP::ComputeTextureCoordinates(QORMappingOperator* mapping) {
    const auto vertices = GetOwnVertices();
    if (!mapping || vertices.empty())
        return;
    const auto data = [](std::span<const float> floats) { return floats.empty() ? nullptr : floats.data(); };
    const auto count = [](std::span<const float> floats) { return static_cast<int>(floats.size() / 3); };
    // The mapping is given the old coordinates as input, so the new ones need a buffer of their
    // own.
    std::vector<float> result(vertices.size());
    mapping->ComputeTextureCoordinates(data(vertices), count(vertices), data(GetOwnNormals()), count(GetOwnNormals()),
                                       data(m_textureCoordinates), count(m_textureCoordinates), result.data());
    m_textureCoordinates = std::move(result);
    GeometryChanged();
}

QORTessellation QOR3DFaceGP::Tessellate() const {
    QORTessellation shape;
    shape.vertices = Copy(GetOwnVertices());
    shape.colors = m_colors;
    shape.textureCoordinates = m_textureCoordinates;
    // Surplus normals are cut off, a single one is repeated for each vertex, and any other
    // shortage leaves the shape without normals. The single one can be read from m_normals, since
    // normals are pooled only if they match the vertices, and the first branch takes those.
    if (GetOwnNormals().size() >= shape.vertices.size()) {
        shape.normals = Copy(GetOwnNormals().first(shape.vertices.size()));
    } else if (HasSingleNormal()) {
        while (shape.normals.size() < shape.vertices.size())
            shape.normals.insert(shape.normals.end(), m_normals.begin(), m_normals.end());
    }

    // An upper bound, as a run of n indices gives at most n - 2 triangles.
    shape.triangles.reserve(m_triangles.size() + 3 * (m_strips.size() + m_fans.size()));
    TriangleList triangles{shape.triangles, static_cast<std::uint32_t>(m_poolOffset), shape.vertices.size()};
    for (std::size_t first = 0; first < m_triangles.size(); first += 3)
        triangles.Add(m_triangles[first], m_triangles[first + 1], m_triangles[first + 2]);
    // A strip p, q, r, s gives p, q, r and then r, q, s, so that both face the same way.
    ForEachRun(m_strips, m_stripLengths, [&](std::span<const int> strip) {
        // Every other triangle of a strip runs the other way round.
        for (std::size_t last = 2; last < strip.size(); ++last)
            triangles.Add(strip[last - 2 + last % 2], strip[last - 1 - last % 2], strip[last]);
    });
    // A fan p, q, r, s gives p, q, r and p, r, s.
    ForEachRun(m_fans, m_fanLengths, [&](std::span<const int> fan) {
        for (std::size_t last = 2; last < fan.size(); ++last)
            triangles.Add(fan[0], fan[last - 1], fan[last]);
    });
    return shape;
}

void QOR3DFaceGP::JoinPool(const std::shared_ptr<Pool>& pool) {
    // Brings the data back and the indices to a start of 0; without this a second pool would shift
    // them twice.
    LeavePool();
    m_pool = pool;
    // Must be read before the vertices are appended. If the pool holds 30 floats, this face starts
    // at 30 and its index 6 becomes 36.
    m_poolOffset = static_cast<int>(pool->vertices.size());
    m_poolSize = static_cast<int>(m_vertices.size());
    m_normalsArePooled = m_normals.size() == m_vertices.size();
    if (m_normalsArePooled) {
        // Faces without pooled normals leave the array short, so it is filled up with zeros until
        // these normals line up with their vertices.
        pool->normals.resize(m_poolOffset);
        pool->normals.insert(pool->normals.end(), m_normals.begin(), m_normals.end());
        // A fresh vector gives the memory back, which clear would keep.
        m_normals = std::vector<float>();
    }
    pool->vertices.insert(pool->vertices.end(), m_vertices.begin(), m_vertices.end());
    m_vertices = std::vector<float>();
    ShiftIndices(m_poolOffset);
}

void QOR3DFaceGP::LeavePool() {
    if (!m_pool)
        return;
    // Both copies must be made while m_pool, the offset and the normals flag still hold. The
    // floats stay in the pool, so the offsets of other faces remain right.
    m_vertices = Copy(GetOwnVertices());
    m_normals = Copy(GetOwnNormals());
    ShiftIndices(-std::exchange(m_poolOffset, 0));
    m_normalsArePooled = false;
    m_pool.reset();
}

void QOR3DFaceGP::ShiftIndices(int by) {
    // Unsigned, so that even the wildest index wraps around and comes back unchanged.
    for (std::vector<int>* indices : {&m_triangles, &m_strips, &m_fans}) {
        for (int& index : *indices)
            index = static_cast<int>(static_cast<unsigned>(index) + static_cast<unsigned>(by));
    }
}

QOR3DPlanarFaceGP::QOR3DPlanarFaceGP(QORFaceArrays arrays) : QOR3DFaceGP(WithOneNormal(arrays)) {}

// Passes 3 as the number of normal floats, so normal must point to three floats or be null, which
// means no normal.
QOR3DPlanarFaceGP::QOR3DPlanarFaceGP(const float* vertices, int vertexFloats, const float* normal, const int* triangles,
                                     int triangleCount, const int* strips, int stripCount, const int* stripLengths,
                                     const int* fans, int fanCount, const int* fanLengths,
                                     const float* textureCoordinates, int textureDimension, int storage)
    : QOR3DFaceGP(vertices, vertexFloats, normal, 3, triangles, triangleCount, strips, stripCount, stripLengths, fans,
                  fanCount, fanLengths, textureCoordinates, textureDimension, storage) {}
