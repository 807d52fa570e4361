/*
 * Checks the tessellated cone and sphere reps by geometry instead of by stored arrays: a signed
 * volume shows whether a face is closed and turned outwards, and extents and vertex counts show
 * its size and divisions. A rendered stage shows where the shapes appear, and a last test covers a
 * planar texture mapping.
 */
#include <cmath>

#include "qor/maths/QORMathConstants.h"
#include "qor/reps/QOR3DSimpleConeRep.h"
#include "qor/reps/QOR3DSimpleSphereRep.h"
#include "qor/reps/QORPlanarBGMappingOperator.h"
#include "tests/support/Stage.h"

namespace qor::test {
namespace {

// Element 0 has to be a face; the reference cast throws if it is of another type.
const QOR3DFaceGP& FaceOf(const QORRep& rep) {
    return dynamic_cast<const QOR3DFaceGP&>(*rep.GetGeomElement(0));
}

/// Of a closed face; negative when it is inside out. Fails where a normal opposes its triangle.
double VolumeOf(const QORRep& rep) {
    const QORTessellation shape = FaceOf(rep).Tessellate();
    double volume = 0;
    for (std::size_t first = 0; first < shape.triangles.size(); first += 3) {
        // The tessellation numbers whole vertices, so each number is multiplied by 3 to reach its
        // floats.
        const auto corner = [&](int n) { return QORMathVectorf(&shape.vertices[3 * shape.triangles[first + n]]); };
        // The cross product points along the triangle's normal and has twice its area.
        const QORMathVectorf area = Cross(corner(1) - corner(0), corner(2) - corner(0));
        // The normal compared is that of the triangle's second corner alone.
        EXPECT_GT(Dot(area, QORMathVectorf(&shape.normals[3 * shape.triangles[first + 1]])), 0);
        // The signed volume of the tetrahedron from the origin to this triangle. Over a closed
        // face the parts outside cancel out, so the shape may lie anywhere.
        volume += Dot(area, corner(0)) / 6;
    }
    return volume;
}

TEST(SimpleShapes, AConeIsClosedWhicheverWayItPointsAndKeepsItsDivisions) {
    QOR3DSimpleConeRep cone({0, 0, 1}, QORMathOf, 2, 4);
    EXPECT_NEAR(FaceOf(cone).Get().vertices[3], std::sqrt(2), 1e-6);
    EXPECT_NEAR(FaceOf(cone).Get().vertices[4], std::sqrt(2), 1e-6);
    // The three apexes are all 3 away from the base centre; for the last one, 1 + 4 + 4 = 9. With
    // 4 divisions the base is a square with a diagonal of 4 and an area of 8, so the volume is 8 *
    // 3 / 3 = 8. The bounding radius is the root of 1.5 * 1.5 + 2 * 2, which is 2.5.
    for (const QORMathPointf apex : {QORMathPointf(0, 0, 3), {0, 0, -3}, {1, 2, 2}}) {
        cone.Modify(QORMathOf, apex, 2);
        EXPECT_EQ(FaceOf(cone).Get().vertices.size(), 3 * 12u);
        EXPECT_NEAR(VolumeOf(cone), 8, 1e-4);
        EXPECT_FLOAT_EQ(cone.GetBoundingElement().GetRadius(), 2.5f);
    }
    // Base and apex coincide, so the axis has no direction. The base must still come out with its
    // normal size.
    cone.Modify(QORMathOf, QORMathOf, 2);
    EXPECT_NEAR(cone.GetExtent().box.max.y, std::sqrt(2), 1e-6);
}

TEST(SimpleShapes, ASphereIsClosedAndEitherHalfCanBeHad) {
    const QOR3DSimpleSphereRep coarse(QORMathOf, 1, 8);
    EXPECT_EQ(FaceOf(coarse).Get().vertices.size(), 3 * 81u);
    EXPECT_EQ(FaceOf(coarse).Get().strips.size(), 8 * 16u);
    EXPECT_NEAR(VolumeOf(QOR3DSimpleSphereRep({1, 2, 3}, 1, 48)), 4 * QORPI / 3, 0.03);
    // With 1 the half below the centre remains, with -1 the half above.
    EXPECT_NEAR(QOR3DSimpleSphereRep(QORMathOf, 1, 8, 1).GetExtent().box.max.z, 0, 1e-6);
    EXPECT_NEAR(QOR3DSimpleSphereRep(QORMathOf, 1, 8, -1).GetExtent().box.min.z, 0, 1e-6);
}

TEST(SimpleShapes, ShowInShadingOnlyAndNotAtAllWithoutDivisions) {
    Stage stage;
    stage.Add(new QOR3DSimpleConeRep({-5, -3, 0}, {-5, 4, 0}, 3, 24))->SetColorRGBA(255, 0, 0);
    stage.Add(new QOR3DSimpleSphereRep({5, 0, 0}, 3, 24))->SetColorRGBA(0, 255, 0);
    // These shapes stand at the origin, where the picture must stay empty.
    for (const int divisions : {0, -2}) {
        stage.Add(new QOR3DSimpleConeRep(QORMathOf, {0, 1, 0}, 1, divisions));
        stage.Add(new QOR3DSimpleSphereRep(QORMathOf, 1, divisions));
    }
    // The cone is wide at its first point: at y = -2.5 its half width is about 2.8, which covers
    // the 2 to the side, but at y = 3 it is about 0.4.
    EXPECT_TRUE(IsShadeOf(stage.ColourAt({-7, -2.5f, 0}), kRed));
    EXPECT_EQ(stage.ColourAt({-7, 3, 0}), Stage::kBackground);
    EXPECT_TRUE(IsShadeOf(stage.ColourAt({7, 1, 0}), kGreen));
    EXPECT_EQ(stage.ColourAt(QORMathOf), Stage::kBackground);

    stage.support.SetViewMode(QORViewMode::Shading, 0);
    // With shading off nothing is left, so the shapes draw no edges of their own.
    EXPECT_EQ(stage.Draw().Count(Stage::kBackground), Stage::kWidth * Stage::kHeight);
}

TEST(SimpleShapes, ASphereTakesAPlanarTextureFromAPlacedFrame) {
    QORPlanarBGMappingOperator placed;
    placed.SetMatrix(QORMathTransformation(QORMathVector(1, 2, 3)));
    // The copy must carry the matrix along. What it returns is the inverse of the frame that was
    // set: it leads from the scene into the frame.
    QORPlanarBGMappingOperator mapping = placed;
    EXPECT_EQ(mapping.GetMatrix().GetVector(), QORMathVector(-1, -2, -3));

    QOR3DSimpleSphereRep sphere({1.25f, 2, 7}, 0.5f, 4);
    sphere.UpdateTextureCoordinates(&mapping);
    EXPECT_EQ(QORMathPointf(FaceOf(sphere).GetTextureCoordinates().data()), QORMathPointf(0.75f, 1, 0));
}

}  // namespace
}  // namespace qor::test
