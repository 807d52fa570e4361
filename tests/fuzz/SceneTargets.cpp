// What becomes reps: VRML files, facets and polygons, and MBX buffers.

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <unordered_map>

#include "qor/input/QORPickPathList.h"
#include "qor/input/QORPicking.h"
#include "qor/reps/QORVisLodTools.h"
#include "qor/reps/QORVisMapping.h"
#include "qor/reps/QORVrml.h"
#include "qor/reps/QORVrmlSettings.h"
#include "qor/scene/QOR3DLodRep.h"
#include "qor/scene/QOR3DPointRep.h"
#include "qor/scene/QOR3DPolylineGP.h"
#include "qor/scene/QORRepRender.h"
#include "qor/scene/QORSurfacicRep.h"
#include "tests/fuzz/Target.h"
#include "tests/support/MbxBuffer.h"
#include "tests/support/Stage.h"

namespace qor::fuzz {
namespace {

using namespace test;

constexpr float kFar = std::numeric_limits<float>::infinity();
// Lows at infinity and highs at minus infinity, so the first point sets all six. A box without
// points keeps these values, and two such boxes count as equal.
constexpr std::array<float, 6> kNoBox = {kFar, kFar, kFar, -kFar, -kFar, -kFar};

/// What a scene shows, in the coordinates of its root: every primitive as often as it is drawn, and the triangles and
/// segments of each primitive where it is drawn first. Two scenes that differ in any of these are not the same.
struct Census : QORRepRender {
    struct Drawing {
        std::size_t primitive;  ///< The rank of the primitive among those drawn, which tells what is shared.
        unsigned colour;
        std::size_t triangles, segments;
        std::array<float, 6> box = kNoBox;  ///< Lowest x, y and z, then highest.

        std::string Describe() const {
            std::string text = "primitive " + std::to_string(primitive) + ", colour " + std::to_string(colour) + ", " +
                               std::to_string(triangles) + " triangles, " + std::to_string(segments) + " segments in";
            for (const float bound : box)
                text += ' ' + std::to_string(bound);
            return text;
        }
    };

    Census(const QORSupport& support, QORRep& rep) : QORRepRender(support) { rep.Draw(*this); }

    void DrawTessellated(QORGraphicPrimitive& primitive) override {
        // The rank is the size of the map before the insertion: 0 for the first primitive, 1 for
        // the next. A primitive met before keeps its rank and its tessellation, so Tessellate runs
        // once for each, however often it is drawn.
        const auto [known, isNew] = m_shapes.try_emplace(&primitive, m_shapes.size(), QORTessellation());
        auto& [rank, shape] = known->second;
        if (isNew)
            shape = primitive.Tessellate();
        // Colours of the vertices hide that of the look.
        const unsigned colour = shape.colors.empty() ? GetLook().GetColorRGBA() : 0;
        drawings.push_back({rank, colour, shape.triangles.size() / 3, shape.segments.size() / 2});
        Drawing& drawing = drawings.back();
        std::vector<float> corners;
        for (std::size_t first = 0; first + 2 < shape.vertices.size(); first += 3) {
            const QORMathPointf point = GetWorldMatrix() * QORMathPointf(&shape.vertices[first]);
            for (int axis = 0; axis < 3; ++axis) {
                // The box comes first in the comparison for a reason: std::min and std::max return
                // their first argument when the other is NaN, so such a coordinate leaves the box
                // as it was. It still goes into the corners and is compared there.
                drawing.box[axis] = std::min(drawing.box[axis], point[axis]);
                drawing.box[axis + 3] = std::max(drawing.box[axis + 3], point[axis]);
                box[axis] = std::min(box[axis], point[axis]);
                box[axis + 3] = std::max(box[axis + 3], point[axis]);
            }
            if (isNew) {
                const float* const rgb = first + 2 < shape.colors.size() ? &shape.colors[first] : kNoColour;
                corners.insert(corners.end(), {point.x, point.y, point.z});
                corners.insert(corners.end(), rgb, rgb + 3);
            }
        }
        if (isNew) {
            AddCorners<3>(corners, shape.triangles);
            AddCorners<2>(corners, shape.segments);
        }
    }

    /// Where `other` shows something else, but for the rounding of numbers to text and back; empty where it does not.
    std::string Difference(const Census& other) const {
        const float size = std::max({box[3] - box[0], box[4] - box[1], box[5] - box[2], 0.f});
        // The tolerance grows with the scene, as the digits lost in text do: a largest side of 99
        // gives 0.01, and a scene without extent still has 0.0001.
        const float tolerance = 1e-4f * (size + 1);
        const auto near = [&](float a, float b) {
            // The difference of two equal infinities is NaN and passes no comparison, hence a ==
            // b; two NaNs are unequal even to each other, hence the last test.
            return std::abs(a - b) <= tolerance || a == b || (std::isnan(a) && std::isnan(b));
        };
        if (drawings.size() != other.drawings.size())
            return std::to_string(drawings.size()) + " drawings become " + std::to_string(other.drawings.size());
        for (std::size_t index = 0; index < drawings.size(); ++index) {
            const Drawing &a = drawings[index], &b = other.drawings[index];
            // Comparing ranks shows lost sharing: a primitive drawn twice has the ranks 0 and 0,
            // but 0 and 1 if the copy holds it as two primitives, even where both look alike.
            if (a.primitive != b.primitive || a.colour != b.colour || a.triangles != b.triangles ||
                a.segments != b.segments || !std::ranges::equal(a.box, b.box, near))
                return "drawing " + std::to_string(index) + " changes: " + a.Describe() + " becomes " + b.Describe();
        }
        if (!std::ranges::equal(shapes, other.shapes, near))
            return "the corners move";
        return {};
    }

    std::vector<Drawing> drawings;
    /// The corners of the triangles and then of the segments of each primitive, three coordinates and a colour each.
    std::vector<float> shapes;
    std::array<float, 6> box = kNoBox;

private:
    static constexpr int kFloatsPerCorner = 6;
    static constexpr float kNoColour[3] = {-1, -1, -1};
    using Corner = std::array<float, kFloatsPerCorner>;

    /// A triangle keeps its turn and starts where it reads least, a segment starts at its lesser end, and the pieces
    /// of a primitive go in order: a writer may hand them on in another. Far from the origin, two corners may fall on
    /// the same floats, so a piece is told by the least of its turns rather than by its least corner, which it would
    /// then have twice.
    template <std::size_t kCorners>
    void AddCorners(const std::vector<float>& corners, const std::vector<std::uint32_t>& indices) {
        std::vector<std::array<Corner, kCorners>> pieces(indices.size() / kCorners);
        for (std::size_t index = 0; index < pieces.size() * kCorners; ++index)
            std::copy_n(&corners[kFloatsPerCorner * indices[index]], kFloatsPerCorner,
                        pieces[index / kCorners][index % kCorners].begin());
        for (auto& piece : pieces)
            piece = LeastTurn(piece);
        std::ranges::sort(pieces);
        for (const auto& piece : pieces)
            for (const Corner& corner : piece)
                shapes.insert(shapes.end(), corner.begin(), corner.end());
    }

    template <std::size_t kCorners>
    static std::array<Corner, kCorners> LeastTurn(std::array<Corner, kCorners> piece) {
        // Tries the turns one after another and keeps the lexicographically least: (B, C, A)
        // becomes (A, B, C) when A is least, whereas (A, C, B) stays as it is, so a triangle
        // facing the other way remains different. A segment's two turns are its two directions,
        // which become one.
        std::array<Corner, kCorners> least = piece;
        for (std::size_t turn = 1; turn < kCorners; ++turn) {
            std::ranges::rotate(piece, piece.begin() + 1);
            least = std::min(least, piece);
        }
        return least;
    }

    /// Each primitive drawn, with its rank among them.
    std::unordered_map<const QORGraphicPrimitive*, std::pair<std::size_t, QORTessellation>> m_shapes;
};

class SceneTarget : public Target {
protected:
    /// Frames, picks and draws the scene, as a viewer does when it is opened.
    bool Show(QORRep* scene) {
        if (!scene)
            return false;
        const QOR3DBoundingSphere sphere = scene->GetVisibleSphere(1);
        stage.camera.AddRep(scene);
        // The stage serves one input after another, so the view is set back to the same place and
        // zoom before it is framed around this scene; otherwise what is picked would depend on the
        // inputs before.
        stage.camera.Set({0, 0, 100}, {0, 0, -1}, {0, 1, 0});
        stage.camera.SetZoom(1);
        stage.camera.Reframe(Stage::kWidth, Stage::kHeight, stage.support.GetMMInSupportUnit(), 1, sphere);
        // Three ways to pick, at the middle of the window, where the scene has been framed, with a
        // reach that grows from 2 over 20 to 99; each gets a list of its own.
        for (const auto& [style, reach] : {std::pair(QORPickAll, 2), {QORPickVisible, 20}, {QORPickInside, 99}}) {
            QORPickPathList paths;
            QORPickInWindow(stage.support, style, Stage::kWidth / 2, Stage::kHeight / 2, reach, reach, paths);
        }
        stage.support.Draw();
        return true;
    }

    /// What is read, written and read again shows the same.
    void RequireSame(QORRep& scene, QORRep& copy) const {
        const std::string difference = Census(stage.support, scene).Difference(Census(stage.support, copy));
        Require(difference.empty(), ("what is read, written and read again shows the same, but " + difference).c_str());
    }

    Stage stage;
};

const std::vector<std::string> kVrml1Seeds = {
    R"(Coordinate3 { point [ 0 0 0, 2 0 0, 1 1 1, 2 2 0, 0 2 0 ] } ShapeHints { creaseAngle 1 vertexOrdering CLOCKWISE }
       IndexedFaceSet { coordIndex [ 0 1 2 3 4 -1 0 1 3 4 ] })",
    R"(Coordinate3 { point [ 0 0 0, 2 0 0, 0 2 0 ] } Normal { vector 0 0 1 } NormalBinding { value PER_FACE }
       Material { diffuseColor [ 1 0 0, 0 1 0 ] transparency .5 } MaterialBinding { value PER_VERTEX_INDEXED }
       IndexedFaceSet { coordIndex [ 0 1 2 ] materialIndex [ 0 1 1 ] })",
    R"(Coordinate3 { point [ 0 0 0, 2 0 0, 0 2 0 ] } MatrixTransform { matrix 1 0 0 0 0 1 0 0 0 0 1 0 8 2 0 1 }
       IndexedLineSet { coordIndex [ 0 1 2 ] } PointSet { startIndex 1 numPoints 2 })",
    R"(DEF A Separator { Cube { width 3 } } LOD { range 9 USE A Group { Scale { scaleFactor 1 2 3 } USE A } })",
    R"(Switch { whichChild -3 Transform { rotation 0 0 1 2 center 1 0 0 } Cone { parts (BOTTOM | TOP) height 0x3 } })",
};

const std::vector<std::string> kVrml2Seeds = {
    R"(Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 2 0 0, 1 1 1, 2 2 0, 0 2 0 ] }
       coordIndex [ 0 1 2 3 4 -1 0 1 3 4 ] creaseAngle 1 ccw FALSE } })",
    R"(Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 2 0 0, 0 2 0 ] } coordIndex [ 0 1 2 ]
       color Color { color [ 1 0 0, 0 1 0 ] } colorIndex [ 0 1 1 ] normal Normal { vector 0 0 1 } } })",
    R"(Shape { geometry IndexedLineSet { coord DEF P Coordinate { point [ 0 0 0, 2 0 0 ] } coordIndex [ 0 1 ] } }
       Shape { geometry PointSet { coord USE P } appearance Appearance { material Material { transparency .5 } } })",
    R"(DEF A Shape { geometry Box { size 1 2 3 } } LOD { range 9 level [ USE A
       Transform { scale 1 2 3 rotation 0 0 1 2 translation 4 0 0 scaleOrientation 1 0 0 1 children USE A } ] })",
    R"(PROTO P [ field SFBool b TRUE ] { } EXTERNPROTO E [ ] "\"" DEF S Script { eventIn SFTime t } ROUTE S.a TO S.t
       Switch { whichChoice 1 choice [ NULL Shape { geometry Cylinder { side FALSE top FALSE radius 2 } } ] })",
};

/// The input is what follows the header.
template <int version>
class Vrml : public SceneTarget {
    std::vector<std::string> Seeds() override { return version == 1 ? kVrml1Seeds : kVrml2Seeds; }

protected:
    // Puts the header in front, so that mutations go into the scene and do not spoil the line that
    // names the version. The result is null when the reader gives no rep.
    QOROwnedRep<QORRep> ReadScene(std::string_view bytes) {
        const std::string header = version == 1 ? "#VRML V1.0 ascii\n" : "#VRML V2.0 utf8\n";
        return QOROwnedRep<QORRep>(QORReadVrml(Store("scene.wrl", header + std::string(bytes)).c_str()));
    }

private:
    // The temporary that owns the scene lasts until the whole expression is done, so the rep is
    // alive throughout Show.
    bool Read(std::string_view bytes) override { return Show(ReadScene(bytes).get()); }
};

/// A scene that is read, written and read again shows the same, and is then written the same.
template <int version>
class VrmlExport : public Vrml<version> {
public:
    // These are free functions, not settings of one rep, so they hold for all the reading and
    // writing that this target does. The version that is exported is the one that the input's
    // header names.
    VrmlExport() {
        QORSetVrmlImportUnit(QORVrmlMetre);
        QORSetVrmlExportVersion(version);
        QORSetVrmlSaveEdges(1);
    }

private:
    bool Read(std::string_view bytes) override {
        const QOROwnedRep<QORRep> scene = this->ReadScene(bytes);
        if (!scene)
            return false;
        const std::optional<std::string> written = Write(*scene, "written.wrl");
        if (!written)
            return true;
        const QOROwnedRep<QORRep> again(QORReadVrml((this->folder / "written.wrl").c_str()));
        Require(again != nullptr, "what is written can be read");
        // A refusal the second time gives an empty optional and so fails the comparison with
        // written. The scenes are compared before the files, as that message tells what changed.
        const std::optional<std::string> rewritten = Write(*again, "again.wrl");
        this->RequireSame(*scene, *again);
        Require(rewritten == written, "what is read back is written the same");
        return true;
    }

    /// The file's bytes, or nothing when the writer refused the scene.
    std::optional<std::string> Write(QORRep& scene, const char* name) const {
        QORRep* reps[] = {&scene};
        if (!QORWriteVrml(reps, 1, nullptr, (this->folder / name).c_str()))
            return std::nullopt;
        return this->folder.Read(name);
    }
};

/// The input is a program for the builder: a byte for each call, and then its arguments.
class Facets : public SceneTarget {
    // A byte picks a call by its remainder on division by kCallCount, which is 10: 17 is Polygon.
    // The order is thus part of the meaning of the inputs already collected. End is handled by
    // Read and the others by Feed.
    enum Call : char { Start, Point, FarPoint, Points, Normal, Facet, Triangle, Polygon, Options, End, kCallCount };

    std::vector<std::string> Seeds() override {
        // Six points: 0 to 4 go round an outline that is dented at point 2, (2, 1, 0), and point 5
        // lies above the middle. The polygon takes the dented outline; the four triangles join the
        // edges between points 0, 1, 3 and 4 to point 5.
        const std::string star = {Point, 0, 0, 0, Point, 4, 0, 0, Point, 2, 1, 0,
                                  Point, 4, 4, 0, Point, 0, 4, 0, Point, 2, 2, 3};
        return {star + std::string{Polygon, 1, 5, 0, 1, 2, 3, 4, -1, -1, -1, -1, -1, End},
                star + std::string{Options, 3,        9, Triangle, 1, 0, 1,        5, Triangle, 1, 1, 3,
                                   5,       Triangle, 1, 3,        4, 5, Triangle, 1, 4,        0, 5, End},
                std::string{Start, 0} + star + std::string{Normal, 0, 0, -1, Facet, 2, 0, 1, 5, 0, 0, 0, 0, 0, 1, End}};
    }

    bool Read(std::string_view bytes) override {
        // One builder serves the whole input, so calls after an End go on with whatever that left
        // in it. An input without an End builds nothing.
        QORVisMapping builder;
        // One End that yields a rep is enough. With |= the later ones are shown as well, where ||
        // would skip them.
        bool built = false;
        for (m_rest = bytes; !m_rest.empty();) {
            if (const auto call = static_cast<Call>(Take(m_rest) % kCallCount); call != End)
                Feed(builder, call);
            else
                built |= Show(QOROwnedRep<QORRep>(builder.EndFacetList(QORVisMapping::Skin)).get());
        }
        return built;
    }

    void Feed(QORVisMapping& builder, Call call) {
        switch (call) {
            case Start: return builder.StartFacetList(static_cast<QORVisMapping::VertexOrder>(Take(m_rest) % 3));
            case Point: builder.AddPoint(TakeSmall<float>(3).data(), 0); return;
            // Any twelve bytes make a point here, so also infinities, NaNs and numbers far apart,
            // which the signed bytes of Point, from -128 to 127, cannot give.
            case FarPoint: builder.AddPoint(Take<std::array<float, 3>>(m_rest).data(), 0); return;
            case Normal: builder.AddNormal(TakeSmall<float>(3).data(), 0); return;
            case Points: {
                const int count = Take(m_rest) % 8;
                return builder.SetPointList(count, TakeSmall<float>(3 * count).data(), 0);
            }
            case Options: {
                const unsigned flags = Take(m_rest);
                builder.SetFlagCondenseVertex(flags & 1);
                builder.SetFlagLevelOfDetail(flags & 2);
                // From -8 to 7.9375 in steps of 1/16: the seed's 9 gives 0.5625, and negative
                // angles occur too.
                return builder.SetCreaseAngle(Take<std::int8_t>(m_rest) / 16.f);
            }
            default: return AddFace(builder, call);
        }
    }

    // Takes the arguments in a fixed order, which the seeds have to follow: the colour, a count
    // for a polygon, the vertices and then the normals. A triangle ends after its vertices, 4
    // bytes in all; a facet takes 3 more after its normals for a vector, which makes 10; a polygon
    // of 5 takes 12.
    void AddFace(QORVisMapping& builder, Call call) {
        const RGBAColor color{Take(m_rest), 0, 0, 255};
        const int count = call == Polygon ? Take(m_rest) % 64 : 3;
        const std::vector<int> vertices = TakeSmall<int>(count);
        if (call == Triangle) {
            builder.AddTriangle(color, vertices.data());
            return;
        }
        const std::vector<int> normals = TakeSmall<int>(count);
        if (call == Polygon)
            builder.AddPolygon(color, count, vertices.data(), normals.data(), 0);
        else
            builder.AddFacet(color, 0, 1, vertices.data(), normals.data(), QORMathVectorf(TakeSmall<float>(3).data()));
    }

    /// Small whole numbers make points that coincide or line up, and indices that exist.
    template <class T>
    std::vector<T> TakeSmall(int count) {
        std::vector<T> numbers(count);
        // Being signed, the bytes also give negative indices and ones past the last point.
        for (T& number : numbers)
            number = Take<std::int8_t>(m_rest);
        return numbers;
    }

    // What is left of the input; the helpers shorten it as they take from it. It refers to the
    // caller's bytes and is of use only during Read.
    std::string_view m_rest;
};

class Mbx : public SceneTarget {
    std::vector<std::string> Seeds() override {
        const float wire[] = {0, 0, 3, 3, 3, 3};
        const QOROwnedRep<QOR3DLodRep> levels(new QOR3DLodRep);
        QORSurfacicRep* const body = NewBoxWithEdges(kRed, kWhite);
        body->AddGeomElt(QORGeomWireEdge, new QOR3DPolylineGP(wire, 2), new QORGraphicAttributeSet(Coloured(kBlue)));
        body->AddLOD(NewBoxFace(), nullptr, 0.5f);
        levels->AddLod(body, 0);
        // The same body goes into both levels, once as it is and once moved, so this seed holds a
        // shared rep.
        levels->AddLod(Moved(body, {1, 2, 3}), 2);
        const QOROwnedRep<QORRep> point(Moved(new QOR3DPointRep({1, 1, 0}), {1, 0, 0}));

        const float vertices[] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 1};
        // The corners count floats and not points: 9 is where the fourth point starts. The single
        // length says that all four corners are one run.
        const int corners[] = {0, 3, 6, 9}, lengths[] = {4};
        const QOROwnedRep<QORSurfacicRep> runs(new QORSurfacicRep);
        runs->AddGeomFace(
            new QOR3DFaceGP({vertices, vertices, {}, corners, lengths, corners, lengths, vertices, vertices}), nullptr);

        std::vector<std::string> seeds;
        for (const MbxBuffer& buffer :
             {MbxBuffer::Of(levels.get()), MbxBuffer::Of(point.get(), QORMbxEverything, 1), MbxBuffer::Of(runs.get())})
            seeds.emplace_back(buffer.bytes.begin(), buffer.bytes.end());
        return seeds;
    }

    bool Read(std::string_view bytes) override {
        MbxBuffer buffer{{bytes.begin(), bytes.end()}};
        // The first reading takes the length as it came, so that wrong lengths are tried too; its
        // result is dropped. The input is copied because the length is written over afterwards.
        buffer.Read();
        // With the right length, an input may grow and shrink and still get past the header.
        constexpr int kLengthAt = 4, kHeaderStart = kLengthAt + sizeof(std::int32_t);
        // The length takes the bytes 4 to 7, so a buffer shorter than 8 has no place for it and is
        // read again unchanged.
        if (const std::int32_t size = buffer.Size(); size >= kHeaderStart)
            std::memcpy(buffer.Data() + kLengthAt, &size, sizeof size);
        const QOROwnedRep<QORRep> scene = buffer.Read();
        if (!Show(scene.get()))
            return false;
        if (buffer.Size() >= kHeaderStart)
            AskWithoutSize(buffer);

        const MbxBuffer written = MbxBuffer::Of(scene.get());
        const QOROwnedRep<QORRep> again = written.Read();
        Require(again != nullptr, "what is read can be written and read again");
        RequireSame(*scene, *again);
        Require(MbxBuffer::Of(again.get()).bytes == written.bytes, "what is read back is written the same");

        char* out = nullptr;
        int size = 0;
        QORVisGenerateLod(buffer.Data(), buffer.Size(), out, size);
        Require(MbxBuffer::Adopt(out, size).Read() != nullptr, "a buffer with new levels of detail can be read");
        return true;
    }

    /// The forms without a size trust the buffer's length, which is now where it ends.
    static void AskWithoutSize(MbxBuffer& buffer) {
        char* buffers[] = {buffer.Data()};
        Require(QOROwnedRep<QORRep>(QORReadMbx(buffers, 1).front()) != nullptr, "a buffer reads the same without size");
        int* isLod = nullptr;
        float* sag = nullptr;
        QORVisIsLod(buffers, 1, isLod);
        QORVisGetSag(buffers, 1, sag);
        // The answers are compared before the arrays are freed, and those are freed before
        // Require, so that a broken promise does not leave them behind. The bits of the sag are
        // compared because a NaN would not equal itself.
        const bool same = *isLod == QORVisIsLod(buffer.Data(), buffer.Size()) &&
                          std::bit_cast<std::uint32_t>(*sag) ==
                              std::bit_cast<std::uint32_t>(QORVisGetSag(buffer.Data(), buffer.Size()));
        std::free(isLod);
        std::free(sag);
        Require(same, "a buffer answers the same without size");
    }
};

// The two versions are targets of their own, since an input without its header does not tell which
// it is meant for. Names have to differ among all targets, as the fuzzer finds one by its name
// alone.
const Registration<Vrml<1>> vrml1("vrml1");
const Registration<Vrml<2>> vrml2("vrml2");
const Registration<VrmlExport<1>> vrml1Export("vrml1-export");
const Registration<VrmlExport<2>> vrml2Export("vrml2-export");
const Registration<Facets> facets("facets");
const Registration<Mbx> mbx("mbx");

}  // namespace
}  // namespace qor::fuzz
