/*
 * Checks graphic primitives through the triangles and segments that Tessellate gives, and the reps
 * that hold them. Shapes are judged by their summed area or signed volume rather than by a list of
 * vertices, so these checks do not depend on how finely a shape is divided. Further tests follow
 * shared vertex arrays in and out of edit mode, caches that must be dropped, and who holds a
 * primitive after it is added, removed or replaced.
 */
#include <climits>
#include <cmath>
#include <memory>
#include <vector>

#include "qor/scene/QOR2DArcCircleGP.h"
#include "qor/scene/QOR2DLineGP.h"
#include "qor/scene/QOR2DPolygonGP.h"
#include "qor/scene/QOR2DQuadStripGP.h"
#include "qor/scene/QOR2DRectangleGP.h"
#include "qor/scene/QOR3DCurvedPipeGP.h"
#include "qor/scene/QOR3DPlanarFaceGP.h"
#include "qor/scene/QORMappingOperator.h"
#include "qor/scene/QORSurfacicRep.h"
#include "tests/platform/scene/GraphFixtures.h"

namespace qor::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

template <class Measure>
double SumOverTriangles(const QORGraphicPrimitive& primitive, Measure measure) {
    const QORTessellation shape = primitive.Tessellate();
    // Access through at throws if a tessellation names a vertex that it does not have.
    const auto corner = [&](std::size_t at) { return QORMathVectorf(&shape.vertices.at(3 * shape.triangles[at])); };
    double sum = 0;
    for (std::size_t first = 0; first < shape.triangles.size(); first += 3)
        sum += measure(corner(first), corner(first + 1), corner(first + 2));
    return sum;
}

double Area(const QORGraphicPrimitive& primitive) {
    return SumOverTriangles(primitive, [](auto a, auto b, auto c) { return Cross(b - a, c - a).Norm() / 2; });
}

/// Right only for a closed surface whose triangles all face outwards.
double Volume(const QORGraphicPrimitive& primitive) {
    // Adds the signed volumes of the pyramids from the origin to each triangle. A triangle that
    // faces inwards changes the sign of its part, so a wrong winding shows in the sum.
    return SumOverTriangles(primitive, [](auto a, auto b, auto c) { return Dot(a, Cross(b, c)) / 6; });
}

// Corners of the unit square in the order of a strip: the third lies above the first and the
// fourth above the second.
constexpr float kStrip[] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0};

TEST(Primitives, AFaceKeepsTheWindingOfStripsAndFansAndSkipsBadTriangles) {
    // Each triple breaks one rule: 12 is just past the end, -3 lies before the start, 7 is no
    // multiple of three, 3 appears twice, and INT_MAX is far outside.
    constexpr int kSingles[] = {0, 3, 12, 0, 3, -3, 0, 3, 7, 0, 3, 3, 0, 3, INT_MAX};
    // A negative length gives nothing, and 40 is cut to the four indices that are there.
    constexpr int kRun[] = {0, 3, 6, 9}, kLength[] = {4}, kTooLong[] = {-1, 40};
    const QOR3DFaceGP face({kStrip, {}, kSingles, kRun, kLength, kRun, kTooLong});

    // The second triangle of the strip is 2, 1, 3 and not 1, 2, 3, which would face the other way.
    // The fan then gives 0, 1, 2 and 0, 2, 3.
    EXPECT_THAT(face.Tessellate().triangles, ElementsAre(0, 1, 2, 2, 1, 3, 0, 1, 2, 0, 2, 3));
    // The face still hands out its indices as given, since bad triangles are dropped during
    // tessellation only.
    EXPECT_THAT(face.Get().triangles, ElementsAreArray(kSingles));
}

TEST(Primitives, SwitchingTheEditModeChangesNoShapeAndLosesNothing) {
    constexpr int kIndices[] = {0, 3, 6, 0, 3, INT_MAX};
    constexpr float kNormal[] = {0, 0, 1};
    QORSurfacicRep body;
    body.AddGeomFace(new QOR3DPlanarFaceGP({kStrip, kNormal, kIndices}));
    body.AddGeomFace(new QOR3DFaceGP({kStrip, kStrip, kIndices}));
    const QOR3DFaceGP& face = *body.GeomFace(1);

    // Moves the vertices of the faces into one array of the body, which a face added later joins
    // too: three faces of 12 floats make 36.
    body.SetEditMode(0);
    body.AddGeomFace(NewSquare());
    EXPECT_EQ(face.Get().vertices.data(), body.GetVertices());
    EXPECT_EQ(body.GetNumberOfVertices(), 36);
    // Index 3 became 15 because the 12 floats of face 0 come first in the shared array. The
    // tessellation still counts from the face's own first vertex.
    EXPECT_EQ(face.Get().triangles[1], 15);
    EXPECT_THAT(face.Tessellate().triangles, ElementsAre(0, 1, 2));
    EXPECT_THAT(face.Tessellate().normals, ElementsAreArray(kStrip));
    // The single normal of the planar face is repeated for each of its four vertices.
    EXPECT_EQ(body.GeomFace(0)->Tessellate().normals.size(), 12u);

    body.SetEditMode(1);
    // The original indices return, even INT_MAX, to which an offset cannot be added without
    // overflow.
    EXPECT_THAT(face.Get().triangles, ElementsAreArray(kIndices));
    EXPECT_THAT(face.Get().vertices, ElementsAreArray(kStrip));
    EXPECT_THAT(face.Get().normals, ElementsAreArray(kStrip));
    EXPECT_THAT(body.GeomFace(0)->Get().normals, ElementsAreArray(kNormal));
}

TEST(Primitives, TubesAreClosedAndFaceOutwards) {
    const QOR3DCylinderGP cylinder({1, 2, 3}, {0, 3, 4}, 2);
    // The second argument is the axis itself, of length 5, and not the far end.
    EXPECT_NEAR(Volume(cylinder) / (QORPI * 4 * 5), 1, 0.01);
    for (const double angle : {QORPI / 2, -QORPI / 2}) {
        const QOR3DCurvedPipeGP pipe({1, 1, 1}, {0, 0, 1}, {11, 1, 1}, angle, 1);
        // The cross-section has area pi and the spine is a quarter circle of radius 10, so the
        // volume is pi * 10 * pi / 2. It must be positive for both directions of the sweep.
        EXPECT_NEAR(Volume(pipe) / (QORPI * 10 * QORPI / 2), 1, 0.02);
        EXPECT_NEAR(pipe.Get().spine.back().y, angle > 0 ? 11 : -9, 1e-4);
    }
}

TEST(Primitives, FilledShapesCoverExactlyTheirArea) {
    // A three by three square with a notch of one by two, which leaves 7. It runs clockwise, is
    // concave, and its last point lies in the middle of a straight edge.
    constexpr float kClockwiseU[] = {0, 0, 0, 3, 1, 3, 1, 1, 2, 1, 2, 3, 3, 3, 3, 0, 1.5f, 0};
    constexpr float kBand[] = {0, 1, 0, 0, 2, 1, 2, 0, 5, 1, 5, 0};
    EXPECT_NEAR(Area(QOR2DPolygonGP(kClockwiseU, 9, 1)), 7, 1e-5);
    EXPECT_NEAR(Area(QOR2DPolygonGP(kClockwiseU, 2, 1)), 0, 1e-5);
    EXPECT_NEAR(Area(QOR2DQuadStripGP(kBand, 6)), 5, 1e-5);
    // The corners are given in mixed order, yet the area is 2 * 4.
    EXPECT_NEAR(Area(QOR2DRectangleGP({3, 0}, {1, 4}, QOR2DRectangleGP::Filled)), 8, 1e-5);
    // As a float this end angle is slightly more than a full turn and must not shrink to a sliver.
    EXPECT_NEAR(Area(QOR2DArcCircleGP({5, 5}, 1, 0, 6.2831855f, 1)), QORPI, 0.01);
    // The end lies before the start, so the arc goes on through the full turn and covers a
    // quarter.
    EXPECT_NEAR(Area(QOR2DArcCircleGP({5, 5}, 1, 1.5 * QORPI, 0, 1)), QORPI / 4, 0.01);
}

TEST(Primitives, LinesJoinTheirPointsInPairsInARowOrInALoop) {
    // The fifth point has no partner and is left out.
    EXPECT_THAT(QOR2DLineGP(kStrip, 5, 1, QORLinePairs).Tessellate().segments, ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(QOR2DLineGP(kStrip, 3, 1, QORLineStrip).Tessellate().segments, ElementsAre(0, 1, 1, 2));
    EXPECT_THAT(QOR2DLineGP(kStrip, 3, 1, QORLineLoop).Tessellate().segments, ElementsAre(0, 1, 1, 2, 2, 0));
    EXPECT_TRUE(QOR2DLineGP(nullptr, 3).GetExtent().IsEmpty());
}

TEST(Primitives, NewTextureCoordinatesDropWhatRendersHadCached) {
    struct Identity : QORMappingOperator {
        void ComputeTextureCoordinates(const float* vertices, int count, const float*, int, const float*, int,
                                       float* result) override {
            std::copy_n(vertices, 3 * count, result);
        }
    } mapping;
    QOR3DCustomRep rep(new QOR3DFaceGP({.vertices = kStrip}), {});
    const QORGraphicPrimitive& face = *rep.GetGP(0);
    const auto version = face.GetVersion();
    face.SetCache(QORGraphicPrimitive::DrawCache, std::make_shared<QORPrimitiveCache>());

    rep.UpdateTextureCoordinates(&mapping);

    EXPECT_THAT(face.Tessellate().textureCoordinates, ElementsAreArray(kStrip));
    EXPECT_FALSE(face.GetCache(QORGraphicPrimitive::DrawCache));
    // The version has to change as well, so that data kept elsewhere under the old one can be
    // recognised as outdated.
    EXPECT_NE(face.GetVersion(), version);
}

TEST(Primitives, ACustomRepHandsBackWhatIsRemovedAndReleasesWhatIsReplaced) {
    QORGraphicPrimitive *first = NewSquare(), *second = NewSquare();
    const QORWeak<QORGraphicPrimitive> replaced(second);
    QOR3DCustomRep rep(first, {});
    rep.AddGP(second, {});

    // Removing does not release: the reference goes back to the caller, who can put the same
    // primitive in again.
    rep.RemoveGP(first);
    EXPECT_EQ(rep.GetGP(0), second);
    // Replaces the second primitive, now at index 0. The rep held its last reference, so the weak
    // pointer becomes empty.
    rep.Modify(first, {});

    EXPECT_FALSE(replaced);
    EXPECT_EQ(rep.GetGPSize(), 1);
    EXPECT_EQ(first->GetRefCount(), 1u);
}

std::vector<QORGraphicPrimitive*> PrimitivesOf(const QOR3DCustomRep& rep) {
    std::vector<QORGraphicPrimitive*> primitives;
    for (int index = 0; index < rep.GetGPSize(); ++index)
        primitives.push_back(rep.GetGP(index));
    return primitives;
}

TEST(Primitives, ACustomRepKeepsTheOrderOfTheOthersWhicheverItRemoves) {
    // Goes through the first, middle and last place, since closing the gap differs for each.
    for (int removed = 0; removed < 3; ++removed) {
        SCOPED_TRACE(removed);
        std::vector<QORGraphicPrimitive*> primitives = {NewSquare(), NewSquare(), NewSquare()};
        QOR3DCustomRep rep;
        for (QORGraphicPrimitive* primitive : primitives)
            rep.AddGP(primitive, {});
        const QOR3DCustomRep copy(rep);

        rep.RemoveGP(primitives[removed]);
        // Gives up the reference that the rep handed back. The copy still holds its own, so the
        // pointer stays valid for the comparison.
        primitives[removed]->Release();
        EXPECT_THAT(PrimitivesOf(copy), ElementsAreArray(primitives));
        primitives.erase(primitives.begin() + removed);
        EXPECT_THAT(PrimitivesOf(rep), ElementsAreArray(primitives));
    }
}

}  // namespace
}  // namespace qor::test
