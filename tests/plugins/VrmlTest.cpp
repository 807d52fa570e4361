/*
 * Tests reading and writing VRML 1.0 and 2.0, mostly by a round trip: a text is read into a rep,
 * the rep is written, and what was written is read again. Census draws a rep without a window and
 * tallies what it shows, so that two reps can be compared by triangles, colours, turns and extent
 * instead of by structure. The fixture Vrml supplies the steps of the round trip, and EitherVrml
 * repeats a test for each export version. The import unit, crease angle and export options are
 * settings outside the fixture, which a test changes before it reads or writes and which the
 * fixture resets when it ends.
 */
#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <regex>
#include <set>

#include "qor/os/QORFiles.h"
#include "qor/reps/QORVisCheckUp.h"
#include "qor/reps/QORVrml.h"
#include "qor/reps/QORVrmlSettings.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QORRepRender.h"
#include "qor/scene/QORSurfacicRep.h"
#include "qor/viewers/QOR3DViewer.h"
#include "tests/support/Capture.h"
#include "tests/support/Environment.h"
#include "tests/support/Near.h"
#include "tests/support/Stage.h"

namespace {

using namespace qor::test;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

const std::string kHeader1 = "#VRML V1.0 ascii\n", kHeader2 = "#VRML V2.0 utf8\n";

/// What a rep shows, in the coordinates of the scene.
struct Census : QORRepRender {
    // Drawing from the constructor works because the members declared below are initialised before
    // its body runs, and because the override of DrawTessellated is already in force there. A
    // Census is therefore complete once it is constructed.
    Census(const QORSupport& support, QORRep& rep) : QORRepRender(support) { rep.Draw(*this); }

    // Called back during Draw, once for each primitive under each placement that shows it. Tallies
    // add up over the calls, so a box shown through three placements counts its triangles three
    // times, while its address enters the set of primitives once.
    void DrawTessellated(QORGraphicPrimitive& primitive) override {
        const QORTessellation shape = primitive.Tessellate();
        // The key is the colour as RGBA with alpha in the low byte. Without transparent mode alpha
        // is forced to 0xFF, so an opaque green is 0x00FF00FF whatever alpha the look carries;
        // with it, alpha stays, as in the 0x0000FFBF that the gallery test looks up.
        const unsigned colour = GetLook().GetColorRGBA() | (GetLook().GetTransparentMode() ? 0 : 0xFF);
        // A primitive with colours at its vertices has no single colour, and is tallied under key
        // 0. Three indices make a triangle and two a segment. The entry comes into being even when
        // both counts are zero, so an empty map means that nothing was drawn at all.
        counts[shape.colors.empty() ? colour : 0].first += shape.triangles.size() / 3;
        counts[shape.colors.empty() ? colour : 0].second += shape.segments.size() / 2;
        primitives.insert(&primitive);
        vertices += shape.vertices.size() / 3;
        // The box grows by every vertex of the tessellation, also by one that no triangle or
        // segment uses, and is taken after the placement, in the coordinates of the scene.
        for (std::size_t first = 0; first < shape.vertices.size(); first += 3)
            box += GetWorldMatrix() * QORMathPointf(&shape.vertices[first]);
        for (std::size_t first = 0; first + 3 <= shape.triangles.size(); first += 3) {
            Corners corners;
            for (int corner = 0; corner < 3; ++corner) {
                const QORMathPointf point =
                    GetWorldMatrix() * QORMathPointf(&shape.vertices[3 * shape.triangles[first + corner]]);
                corners[corner] = {point.x, point.y, point.z};
            }
            // Storing the corners by value, placed in the scene, makes the comparison independent
            // of the order of triangles and of which corner an index list begins with. A multiset
            // keeps triangles that occur several times.
            turns.insert(LeastTurn(corners));
        }
    }

    /// Far off, two corners may fall on the same floats, and a triangle would have its least corner twice.
    using Corners = std::array<std::array<float, 3>, 3>;
    // Tries the three rotations of the corners and keeps the least in lexicographic order. With a
    // < b < c, the triangle c a b becomes a b c, and so does b c a. The mirrored a c b stays a c
    // b, since a rotation never swaps two corners, so a triangle that has turned over compares as
    // different.
    static Corners LeastTurn(Corners corners) {
        Corners least = corners;
        for (int turn = 1; turn < 3; ++turn) {
            std::ranges::rotate(corners, corners.begin() + 1);
            least = std::min(least, corners);
        }
        return least;
    }

    /// Triangles and segments, by colour.
    std::map<unsigned, std::pair<std::size_t, std::size_t>> counts;
    /// The corners of each triangle in the order in which it turns, from the least on.
    std::multiset<Corners> turns;
    // Compared by address only, to tell shared geometry from copies of it. The pointers are never
    // followed, and say nothing once the rep that was drawn is gone.
    std::set<const QORGraphicPrimitive*> primitives;
    std::size_t vertices = 0;
    QOR3DBoundingBox box;
};

// Gives an empty string when times is zero or negative.
std::string Repeat(const std::string& text, int times) {
    std::string all;
    while (times-- > 0)
        all += text;
    return all;
}

// Holds what a round trip needs: a folder for the files, a capture of the messages and a stage
// that keeps the reps. Tests that concern one version of the format, or reading alone, use it
// directly.
class Vrml : public testing::Test {
protected:
    // The settings that tests change outlive the fixture, so each test ends by putting the
    // defaults back. Without this, an import unit of millimetres set in one test would scale what
    // the next one reads. The body of a destructor runs before the members go, so the stage and
    // the folder still exist here.
    ~Vrml() override { QORInitializeVrmlRepository(QORVrmlDefaultValues); }

    // The text goes through a file named in.wrl, the name that the expected messages show. A
    // refused file gives null, which passes through Keep to the caller, so a test has to check the
    // result before it draws it.
    QOR3DRep* Read(const std::string& text) { return stage.Keep(QORReadVrml(folder.Write("in.wrl", text).c_str())); }

    // Writes one rep as an array of one, with the address of the parameter standing for the array.
    // The expectation does not end the test when writing fails, so the file is read back either
    // way. The rep may be null, which still gives a file that can be read.
    std::string Write(QORRep* rep, QOR3DViewer* viewer = nullptr) {
        EXPECT_EQ(QORWriteVrml(&rep, 1, viewer, (folder / "out.wrl").c_str()), 1);
        return folder.Read("out.wrl");
    }

    Census Count(QORRep* rep) const { return {stage.support, *rep}; }

    // The import unit becomes metres because lengths are written in metres: 5000 in the scene is
    // written as 5, and reads back as 5000. The setting stays so after the call, which matters to
    // any later Read in the same test. Triangles and segments must agree exactly by colour, the
    // box only to 1e-3. The assertion on the copy leaves this helper, not the test that called it.
    void ExpectSameAfterWriting(QORRep* rep) {
        QORSetVrmlImportUnit(QORVrmlMetre);
        QOR3DRep* const copy = Read(Write(rep));
        ASSERT_TRUE(copy) << testing::PrintToString(errors.Messages());
        const Census before = Count(rep), after = Count(copy);
        EXPECT_EQ(after.counts, before.counts);
        EXPECT_TRUE(Near(after.box.min, before.box.min, 1e-3));
        EXPECT_TRUE(Near(after.box.max, before.box.max, 1e-3));
    }

    // Members are destroyed in reverse order: the stage goes first, with what it keeps, while the
    // capture of messages and the folder are still there, and the settings go last.
    FreshSettings settings;
    TempFolder folder;
    ErrorCapture errors;
    Stage stage;
};

/// The parameter is the version.
class EitherVrml : public Vrml, public testing::WithParamInterface<int> {
protected:
    // Only the version that is written depends on the parameter. The reader goes by the header, so
    // a test may read texts of both versions in either run, and a text of version 1 is then also
    // written as version 2.
    EitherVrml() { QORSetVrmlExportVersion(GetParam()); }

    // The expectation takes a false result of QORReadFile for success; the contents arrive through
    // its second argument. Each version has a gallery of its own, gallery1.wrl or gallery2.wrl.
    static std::string Gallery() {
        std::string text;
        EXPECT_FALSE(
            QORReadFile(QOR_SOURCE_DIR "/tests/plugins/files/gallery" + std::to_string(GetParam()) + ".wrl", text));
        return text;
    }
};

INSTANTIATE_TEST_SUITE_P(Version, EitherVrml, testing::Values(1, 2));

TEST_P(EitherVrml, TheGalleryLooksRightWithAnyLineEnd) {
    QORSetVrmlImportUnit(QORVrmlMillimetre);
    // Version 1 is tried with a lone carriage return for each line end and version 2 with a
    // carriage return and a line feed, so neither run leaves the plain line feeds of the file.
    QOR3DRep* const gallery = Read(std::regex_replace(Gallery(), std::regex("\n"), GetParam() == 1 ? "\r" : "\r\n"));
    ASSERT_TRUE(gallery) << testing::PrintToString(errors.Messages());
    stage.camera.AddRep(gallery);
    const Picture picture = stage.Draw();
    const std::pair<QORMathPointf, QORRgba> probes[] = {
        {{-8, 3.2f, 0}, kRed}, {{-4, 2, 0}, kBlue}, {{0, 2, 0}, kRed},    {{4, 2, 0}, kGreen},
        {{8, 2, 0}, kBlue},    {{-9, -1, 0}, kRed}, {{-3, -3, 0}, kBlue}, {{-5, -1, 0}, kGreen}};
    // The probes are points of the scene that the camera maps to pixels. A shade is enough, since
    // lighting changes how bright a colour comes out, and the message gives the point because the
    // line is the same for all of them.
    for (const auto& [point, colour] : probes)
        EXPECT_TRUE(IsShadeOf(picture.At(stage.camera, point), colour)) << point.x << ", " << point.y;
    EXPECT_EQ(picture.At(stage.camera, {-8, -1, 0}), Stage::kBackground);
    // The colour runs from red at the bottom of this part to blue at its top, so each end is only
    // asked to have more than twice as much of its own colour as of the other.
    const QORRgba low = picture.At(stage.camera, {0, -3.2f, 0}), high = picture.At(stage.camera, {0, -0.8f, 0});
    EXPECT_TRUE(low.r > 2 * low.b && high.b > 2 * high.r);

    const Census census = Count(gallery);
    EXPECT_TRUE(Near(census.box.min, {-9.5f, -3.5f, -1.5f}));
    EXPECT_TRUE(Near(census.box.max, {9.5f, 3.5f, 1.5f}));
    // A missing colour makes at() throw, which fails the test, where operator[] would add an empty
    // entry. The first looks for five opaque green segments, the second for four blue triangles
    // whose alpha is 0xBF, or 191 of 255.
    EXPECT_EQ(census.counts.at(0x00FF00FF).second, 5u);
    EXPECT_EQ(census.counts.at(0x0000FFBF).first, 4u);
    ExpectSameAfterWriting(gallery);
}

TEST_P(EitherVrml, PlacementsColoursAndSharingSurviveWriting) {
    QORSurfacicRep* const shared = NewBoxWithEdges({10, 127, 254, 100}, kBlack);
    const auto turn = QOR4x4Matrix::Rotation(0.7, {1, 2, 3});
    // The turns have determinant 1, so the scales decide the kind of placement: -1 × 2 × 3 = -6
    // and 1 × -4 × 2 = -8 mirror the shape, and 1 × 0 × 2 = 0 flattens it and has no inverse. The
    // second matrix turns by almost exactly half a turn, where the axis of a rotation is hard to
    // recover from its matrix.
    const QOR4x4Matrix matrices[] = {
        turn * QOR4x4Matrix::Translation({5, 0, 0}),
        QOR4x4Matrix::Rotation(3.14159265, {1, 1, 0}) * QOR4x4Matrix::Translation({0, 0, 2}),
        QOR4x4Matrix::Scaling(-1, 2, 3) * turn,
        turn * QOR4x4Matrix::Scaling(1, -4, 2),
        turn * QOR4x4Matrix::Scaling(1, 0, 2),
    };
    auto* const all = stage.Keep(new QOR3DBagRep);
    for (const QOR4x4Matrix& matrix : matrices) {
        // Each placement sits over a shift of the same box. It is checked on its own first, so
        // that a failure points to one matrix, and then again together with the others.
        QOR3DBagRep* const placed = Placed(Moved(shared, {1, 2, 3}), matrix);
        all->AddChild(placed);
        ExpectSameAfterWriting(placed);
    }
    all->AddChild(shared);
    all->AddChild(Placed(shared, {}));
    QOR3DBagRep* const repainted = Moved(shared, {0, 9, 0});
    // The green lies on the placement and not on the shared box, so the writer has to carry a
    // colour that holds for one use only.
    repainted->SetColorRGBA(0, 255, 0);
    repainted->SetInheritanceMode(QORInheritance::Color);
    // The hidden ball stands far to the side: if writing made it visible, both the red triangles
    // and the box of the census would change.
    QOR3DBagRep* const hidden = Moved(NewBall(kRed), {99, 0, 0});
    hidden->SetShowMode(1);
    all->AddChild(repainted);
    all->AddChild(hidden);
    ExpectSameAfterWriting(all);
    // The box is used eight times: under five matrices, directly, placed once more and repainted.
    // Two primitives in all mean that its geometry is still shared after reading, and that the
    // hidden ball adds none.
    EXPECT_EQ(Count(Read(Write(all))).primitives.size(), 2u);
}

TEST_P(EitherVrml, WritingWhatWasReadGivesTheSameBytesFromTheSecondTimeOn) {
    auto* const all = stage.Keep(new QOR3DBagRep);
    all->AddChild(Read(Gallery()));
    const QOR4x4Matrix placement = QOR4x4Matrix::Rotation(3.14159, {0, 1, 1}) * QOR4x4Matrix::Scaling(1, 2, 3) *
                                   QOR4x4Matrix::Rotation(1.1, {0.3f, 0.5f, 0.7f}) *
                                   QOR4x4Matrix::Translation({5, 0, 0});
    all->AddChild(Placed(NewBoxWithEdges(kRed, kBlack), placement));
    // The first writing may still round numbers or arrange nodes otherwise, so only what is
    // written after one reading has to stay put. The import unit is left at its default, under
    // which 1 in a file reads as 1000, so sizes do not drift from one round to the next.
    const std::string second = Write(Read(Write(all)));
    EXPECT_EQ(Write(Read(second)), second);
}

// Readers take a face's normals for which side is outside, and the triangles of a face that is not flat may turn
// against the normals that they get.
TEST_P(EitherVrml, EveryTriangleKeepsItsTurnThroughWriting) {
    // The first two faces are not flat: in each, the points 0, 1, 3 and 4 lie at z = 0 and point 2
    // at z = 1. Both orders of corners are clockwise, so the reader also has to reverse them.
    const std::string folded[] = {
        kHeader1 + "Coordinate3 { point [ 0 0 0, 2 0 0, 1 1 1, 2 2 0, 0 2 0 ] }" +
            "ShapeHints { creaseAngle -1 vertexOrdering CLOCKWISE } IndexedFaceSet { coordIndex [ 1 2 3 4 -1 0 1 3 4 ] "
            "}",
        kHeader2 +
            "Shape { geometry IndexedFaceSet { coord Coordinate { point [ 65536 0 0, 2 0 0, 1 1 1, 2 2 0, 0 2 0 ] }" +
            "coordIndex [ 0 1 2 3 4 -1 0 1 3 4 ] creaseAngle 1 ccw FALSE } }",
        // A normal along the face, but for a term too small to be written
        kHeader1 + "Coordinate3 { point [ 0 0 0, 2 0 0, 0 2 0 ] } Normal { vector -3e38 0 1 }" +
            "NormalBinding { value PER_FACE } IndexedFaceSet { coordIndex [ 0 1 2 ] }",
    };
    for (const std::string& text : folded) {
        QOR3DRep* const scene = Read(text);
        ASSERT_TRUE(scene) << text;
        // Only the turns are compared here, not the text. A triangle that came back reversed, or
        // with a corner moved by a single float step, would make the two sets differ.
        EXPECT_EQ(Count(Read(Write(scene))).turns, Count(scene).turns) << text;
    }
}

// The views of a file are taken around what it shows, as it is read: not around coarser levels of detail, which it
// leaves out, nor placements before they are rounded.
TEST_P(EitherVrml, AnExportThatIsReadIsWrittenTheSame) {
    // Each scene runs under both export versions, whatever its own header says. Unlike the test of
    // the second writing above, the very first file written has to be reproduced byte for byte.
    const std::string scenes[] = {
        kHeader1 +
            "DEF A Separator { Cube { width 3 } } LOD { range 9 USE A Group { Scale { scaleFactor 1 2 3 } USE A } }",
        kHeader1 + "Switch { whichChild -3 Transform { rotation 0 0 1 2 center 1 0 0 } Cone { height 3 } }",
        kHeader2 + "DEF A Shape { geometry Box { size 1 2 3 } } LOD { range 9 level [ USE A Transform { scale 1 2 3" +
            " rotation 0 0 1 2 translation 4 0 0 scaleOrientation 1 0 0 1 children USE A } ] }",
        // Colours of the vertices, the first of which changes with their order
        kHeader2 + "Shape { geometry IndexedFaceSet { coord Coordinate { point [ 1e-20 0 0, 2 0 0, 0 2 0 ] }" +
            " coordIndex [ 0 1 2 ] color Color { color [ 0 0 0, 0 1 0 ] } colorIndex [ 0 1 1 ] normal Normal { vector "
            "0 0 1 } } }",
        // Triangles whose area vanishes in floats, or whose normals cancel out
        kHeader1 + "Coordinate3 { point [ 0 0 0, 2 0 0, -1 1 1, 2 2 0, 0 4294967296 0 ] }" +
            "ShapeHints { creaseAngle 1 vertexOrdering CLOCKWISE } IndexedFaceSet { coordIndex [ 1 2 3 4 -1 0 3 4 ] }",
        kHeader1 + "Coordinate3 { point [ 0 0 0, 2 0 0, -1 1 1, 2 2 0, 0 2 0 ] }" +
            "ShapeHints { creaseAngle 1e999 vertexOrdering CLOCKWISE } IndexedFaceSet { coordIndex [ 4 3 4 0 0 1 0 4 ] "
            "}",
        kHeader2 + "Shape { geometry IndexedFaceSet { coord Coordinate { point [ -2147483648 0 0, 2 1e-45 0, 1 -1 1," +
            " 2 2 0, 0 2 0 ] } coordIndex [ 0 1 2 3 4 -1 0 1 3 4 ] creaseAngle 3e38 ccw FALSE } }",
        // A normal whose smallest term moves by a few units in its last place each time that it is normalized
        kHeader2 + "Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0 ] }" +
            " coordIndex [ 0 1 2 ] normal Normal { vector -0.72738767 0.00022811668 0.6862268 } } }",
        // A triangle without area, whose turn no normal tells
        kHeader2 + "Shape { geometry IndexedFaceSet { coord Coordinate { point [ 65536 0 0, 0 0 0, 1 1 1, 2 2 0," +
            " -1 0 0 ] } coordIndex [ 0 1 2 3 4 -1 0 1 3 4 ] creaseAngle 1 ccw FALSE } }",
        // A normal whose large terms keep its length off 1, whatever its small one is
        kHeader1 + "Coordinate3 { point [ -3 63556 0, 2 0 0, 1 1 1, 2 2 0, 0 2 0 ] }" +
            "ShapeHints { creaseAngle 1e999 vertexOrdering CLOCKWISE }" +
            "IndexedFaceSet { coordIndex [ 0 1 2 3 4 -1 0 1 3 4 1 1 2 0 0 0 2 0 ] }" +
            "ShapeHints { creaseAngle 0 vertexOrdering CLOCKWISE } IndexedFaceSet { coordIndex [ 0 1 0 -1 4 0 0 ] }",
        // Coordinates at the end of a float's precision, whose normals come out with tiny terms
        kHeader2 + "Shape { geometry IndexedFaceSet { coord Coordinate { point [ 2147483647 0 0, 2 0 0, 1 1 1e-45," +
            " 65536 2 0, 0 2 0 ] } coordIndex [ 0 1 2 3 4 -1 0 1 3 4 ] creaseAngle 65536 ccw FALSE } }",
        // A corner whose first triangle has no area, and whose others face both ways
        kHeader1 + "Coordinate3 { point [ -3 0 0, 2 0 0, 1 0 0, 2 -2147483648 1e-20, 0 2 0 ] }" +
            "ShapeHints { creaseAngle 1e19 vertexOrdering CLOCKWISE }" +
            "IndexedFaceSet { coordIndex [ 1 2 3 4 -1 0 1 1 4 1 1 2 0 0 0 2 0 ] }",
        // Colours of the vertices that differ only at a point that is repeated, and so passed over
        kHeader2 + "Shape { geometry IndexedFaceSet { coord Coordinate { point [ 65536 0 0, 2 0 0, 65537 2 0 ] }" +
            " coordIndex [ 0 0 1 2 ] color Color { color [ 0 0 0, 0 1 0 ] } colorIndex [ 0 1 1 1 ] } }",
        // Placements that turn and scale, whose numbers moved in their last places each time that they were written
        kHeader2 +
            "Transform { scale 1 2 3 rotation 0 0 1 2 scaleOrientation 1 0 0 1 children Shape { geometry Box {} } }",
        kHeader2 + "Transform { scale 0.3 7 7 rotation 1 2 3 0.7 scaleOrientation 0 1 1 0.3 translation 1e6 0 0" +
            " children Shape { geometry Sphere {} } }",
        kHeader2 + "Transform { scale 1e30 2e30 2e30 rotation 1 2 3 0.7 scaleOrientation 1 1 0 2 center 1 2 3" +
            " children Shape { geometry Cone {} } }",
        // Turned placements whose scales lie far apart, whose reader gets what the large scale leaks into the columns
        // of the small ones otherwise each time that they are written
        kHeader2 + "Transform { scale 1e19 1 3 rotation 0 5 1 4294967296 scaleOrientation 0 1e19 65536 1e999" +
            " children Shape { geometry Box { size 0 6 3 } } }",
        kHeader2 + "Transform { scale -3 -2147483648 3 rotation 1e-20 4294967296 1 1e19 scaleOrientation 2147483647" +
            " -3 0 3e38 children Shape { geometry Box { } } }",
        // Two such placements of one shape, not the same, that are written alike and so read as one
        kHeader2 + "DEF A Shape { geometry Box { } } Transform { scale 1e19 1 3 rotation -3 5 1 1e-45" +
            " scaleOrientation -3 1e19 65536 1e999 children USE A } Transform { scale 1e19 1 3 rotation -3 5 1 1e-45" +
            " scaleOrientation 0 1e19 65536 1e999 children USE A }",
        // A small shape far off, whose flat bottom and round side are two faces
        kHeader2 + "Transform { translation 1e18 0 0 children Shape { geometry Cone { } } }",
        // A face that is not flat, but whose least triangles lie in one plane
        kHeader2 + "Shape { geometry IndexedFaceSet { coord Coordinate { point [ 9 0 0, 9 0 1, 9 1 0, 0 0 0, 1 0 0," +
            " 2 0 0, 3 0 0, 0 1 0, 1 1 0, 2 1 0, 3 1 0, 0 2 0, 1 2 0, 2 2 0, 3 2 0 ] } coordIndex [ 0 1 2 -1 3 4 8 7" +
            " -1 4 5 9 8 -1 5 6 10 9 -1 7 8 12 11 -1 8 9 13 12 -1 9 10 14 13 ] creaseAngle 0.1 } }",
        // A face that goes on in the plane of the flat face before it
        kHeader2 + "Shape { geometry IndexedFaceSet { coord Coordinate { point [ 100 0 0, 101 0 0, 100 1 0, 0 0 0," +
            " 1 0 0, 2 0 0, 3 0 0, 0 1 0, 1 1 0, 2 1 0, 3 1 0, 0 2 0, 1 2 0, 2 2 0, 3 2 0, 0 3 0, 1 3 0, 2 3 0, 3 3 0" +
            " ] } coordIndex [ 0 1 2 -1 3 4 8 -1 3 8 7 -1 4 5 9 -1 4 9 8 -1 5 6 10 -1 5 10 9 -1 7 8 12 -1 7 12 11 -1" +
            " 8 9 13 -1 8 13 12 -1 9 10 14 -1 9 14 13 -1 1 12 16 -1 11 16 15 -1 12 13 17 -1 12 17 16 -1 13 14 18 -1" +
            " 13 18 17 -1 ] creaseAngle 0.1 } }",
        // A face of triangles that turn both ways, whose runs the reader may string across triangles of either turn
        kHeader2 + "Shape { geometry IndexedFaceSet { coord Coordinate { point [ 100 0 0, 101 0 1, 100 1 0, 0 0 0," +
            " 1 0 0, 2 0 0, 3 0 0, 0 1 0, 1 1 0, 2 1 0, 3 1 0, 0 2 0, 1 2 0, 2 2 0, 3 2 65536, 0 3 0, 1 3 0, 2 3 0," +
            " 3 3 0 ] } coordIndex [ 0 1 2 -1 3 4 8 -1 3 4 7 -1 4 5 9 -1 4 9 8 -1 5 6 10 -1 5 10 9 -1 7 8 12 -1" +
            " 7 0 11 -1 4 9 13 -1 8 13 12 -1 9 10 14 -1 9 14 13 -1 11 12 16 -1 11 16 15 -1 12 13 17 -1 12 17 16 -1" +
            " 13 14 18 -1 13 18 17 -1 ] creaseAngle 0 } }",
        // A triangle given many times over, which the reader strings together in runs that turn it both ways
        kHeader1 + "Coordinate3 { point [ -2147483649 0 -3, -3 4294967296 2, -1 1 65536, 1e-45 2 -3, 0 2 0 ] }" +
            "ShapeHints { creaseAngle 1e999 vertexOrdering CLOCKWISE } IndexedFaceSet { coordIndex [" +
            " 0 1 2 3 -2147483648 1e-20 01, 2 2 1, 4 1e-2147483641 2 3 4 1e-20 01, 2 2 1, 4 1e-2147483646 1 2 3" +
            " 3 1e-3-6 1 2 3 4 1e-45 01, 2 2 0, 4 1e-20 0 1 3 4 ] }",
        // A flat face whose triangles were given against their normals
        kHeader2 + "Shape { geometry IndexedFaceSet { coord Coordinate { point [ -1 0 0, 0 65536 0, 65536 1 1, 2 2 0," +
            " 0 1e-45 0 ] } coordIndex [ 0 1 2 3 4 0 0 1 3 4 ] creaseAngle 1e999 ccw FALSE } }",
        kHeader1 + "Coordinate3 { point [ 0 1e-45 0, 2 0 0, -2147483648 1 1, 2 2 0, 0 -2147483648 0 ] }" +
            "ShapeHints { creaseAngle 65536 vertexOrdering CLOCKWISE } IndexedFaceSet { coordIndex [ 1 2 3 4 0 0 1 3 4 "
            "] }",
        // A face thousands of times wider than it is thick, whose normals are worked out and agree so nearly that a
        // reader takes it for flat, with one normal
        kHeader1 + "Coordinate3 { point [ -3 635 2147483647, -2147483648 0 65536, -2147483648 1 1, 2 2 0," +
            " 2147483647 2 1e-20 ] } ShapeHints { creaseAngle 3e38 vertexOrdering CLOCKWISE }" +
            " IndexedFaceSet { coordIndex [ 0 1 2 3 4 -1 0 3 2 ] }",
        // A face built flat that reads back curved with normals that all but agree, and that the builder splits when
        // it is built again from its triangles as they stand
        kHeader2 +
            "Shape { geometry IndexedFaceSet { coord Coordinate { point [ 1e-20 0 0, 101 0 1, 1e-45 1 1e-20, 0 0" +
            " 0, 1 0 0, 2 1 0, 3 0 0, 0 1 0, 1 1 0, 2 1 0, 3 1 0 ,0 2 0, 1 2 0, 2 2 1e-45, 3 2 -3, 0 3 0, 1 3 0," +
            " 2 3 0, 3 3 0 ] } coordIndex [ 0 1 2 -1 3 4 8 -1 3 4 7 -1 4 5 9 -1 4 9 8 -1 5 6 10 -1 5 10 9 -1 7 8" +
            " 12 -1 7 1e-45 11 -1 4 9 13 -1 8 13 12 0 9 10 14 -1 -1 14 13 -1 11 12 16 -1 11 16 15 -1 12 14 17 -1" +
            " 12 17 16 -1 13 0 1 2 -1 3 4 8 -1 3 4 7 -1 4 5 0 18 -1 13 0 17 -1 ] creaseAngle 0 } }",
    };
    QORSetVrmlImportUnit(QORVrmlMetre);
    for (const std::string& text : scenes) {
        QOR3DRep* const scene = Read(text);
        const std::string written = Write(scene);
        QOR3DRep* const copy = Read(written);
        // Equal texts alone would not do: a writer that lost the same triangle both times would
        // still repeat itself. The census compares the copy with the scene as first read, in its
        // number of primitives and the turn of each triangle.
        EXPECT_EQ(Write(copy), written) << text;
        const Census before = Count(scene), after = Count(copy);
        EXPECT_EQ(after.primitives.size(), before.primitives.size()) << text;
        EXPECT_EQ(after.turns, before.turns) << text;
    }
}

// A product of placements would be rounded, which moves what lies far off. The first version writes a matrix whole.
TEST_F(Vrml, NestedPlacementsAreWrittenAsTheyAre) {
    QORSetVrmlExportVersion(1);
    // A height of 415030 puts the bottom of the cone 207515 units below its centre, which is
    // 207,515,000 at 1000 to the unit. Neighbouring floats lie 16 apart there, so one extra
    // rounding shows at once in the boxes, which are compared without a tolerance.
    QOR3DRep* const far =
        Read(kHeader1 + "Transform { rotation -3 0 1 2 center 1 0 0 } Cone { parts BOTTOM height 415030 }");
    EXPECT_EQ(Count(Read(Write(far))).box, Count(far).box);
}

// The second version writes a turn and a scale, which are rounded: a small shape far from the origin of its placement
// stays where it was all the same.
TEST_F(Vrml, ATurnedPlacementKeepsWhatLiesFarOffInPlace) {
    QORSetVrmlExportVersion(2);
    QORSetVrmlImportUnit(QORVrmlMetre);
    QOR3DRep* const far = Read(kHeader2 + "Transform { rotation 1 2 3 0.7 scale 1 2 3 scaleOrientation 0 1 1 0.3" +
                               " children Shape { geometry IndexedFaceSet { coord Coordinate {" +
                               " point [ 1e6 0 0, 1000001 0 0, 1e6 1 0 ] } coordIndex [ 0 1 2 ] } } }");
    // The triangle is one unit across and a million units from its origin, so an error of one
    // millionth in the turn would move it by about its own size. The tolerance is therefore a
    // fraction of the diagonal of its box, 1e-4, and not of its distance.
    const QOR3DBoundingBox before = Count(far).box, after = Count(Read(Write(far))).box;
    const double size = (before.max - before.min).Norm();
    EXPECT_TRUE(Near(after.min, before.min, 1e-4 * size)) << (after.min - before.min).Norm() / size;
    EXPECT_TRUE(Near(after.max, before.max, 1e-4 * size)) << (after.max - before.max).Norm() / size;
}

TEST_P(EitherVrml, APlacementBeyondTheRangeOfAFloatIsWrittenOrRefused) {
    // In millimetres the file's 1e19 is taken as it stands, which gives a half side of 5e18.
    // Writing divides it by 1000, so the unit has to be metres before the copy is read, or it
    // would come back a thousand times smaller.
    QORSetVrmlImportUnit(QORVrmlMillimetre);
    QOR3DRep* const huge = Read(kHeader2 + "Shape { geometry Box { size 1e19 1e19 1e19 } }");
    const float half = Count(huge).box.max.x;
    EXPECT_EQ(half, 5e18f);
    QORSetVrmlImportUnit(QORVrmlMetre);
    EXPECT_EQ(Count(Read(Write(huge))).box.max.x, half);

    QORRep* endless = stage.Keep(Placed(NewBox(kRed), QOR4x4Matrix::Scaling(INFINITY, 1, 1)));
    // A reader would make normals that are not numbers of it.
    QORRep* vast = Read(kHeader2 + "Shape { geometry IndexedFaceSet { coord Coordinate { point [ 3e38 0 0, 2 0 0," +
                        " 1 1 1 ] } coordIndex [ 0 1 2 ] } }");
    // Begins a capture here, so that only the messages of the two refused writings are compared,
    // in the order of the calls.
    const ErrorCapture reported;
    EXPECT_EQ(QORWriteVrml(&endless, 1, nullptr, (folder / "endless.wrl").c_str()), 0);
    EXPECT_EQ(QORWriteVrml(&vast, 1, nullptr, (folder / "vast.wrl").c_str()), 0);
    EXPECT_THAT(reported.Messages(),
                ElementsAre(HasSubstr("endless.wrl: a placement is beyond the range of a float."),
                            HasSubstr("vast.wrl: a face is too large for its normals to be worked out.")));
}

TEST_P(EitherVrml, TheSettingsSayWhatIsWritten) {
    QOR3DViewer viewer(nullptr, "Viewer", QORDlgFramePlain, 64, 64);
    viewer.GetMain3DViewpoint().Set({0, 0, 5000}, {0, 0, -1}, {0, 1, 0});
    QORRep* const box = stage.Keep(NewBoxWithEdges(kRed, kBlack));
    QORSetVrmlBackgroundColor(255, 0, 255);
    // Each substring belongs to one setting or argument: the background of 255, 0, 255 is written
    // as fractions, 1 0 1, and the camera at 5000 as position 0 0 5. The last two need the viewer,
    // which the later calls leave out.
    EXPECT_THAT(Write(box, &viewer),
                testing::AllOf(testing::StartsWith(GetParam() == 1 ? kHeader1 : kHeader2), HasSubstr("Normal {"),
                               HasSubstr("IndexedLineSet"), HasSubstr("1 0 1"), HasSubstr("position 0 0 5\n"),
                               HasSubstr("Isometric")));
    QORSetVrmlSaveNormals(0);
    QORSetVrmlSaveEdges(0);
    // Searched without its brace, "Normal" also rules out NormalBinding and any other node or
    // field whose name contains it.
    EXPECT_THAT(Write(box), Not(testing::AnyOf(HasSubstr("Normal"), HasSubstr("IndexedLineSet"))));
    EXPECT_TRUE(Read(Write(nullptr)));

    // Neither reps nor viewer are needed for a file with a header. QORWriteVrml2 writes version 2
    // even in the run whose export version is 1.
    ASSERT_TRUE(QORWriteVrml2(nullptr, 0, nullptr, (folder / "two.wrl").c_str()));
    EXPECT_TRUE(folder.Read("two.wrl").starts_with(kHeader2));
}

/// Cut short, a bit flipped, or bytes overwritten with zeros, all along the file: each copy is refused with one message
/// that gives a line, or names what it passes over, or else says what the whole file says and shows what it shows.
TEST_P(EitherVrml, ADamagedFileIsRefusedAtALineOrShowsWhatTheWholeFileShows) {
    const std::string whole = Gallery();
    const ErrorCapture readingWhole;
    // The messages of the undamaged gallery are kept along with its census, because a damaged copy
    // that reads the same is expected to repeat them.
    const Census source = Count(Read(whole));
    const std::vector<std::string> passedOver = readingWhole.Messages();
    // The first keeps only what lies before the place. The second flips one bit, which turns '1',
    // 0x31, into 'q', 0x71, and 'A' into the control character 0x01. The third puts three zero
    // bytes over the text without changing its length.
    const std::function<std::string(std::string, std::size_t)> damages[] = {
        [](std::string text, std::size_t at) { return text.substr(0, at); },
        [](std::string text, std::size_t at) { return text.replace(at, 1, 1, char(text[at] ^ 0x40)); },
        [](std::string text, std::size_t at) { return text.replace(at, 3, 3, '\0'); },
    };
    std::size_t refusals = 0;
    for (std::size_t damage = 0; damage < std::size(damages); ++damage) {
        // Starts beyond the longer of the two headers, since a broken header is reported in
        // another way, and stops early enough for three bytes to fit. Steps of 7 keep the number
        // of readings down while they drift across words and numbers.
        for (std::size_t at = kHeader1.size(); at + 3 < whole.size(); at += 7) {
            const ErrorCapture reported;
            QOR3DRep* const copy = Read(damages[damage](whole, at));
            refusals += !copy;
            if (!copy) {
                // A refusal must give exactly one message, so a reader that went on after its
                // first error would fail here.
                EXPECT_THAT(reported.Messages(), ElementsAre(testing::ContainsRegex(": line [0-9]+: ")))
                    << "damage " << damage << " at " << at;
            } else if (damage > 0 && reported.Messages() != passedOver) {
                // Damage that changes the messages may also change what is shown, so the census is
                // not compared here. A cut copy that can still be read reaches none of these
                // checks, since it may rightly show less than the whole.
                EXPECT_THAT(reported.Messages(), testing::Each(HasSubstr(": passed over "))) << "damage " << at;
            } else if (damage > 0) {
                EXPECT_EQ(Count(copy).counts, source.counts) << "damage " << damage << " at " << at;
                EXPECT_EQ(Count(copy).box, source.box) << "damage " << damage << " at " << at;
            }
        }
    }
    // About size / 7 places are tried with each of three damages, so more than a third of the
    // copies have to be refused. This keeps the test from passing with a reader that accepts
    // nearly anything.
    EXPECT_GT(refusals, whole.size() / 7);
}

TEST_F(Vrml, WhatIsPassedOverIsNamedOnceForEachTypeWithItsCount) {
    const std::string nurbs = kHeader2 + "EXTERNPROTO NurbsSurface [ field MFVec3f controlPoint ] \"urn:nurbs\"\n";
    const ErrorCapture reported;
    QOR3DRep* const some = Read(nurbs + "Shape { geometry NurbsSurface { controlPoint [0 0 0] } }\n" +
                                "Shape { geometry NurbsSurface {} } Shape { geometry Text { string \"A\" } }\n" +
                                "Shape { geometry Box {} } PointLight {}");
    ASSERT_TRUE(some);
    // A box has six sides of two triangles, 12 in all. Without a material its colour is the
    // default 0.8 grey: 0.8 × 255 = 204, or 0xCC.
    EXPECT_EQ(Count(some).counts.at(0xCCCCCCFF).first, 12u);
    // Messages come in the order of the type names, not of the file, where Text stands before
    // PointLight. Both uses of NurbsSurface are gathered into one message, and the noun follows
    // the count.
    EXPECT_THAT(
        reported.Messages(),
        ElementsAre(testing::EndsWith("in.wrl: passed over 2 NurbsSurface nodes, since prototypes are not expanded."),
                    testing::EndsWith("in.wrl: passed over 1 PointLight node, since lights are not read."),
                    testing::EndsWith("in.wrl: passed over 1 Text node, since text is not read.")));

    const ErrorCapture nothingLeft;
    QOR3DRep* const none = Read(kHeader1 + "Separator { DirectionalLight {} AsciiText { string \"A\" } }");
    // A file of which nothing can be shown is still no error: the reader gives a rep, the census
    // stays empty, and a last message tells that nothing is left.
    ASSERT_TRUE(none);
    EXPECT_TRUE(Count(none).counts.empty());
    EXPECT_THAT(nothingLeft.Messages(), ElementsAre(HasSubstr("passed over 1 AsciiText node, since text is not read."),
                                                    HasSubstr("passed over 1 DirectionalLight node, since lights"),
                                                    testing::EndsWith("in.wrl: nothing else is left to show.")));
}

TEST_F(Vrml, TheUnitAndCreaseAngleOfTheSettingsApply) {
    // The text stops inside the IndexedFaceSet, so that each reading can close it as it is or add
    // a creaseAngle first.
    const std::string roof = kHeader2 + R"(Shape { geometry IndexedFaceSet { coordIndex [ 0 1 2 -1 0 2 3 ]
                                           coord Coordinate { point [ 0 0 1, 1 0 0, 0 1 1, -1 0 0 ] } )";
    EXPECT_EQ(Count(Read(roof + "} }")).box.max.x, 1000);
    EXPECT_EQ(Count(Read(roof + "} }")).vertices, 6u);
    QORSetVrmlImportUnit(QORVrmlCentimetre);
    QORSetVrmlImportCreaseAngle(2);
    EXPECT_EQ(Count(Read(roof + "} }")).box.max.x, 10);
    // The normals of the two faces lie along (1, 0, 1) and (-1, 0, 1), a right angle or about 1.57
    // radians apart. A crease angle of 2 lets the faces share the vertices of their common edge, 4
    // in all; at 0 each keeps its own three, which makes 6. The last reading shows that an angle
    // in the file goes before the setting.
    EXPECT_EQ(Count(Read(roof + "} }")).vertices, 4u);
    EXPECT_EQ(Count(Read(roof + "creaseAngle 0 } }")).vertices, 6u);
}

TEST_F(Vrml, ManyFaceColoursOrACrossedOutlineLoseNoTriangle) {
    std::string colours;
    // Red takes 20 values and blue 15, so the 300 faces all have different colours. The last, face
    // 299, gets 0.95 and 0.70.
    for (int face = 0; face < 300; ++face)
        colours += std::to_string(face % 20 * 0.05) + " 0 " + std::to_string(face / 20 * 0.05) + ",";
    const Census census = Count(Read(
        kHeader2 +
        "Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 6 0 0, 6 4 0, 0 4 0, 8 2 0, 9 5 0 ] }" +
        "colorPerVertex FALSE color Color { color [" + colours + "] } coordIndex [" + Repeat("0 1 2 -1 ", 299) +
        "0 1 2 3 4 5 ] } }"));
    EXPECT_EQ(census.primitives.size(), 1u);
    // The 299 plain triangles are followed by one outline of six corners that crosses itself,
    // which gives 6 - 2 = 4 more. They are looked up under 0, the key for geometry that carries
    // its own colours.
    EXPECT_EQ(census.counts.at(0).first, 299u + 4);
}

TEST_F(Vrml, AConcaveOutlineThatRepeatsPointsKeepsItsNotch) {
    QORSetVrmlImportUnit(QORVrmlMillimetre);
    // Point 6 repeats point 3, and the outline returns to its first point, 1. What remains is an L
    // shape whose notch is the quarter where x and y are positive. The faces 2 2 2 and 0 0 1 have
    // no area and must not disturb it. The colours differ slightly at one corner, so they are
    // handled for each vertex.
    stage.camera.AddRep(Read(kHeader2 + R"(Shape { geometry IndexedFaceSet {
        coord Coordinate { point [ 4 -4 0, 4 0 0, 0 0 0, 0 4 0, -4 4 0, -4 -4 0, 0 4 0 ] }
        color Color { color [ 1 0 0, 1 0 0, 1 0 0, 1 0 0, 1 0 0, 1 0.01 0, 1 0 0 ] }
        coordIndex [ 1 2 6 3 4 5 0 1 -1, 2 2 2 -1, 0 0 1 ] } })"));
    const Picture picture = stage.Draw();
    EXPECT_TRUE(IsShadeOf(picture.At(stage.camera, {-2, 2, 0}), kRed));
    // The point (1, 1) lies in the notch: a fan of triangles drawn from a badly chosen corner
    // would cover it.
    EXPECT_EQ(picture.At(stage.camera, {1, 1, 0}), Stage::kBackground);
}

TEST_P(EitherVrml, ACheckUpOfSharedGeometryFindsAndChangesNothing) {
    QOR3DRep* const gallery = Read(Gallery());
    // Taken before the check-up, so that the bytes written afterwards show whether it altered the
    // geometry it went through.
    const std::string before = Write(gallery);
    testing::internal::CaptureStdout();
    QORVisCheckUp(gallery, QORVisCheckUpTessellation, nullptr);
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::AllOf(HasSubstr("CHECK"), Not(HasSubstr("Error"))));
    EXPECT_EQ(Write(gallery), before);
}

TEST_F(Vrml, DeepNestingAndTheSampleAreRead) {
    QOR3DRep* const deep = Read(kHeader2 + Repeat("Transform { translation 1 0 0 children [", 400) +
                                "Shape { geometry Box {} }" + Repeat("] }", 400));
    ASSERT_TRUE(deep);
    // The 400 shifts of 1 add up to 400,000 at 1000 to the unit, and the default box, 2 wide,
    // reaches 1000 further. This depth has to be read, while the chain of 600 groups in the next
    // test has to be refused.
    EXPECT_EQ(Count(deep).box.max.x, 401'000);
    EXPECT_TRUE(stage.Keep(QORReadVrml(QOR_SOURCE_DIR "/examples/bracket.wrl")));
}

TEST_F(Vrml, ABadFileGivesNullAndOneMessageWithItsLine) {
    const std::string box = "DEF A Shape { geometry Box {} }\n";
    std::string doubling2, doubling1, chain, shortDoubling;
    // The names A and B take turns, and each level uses the one defined just before it, so a
    // redefinition never refers to itself. Using it twice doubles the instances: after 15 levels
    // the box, the first group's 2 and so on up to 32,768 add up to 65,535. After 60 levels the
    // last group alone would hold 2^60. The chain uses it once, and grows only in depth.
    for (int level = 0; level < 600; ++level) {
        const std::string name = level % 2 ? "A" : "B", below = level % 2 ? " USE B" : " USE A";
        doubling2 += level < 60 ? "DEF " + name + " Group { children [" + below + below + " ] } " : "";
        doubling1 += level < 60 ? "DEF " + name + " Group {" + below + below + " } " : "";
        shortDoubling += level < 15 ? "DEF " + name + " Group { children [" + below + below + " ] } " : "";
        chain += "DEF " + name + " Group { children" + below + " } ";
    }
    const std::pair<std::string, const char*> cases[] = {
        {kHeader2 + box + "Group { children [\r\n", "line 4: the file ends too soon"},
        {kHeader2 + box + "USE B", "line 3: no node is named \"B\""},
        {kHeader2 + "Transform { scale 1 - 1 }", "line 2: a number is malformed"},
        {kHeader2 + box + "}", "line 3: '}' is out of place"},
        {kHeader1 + "Cube {} Coordinate3 { point 0 0 0 }\nIndexedFaceSet { coordIndex [ 0 1 2 ] }",
         "line 3: there is no point 1"},
        {kHeader1 + Repeat("Separator {", 100'000), "line 2: the nodes are nested too deeply"},
        {kHeader2 + box + chain, "line 3: the nodes are nested too deeply"},
        {kHeader2 + box + doubling2, "line 3: the scene repeats its nodes too often"},
        // 65,535 instances of a box, which would take seconds to draw, from 700 bytes.
        {kHeader2 + box + shortDoubling, "line 3: the scene repeats its nodes too often"},
        {kHeader1 + "DEF A Material {} " + doubling1, "line 2: the scene is too complex"},
        // Far beyond the range of a float once metres become millimetres
        {kHeader2 + "Shape {\ngeometry Cylinder { radius -3e38 } }", "line 3: a solid is beyond the range of a float"},
        {kHeader1 + "Separator { Cube { depth 1e36 } }", "line 2: a solid is beyond the range of a float"},
        {kHeader1 + "MatrixTransform { matrix 3e38 0 0 0 0 1 0 0 0 0 1 0 8 2 0 1 } Cube {}",
         "line 2: a transformation is out of range"},
        // What the grammar of the version does not allow
        {kHeader2 + "Shape { geometry IndexedFaceSet {\ncoordIndx [0 1 2 -1] coord Coordinate { point [0 0 0] } } }",
         "line 3: IndexedFaceSet has no field \"coordIndx\""},
        {kHeader2 + "Shape { geometry IndexedFaceSet { coord\nCoordiEate { point [0 0 0] } } }",
         "line 3: \"CoordiEate\" is not a node type"},
        {kHeader2 + "Shape { geometry PointSet { coord Coordinate { point [0 0 0, 1 0 0, 0 1" + std::string(3, '\0') +
             "5 0] } } }",
         "line 2: a control character is out of place"},
        {kHeader2 + "Shape { geometry PointSet { coord Coordinate { point [0 0 0, 1 0 0, 0 1] } } }",
         "line 2: the field \"point\" of Coordinate takes numbers in groups of 3, and ends 2 numbers short"},
        {kHeader2 + "Transform { translation 1 0 children [] }",
         "the field \"translation\" of Transform takes 3 numbers"},
        {kHeader2 + "Sphere { radius [ 1 ] }", "the field \"radius\" of Sphere takes one value, not a list"},
        {kHeader2 + "Shape { geometry Box {} appearance \"x\" }", "the field \"appearance\" of Shape takes one node"},
        {kHeader2 + "Shape { geometry IndexedFaceSet { solid FALSF } }",
         "\"solid\" of IndexedFaceSet takes TRUE or FALSE"},
        {kHeader2 + "Transform { Shape { geometry Box {} } }", "a node stands where a field of Transform should begin"},
        {kHeader2 + "EXTERNPROTO Nurbs [ field SFInt32 uOrder ] \"n.wrl\" Nurbs { vOrder 2 }",
         "Nurbs has no field \"vOrder\""},
        {kHeader2 + "Script { field SFLong n 3 }", "line 2: \"SFLong\" is not a field type"},
        {kHeader1 + "Separator { Cube { widht 2 } }", "line 2: Cube has no field \"widht\""},
        {kHeader1 + "Separator { Gadget { size 3 } }", "line 2: \"Gadget\" is not a node type"},
        {kHeader1 + "Separator { ShapeHints { vertexOrdering CLOCKWISF } }",
         "\"vertexOrdering\" of ShapeHints takes no \"CLOCKWISF\""},
        {kHeader1 + "Separator { Cylinder { parts (SIDES | BOTTO\r) } }", "\"parts\" of Cylinder takes no \"BOTTO\""},
        {kHeader1 + "Separator { Group { Transform { translation 1 2 3 Cube {} } } }",
         "a node stands where a field of Transform should begin"},
    };
    for (const auto& [text, message] : cases) {
        // A capture for each case, so that one message is expected every time and none is carried
        // over from the case before.
        const ErrorCapture reported;
        EXPECT_FALSE(Read(text));
        EXPECT_THAT(reported.Messages(), ElementsAre(HasSubstr(message)));
    }
}

TEST_F(Vrml, OnlyAnExactHeaderIsRead) {
    testing::internal::CaptureStderr();
    for (const char* text : {"", "#VRML V1.0 asci", "#vrml v2.0 utf8\n"})
        EXPECT_FALSE(Read(text));
    EXPECT_FALSE(QORReadVrml((folder / "absent.wrl").c_str()));
    // Four readings fail but the line is expected only twice, so two of them have to fail without
    // printing it.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), Repeat("Non valid VRML header\n", 2));
}

TEST_F(Vrml, ACompressedFileIsNamedAsCompressed) {
    // The length is given because the literal contains zero bytes: taken as a plain C string it
    // would end after three.
    const std::string packed = folder.Write("packed.wrl", std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00", 8));
    const ErrorCapture reported;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(QORReadVrml(packed.data()));
    // The failure is told in two places: the general line goes to the standard error output, and
    // the message that explains it goes to the capture.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Non valid VRML header\n");
    EXPECT_THAT(reported.Messages(),
                ElementsAre(packed + " is compressed, and is read only once unpacked (with gunzip)."));
}

TEST_F(Vrml, AFailedWriteLeavesEverythingAsItWas) {
    const std::string old = folder.Write("old.wrl", "old");
    QORRep* box = stage.Keep(NewBox(kRed));
    // The three calls fail for different reasons: no array of reps although one is announced, a
    // folder that does not exist, and a path that is itself a folder. The first is aimed at an
    // existing file, which must keep its contents, so the arguments have to be checked before the
    // file is opened for writing.
    EXPECT_EQ(QORWriteVrml(nullptr, 1, nullptr, old.c_str()), 0);
    EXPECT_EQ(QORWriteVrml(&box, 1, nullptr, (folder / "absent/new.wrl").c_str()), 0);
    EXPECT_EQ(QORWriteVrml(&box, 1, nullptr, folder.Path().c_str()), 0);
    EXPECT_EQ(folder.Read("old.wrl"), "old");
    // One message for each failed call, gathered by the capture of the fixture since the test
    // began.
    EXPECT_EQ(errors.Messages().size(), 3u);
}

}  // namespace
