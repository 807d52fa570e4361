/*
 * Checks drawing that ends somewhere other than the whole support: in an image, a grabbed part,
 * one viewport or an array of depths. Expected sizes follow from a view whose height always shows
 * ten units, so pixels to a unit change with the height of the target. The last test runs the same
 * calls with no OpenGL driver, in a process of its own.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QORSceneSettings.h"
#include "qor/scene/QORSurfacicRep.h"
#include "tests/support/Capture.h"
#include "tests/support/Environment.h"
#include "tests/support/Stage.h"

namespace qor::test {
namespace {

class OffScreen : public testing::Test, public Stage {};

TEST_F(OffScreen, APictureSupportDrawsTheSameSceneAtTheSizeAndFormatOfItsImage) {
    Add(Moved(NewBox(kRed, 2), {0, 3, 0}));
    QORPixelImage image(30, 50, QORPixelFormat::Rgb);
    QORAdopt(createSupport(support, image))->Draw();

    EXPECT_EQ(image.GetFormat(), QORPixelFormat::Rgb);
    // At a height of 50 a unit is five pixels, so y = 3 lies 15 rows above the middle row, 25.
    EXPECT_TRUE(IsShadeOf(image.GetPixel(15, 10), kRed));
    EXPECT_EQ(Picture(image).Count(kBackground), 30 * 50 - 10 * 10);
}

TEST_F(OffScreen, GrabbingCountsFromTheBottomAndFollowsAResize) {
    Add(Moved(NewBox(kRed, 2), {-9, -4, 0}));
    // The area starts five pixels outside the support on both sides, and the result is cut to what
    // lies inside: 35 - 5 = 30 columns.
    const auto corner = QORAdopt(support.GrabPixelImage(-5, -5, 35, 25));
    EXPECT_EQ(corner->GetWidth(), 30);
    EXPECT_EQ(Picture(*corner).CountShadesOf(kRed), 20 * 20);
    EXPECT_EQ(support.GrabPixelImage(kWidth, 0, 10, 10), nullptr);

    support.SetWidthAndHeight(20, 10);
    EXPECT_EQ(Picture(support).CountShadesOf(kRed), 2 * 2);
}

TEST_F(OffScreen, OneViewpointCanBeDrawnDirectlyIntoAPartOfTheSupport) {
    Add(NewBox(kRed, 100));
    Draw();
    QOR3DViewpoint other(camera);
    other.AddRep(Keep(NewBox(kGreen, 100)));
    support.SetViewport(0, 0, 30, 20);
    support.DrawSceneDirectly(other);
    EXPECT_EQ(Picture(support).CountShadesOf(kGreen), 30 * 20);
    EXPECT_EQ(Picture(support).CountShadesOf(kRed), kWidth * kHeight - 30 * 20);
}

TEST_F(OffScreen, HardOcclusionGivesLinearDepthsOfOpaqueFaces) {
    Add(Moved(NewBox(kRed, 2), {0, 3, 2}));
    Add(Moved(NewBox(kRed, 2), {0, -3, -40}));
    Add(Moved(NewBox({0, 255, 0, 128}, 2), {0, 3, 5}));
    for (int type : {QOR3DViewpoint::Parallel, QOR3DViewpoint::Perspective}) {
        camera.SetProjectionType(type);
        std::vector<float> depths(kWidth * kHeight);
        QORAdopt(createHardOcclusionSupport(support, depths.data(), &camera))->Draw();

        const QORProjection projection = camera.GetProjection(support);
        for (const QORMathPoint& point : {QORMathPoint(0, 3, 3), QORMathPoint(0, -3, -39)}) {
            const QORProjection::Pixel pixel = projection.ToPixel(point);
            // Depths are stored from the bottom row up, so the row is turned over. They run evenly
            // from 0 at the near plane to 1 at the far plane, in perspective too, and the
            // see-through box in front leaves no depth.
            EXPECT_NEAR(depths[(kHeight - 1 - int(pixel.y)) * kWidth + int(pixel.x)],
                        (pixel.depth - camera.GetNearPlane()) / (camera.GetFarPlane() - camera.GetNearPlane()), 1e-5);
        }
        EXPECT_EQ(depths[0], 1.f);
        EXPECT_TRUE(camera.IsMain3DViewpoint());
    }
}

bool WorksWithoutDrawing() {
    // The capture comes before the stage so that it also hears what building the stage reports.
    // The messages are counted last, after each call has had its chance to add one.
    const ErrorCapture errors;
    Stage stage;
    stage.Add(NewBox(kRed));
    stage.support.Draw();
    return !stage.support.GrabPixelImage() && stage.support.GivePBuffer(8, 8) < 0 &&
           !IsOpenGLExtensionPresent("GL_ARB_texture_float") && errors.Messages().size() == 1;
}

TEST(WithoutOpenGLDeathTest, DrawingFailsWithOneMessage) {
    // The threadsafe style starts the test program afresh for the child, so no driver loaded by an
    // earlier test is present there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const ScopedEnv noDriver("__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent");
    EXPECT_EXIT(std::exit(WorksWithoutDrawing() ? 0 : 1), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace qor::test
