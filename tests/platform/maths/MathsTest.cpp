/*
 * Pins down the conventions of the direction, matrix, plane and bounding types with small cases
 * that can be worked by hand. Several of them combine a quarter turn about z with a shift of 10
 * along x, because the order in which the two act changes the result.
 */
#include <gtest/gtest.h>

#include "qor/maths/QOR2DBoundingBox.h"
#include "qor/maths/QOR3DBoundingBox.h"
#include "qor/maths/QOR3DBoundingSphere.h"
#include "qor/maths/QOR3x3Matrix.h"
#include "qor/maths/QOR4x4Matrix.h"
#include "qor/maths/QORMathFunctions.h"
#include "qor/maths/QORMathPlane.h"
#include "qor/maths/QORMathTransformation.h"
#include "tests/support/Near.h"

namespace qor::test {
namespace {

const QOR4x4Matrix kQuarterTurn = QOR4x4Matrix::Rotation(QORPI / 2, {0, 0, 1});
const QOR4x4Matrix kShift = QOR4x4Matrix::Translation({10, 0, 0});

TEST(Directions, AreUnitAndNeverNotANumber) {
    // The squares of these components underflow a float, so a plain sum of squares would give
    // length 0.
    EXPECT_TRUE(Near(QORMathDirectionf(0, 3e-30f, 4e-30f), {0, 0.6f, 0.8f}));
    // A zero direction stays zero in float, while the double type falls back to the x axis.
    EXPECT_TRUE(QORMathDirectionf(0, 0, 0).IsZero());
    EXPECT_EQ(QORMathDirection(0, 0, 0), QORMathVector(1, 0, 0));
    const QORMathDirectionf copy = QORMathDirectionf::Unnormalized({0, 2, 0});
    EXPECT_EQ(QORMathDirectionf(copy).y, 2);
}

TEST(Directions, AnglesAreOrientedAboutTheAxis) {
    EXPECT_DOUBLE_EQ(Value_angle({1, 0, 0}, {0, 2, 0}, {0, 0, 1}), QORPI / 2);
    EXPECT_DOUBLE_EQ(Value_angle({1, 0, 0}, {0, 2, 0}, {0, 0, -1}), 3 * QORPI / 2);
    // The true angle is just below a full turn and would round to 2 pi; it must come out as 0.
    EXPECT_EQ(Value_angle({1, 0, 0}, {1, -1e-20, 0}, {0, 0, 1}), 0);
}

TEST(Matrices, TheLeftFactorAppliesFirst) {
    const QORMathPointf p(1, 0, 0);
    EXPECT_TRUE(Near((kQuarterTurn * kShift) * p, {10, 1, 0}));
    // The compound form puts the new factor first, unlike the product above: the shift gives (11,
    // 0, 0), which turns into (0, 11, 0).
    EXPECT_TRUE(Near((QOR4x4Matrix(kQuarterTurn) *= kShift) * p, {0, 11, 0}));
    EXPECT_TRUE(Near(kShift * QORMathVectorf(0, 1, 0), {0, 1, 0}));
    EXPECT_EQ(kShift.GetMatrix()[12], 10);

    const QOR3x3Matrix flat = QOR3x3Matrix::Rotation(QORPI / 2) * QOR3x3Matrix::Translation({10, 0});
    EXPECT_TRUE(Near(flat * QORMathPoint2Df(1, 0), {10, 1}));
    EXPECT_TRUE(Near(flat.GetInverse() * QORMathPoint2Df(10, 1), {1, 0}));
    EXPECT_TRUE(Near(flat.To4x4() * p, {10, 1, 0}));
}

TEST(Matrices, InvertAffineAndProjectiveButNotSingular) {
    QOR4x4Matrix perspective;
    // Makes w depend on z, so Project has to divide by it and an inverse meant for affine matrices
    // would fail.
    perspective(3, 2) = -1;
    perspective(3, 3) = 0;
    perspective(2, 3) = -2;
    const QORMathPointf p(1, 2, -3);
    for (const QOR4x4Matrix& m : {QOR4x4Matrix::Scaling(2, -3, 1e-3f) * kQuarterTurn * kShift, kShift * perspective})
        EXPECT_TRUE(Near(m.GetInverse().Project(m.Project(p)), p));
    EXPECT_FALSE(QOR4x4Matrix::Scaling(1, 0, 1).TryInverse());
}

TEST(Matrices, NormalsStayOutsideUnderStretchAndMirror) {
    // Moved like a vector, the normal would become (-2, 1, 0). But the tangent (1, -1, 0) becomes
    // (-2, -1, 0), and it is (-1, 2, 0) that is at right angles to that. The result is not scaled
    // to unit length.
    EXPECT_TRUE(Near(QOR4x4Matrix::Scaling(-2, 1, 1).TransformNormal({1, 1, 0}), {-1, 2, 0}));
}

TEST(Transformations, TakeOneAxisSystemOntoAnother) {
    const QORMathAxis from = (kQuarterTurn * kShift).GetAxis();
    const QORMathAxis to = QOR4x4Matrix::Rotation(1, {1, 2, 3}, {4, 5, 6}).GetAxis();
    const QORMathAxis moved = QORMathTransformation(from, to) * from;
    EXPECT_TRUE(Near(moved.GetOrigin(), to.GetOrigin()));
    EXPECT_TRUE(Near(moved.GetSecondDirection(), to.GetSecondDirection()));
}

TEST(Planes, KeepTheirNormalAndMeetLines) {
    for (const QORMathDirection& normal : {QORMathDirection(0, 0, 1), {-1, 0, 0}, {0, 1, 0}, {1, 2, 3}})
        EXPECT_TRUE(Near(QORMathPlane({}, normal).GetNormal(), normal));
    const QORMathPlane plane({0, 0, 2}, {1, 0, 0}, {1, 1, 0});
    EXPECT_TRUE(Near(plane.Intersect({{0, 0, 0}, {1, 0, 1}}).value(), {2, 0, 2}));
    EXPECT_FALSE(plane.Intersect({{0, 0, 0}, {1, 1, 0}}));
}

TEST(Bounds, SpheresUniteToTheSmallestEnclosingOne) {
    QOR3DBoundingSphere sphere;
    sphere += {{0, 0, 0}, 1};
    sphere += {{8, 0, 0}, 1, 4};
    sphere += {{4, 1, 0}, 1};
    sphere += {};
    // Along x the first two spheres reach from -1 to 9, hence centre 4 and radius 5. The one at
    // (4, 1, 0) lies inside, and the empty one adds nothing.
    EXPECT_EQ(sphere, QOR3DBoundingSphere({4, 0, 0}, 5, 4));
    sphere *= QOR4x4Matrix::Scaling(1, 2, 1) * kShift;
    // The radius grows by the largest factor, 2, and the centre moves from 4 to 14.
    EXPECT_EQ(sphere, QOR3DBoundingSphere({14, 0, 0}, 10, 4));

    QOR3DBoundingSphere everything;
    everything.SetInfinite();
    EXPECT_TRUE((sphere += everything).IsInfinite());
}

TEST(Bounds, AShearedSphereStillHoldsItsContents) {
    const QOR4x4Matrix shear({1, 0, 0}, {1, 0.1f, 0}, {0, 0, 1}, QORMathOf);
    QOR3DBoundingSphere sphere(QORMathOf, 1);
    // The shear stretches this unit direction to about 1.416, although its longest column measures
    // about 1.005. A radius scaled by column lengths would be too small.
    EXPECT_GE((sphere *= shear).GetRadius(), (shear * QORMathDirectionf(1, 1, 0)).Norm());
}

TEST(Bounds, BoxesFollowTheirCorners) {
    QOR2DBoundingBox flat(0, 4, 0, 2);
    // A point (x, y) becomes (-y, x), so the y range 0 to 2 turns into the x range -2 to 0.
    flat *= QOR3x3Matrix::Rotation(QORPI / 2);
    EXPECT_TRUE(Near(flat.GetMin(), {-2, 0}));
    EXPECT_TRUE(Near(flat.GetMax(), {0, 4}));

    QOR3DBoundingBox box({0, 0, 0}, {4, 2, 1});
    box *= kQuarterTurn * kShift;
    EXPECT_TRUE(Near(box.min, {8, 0, 0}));
    EXPECT_TRUE(Near(box.max, {10, 4, 1}));
    EXPECT_TRUE(QOR3DBoundingSphere(QOR3DBoundingBox() *= kShift).IsEmpty());
}

}  // namespace
}  // namespace qor::test
