// The builder's state: the stack of bags, the colour names, and the input of points, normals and facets.

#include "qor/reps/QORVisMapping.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <new>
#include <utility>

#include "qor/scene/QOR3DLodRep.h"
#include "reps/mesh/Angles.h"

using qor::kMeshTolerance;

namespace {

// A determinant of 0 fails the test too, so a singular matrix gives -1 just like a mirroring one.
int SignOf(const QOR4x4Matrix& matrix) {
    return matrix.GetDeterminant() > 0 ? 1 : -1;
}

/// False when there is no memory, or when an index would no longer fit an int as an offset of floats.
template <class T>
bool MakeRoom(std::vector<T>& items, int count) {
    // A negative count asks for no extra room. With 10 items held and a count of 5, `needed` is
    // 15.
    const std::size_t needed = items.size() + std::max(count, 0);
    // Offsets count three floats to an item. The bound covers `count` as well, so a caller may
    // compute 3 * count afterwards without overflow.
    if (needed > INT_MAX / 3)
        return false;
    try {
        // Growing to at least twice the capacity keeps calls with a count of 1 cheap; reserving a
        // single slot each time could move the whole list for each point added.
        if (needed > items.capacity())
            items.reserve(std::max(needed, 2 * items.capacity()));
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// Gives -1 for an empty list, so a loop that runs up to and including it does nothing.
template <class T>
int LastIndex(const std::vector<T>& items) {
    return static_cast<int>(items.size()) - 1;
}

}  // namespace

const RGBAColor QORVisMapping::_undefinedColor{255, 255, 255, 255};
QORVisMapping* QORVisMapping::_CURRENT_MAPPING = nullptr;

// The bottom level exists from the start and PopBag leaves it in place, so the other methods use
// front() and back() without a check.
QORVisMapping::QORVisMapping() : m_levels(1) {}

QORVisMapping::~QORVisMapping() {
    std::printf(" --- Number of Triangles : %d\n", m_triangleTotal);
    std::fflush(stdout);
    // Without this the static pointer would dangle. The comparison leaves another builder in place
    // if that one is current by now.
    if (_CURRENT_MAPPING == this)
        _CURRENT_MAPPING = nullptr;
}

// Bags

void QORVisMapping::SetBagRepRoot(QOR3DBagRep* const root) {
    m_levels.front().rep = root;
}

QOR3DBagRep* QORVisMapping::GetBagRepRoot() const {
    return static_cast<QOR3DBagRep*>(GetBag(0));
}

QOR3DRep* QORVisMapping::PushBag() {
    return _pushBag(0, new QOR3DBagRep, nullptr);
}

QOR3DRep* QORVisMapping::PushLoDBag() {
    return _pushBag(1, new QOR3DLodRep, nullptr);
}

// Becomes the owner of `matrix`; null stands for a default-constructed one. The rep goes on the
// stack but is not yet a child of the level below, which PopBag sees to.
QOR3DRep* QORVisMapping::_pushBag(int isLevelOfDetail, QOR3DRep* const rep, QOR4x4Matrix* const matrix) {
    const Level& parent = m_levels.back();
    auto* const bag = QORKindCast<QOR3DBagRep>(parent.rep);
    if (bag && !parent.isLevelOfDetail && !IsMatrixIdentity(GetDepthOfBag()))
        bag->SetMatrix(*parent.matrix);

    std::unique_ptr<QOR4x4Matrix> placement(matrix ? matrix : new QOR4x4Matrix);
    // Computed before push_back, which may move the levels and leave `parent` dangling. The signs
    // multiply, so a mirror inside a mirror gives -1 * -1 = 1.
    const int sign = parent.sign * SignOf(*placement);
    m_levels.push_back({rep, std::move(placement), sign, isLevelOfDetail != 0});
    return rep;
}

QOR3DRep* QORVisMapping::PopBag() {
    if (GetDepthOfBag() == 0)
        return nullptr;
    // Fetched before pop_back, because afterwards the current bag is the parent, to which this rep
    // is then added.
    QOR3DRep* const finished = GetCurrentBag();
    m_levels.pop_back();
    AddChildToCurrentBag(finished);
    return GetCurrentBag();
}

void QORVisMapping::AddChildToCurrentBag(QOR3DRep* const rep) {
    const Level& top = m_levels.back();
    // A child of a level-of-detail bag is filed under the sag stored at that level. When neither
    // cast succeeds, the call does nothing.
    if (auto* const levels = top.isLevelOfDetail ? QORKindCast<QOR3DLodRep>(top.rep) : nullptr)
        levels->AddLod(rep, top.sag);
    else if (auto* const bag = QORKindCast<QOR3DBagRep>(top.rep))
        bag->AddChild(rep);
}

QOR3DRep* QORVisMapping::GetBag(int level) const {
    // GetMatrix doubles as the range check: it gives null for a negative level and for one above
    // the top.
    return GetMatrix(level) ? m_levels[level].rep : nullptr;
}

void QORVisMapping::SetCurrentMatrix(const QOR4x4Matrix& matrix) {
    const int depth = GetDepthOfBag();
    *m_levels[depth].matrix = matrix;
    // The sign covers the whole way down to the root, so it is derived from the parent's sign and
    // not from its own old value. Setting the same mirror twice under a parent of sign 1 therefore
    // leaves -1, not 1.
    m_levels[depth].sign = (depth > 0 ? m_levels[depth - 1].sign : 1) * SignOf(matrix);
}

QOR4x4Matrix* QORVisMapping::GetMatrix(int level) const {
    return level >= 0 && level <= GetDepthOfBag() ? m_levels[level].matrix.get() : nullptr;
}

int QORVisMapping::IsMatrixIdentity(int level) const {
    const QOR4x4Matrix* const matrix = GetMatrix(level);
    // A level that does not exist counts as identity.
    if (!matrix)
        return 1;
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            if (std::abs((*matrix)(row, column) - (row == column)) > kMeshTolerance)
                return 0;
        }
    }
    // The squared length is compared: a shift of 0.0005 (2.5e-7) still counts as none, one of
    // 0.002 (4e-6) does not.
    return matrix->GetTranslation().SquareNorm() <= kMeshTolerance;
}

// Colours

int QORVisMapping::SetColorName(const char* const name, float red, float green, float blue, float alpha) {
    // A name that is already known keeps its first colour. The result is 1 even then, as it tells
    // only that a name was given.
    if (name)
        m_colors.try_emplace(name, ConvertColorInRGBA(red, green, blue, alpha));
    return name != nullptr;
}

RGBAColor QORVisMapping::GetColorName(const char* const name) const {
    return IsColorNameExist(name) ? m_colors.at(name) : _undefinedColor;
}

int QORVisMapping::IsColorNameExist(const char* const name) const {
    return name && m_colors.contains(name);
}

RGBAColor QORVisMapping::ConvertColorInRGBA(float red, float green, float blue, float alpha) {
    const auto byte = [](float value) {
        // The fraction is cut off, so 0.5 becomes 127. Values above 1 give 255; negative ones and
        // NaN, which fails the comparison, give 0.
        return static_cast<unsigned char>(value > 0 ? std::min(value, 1.f) * 255 : 0);
    };
    return {byte(red), byte(green), byte(blue), byte(alpha)};
}

// Points and normals

int QORVisMapping::_allocPointList(int count) {
    // Nonzero means failure, the reverse of MakeRoom. The same holds for _allocNormalList and
    // _allocFacet.
    return !MakeRoom(m_points, count);
}

int QORVisMapping::_allocNormalList(int count) {
    return !MakeRoom(m_normals, count);
}

int QORVisMapping::AddPoint(const double* const xyz, int useMatrix) {
    if (!xyz || _allocPointList(1))
        return kNone;
    // The unit is applied before the matrix, so it does not scale the matrix's own translation.
    const QORMathPointf point(float(m_unit * xyz[0]), float(m_unit * xyz[1]), float(m_unit * xyz[2]));
    m_points.push_back({useMatrix ? *GetCurrentMatrix() * point : point});
    return LastIndex(m_points);
}

int QORVisMapping::AddPoint(const float* const xyz, int useMatrix) {
    return xyz ? AddPoint(std::array<double, 3>{xyz[0], xyz[1], xyz[2]}.data(), useMatrix) : kNone;
}

void QORVisMapping::SetPointList(int count, const float* const xyz, int useMatrix) {
    if (!xyz)
        return;
    // The points hold the heads of the facet chains, so this drops the chains too and the last
    // loop has to rebuild them. If there is no room for the new points, the list stays empty and
    // the filter below removes all facets.
    m_points.clear();
    if (!_allocPointList(count)) {
        for (int point = 0; point < count; ++point)
            AddPoint(xyz + 3 * point, useMatrix);
    }

    // Facets that came earlier now stand on the new points.
    std::erase_if(m_facets, [this](const Triangle& facet) { return !IsProper(facet); });
    for (int facet = 0; facet <= LastIndex(m_facets); ++facet)
        Link(facet);
}

const float* QORVisMapping::GetPointList() const {
    // Readers step from one point to the next by eight floats; a change in the size of Point would
    // mislead them, so it stops the build here.
    static_assert(sizeof(Point) == 8 * sizeof(float));
    return reinterpret_cast<const float*>(m_points.data());
}

int QORVisMapping::AddNormal(const double* const xyz, int useMatrix) {
    return xyz ? AddNormal(std::array{float(xyz[0]), float(xyz[1]), float(xyz[2])}.data(), useMatrix) : kNone;
}

int QORVisMapping::AddNormal(const float* const xyz, int useMatrix) {
    if (!xyz || _allocNormalList(1))
        return kNone;
    const QORMathVectorf given(xyz);
    const QORMathVectorf normal = useMatrix ? *GetCurrentMatrix() * given : given;
    // A normal that is already of unit length is kept, so that what was written reads back the same.
    m_normals.push_back(normal.IsUnit() ? normal : normal.Normalized());
    return LastIndex(m_normals);
}

int QORVisMapping::_addNormalList(const float* const xyz) {
    // Turns the index of the new normal into the number of normals held.
    return AddNormal(xyz, 0) + 1;
}

void QORVisMapping::SetNormalList(int count, const float* const xyz, int useMatrix) {
    if (!xyz)
        return;
    m_normals.clear();
    if (_allocNormalList(count))
        return;
    for (int normal = 0; normal < count; ++normal) {
        // Without the matrix the values are stored as given, whatever their length; with it they
        // pass through AddNormal, which brings them to unit length.
        if (useMatrix)
            AddNormal(xyz + 3 * normal, useMatrix);
        else
            m_normals.emplace_back(xyz + 3 * normal);
    }
}

const float* QORVisMapping::GetNormalList() const {
    static_assert(sizeof(QORMathVectorf) == 3 * sizeof(float));
    return reinterpret_cast<const float*>(m_normals.data());
}

// Facets

void QORVisMapping::StartFacetList(VertexOrder order) {
    m_order = order;
    m_points.clear();
    m_normals.clear();
    m_facets.clear();
}

int QORVisMapping::_allocFacet(int count) {
    return !MakeRoom(m_facets, count);
}

// Returns the size of the whole list, not the number just added, and 0 for unusable arguments.
// Facets that are not proper are skipped without notice: of two given, one with a repeated corner,
// only the other raises the total.
int QORVisMapping::AddFacet(RGBAColor color, int flag, int count, const int* const vertices, const int* const normals,
                            const QORMathDirectionf& normal) {
    if (count < 0 || !vertices || _allocFacet(count))
        return 0;
    const bool reverses = m_order == Clockwise;
    const auto corners = [reverses](const int* indices, int first) -> std::array<int, 3> {
        if (!indices)
            return {kNone, kNone, kNone};
        // Clockwise input (4, 5, 6) is stored as (4, 6, 5). Corner normals go through the same
        // swap, so each stays with its vertex.
        return {indices[first], indices[first + (reverses ? 2 : 1)], indices[first + (reverses ? 1 : 2)]};
    };
    // Swapping two corners turns the triangle over, and the normal has to turn with it.
    const QORMathVectorf outward = normal * (reverses ? -1.f : 1.f);
    for (int first = 0; first < 3 * count; first += 3) {
        const Triangle facet{
            corners(vertices, first), corners(normals, first), {}, color, flag, Triangle::Added, outward};
        if (!IsProper(facet))
            continue;
        m_facets.push_back(facet);
        Link(LastIndex(m_facets));
    }
    return static_cast<int>(m_facets.size());
}

int QORVisMapping::AddTriangle(RGBAColor color, const int* const vertices) {
    if (!vertices)
        return 0;
    // NormalOf needs three existing points, so this comes first. If one is missing, the list and
    // its size stay as they are.
    if (!HasPoints(vertices, 3))
        return static_cast<int>(m_facets.size());
    return AddFacet(color, 1, 1, vertices, nullptr, NormalOf(vertices[0], vertices[1], vertices[2]));
}

const QORVisMapping::Triangle* QORVisMapping::GetFacetList(int& count) const {
    count = static_cast<int>(m_facets.size());
    return m_facets.data();
}

bool QORVisMapping::HasPoints(const int* indices, int count) const {
    return std::all_of(indices, indices + count,
                       [this](int point) { return point >= 0 && point <= LastIndex(m_points); });
}

/// As long as twice the triangle's area.
QORMathVectorf QORVisMapping::NormalOf(int a, int b, int c) const {
    // The points (0,0,0), (1,0,0) and (0,1,0) give (1,0,0) x (-1,1,0) = (0,0,1).
    return Cross(At(b) - At(a), At(c) - At(b));
}

bool QORVisMapping::IsProper(const Triangle& facet) const {
    // A point that is not a number is not equal to itself, so the indices are compared too.
    const auto differ = [this](int one, int other) { return one != other && !PointEqual(&At(one), &At(other)); };
    const auto [a, b, c] = facet.vertices;
    // HasPoints stands first so that no point is read through an index that is out of range.
    return HasPoints(facet.vertices.data(), 3) && differ(a, b) && differ(b, c) && differ(a, c);
}

void QORVisMapping::Link(int facet) {
    // Puts the facet at the head of the chain of each of its points and keeps the old head in
    // `next`. If facets 0 and 1 share a point, its chain runs 1, then 0. The corners must be
    // different points, or one chain would receive the facet twice.
    Triangle& triangle = m_facets[facet];
    for (int corner = 0; corner < 3; ++corner)
        triangle.next[corner] = std::exchange(m_points[triangle.vertices[corner]].firstFacet, facet);
}

// Geometry

int QORVisMapping::PointEqual(const QORMathPointf* a, const QORMathPointf* b) {
    const auto equal = [](double one, double other) { return std::abs(one - other) < kMeshTolerance; };
    // A null pointer counts as equal to anything.
    return !a || !b || (equal(a->x, b->x) && equal(a->y, b->y) && equal(a->z, b->z));
}

// Gives -1 when `a` comes first, 1 when `b` does. The first axis that differs decides: (1,5,0)
// comes before (2,0,0).
int QORVisMapping::_vertexSortOrder(const QORMathPointf& a, const QORMathPointf& b) {
    for (int axis = 0; axis < 3; ++axis) {
        if (const double step = double(b[axis]) - a[axis]; std::abs(step) > kMeshTolerance)
            return step < 0 ? 1 : -1;
    }
    return 0;
}

float QORVisMapping::GetAngle(const QORMathVectorf& a, const QORMathVectorf& b) const {
    return static_cast<float>(qor::UnsignedAngle(a, b));
}

float QORVisMapping::AngleBetween(const QORMathVectorf& a, const QORMathVectorf& b, const QORMathVectorf& reference) {
    const double angle = qor::SignedAngle(a, b, reference);
    // Moves the range to run from 0 to below 2 pi: -pi/2 becomes 3 pi/2, while pi stays.
    return static_cast<float>(angle < 0 ? angle + QOR2PI : angle);
}
