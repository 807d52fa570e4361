// What becomes of the points of a finished list: merging, orientation, normals and creases.

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <new>
#include <utility>

#include "qor/maths/QOR3DBoundingBox.h"
#include "qor/reps/QORVisMapping.h"
#include "reps/mesh/Angles.h"

namespace {

constexpr int kNone = QORVisMapping::kNone;
/// Given normals that are no further apart, in radians, serve as one.
constexpr float kSameNormalAngle = 0.1f;

int invalidOrderCount = 0;

/// A hash table of points by the cell of space that they lie in. Cells are many tolerances wide, and centred on round
/// numbers, so that a search seldom needs more than one.
class PointGrid {
public:
    // A `point` of kNone marks an empty slot. The full hash is kept so that the table can grow
    // without asking for the coordinates again.
    struct Entry {
        int point = kNone;
        std::uint32_t hash = 0;
    };

    PointGrid() : m_slots(kFirstSize) {}

    void Insert(int point, const QORMathPointf& at) {
        // The table stays at most half full, so that every probe loop meets an empty slot and
        // ends. The 33rd point turns 64 slots into 128.
        if (2 * ++m_count > m_slots.size()) {
            for (const Entry& entry : std::exchange(m_slots, std::vector<Entry>(2 * m_slots.size()))) {
                if (entry.point != kNone)
                    Place(entry);
            }
        }
        Place({point, Hash(CellOf(at, 0))});
    }

    /// The first point that `accepts` takes, among those that may be within the tolerance of `at`.
    template <class Predicate>
    int Find(const QORMathPointf& at, Predicate accepts) const {
        const Cell low = CellOf(at, -qor::kMeshTolerance), high = CellOf(at, qor::kMeshTolerance);
        // One bit for each axis on which the tolerance reaches into a second cell. With x and z
        // straddled the mask is 5, and the loop visits corners 0, 1, 4 and 5.
        const int straddled = (low[0] != high[0]) | (low[1] != high[1]) << 1 | (low[2] != high[2]) << 2;
        for (int corner = 0; corner <= straddled; ++corner) {
            if (corner & ~straddled)
                continue;
            const std::uint32_t hash =
                Hash({(corner & 1 ? high : low)[0], (corner & 2 ? high : low)[1], (corner & 4 ? high : low)[2]});
            for (std::size_t slot = Wrap(hash); m_slots[slot].point != kNone; slot = Wrap(slot + 1)) {
                // Different cells can share a hash, so a match is only a candidate, and `accepts`
                // has to settle whether it fits.
                if (m_slots[slot].hash == hash && accepts(m_slots[slot].point))
                    return m_slots[slot].point;
            }
        }
        return kNone;
    }

private:
    using Cell = std::array<double, 3>;

    static constexpr std::size_t kFirstSize = 64;
    static constexpr double kCellsPerUnit = 16384;

    static Cell CellOf(const QORMathPointf& at, double shift) {
        // The 0.5 puts multiples of 1/16384 in the middle of a cell: 1.0 gives 16384 with either
        // shift, where a plain floor would give 16383 for the negative one. The sum is never
        // negative zero, whose bits Hash would tell apart from zero.
        const auto index = [shift](double value) { return std::floor((value + shift) * kCellsPerUnit + 0.5); };
        return {index(at.x), index(at.y), index(at.z)};
    }

    static std::uint32_t Hash(const Cell& cell) {
        constexpr std::uint64_t kOddMixer = 0x9E3779B97F4A7C15;
        std::uint64_t hash = 0;
        for (const double index : cell) {
            hash ^= std::bit_cast<std::uint64_t>(index);
            hash = (hash ^ hash >> 32) * kOddMixer;
        }
        return static_cast<std::uint32_t>(hash >> 32);
    }

    // The mask equals a remainder only because the size is a power of two: 64 at first, then
    // doubled.
    std::size_t Wrap(std::size_t slot) const { return slot & (m_slots.size() - 1); }

    void Place(const Entry& entry) {
        std::size_t slot = Wrap(entry.hash);
        while (m_slots[slot].point != kNone)
            slot = Wrap(slot + 1);
        m_slots[slot] = entry;
    }

    std::vector<Entry> m_slots;
    std::size_t m_count = 0;
};

}  // namespace

// Points are compared only with earlier ones that were kept, and the twin takes over the whole
// facet chain of the point. If memory runs out, the merges made so far stand.
void QORVisMapping::_condenseVertex() try {
    PointGrid kept;
    std::vector<int> lastFacets(m_points.size());
    for (int point = 0; point < std::ssize(m_points); ++point) {
        if (m_points[point].firstFacet == kNone || !At(point).IsFinite())
            continue;
        lastFacets[point] = LastFacetOf(point);
        const int twin = kept.Find(At(point), [&](int other) {
            // Two corners of one facet must not merge: CornerOf finds a corner by its point and
            // could not tell them apart.
            return _vertexSortOrder(At(point), At(other)) == 0 && !ShareFacet(point, other);
        });
        if (twin == kNone) {
            kept.Insert(point, At(point));
            continue;
        }

        // Without a first facet the point counts as unused, and later passes skip it.
        const int first = std::exchange(m_points[point].firstFacet, kNone);
        // The corner is renumbered before the step, so its link has to be looked up under `twin`.
        for (int facet = first; facet != kNone; facet = NextOf(facet, twin))
            m_facets[facet].vertices[m_facets[facet].CornerOf(point)] = twin;
        // If the twin has facets 0, 3 and the point 4, 7, facet 3 now leads to 4 and the twin's
        // last facet becomes 7. No chain is walked for it.
        NextOf(std::exchange(lastFacets[twin], lastFacets[point]), twin) = first;
    }
} catch (const std::bad_alloc&) {
    std::fputs(" --- Vertex condensation impossible due to memory allocation constraint\n", stderr);
}

// The point must have at least one facet.
int QORVisMapping::LastFacetOf(int point) const {
    int last = m_points[point].firstFacet;
    while (NextOf(last, point) != kNone)
        last = NextOf(last, point);
    return last;
}

bool QORVisMapping::ShareFacet(int point, int other) const {
    for (int facet = m_points[point].firstFacet; facet != kNone; facet = NextOf(facet, point)) {
        if (m_facets[facet].Uses(other))
            return true;
    }
    return false;
}

void QORVisMapping::_computeFacetSense() {
    for (Triangle& facet : m_facets) {
        int opposed = 0;
        for (const int normal : facet.normals)
            opposed += normal != kNone && Dot(m_normals[normal], facet.normal) < 0;
        if (opposed == 0)
            continue;
        // The three arrays run parallel by corner. Vertices {4, 7, 9} become {4, 9, 7}, and the
        // links must move along, or a chain would go on with the facets of another point.
        for (std::array<int, 3>* corners : {&facet.vertices, &facet.normals, &facet.next})
            std::swap((*corners)[1], (*corners)[2]);
        if (opposed < 3)
            std::fprintf(stderr, " ++++ Invalid triangle order %d\n", ++invalidOrderCount);
    }
}

int QORVisMapping::_computeVertexDefinition() {
    if (m_points.empty())
        return 1;
    QOR3DBoundingBox box;
    box += At(0);
    // The copies that a crease makes are appended, and get their turn too.
    for (int point = 0; point < std::ssize(m_points); ++point) {
        m_points[point].indexInFace = kNone;
        if (m_points[point].firstFacet == kNone)
            continue;
        box += At(point);
        if (!DefineNormal(point))
            return 1;
    }
    // Half the diagonal: a box of 2 by 2 by 1 gives a radius of 1.5.
    m_sphere = {box.GetCenter(), box.GetSize().Norm() / 2};
    return 0;
}

/// Gives the point one normal, which its first facet decides, and moves the facets that cannot share it to a copy.
bool QORVisMapping::DefineNormal(int point) {
    const auto normalIndex = [&](int facet) -> int& {
        return m_facets[facet].normals[m_facets[facet].CornerOf(point)];
    };
    const int first = m_points[point].firstFacet;
    const bool isGiven = normalIndex(first) != kNone;
    // A computed normal gets its index before it exists, so nothing else may be added to m_normals
    // until _addNormalList runs below.
    const int shared = isGiven ? normalIndex(first) : static_cast<int>(m_normals.size());
    const auto agrees = [&](int facet) {
        // Facets are held against the first one, not against their neighbours. With a crease angle
        // of 0.5, a facet turned by 0.4 from the first stays and one turned by 0.8 moves.
        if (!isGiven)
            return !(GetAngle(m_facets[first].normal, m_facets[facet].normal) > m_creaseAngle);
        const int own = normalIndex(facet);
        return own == shared || (own != kNone && GetAngle(m_normals[shared], m_normals[own]) <= kSameNormalAngle);
    };

    QORMathVector sum = QORMathVector::Zero();
    int copy = kNone;
    // The first facet always stays, so `previous` is set before MoveToCopy needs it. After a move
    // its link already leads past the facet that went.
    for (int facet = first, previous = kNone; facet != kNone; facet = NextOf(previous, point)) {
        if (facet == first || agrees(facet)) {
            normalIndex(facet) = shared;
            // Large facets weigh more: an area of 3 facing x and one of 4 facing y give (0.6, 0.8,
            // 0).
            if (!isGiven)
                sum += QORMathVector(m_facets[facet].normal) * _computeTriangleArea(facet);
            previous = facet;
        } else if (!MoveToCopy(point, facet, previous, copy)) {
            return false;
        }
    }

    const QORMathVectorf mean(sum.Normalized());
    if (!isGiven && !_addNormalList(std::array{mean.x, mean.y, mean.z}.data()))
        return false;
    m_points[point].normal = m_normals[shared];
    return true;
}

bool QORVisMapping::MoveToCopy(int point, int facet, int previous, int& copy) {
    // The first facet to leave creates the copy, and later ones go to the head of its chain. If 1
    // and 2 leave the chain 0, 1, 2, 3, the point keeps 0, 3 and the copy has 2, 1.
    if (copy == kNone)
        copy = _dupPointList(point, facet, previous);
    else
        NextOf(previous, point) = std::exchange(NextOf(facet, point), std::exchange(m_points[copy].firstFacet, facet));
    // This has to wait until the links are changed, because they are found under the old point.
    if (copy != kNone)
        m_facets[facet].vertices[m_facets[facet].CornerOf(point)] = copy;
    return copy != kNone;
}

int QORVisMapping::_dupPointList(int point, int facet, int previous) {
    if (_allocPointList(1))
        return kNone;
    m_points.push_back({.position = At(point), .firstFacet = facet});
    NextOf(previous, point) = std::exchange(NextOf(facet, point), kNone);
    return static_cast<int>(m_points.size()) - 1;
}

// Copies lie where their original lies, so the area does not depend on which corners have already
// moved.
float QORVisMapping::_computeTriangleArea(int facet) const {
    const auto [a, b, c] = m_facets[facet].vertices;
    return NormalOf(a, b, c).Norm() / 2;
}
