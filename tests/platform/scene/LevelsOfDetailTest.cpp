/*
 * Checks the simplified levels that QORComputeLODs gives to surfacic reps: how many triangles they
 * keep, how near they stay to the shape, when a drawing may use them and which bodies get none.
 * The geometry tests read each level back through LODFace and Tessellate and measure its
 * triangles, while the colour test draws a stage and looks at one pixel.
 */
#include <limits>

#include "qor/scene/QOR3DCylinderGP.h"
#include "qor/scene/QORComputeLODs.h"
#include "qor/scene/QORSurfacicRep.h"
#include "tests/platform/scene/GraphFixtures.h"
#include "tests/support/Stage.h"

namespace qor::test {
namespace {

using LevelsOfDetail = GraphTest;

std::size_t TrianglesOf(const QOR3DFaceGP* face) {
    return face->Tessellate().triangles.size() / 3;
}

TEST_F(LevelsOfDetail, GetCoarserAsTheRatiosSayAndStayOnTheShape) {
    QORSurfacicRep* const ball = NewBall(kRed, 4);
    ball->SetGeomSag(0.02f);
    ball->SetEditMode(0);
    Add(Moved(ball, {1, 0, 0}));
    // A ratio is the share of triangles to remove: 0.75 leaves a quarter. 1.5 would leave less
    // than nothing and so gives no level.
    const double ratios[] = {0.5, 0.75, 0.9, 1.5};
    // Makes default levels first, which the second call must replace rather than add to.
    QORComputeLODs(&root);
    QORComputeLODs(&root, 4, ratios);

    ASSERT_EQ(ball->NumberOfLODs(), 3) << "the earlier levels go, and so does a ratio that leaves nothing";
    float finerSag = ball->GeomSag();
    for (int level = 0; level < 3; ++level) {
        const double wanted = TrianglesOf(ball->GeomFace(0)) * (1 - ratios[level]);
        EXPECT_NEAR(TrianglesOf(ball->LODFace(level)), wanted, 0.1 * wanted);
        // Each level has to state a larger sag than the one before it, starting from the sag of
        // the full geometry.
        EXPECT_GT(ball->LODSag(level), finerSag);
        finerSag = ball->LODSag(level);

        const QORTessellation shape = ball->LODFace(level)->Tessellate();
        for (std::size_t first = 0; first < shape.triangles.size(); first += 3) {
            // Tessellated triangles hold vertex numbers, hence the factor 3 to reach the floats.
            const auto corner = [&](int n) { return QORMathVectorf(&shape.vertices[3 * shape.triangles[first + n]]); };
            const QORMathVectorf middle = (corner(0) + corner(1) + corner(2)) / 3;
            // The ball is centred on its own origin, so the middle of a triangle also points
            // outwards and its product with the facing must not be negative. The small tolerance
            // lets through triangles with next to no area.
            ASSERT_GT(Dot(Cross(corner(1) - corner(0), corner(2) - corner(0)), middle), -1e-4) << "turned inside out";
            ASSERT_LT(4 - middle.Norm(), 3 * finerSag);
        }
    }
}

TEST_F(LevelsOfDetail, KeepCreasesSharp) {
    auto& body = Add(new QORSurfacicRep);
    body.AddGeomFace(new QOR3DFaceGP(QOR3DCylinderGP(QORMathOf, {0, 0, 5}, 1, 0.0001f).Get()));
    const double ratio = 0.8;
    QORComputeLODs(&body, 1, &ratio);

    ASSERT_EQ(body.NumberOfLODs(), 1);
    const QORTessellation shape = body.LODFace(0)->Tessellate();
    for (std::size_t first = 0; first < shape.triangles.size(); first += 3) {
        const auto at = [&](auto& floats, int n) { return QORMathVectorf(&floats[3 * shape.triangles[first + n]]); };
        const auto facing =
            Cross(at(shape.vertices, 1) - at(shape.vertices, 0), at(shape.vertices, 2) - at(shape.vertices, 0));
        // At the rim the normals of cap and side are at right angles, a product of 0. Demanding
        // 0.8, about 37 degrees, fails for a vertex that was merged across the rim and kept the
        // other side's normal.
        for (int corner = 0; corner < 3; ++corner)
            ASSERT_GT(Dot(facing.Normalized(), at(shape.normals, corner)), 0.8);
    }
}

TEST_F(LevelsOfDetail, DoNotServeWhileAFaceOfAnotherColourCouldBeSeen) {
    Stage stage;
    QORSurfacicRep* const body = stage.Add(NewBall(kRed, 3));
    // The green square floats half a unit above the top of the ball, whose radius is 3, and hides
    // it from above.
    const float corners[] = {-1, -1, 3.5, 1, -1, 3.5, 1, 1, 3.5, -1, 1, 3.5};
    const int triangles[] = {0, 3, 6, 0, 6, 9};
    body->AddGeomFace(new QOR3DFaceGP({.vertices = corners, .triangles = triangles}),
                      new QORGraphicAttributeSet(Coloured(kGreen)));
    QORComputeLODs(body);

    ASSERT_GT(body->NumberOfLODs(), 0);
    stage.support.SetLODPrecision(5);
    EXPECT_TRUE(IsShadeOf(stage.ColourAt(QORMathOf), kGreen));
    // At the larger precision the level may serve, and the red ball shows where the green square
    // was.
    stage.support.SetLODPrecision(15);
    EXPECT_TRUE(IsShadeOf(stage.ColourAt(QORMathOf), kRed));
}

TEST_F(LevelsOfDetail, AreNotMadeOfWhatCannotBeSimplified) {
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    // In order: a lone triangle with nothing to spare, three corners in one point, a coordinate
    // that is not a number, and indices without any vertices.
    const std::vector<float> cases[] = {
        {0, 0, 0, 1, 0, 0, 0, 1, 0}, {1, 1, 1, 1, 1, 1, 1, 1, 1}, {0, 0, 0, 1, 0, 0, notANumber, 1, 0}, {}};
    const int triangle[] = {0, 3, 6};
    for (const auto& vertices : cases) {
        auto& body = Add(new QORSurfacicRep);
        body.AddGeomFace(new QOR3DFaceGP({.vertices = vertices, .triangles = triangle}));
        QORComputeLODs(&body);
        EXPECT_EQ(body.NumberOfLODs(), 0);
    }
}

}  // namespace
}  // namespace qor::test
