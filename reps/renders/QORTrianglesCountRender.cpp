/*
 * Tallies what a scene holds while the reps draw themselves: triangles, strips, fans, bags, edges,
 * points, levels of detail and an estimate of the bytes they take. DrawRepresentation counts whole
 * reps and the Draw3D methods count primitives, and both add to one Counters object that lives as
 * long as the render. The getters only read it, so they make sense once the walk is over, and a
 * second walk with the same render adds to the first. Sums are kept in 64 bits and cut to the
 * range of int on the way out.
 */
#include "qor/reps/QORTrianglesCountRender.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <ranges>
#include <vector>

#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QOR3DCurvedPipeGP.h"
#include "qor/scene/QORSurfacicRep.h"

namespace {

using Count = std::int64_t;

constexpr Count kWordBytes = 4;
// Three words, 12 bytes: the coordinates of one point or the three indices of one triangle.
constexpr Count kTripleBytes = 3 * kWordBytes;

// What each kind of object is taken to cost beside its arrays, in words.
constexpr Count kPipeWords = 40;
constexpr Count kSurfacicRepWords = 80;
constexpr Count kMatrixWords = 16;
constexpr Count kCylinderWords = 34;
constexpr Count kMonoWireWords = 62;
constexpr Count kBagWords = 56;
constexpr Count kFaceWords = 30;

/// The spread of one figure over the things that have it.
struct Tally {
    Count samples = 0;
    Count sum = 0;
    // Starts at the marker so that the first sample replaces it. A tally without samples therefore
    // reports kNoMinimum as its fewest and 0 as its most.
    Count fewest = QORSceneSizeData::kNoMinimum;
    Count most = 0;

    void Add(Count value) {
        ++samples;
        sum += value;
        fewest = std::min(fewest, value);
        most = std::max(most, value);
    }
};

/// What is told apart for reps that are a single wire and for the others. Only reps that have some enter a tally.
struct WiresAndPoints {
    Tally wireEdges;
    Tally points;
};

// Caps instead of wrapping: 3000000000 comes out as 2147483647.
int ToInt(Count count) {
    return static_cast<int>(std::min<Count>(count, std::numeric_limits<int>::max()));
}

// Gives 0 when there is nothing to divide by. The sum and the number of samples may come from
// different counters.
float Average(Count sum, Count samples) {
    return samples ? static_cast<float>(sum) / static_cast<float>(samples) : 0;
}

// Both ends are included. The loop steps through the enum by number, so the types between `first`
// and `last` must stay consecutive there.
Count CountElements(const QOR3DGeomRep& rep, QORGeomType first, QORGeomType last) {
    Count count = 0;
    for (int type = first; type <= last; ++type)
        count += rep.GeomNumberOfElt(static_cast<QORGeomType>(type));
    return count;
}

/// Of a strip or a fan.
int TrianglesOfRun(int length) {
    // A run of 5 indices makes 3 triangles, and runs of 0, 1 or 2 make none.
    return std::max(length - 2, 0);
}

}  // namespace

// Owns the raw arrays in the two Runs and in the level records, and frees them in its destructor,
// so it must not be copied.
struct QORTrianglesCountRender::Counters {
    /// The triangles of strips, or of fans.
    struct Runs {
        Tally triangles;
        TrianglesInformations* sizes = nullptr;
        int sizeCount = 0;

        // Feeds the tally and the histogram from the same lengths. For 5, 5 and 3 the tally has 3
        // samples, sum 7, fewest 1 and most 3, and the histogram has size 1 once and size 3 twice.
        void Add(std::span<const int> lengths) {
            for (const int length : lengths)
                triangles.Add(TrianglesOfRun(length));
            AddSizes(sizes, sizeCount, lengths);
        }
    };

    Count singleTriangles = 0;
    Runs strips, fans;
    Count edgePoints = 0, pipes = 0, cylinders = 0;
    Count vertexBytes = 0, normalBytes = 0, indexBytes = 0;

    Count bagsWithoutMatrix = 0, bagsWithIdentity = 0, bagsWithPlacement = 0;
    Count monoWireReps = 0, surfacicReps = 0, emptyReps = 0;
    Tally faces, edges, surfacicEdges, lods;
    Count facesOfSurfacicReps = 0, repsWithSurfacicEdges = 0;
    WiresAndPoints ofMonoWire, ofOther;

    std::vector<LODsInformations> levels;

    // These arrays grow by realloc in AddInformations, so they need free and not delete[].
    ~Counters() {
        std::free(strips.sizes);
        std::free(fans.sizes);
        for (const LODsInformations& record : levels) {
            std::free(record.stripSizes);
            std::free(record.fanSizes);
        }
    }

    // Goes from the last run to the first, which settles the order of the histogram: sizes stand
    // in the order in which they are first met from the end.
    static void AddSizes(TrianglesInformations*& sizes, int& count, std::span<const int> lengths) {
        for (const int length : lengths | std::views::reverse)
            AddInformations(&sizes, &count, TrianglesOfRun(length));
    }

    Count BagsWithMatrix() const { return bagsWithIdentity + bagsWithPlacement; }
    Count Bags() const { return bagsWithoutMatrix + BagsWithMatrix(); }

    // Counts triangles only. The callers add the bytes, because a face and a cylinder are charged
    // differently.
    void AddMesh(const QORFaceArrays& mesh) {
        singleTriangles += mesh.GetSingleTriangleCount();
        strips.Add(mesh.stripLengths);
        fans.Add(mesh.fanLengths);
    }

    // Each bag falls into just one of three groups, so Bags() can add them up without counting one
    // twice.
    void AddBag(const QOR3DBagRep& bag) {
        const QOR4x4Matrix* const matrix = bag.GetMatrix();
        ++(!matrix ? bagsWithoutMatrix : matrix->IsIdentity() ? bagsWithIdentity : bagsWithPlacement);
    }

    void AddGeometry(const QOR3DGeomRep& rep) {
        const bool surfacic = rep.IsSurfacic(), monoWire = rep.IsMonoWire();
        surfacicReps += surfacic;
        monoWireReps += monoWire;

        const Count onSurface = CountElements(rep, QORGeomBoundaryEdge, QORGeomSmoothEdge) + rep.GeomNumberOfEdges();
        // Taken before the test for emptiness, so an empty rep enters this tally with 0, while the
        // tallies of faces and edges leave it out.
        surfacicEdges.Add(onSurface);
        repsWithSurfacicEdges += onSurface > 0 && surfacic && !monoWire;

        WiresAndPoints& column = monoWire ? ofMonoWire : ofOther;
        const Count wireEdges = rep.GeomNumberOfElt(QORGeomWireEdge);
        const Count points = CountElements(rep, QORGeomBoundaryPoint, QORGeomFreePoint);
        // Zero is kept out so that the fewest and the mean speak only of reps that have such
        // edges; the same goes for points below.
        if (wireEdges)
            column.wireEdges.Add(wireEdges);
        if (points)
            column.points.Add(points);

        // An empty rep stops here, but it has already been counted as surfacic or mono-wire if it
        // is one.
        if (!rep.GeomNumberOfFaces() && !onSurface && !wireEdges && !points && !rep.GeomNumberOfElt(QORGeomOther) &&
            !rep.GeomNumberOfIsos()) {
            ++emptyReps;
            return;
        }
        // The number of samples in this tally doubles as the number of non-empty reps, so it must
        // get exactly one Add for each of them.
        faces.Add(rep.GeomNumberOfFaces());
        edges.Add(rep.GeomNumberOfEdges());
        if (const auto* const body = dynamic_cast<const QORSurfacicRep*>(&rep))
            AddBody(*body);
    }

    void AddBody(const QORSurfacicRep& body) {
        facesOfSurfacicReps += body.GeomNumberOfFaces();
        lods.Add(body.NumberOfLODs());
        // From the highest level down, so the records made for a first body stand in that order.
        for (int level = body.NumberOfLODs() - 1; level >= 0; --level)
            AddLevel(level, body.LODFace(level)->Get());
        // In edit mode no buffer of the rep is charged. Draw3DFace adds the arrays of faces that
        // report having vertices or normals.
        if (body.EditMode())
            return;
        // A shared rep comes once for each parent, and its buffers should count once in all.
        const int parents = std::max(body.GetNbParents(), 1);
        // Each visit adds one share: 900 floats under 3 parents give 300 floats, or 1200 bytes, a
        // visit and 3600 bytes after three visits. The lower bound of 1 keeps a rep without
        // parents from dividing by zero.
        vertexBytes += kWordBytes * (body.GetNumberOfVertices() / parents);
        normalBytes += kWordBytes * (body.GetNumberOfNormals() / parents);
    }

    // Levels are matched by number across all bodies, so one record sums up level 0 of the whole
    // scene. The reference holds only until the next emplace_back, which may move the records.
    void AddLevel(int level, const QORFaceArrays& mesh) {
        const auto known = std::ranges::find(levels, level, &LODsInformations::level);
        LODsInformations& record =
            known != levels.end() ? *known : levels.emplace_back(LODsInformations{.level = level});
        ++record.faceCount;
        // Added in 64 bits before the cap, because the field itself is an int and could overflow.
        record.singleTriangles = ToInt(Count{record.singleTriangles} + mesh.GetSingleTriangleCount());
        AddSizes(record.stripSizes, record.stripSizeCount, mesh.stripLengths);
        AddSizes(record.fanSizes, record.fanSizeCount, mesh.fanLengths);
        indexBytes += kTripleBytes * mesh.GetSingleTriangleCount();
    }
};

QORTrianglesCountRender::QORTrianglesCountRender(const QORSupport& support)
    : QORDrawRender(support), m_counters(std::make_unique<Counters>()) {}

// Defined here, where Counters is a complete type, so that its destructor can run.
QORTrianglesCountRender::~QORTrianglesCountRender() = default;

// Adds one to the entry for `size`, or appends a new entry with count 1. The array must be null or
// come from the malloc family, and its address may change with each new size.
void QORTrianglesCountRender::AddInformations(TrianglesInformations** sizes, int* count, int size) {
    // A null array is taken as empty, whatever `count` says.
    const std::span entries(*sizes, *sizes ? *count : 0);
    if (const auto known = std::ranges::find(entries, size, &TrianglesInformations::size); known != entries.end()) {
        ++known->count;
        return;
    }
    auto* const grown =
        static_cast<TrianglesInformations*>(std::realloc(*sizes, entries.size_bytes() + sizeof **sizes));
    // If realloc fails, the old block is still allocated, so it is freed and the histogram is
    // reset to null and 0. Later sizes then start a new one.
    if (grown)
        grown[entries.size()] = {size, 1};
    else
        std::free(*sizes);
    *sizes = grown;
    *count = grown ? static_cast<int>(entries.size()) + 1 : 0;
}

// A rep is counted at every visit, so a shared one counts once for each path that leads to it. The
// test for a bag comes first, and a bag is never counted as geometry.
int QORTrianglesCountRender::DrawRepresentation(QORRep& rep, int /*inside*/, void*& /*context*/) {
    if (const auto* const bag = dynamic_cast<const QOR3DBagRep*>(&rep))
        m_counters->AddBag(*bag);
    else if (const auto* const geometry = dynamic_cast<const QOR3DGeomRep*>(&rep))
        m_counters->AddGeometry(*geometry);
    DrawRepresentation(rep);
    return 1;
}

void QORTrianglesCountRender::Draw3DFace(QOR3DFaceGP& face) {
    const QORFaceArrays mesh = face.Get();
    m_counters->AddMesh(mesh);
    // Counts the stored indices, not the triangles: a strip of 5 adds 20 bytes.
    m_counters->indexBytes +=
        kWordBytes * (std::ssize(mesh.triangles) + std::ssize(mesh.strips) + std::ssize(mesh.fans));
    if (face.HasVertices())
        m_counters->vertexBytes += kWordBytes * std::ssize(mesh.vertices);
    if (face.HasNormals())
        m_counters->normalBytes += kWordBytes * std::ssize(mesh.normals);
}

// No vertex or index bytes are added here, since GetSceneSize charges a flat kCylinderWords for
// each cylinder. The mesh is read before Clear is called.
void QORTrianglesCountRender::Draw3DCylinder(QOR3DCylinderGP& cylinder, int /*levelOfDetail*/) {
    ++m_counters->cylinders;
    m_counters->AddMesh(cylinder.Get());
    cylinder.Clear();
}

void QORTrianglesCountRender::Draw3DCurvedPipe(QOR3DCurvedPipeGP& pipe) {
    const Count sections = std::ssize(pipe.Get().spine), rimPoints = std::ssize(pipe.Get().section);
    ++m_counters->pipes;
    // One point for each rim point at each spine point: 10 sections of 8 points take 960 bytes.
    m_counters->vertexBytes += kTripleBytes * sections * rimPoints;
    m_counters->singleTriangles += (sections + 1) * (rimPoints - 2);
}

void QORTrianglesCountRender::Draw3DEdge(QOR3DEdgeGP& edge) {
    m_counters->edgePoints += edge.GetPointCount();
    m_counters->indexBytes += kWordBytes * edge.GetPointCount();
}

// Writes at the positions that QORSceneSizeData names, without checking either array, so both must
// be large enough for all of them.
void QORTrianglesCountRender::GetSceneSizeData(int* ints, float* floats) const {
    using Data = QORSceneSizeData;
    const Counters& all = *m_counters;
    const Tally &strips = all.strips.triangles, &fans = all.fans.triangles;
    const WiresAndPoints &other = all.ofOther, &monoWire = all.ofMonoWire;

    const auto put = [ints](Data::Int position, Count count) { ints[position] = ToInt(count); };
    const auto putRange = [&](Data::Int fewest, Data::Int most, const Tally& tally) {
        put(fewest, tally.fewest);
        put(most, tally.most);
    };
    put(Data::AllTriangles, all.singleTriangles + strips.sum + fans.sum);
    put(Data::SingleTriangles, all.singleTriangles);
    put(Data::Strips, strips.samples);
    put(Data::LargestStrip, strips.most);
    put(Data::Fans, fans.samples);
    put(Data::LargestFan, fans.most);
    put(Data::Bags, all.Bags());
    put(Data::BagsWithMatrix, all.BagsWithMatrix());
    put(Data::BagsWithoutMatrix, all.bagsWithoutMatrix);
    put(Data::BagsWithIdentity, all.bagsWithIdentity);
    put(Data::BagsWithPlacement, all.bagsWithPlacement);
    put(Data::VertexBytes, all.vertexBytes);
    put(Data::NormalBytes, all.normalBytes);
    put(Data::IndexBytes, all.indexBytes);
    put(Data::MonoWireAndSurfacicReps, all.monoWireReps + all.surfacicReps);
    put(Data::MonoWireReps, all.monoWireReps);
    put(Data::SurfacicReps, all.surfacicReps);
    put(Data::EmptyReps, all.emptyReps);
    put(Data::NonEmptyReps, all.faces.samples);
    put(Data::SurfacicEdges, all.surfacicEdges.sum);
    put(Data::WireEdges, other.wireEdges.sum + monoWire.wireEdges.sum);
    put(Data::Points, other.points.sum + monoWire.points.sum);
    putRange(Data::FewestFaces, Data::MostFaces, all.faces);
    putRange(Data::FewestEdges, Data::MostEdges, all.edges);
    putRange(Data::FewestLODs, Data::MostLODs, all.lods);
    putRange(Data::FewestSurfacicEdges, Data::MostSurfacicEdges, all.surfacicEdges);
    putRange(Data::FewestWireEdgesOfOther, Data::MostWireEdgesOfOther, other.wireEdges);
    putRange(Data::FewestWireEdgesOfMonoWire, Data::MostWireEdgesOfMonoWire, monoWire.wireEdges);
    putRange(Data::FewestPointsOfOther, Data::MostPointsOfOther, other.points);
    putRange(Data::FewestPointsOfMonoWire, Data::MostPointsOfMonoWire, monoWire.points);

    // Divides by the samples of the tally itself. Mono-wire reps with 4, 0 and 8 wire edges
    // average 6, not 4, as the one with 0 never entered.
    const auto mean = [](const Tally& tally) { return Average(tally.sum, tally.samples); };
    floats[Data::TrianglesPerStrip] = mean(strips);
    floats[Data::TrianglesPerFan] = mean(fans);
    floats[Data::FacesPerSurfacicRep] = Average(all.facesOfSurfacicReps, all.surfacicReps);
    floats[Data::SurfacicEdgesPerRepWithSome] = Average(all.surfacicEdges.sum, all.repsWithSurfacicEdges);
    floats[Data::LODsPerSurfacicRep] = Average(all.lods.sum, all.surfacicReps);
    floats[Data::SurfacicEdgesPerSurfacicRep] = Average(all.surfacicEdges.sum, all.surfacicReps);
    floats[Data::WireEdgesPerOther] = mean(other.wireEdges);
    floats[Data::WireEdgesPerMonoWire] = mean(monoWire.wireEdges);
    floats[Data::PointsPerOther] = mean(other.points);
    floats[Data::PointsPerMonoWire] = mean(monoWire.points);
}

// Adds the counted array bytes to a flat cost for each object. A bag with a matrix and one
// cylinder come to 56 + 16 + 34 = 106 words, or 424 bytes, beside their arrays.
int QORTrianglesCountRender::GetSceneSize() const {
    const Counters& all = *m_counters;
    const Count words = kPipeWords * all.pipes + kSurfacicRepWords * all.surfacicReps +
                        kMatrixWords * all.BagsWithMatrix() + kCylinderWords * all.cylinders +
                        kMonoWireWords * all.monoWireReps + kBagWords * all.Bags() +
                        kFaceWords * all.facesOfSurfacicReps;
    return ToInt(all.vertexBytes + all.normalBytes + all.indexBytes + kWordBytes * words);
}

// Gives the points of the edges drawn; vertices of faces are not in it.
int QORTrianglesCountRender::GetSceneSizeVertices() const {
    return ToInt(m_counters->edgePoints);
}

// Lends the render's own array: the caller must not free it, and further drawing may move it. It
// is null with a count of 0 if no strip was met.
void QORTrianglesCountRender::GetStripTrianglesInformations(TrianglesInformations*& sizes, int& count) const {
    sizes = m_counters->strips.sizes;
    count = m_counters->strips.sizeCount;
}

void QORTrianglesCountRender::GetFanTrianglesInformations(TrianglesInformations*& sizes, int& count) const {
    sizes = m_counters->fans.sizes;
    count = m_counters->fans.sizeCount;
}

// The records, and the arrays inside them, stay the render's property, and a level met later can
// move them.
void QORTrianglesCountRender::GetLODsInformations(LODsInformations*& levels, int& count) const {
    count = static_cast<int>(m_counters->levels.size());
    levels = count > 0 ? m_counters->levels.data() : nullptr;
}
