// From a finished list to a rep: groups of one colour, each covered with strips, fans and single triangles.

#include <algorithm>
#include <climits>
#include <memory>
#include <new>
#include <utility>

#include "qor/reps/QORVisMapping.h"
#include "qor/scene/QOR3DPlanarFaceGP.h"
#include "qor/scene/QORComputeLODs.h"
#include "qor/scene/QORSurfacicRep.h"

namespace {

/// Unit normals count as the same up to this squared distance.
constexpr float kSameNormal = 1e-4f;
/// A planar group of more facets is worth a face of its own.
constexpr int kSmallGroup = 10;
// GrowRun remembers kShortestStrip facets in order to undo a run that is too short. That is enough
// as long as kShortestFan does not exceed kShortestStrip.
constexpr int kShortestStrip = 4, kShortestFan = 3;
/// A point with more facets gets an index of its edges.
constexpr int kLongestWalk = 32;
// An alpha of 127 makes a face transparent, 128 does not.
constexpr int kLeastOpaqueAlpha = 128;
constexpr std::size_t kSimplificationBytesPerFacet = 1000;

QORGraphicAttributeSet LookOf(RGBAColor color, int type) {
    QORGraphicAttributeSet look;
    look.SetTransparentMode(color.alpha < kLeastOpaqueAlpha);
    look.SetColor(QORGraphicAttributeSet::kTrueColor);
    look.SetColorRGBA(color.red, color.green, color.blue, color.alpha);
    look.SetType(type);
    return look;
}

// The block is freed at once, so success tells only that this much memory could be had at that
// moment.
bool CanAllocate(std::size_t bytes) {
    void* const block = ::operator new(bytes, std::nothrow);
    const bool succeeded = block != nullptr;
    ::operator delete(block);
    return succeeded;
}

void Append(std::vector<float>& floats, const qor::Coordinates3D<float>& triple) {
    floats.insert(floats.end(), {triple.x, triple.y, triple.z});
}

}  // namespace

// Gives null for an empty list, for a failed vertex definition and when memory runs out. The try
// covers the whole body, including what MakeRep calls.
QORSurfacicRep* QORVisMapping::EndFacetList(FacetObjectType type) try {
    if (m_facets.empty())
        return nullptr;
    m_triangleTotal = static_cast<int>(std::min<std::size_t>(m_triangleTotal + m_facets.size(), INT_MAX));
    for (Triangle& facet : m_facets) {
        // Wipes the states of an earlier call. An Added facet is closed to strips and fans until
        // _generateVertexIndex frees its group.
        facet.state = Triangle::Added;
        std::ranges::replace_if(
            facet.normals, [&](int normal) { return normal < 0 || normal >= std::ssize(m_normals); }, kNone);
    }

    if (m_condenses)
        _condenseVertex();
    if (m_order == FromNormals)
        _computeFacetSense();
    return _computeVertexDefinition() == 0 ? MakeRep(type) : nullptr;
} catch (const std::bad_alloc&) {
    return nullptr;
}

QORSurfacicRep* QORVisMapping::MakeRep(FacetObjectType type) {
    // Both may still describe an earlier list: edges of facets that are gone, and point indices
    // beyond the end of the present points.
    m_hubs.clear();
    m_group.points.clear();
    QORRef<QORSurfacicRep> rep = QORMake<QORSurfacicRep>();
    // Groups follow one another without gaps. StartGroup sets the end to at least first + 1, so
    // each turn moves on.
    for (int first = 0; first < std::ssize(m_facets); first = m_group.end) {
        StartGroup(first);
        auto look = std::make_unique<QORGraphicAttributeSet>(LookOf(m_facets[first].color, type));
        QOR3DFaceGP* const face = MakeFace();
        rep->AddGeomFace(face, look.release());
    }
    rep->SetBoundingElement(m_sphere);
    rep->SetGraphicAttributeSet(*rep->GeomFaceAttribut(0));
    // If the trial fails, the rep is returned without levels of detail. For 5000 facets the trial
    // asks for 5,000,000 bytes.
    if (m_makesLevelsOfDetail && CanAllocate(m_facets.size() * kSimplificationBytesPerFacet))
        _generateLevelOfDetail(rep.Get());
    return rep.Detach();
}

void QORVisMapping::_generateLevelOfDetail(QORSurfacicRep* const rep) {
    QORComputeLODs(rep);
}

// Groups

void QORVisMapping::StartGroup(int first) {
    const Triangle& leader = m_facets[first];
    m_group.first = first;
    m_group.isPlanar = LiesInPlane(leader, leader.normal);
    // A reference, so the early return below leaves the group's end already set.
    int& end = m_group.end;
    for (end = first + 1; end < std::ssize(m_facets) && m_facets[end].color == leader.color; ++end) {
        if (!m_group.isPlanar || LiesInPlane(m_facets[end], leader.normal))
            continue;
        // With `first` at 0, a facet out of the plane at 11 closes a planar group of eleven. At 10
        // the group is still small, so it gives up being planar and runs on to the next change of
        // colour.
        if (end - first > kSmallGroup)
            return;
        m_group.isPlanar = false;
    }
}

bool QORVisMapping::LiesInPlane(const Triangle& facet, const QORMathVectorf& normal) const {
    // A squared distance of 1e-4 is a distance of 0.01, or about 0.57 degrees between unit
    // normals.
    const auto agrees = [&](const QORMathVectorf& other) { return (other - normal).SquareNorm() <= kSameNormal; };
    return agrees(facet.normal) &&
           std::ranges::all_of(facet.normals, [&](int index) { return agrees(m_normals[index]); });
}

QOR3DFaceGP* QORVisMapping::MakeFace() {
    // The order matters: this numbers the points and frees the facets, strips then choose first,
    // fans second, and the single triangles take what is left.
    _generateVertexIndex();
    for (std::vector<int>* indices : {&m_group.singles, &m_group.strips.indices, &m_group.strips.lengths,
                                      &m_group.fans.indices, &m_group.fans.lengths})
        indices->clear();
    _generateTriangleStrip();
    _generateTriangleFan();
    _generateSingleTriangle();

    const QORFaceArrays arrays{m_group.coordinates,    m_group.normals,        m_group.singles,
                               m_group.strips.indices, m_group.strips.lengths, m_group.fans.indices,
                               m_group.fans.lengths};
    return m_group.isPlanar ? new QOR3DPlanarFaceGP(arrays) : new QOR3DFaceGP(arrays);
}

void QORVisMapping::_generateVertexIndex() {
    // Resets only the points of the previous group, which costs less than a pass over all points.
    // A point shared by two groups gets a new number in each.
    for (const int point : m_group.points)
        m_points[point].indexInFace = kNone;
    m_group.points.clear();
    m_group.coordinates.clear();
    m_group.normals.clear();

    for (int facet = m_group.first; facet < m_group.end; ++facet) {
        // Facets of earlier groups are taken and those of later groups are still Added, so no run
        // can cross the border of the group.
        m_facets[facet].state = Triangle::Free;
        for (const int index : m_facets[facet].vertices) {
            Point& point = m_points[index];
            if (point.indexInFace != kNone)
                continue;
            // Numbers follow first use: facets (7, 3, 9) and (3, 7, 4) number the points 7, 3, 9,
            // 4 as 0 to 3.
            point.indexInFace = static_cast<int>(m_group.points.size());
            m_group.points.push_back(index);
            Append(m_group.coordinates, point.position);
            Append(m_group.normals, point.normal);
        }
    }
}

// Strips, fans and single triangles

int QORVisMapping::_generateTriangleStrip() {
    // Starting at corner 1 passes the corners as 1, 2, 0. The strip puts the last of them in
    // front, so the first try opens in the facet's own order 0, 1, 2.
    return GenerateRuns(&QORVisMapping::_generateOneTriangleStrip, 1);
}

int QORVisMapping::_generateTriangleFan() {
    return GenerateRuns(&QORVisMapping::_generateOneTriangleFan, 0);
}

int QORVisMapping::_generateSingleTriangle() {
    for (int facet = m_group.first; facet < m_group.end; ++facet) {
        if (m_facets[facet].state != Triangle::Free)
            continue;
        m_facets[facet].state = Triangle::Single;
        for (const int point : m_facets[facet].vertices)
            m_group.singles.push_back(3 * m_points[point].indexInFace);
    }
    return static_cast<int>(m_group.singles.size() / 3);
}

/// Tries to start a run at each corner of each free facet.
int QORVisMapping::GenerateRuns(int (QORVisMapping::*generateOne)(int, int, int, int), int firstCorner) {
    int count = 0;
    // A run that fails frees its facets again, which lets the next corner have a try. One that
    // succeeds leaves the facet taken and so ends the inner loop.
    for (int facet = m_group.first; facet < m_group.end; ++facet) {
        const std::array<int, 3>& points = m_facets[facet].vertices;
        for (int corner = firstCorner; corner < firstCorner + 3 && m_facets[facet].state == Triangle::Free; ++corner)
            count +=
                (this->*generateOne)(facet, points[corner % 3], points[(corner + 1) % 3], points[(corner + 2) % 3]) > 0;
    }
    return count;
}

int QORVisMapping::_generateOneTriangleStrip(int facet, int a, int b, int c) {
    return GrowRun(Triangle::InStrip, facet, {c, a, b});
}

int QORVisMapping::_generateOneTriangleFan(int facet, int a, int b, int c) {
    return GrowRun(Triangle::InFan, facet, {a, b, c});
}

/// Takes free facets for as long as the run finds one, and gives them back if they are too few.
int QORVisMapping::GrowRun(Triangle::State kind, int facet, std::array<int, 3> start) {
    const bool isStrip = kind == Triangle::InStrip;
    Runs& runs = isStrip ? m_group.strips : m_group.fans;
    // Indices are offsets into the float arrays: point 2 of the face is written as 6.
    const auto emit = [&](int point) { runs.indices.push_back(3 * m_points[point].indexInFace); };
    std::ranges::for_each(start, emit);

    // The edge to cross next. A fan always replaces its second end, a strip each end in turn.
    std::array<int, 2> edge{start[isStrip ? 1 : 0], start[2]};
    std::array<int, kShortestStrip> taken{};
    int count = 0;
    for (int third = kNone;; emit(third)) {
        // Marked before the search goes on, so a run that comes round to one of its own facets
        // stops there.
        m_facets[facet].state = kind;
        // Long runs overwrite the oldest entries. This does no harm, as only runs too short to
        // keep are undone.
        taken[count++ % taken.size()] = facet;
        facet = _twinTriangleEdge(facet, edge[0], edge[1], third);
        if (facet == kNone || m_facets[facet].state != Triangle::Free)
            break;
        // A strip c, a, b crosses edge (a, b) and finds d: the count is 1, so d replaces a and (d,
        // b) is next; then e replaces b. A fan about a goes from (a, c) to (a, d), keeping its
        // hub.
        edge[isStrip && count % 2 ? 0 : 1] = third;
    }

    // The first facet writes three points and each later one adds one, so four facets make a
    // length of 6.
    const int length = count + 2;
    if (count >= (isStrip ? kShortestStrip : kShortestFan))
        return runs.lengths.emplace_back(length);
    for (int index = 0; index < count; ++index)
        m_facets[taken[index]].state = Triangle::Free;
    runs.indices.resize(runs.indices.size() - length);
    return 0;
}

int QORVisMapping::_twinTriangleEdge(int facet, int a, int b, int& third) const {
    int twin = m_points[a].firstFacet;
    // Follows the chain of facets around `a`. After kLongestWalk steps the edge index answers
    // instead; its result is either none or another facet on this edge, so the loop ends.
    for (int steps = 0; twin != kNone && (twin == facet || !m_facets[twin].Uses(b)); ++steps)
        twin = steps < kLongestWalk ? NextOf(twin, a) : FindTwinAtHub(facet, a, b);
    if (twin != kNone) {
        const Triangle& triangle = m_facets[twin];
        // Corner numbers add up to 3, so corners 0 and 2 leave 1. `third` is not touched when
        // there is no twin.
        third = triangle.vertices[3 - triangle.CornerOf(a) - triangle.CornerOf(b)];
    }
    return twin;
}

int QORVisMapping::FindTwinAtHub(int facet, int hub, int other) const {
    auto& edges = m_hubs[hub];
    // Built at the first request for this hub and then kept, so the facet chains must not change
    // until MakeRep clears the index.
    if (edges.empty()) {
        for (int member = m_points[hub].firstFacet; member != kNone; member = NextOf(member, hub)) {
            for (const int neighbour : m_facets[member].vertices) {
                const auto [entry, isNew] = edges.try_emplace(neighbour, std::array{member, kNone});
                if (!isNew && entry->second[1] == kNone)
                    entry->second[1] = member;
            }
        }
    }
    const auto found = edges.find(other);
    // Picks the second facet if the first is the one asked about, otherwise the first. An edge
    // with one facet thus gives kNone to that facet.
    return found == edges.end() ? kNone : found->second[found->second[0] == facet];
}
