#include "plugins/vrml/common/Mesher.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <span>
#include <tuple>
#include <unordered_map>

#include "plugins/vrml/common/MeshOrder.h"
#include "qor/maths/QORMathVector.h"
#include "qor/scene/QOR3DLineGP.h"
#include "qor/scene/QOR3DMarkerGP.h"
#include "qor/scene/QOR3DPlanarFaceGP.h"
#include "qor/scene/QORSurfacicRep.h"

namespace qor::vrml {

namespace {

constexpr int kNone = QORVisMapping::kNone;
/// Below this, rounding alone would crease a flat face.
constexpr float kLeastCreaseAngle = 0.02f;
/// A face for each of more colours than this would be slow to draw, so the vertices are painted instead.
constexpr std::size_t kMostFaceColors = 256;
/// Triangulation tests about every pair of corners.
constexpr std::size_t kPairsPerUnit = 64;
constexpr std::size_t kPrimitiveCost = 8;
constexpr int kFloatsPerPoint = 8;
/// A face is built again at most so often from its triangles as they stand; once is nearly always enough.
constexpr int kMostRebuilds = 3;
/// The builder takes a run of triangles for flat, and keeps one normal of it, where the normals lie within 0.01 of
/// that of its first triangle; no two of them then lie farther apart than twice that, and a little for rounding.
constexpr float kFlatNormalsApart = 0.0201f;

using ColorKey = std::uint32_t;

ColorKey KeyOf(QORRgba color) {
    return std::bit_cast<ColorKey>(color);
}

/// Twice the area of a triangle, about the axis around which its corners turn, worked out in doubles.
QORMathVector AreaOf(const QORMathVectorf& a, const QORMathVectorf& b, const QORMathVectorf& c) {
    const QORMathVector first(a);
    return Cross(QORMathVector(b) - first, QORMathVector(c) - first);
}

using Corners = std::array<QORMathVectorf, 3>;

constexpr auto kByPosition = [](const QORMathVectorf& point) { return std::tuple(point.x, point.y, point.z); };

/// How far the normals at the corners of a triangle face the way that they turn: below zero, against it. From its least
/// corner on, it comes out the same whichever corner a list starts from, and for normals as they are made or as they
/// read back.
double Facing(Corners points, Corners normals) {
    const auto least = std::distance(points.begin(), std::ranges::min_element(points, {}, kByPosition));
    std::ranges::rotate(points, points.begin() + least);
    std::ranges::rotate(normals, normals.begin() + least);
    QORMathVector outward = QORMathVector::Zero();
    for (const QORMathVectorf& normal : normals)
        outward += QORMathVector(Steady(normal));
    return Dot(outward, AreaOf(points[0], points[1], points[2]));
}

/// Whether, from its least corner on, the next corner is the greater of the other two.
bool RunsDown(Corners points) {
    std::ranges::rotate(points, std::ranges::min_element(points, {}, kByPosition));
    return kByPosition(points[1]) > kByPosition(points[2]);
}

/// Readers take the word of a face's normals for which side is outside. The builder gives each triangle the normals of
/// its polygon and its neighbours, which a triangle of a face that is not flat, or at a wide crease, may turn against:
/// it would be dark from either side, and come back turned once written. So it turns the way that its normals face.
/// A corner whose normal came out as nothing, since the area of its triangles vanished in floats or they face both
/// ways, takes theirs, or else that of the first that has an area, which a reader would not pass over. Where the
/// normals cannot tell, as for a triangle without area, its corners run up from the least, whatever order the builder
/// gave them. `triangles` holds offsets into the arrays; answers whether anything changed.
bool TurnToNormals(std::span<const float> vertices, std::span<float> normals, std::span<int> triangles) {
    const auto at = [](std::span<const float> triples, int offset) { return QORMathVectorf(&triples[offset]); };
    const auto isUsable = [&](int offset) { return at(normals, offset).IsFinite() && !at(normals, offset).IsZero(); };
    // The sum of the areas about a corner, and the area of its first triangle that has one.
    std::map<int, std::pair<QORMathVector, QORMathVector>> missing;
    for (std::size_t first = 0; first + 3 <= triangles.size(); first += 3) {
        const std::span corners = triangles.subspan(first, 3);
        const QORMathVector area = AreaOf(at(vertices, corners[0]), at(vertices, corners[1]), at(vertices, corners[2]));
        for (const int corner : corners) {
            if (isUsable(corner))
                continue;
            auto& [sum, firstArea] =
                missing.try_emplace(corner, QORMathVector::Zero(), QORMathVector::Zero()).first->second;
            sum += area;
            if (firstArea.IsZero())
                firstArea = area;
        }
    }
    for (const auto& [corner, areas] : missing) {
        const auto& [sum, firstArea] = areas;
        const QORMathVectorf normal((sum.IsZero() ? firstArea : sum).Normalized());
        std::copy_n(&normal.x, 3, &normals[corner]);
    }

    bool turned = false;
    for (std::size_t first = 0; first + 3 <= triangles.size(); first += 3) {
        const std::span corners = triangles.subspan(first, 3);
        const auto all = [&](std::span<const float> triples) {
            return std::array{at(triples, corners[0]), at(triples, corners[1]), at(triples, corners[2])};
        };
        const double facing = Facing(all(vertices), all(normals));
        if (facing < 0 || (facing == 0 && RunsDown(all(vertices)))) {
            std::swap(corners[1], corners[2]);
            turned = true;
        }
    }
    return turned || !missing.empty();
}

QORRef<QORGraphicPrimitive> MakePlainFace(const std::vector<float>& vertices, const std::vector<float>& normals,
                                          const std::vector<int>& triangles, const float* colors) {
    const int floats = static_cast<int>(vertices.size()), count = static_cast<int>(triangles.size() / 3);
    return QORMake<QOR3DFaceGP>(vertices.data(), floats, normals.data(), floats, triangles.data(), count, nullptr, 0,
                                nullptr, nullptr, 0, nullptr, nullptr, 3, QOR3DFaceGP::kPlainArrays, colors);
}

/// Whether every vertex has the normal of the first.
bool HasOneNormal(const std::vector<float>& normals) {
    for (std::size_t first = 3; first + 3 <= normals.size(); first += 3) {
        if (!std::equal(&normals[first], &normals[first] + 3, normals.begin()))
            return false;
    }
    return !normals.empty();
}

/// The builder's face, or else a copy of it whose triangles face their normals; `changed` then becomes true. A flat
/// face stays flat, since a writer ends a mesh after a face that a reader would not take for flat.
QORRef<QORGraphicPrimitive> FacingItsNormals(QOR3DFaceGP* face, bool& changed) {
    QORTessellation shape = face->Tessellate();
    std::vector<int> triangles(shape.triangles.size());
    std::ranges::transform(shape.triangles, triangles.begin(), [](std::uint32_t vertex) { return 3 * int(vertex); });
    if (shape.normals.size() != shape.vertices.size() || !TurnToNormals(shape.vertices, shape.normals, triangles))
        return QORRef<QORGraphicPrimitive>(face);
    changed = true;
    if (!QORKindCast<QOR3DPlanarFaceGP>(face) || !HasOneNormal(shape.normals))
        return MakePlainFace(shape.vertices, shape.normals, triangles, nullptr);
    return QORMake<QOR3DPlanarFaceGP>(shape.vertices.data(), static_cast<int>(shape.vertices.size()),
                                      shape.normals.data(), triangles.data(), static_cast<int>(triangles.size() / 3),
                                      nullptr, 0, nullptr, nullptr, 0, nullptr);
}

/// The triangles of a face with their normals, in the order in which a file holds them.
QORTessellation AsWritten(const QORGraphicPrimitive& face) {
    QORTessellation shape = face.Tessellate();
    MakeSteady(shape.normals);
    PutInOrder(shape);
    return shape;
}

/// Whether a reader may take the face as a file holds it for a flat one, with the normal of its first corner for all.
/// The builder took it for curved where its first triangle tilts away from the others, as a sliver's may, or a face's
/// worked-out normals would be the same everywhere; but a reader starts from another triangle. The only face built
/// again from a file's triangles is judged by those alone: it is a reader's face.
bool MayReadBackFlat(const QORGraphicPrimitive& face, bool isOnlyRebuilt) {
    if (isOnlyRebuilt || QORKindCast<QOR3DPlanarFaceGP>(&face))
        return false;
    const std::vector<float> normals = face.Tessellate().normals;
    if (normals.empty())
        return false;
    const QORMathVectorf first(normals.data());
    for (std::size_t offset = 3; offset + 3 <= normals.size(); offset += 3) {
        if ((QORMathVectorf(&normals[offset]) - first).SquareNorm() > kFlatNormalsApart * kFlatNormalsApart)
            return false;
    }
    return true;
}

bool IsWrittenAs(const QORGraphicPrimitive& face, const QORTessellation& mesh) {
    const QORTessellation written = AsWritten(face);
    return written.vertices == mesh.vertices && written.normals == mesh.normals && written.triangles == mesh.triangles;
}

/// The coordinates of lines or points, for one primitive of each colour.
class CoordinatesByColor {
public:
    void Add(QORRgba color, const QORMathVectorf& point) {
        std::vector<float>& coordinates = m_lists[KeyOf(color)];
        coordinates.insert(coordinates.end(), {point.x, point.y, point.z});
    }

    template <class Primitive, class... Arguments>
    Geometry Make(bool hasColors, Arguments... arguments) const {
        Geometry geometry;
        for (const auto& [key, coordinates] : m_lists) {
            const int count = static_cast<int>(coordinates.size() / 3);
            geometry.size += count;
            geometry.elements.push_back({QORMake<Primitive>(coordinates.data(), count, arguments...),
                                         hasColors ? std::optional(std::bit_cast<QORRgba>(key)) : std::nullopt});
        }
        return geometry;
    }

private:
    std::map<ColorKey, std::vector<float>> m_lists;
};

}  // namespace

QORMathVectorf Steady(QORMathVectorf normal) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(normal[axis]) < std::numeric_limits<float>::min())
            normal[axis] = 0;
    }
    return normal.IsUnit() ? normal : normal.Normalized();
}

int& Mesher::Renumbering::operator[](int index) {
    if (index >= std::ssize(m_numbers))
        m_numbers.resize(index + 1, kNone);
    if (m_numbers[index] == kNone)
        m_assigned.push_back(index);
    return m_numbers[index];
}

void Mesher::Renumbering::Clear() {
    for (const int index : m_assigned)
        m_numbers[index] = kNone;
    m_assigned.clear();
}

int Mesher::PointIndex(const IndexedSet& set, const Run& run, int corner) const {
    const int index = ToInt(set.indices[run.position + corner]);
    if (index >= set.GetPointCount())
        m_budget.Fail("there is no point " + std::to_string(index));
    return index;
}

QORMathVectorf Mesher::PointAt(const IndexedSet& set, const Run& run, int corner) const {
    return TripleAt(set.points, PointIndex(set, run, corner));
}

// Faces

bool Mesher::IsRepeated(const IndexedSet& set, const Run& face, int corner) const {
    return PointAt(set, face, corner) == PointAt(set, face, (corner + 1) % face.size);
}

QORRgba Mesher::ColorOf(const IndexedSet& set, const Run& face) const {
    int corner = 0;
    while (corner + 1 < face.size && IsRepeated(set, face, corner))
        ++corner;
    return set.ColorAt(face, corner);
}

/// Judged by the corners that are kept: one that is passed over may not paint the face in a colour of its own.
bool Mesher::PaintsVertices(const IndexedSet& set, const std::vector<Run>& faces) const {
    std::set<ColorKey> colors;
    for (const Run& face : faces) {
        const QORRgba first = ColorOf(set, face);
        for (int corner = 0; corner < face.size; ++corner) {
            if (!IsRepeated(set, face, corner) && set.ColorAt(face, corner) != first)
                return true;
        }
        if (colors.insert(KeyOf(first)).second && colors.size() > kMostFaceColors)
            return true;
    }
    return false;
}

Geometry Mesher::MakeFaces(const IndexedSet& set) {
    return BuildFaces(set, 0);
}

void Mesher::AddRebuilt(Geometry& geometry, const Geometry::Element& face, int rebuilds, bool onlyWhole) {
    const QORTessellation mesh = AsWritten(*face.primitive);
    if (mesh.triangles.empty() || mesh.normals.size() != mesh.vertices.size()) {
        geometry.elements.push_back(face);
        return;
    }
    Geometry rebuilt = BuildMesh(mesh, rebuilds, true);
    if (onlyWhole && rebuilt.elements.size() != 1) {
        geometry.elements.push_back(face);
        return;
    }
    for (Geometry::Element& part : rebuilt.elements) {
        part.color = face.color;
        geometry.elements.push_back(std::move(part));
    }
}

Geometry Mesher::ReadBack(const QORTessellation& mesh) {
    return BuildMesh(mesh, 0, false);
}

Geometry Mesher::BuildMesh(const QORTessellation& mesh, int rebuilds, bool isRebuilt) {
    const std::vector<double> points(mesh.vertices.begin(), mesh.vertices.end()),
        normals(mesh.normals.begin(), mesh.normals.end());
    std::vector<double> indices;
    for (std::size_t corner = 0; corner < mesh.triangles.size(); ++corner) {
        indices.push_back(mesh.triangles[corner]);
        if (corner % 3 == 2)
            indices.push_back(kNone);
    }
    return BuildFaces({.points = points, .indices = indices, .normals = {normals, Binding::Per::Corner, indices}},
                      rebuilds, isRebuilt ? &mesh : nullptr);
}

std::optional<QORTessellation> Mesher::TrianglesOf(const IndexedSet& set) const {
    if (set.HasColors())
        return std::nullopt;
    QORTessellation mesh;
    for (const Run& run : set.GetRuns()) {
        if (run.size != 3)
            return std::nullopt;
        for (int corner = 0; corner < 3; ++corner) {
            const int point = ToInt(set.indices[run.position + corner]);
            const std::optional<int> normal = set.normals.IndexAt(run, corner);
            if (point >= set.GetPointCount() || !normal)
                return std::nullopt;
            const QORMathVectorf position = TripleAt(set.points, point),
                                 direction = TripleAt(set.normals.values, *normal);
            mesh.triangles.push_back(static_cast<std::uint32_t>(mesh.vertices.size() / 3));
            mesh.vertices.insert(mesh.vertices.end(), {position.x, position.y, position.z});
            mesh.normals.insert(mesh.normals.end(), {direction.x, direction.y, direction.z});
        }
    }
    MakeSteady(mesh.normals);
    PutInOrder(mesh);
    return mesh;
}

QORRef<QORSurfacicRep> Mesher::Build(const IndexedSet& set, const std::vector<Run>& faces, bool paints) {
    m_builder.StartFacetList(QORVisMapping::CounterClockwise);
    m_builder.SetCreaseAngle(std::max(kLeastCreaseAngle, set.creaseAngle));
    m_pointNumbers.Clear();
    m_normalNumbers.Clear();
    m_cornerColors.clear();
    for (const Run& face : faces) {
        const int firstFacet = GetFacetCount();
        GatherCorners(set, face);
        if (m_vertices.size() < 3)
            continue;
        AddPolygon(paints ? QORRgba() : ColorOf(set, face));
        if (paints)
            NoteCornerColors(set, face, firstFacet);
    }
    return QORAdopt(m_builder.EndFacetList(QORVisMapping::Skin));
}

Geometry Mesher::BuildFaces(const IndexedSet& set, int rebuilds, const QORTessellation* source) {
    if (set.points.empty())
        return {};
    m_budget.Spend(kPrimitiveCost + set.indices.size());
    std::vector<Run> faces = set.GetRuns();
    std::erase_if(faces, [](const Run& face) { return face.size < 3; });
    bool paints = set.HasColors() && PaintsVertices(set, faces);
    auto built = paints ? Build(set, faces, true) : nullptr;
    // The corners whose colours differ may all lie in faces that give no triangle; then a file holds the triangles
    // in one colour, and they are that colour's face.
    if (paints && std::ranges::adjacent_find(m_cornerColors, std::not_equal_to()) == m_cornerColors.end())
        paints = false;
    if (set.HasColors() && !paints)
        std::ranges::stable_sort(faces, {}, [&](const Run& face) { return KeyOf(ColorOf(set, face)); });
    if (!paints)
        built = Build(set, faces, false);
    if (!built)
        return {};
    Geometry geometry{{}, static_cast<std::size_t>(GetFacetCount())};
    if (paints)
        geometry.elements.push_back(MakePaintedFace());
    for (int index = 0; !paints && index < built->GeomNumberOfFaces(); ++index) {
        const QORRgba color = QORRgba::FromWord(built->GeomFaceAttribut(index)->GetColorRGBA());
        bool changed = false;
        const Geometry::Element face{FacingItsNormals(built->GeomFace(index), changed),
                                     set.HasColors() ? std::optional(color) : std::nullopt};
        const bool isOnly = built->GeomNumberOfFaces() == 1;
        const bool isSettled = IsSettled(set, *face.primitive, changed, isOnly, source);
        if ((isSettled && !MayReadBackFlat(*face.primitive, source && isOnly)) || rebuilds >= kMostRebuilds)
            geometry.elements.push_back(face);
        else
            AddRebuilt(geometry, face, rebuilds + 1, isSettled);
    }
    return geometry;
}

// A face built again is settled once the builder gives back the triangles and normals that it was built from. One read
// from a file is settled too where, turned back, its triangles are those of the file: runs of them that the builder
// made may have turned some.
bool Mesher::IsSettled(const IndexedSet& set, const QORGraphicPrimitive& face, bool changed, bool isOnly,
                       const QORTessellation* source) const {
    if (source && isOnly)
        return IsWrittenAs(face, *source);
    if (!changed)
        return true;
    if (source || !isOnly)
        return false;
    const std::optional<QORTessellation> own = TrianglesOf(set);
    return own && IsWrittenAs(face, *own);
}

int Mesher::GetFacetCount() const {
    int count = 0;
    m_builder.GetFacetList(count);
    return count;
}

void Mesher::GatherCorners(const IndexedSet& set, const Run& face) {
    m_vertices.clear();
    m_normals.clear();
    for (int corner = 0; corner < face.size; ++corner) {
        // Exporters close an outline with its first point, and fill up a quadrilateral with a repeated one.
        if (IsRepeated(set, face, corner))
            continue;
        const int point = PointIndex(set, face, corner);
        int& vertex = m_pointNumbers[point];
        if (vertex == kNone)
            vertex = m_builder.AddPoint(&set.points[3 * point], 0);
        if (vertex == kNone)
            m_budget.Fail("there is not enough memory");
        m_vertices.push_back(vertex);

        const std::optional<int> normal = set.normals.IndexAt(face, corner);
        const bool isUsable = normal && !TripleAt(set.normals.values, *normal).IsZero();
        if (isUsable && m_normalNumbers[*normal] == kNone)
            m_normalNumbers[*normal] = m_builder.AddNormal(&set.normals.values[3 * *normal], 0);
        m_normals.push_back(isUsable ? m_normalNumbers[*normal] : kNone);
    }
    if (!m_vertices.empty() && RunsBackwards(set, face)) {
        std::reverse(m_vertices.begin() + 1, m_vertices.end());
        std::reverse(m_normals.begin() + 1, m_normals.end());
    }
}

/// Where a face has normals they say which side is outside, since files often give no winding or a wrong one.
/// A triangle is judged as the reader judges the triangles that it makes, so that one that it wrote reads back the
/// same.
bool Mesher::RunsBackwards(const IndexedSet& set, const Run& face) const {
    const auto pointAt = [&](int corner) { return PointAt(set, face, corner); };
    std::vector<QORMathVectorf> normals;
    QORMathVector outward = QORMathVector::Zero(), area = QORMathVector::Zero();
    for (int corner = 0; corner < face.size && set.normals.GetCount() > 0; ++corner) {
        const std::optional<int> normal = set.normals.IndexAt(face, corner);
        normals.push_back(normal ? TripleAt(set.normals.values, *normal) : QORMathVectorf::Zero());
        outward += QORMathVector(normals.back());
        if (corner >= 2)
            area += AreaOf(pointAt(0), pointAt(corner - 1), pointAt(corner));
    }
    if (outward.IsZero())
        return set.isClockwise;
    if (face.size == 3)
        return Facing({pointAt(0), pointAt(1), pointAt(2)}, {normals[0], normals[1], normals[2]}) < 0;
    return Dot(outward, area) < 0;
}

void Mesher::AddPolygon(QORRgba color) {
    m_budget.Spend(m_vertices.size() * m_vertices.size() / kPairsPerUnit);
    const RGBAColor bytes{color.r, color.g, color.b, color.a};
    const int count = static_cast<int>(m_vertices.size());
    if (m_builder.AddPolygon(bytes, count, m_vertices.data(), m_normals.data(), 0))
        return;
    // A twisted or self-crossing outline is better shown as a fan than as a hole.
    for (int last = 2; last < count; ++last) {
        m_builder.AddPolygon(bytes, 3, std::array{m_vertices[0], m_vertices[last - 1], m_vertices[last]}.data(),
                             std::array{m_normals[0], m_normals[last - 1], m_normals[last]}.data(), 0);
    }
}

void Mesher::NoteCornerColors(const IndexedSet& set, const Run& face, int firstFacet) {
    for (int corner = 0; corner < face.size; ++corner) {
        const int point = m_pointNumbers[PointIndex(set, face, corner)];
        if (point == kNone || IsRepeated(set, face, corner))
            continue;
        m_colorOfPoint.resize(std::max<std::size_t>(m_colorOfPoint.size(), point + 1));
        m_colorOfPoint[point] = set.ColorAt(face, corner);
    }
    int count = 0;
    const QORVisMapping::Triangle* const facets = m_builder.GetFacetList(count);
    for (int facet = firstFacet; facet < count; ++facet) {
        for (const int point : facets[facet].vertices)
            m_cornerColors.push_back(m_colorOfPoint[point]);
    }
}

/// The builder knows only facets of one colour. This takes its triangles and normals, and splits a point again wherever
/// its colours differ.
Geometry::Element Mesher::MakePaintedFace() const {
    std::vector<float> vertices, normals, colors;
    std::vector<int> triangles;
    std::unordered_map<std::uint64_t, int> offsets;
    int count = 0;
    const QORVisMapping::Triangle* const facets = m_builder.GetFacetList(count);
    for (std::size_t corner = 0; corner < m_cornerColors.size(); ++corner) {
        const std::uint64_t point = facets[corner / 3].vertices[corner % 3];
        const QORRgba color = m_cornerColors[corner];
        const auto [entry, isNew] = offsets.try_emplace(point << 32 | KeyOf(color), static_cast<int>(vertices.size()));
        triangles.push_back(entry->second);
        if (!isNew)
            continue;
        const float* const record = m_builder.GetPointList() + kFloatsPerPoint * point;
        vertices.insert(vertices.end(), record, record + 3);
        normals.insert(normals.end(), record + 3, record + 6);
        colors.insert(colors.end(), {color.r / 255.f, color.g / 255.f, color.b / 255.f});
    }
    TurnToNormals(vertices, normals, triangles);
    return {MakePlainFace(vertices, normals, triangles, colors.data()), m_cornerColors.front()};
}

// Lines and points

Geometry Mesher::MakeLines(const IndexedSet& set) {
    if (set.points.empty())
        return {};
    m_budget.Spend(kPrimitiveCost + set.indices.size());
    CoordinatesByColor segments;
    for (const Run& line : set.GetRuns()) {
        for (int last = 1; last < line.size; ++last) {
            for (const int corner : {last - 1, last})
                segments.Add(set.ColorAt(line, last - 1), PointAt(set, line, corner));
        }
    }
    return segments.Make<QOR3DLineGP>(set.HasColors());
}

Geometry Mesher::MakePoints(const IndexedSet& set) {
    m_budget.Spend(kPrimitiveCost + set.GetPointCount());
    CoordinatesByColor points;
    for (int point = 0; point < set.GetPointCount(); ++point)
        points.Add(set.ColorAt({point, point, point, 1}, 0), TripleAt(set.points, point));
    return points.Make<QOR3DMarkerGP>(set.HasColors(), QORSymbolDot);
}

}  // namespace qor::vrml
