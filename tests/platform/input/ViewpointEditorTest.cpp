/*
 * Drives the viewpoint editors with mouse, keys, wheel and space events and checks where the
 * camera ends up. Tests use the viewer and camera from Studio, where ten pixels make a unit, and
 * mostly compare the pixel of a scene point or the camera's directions before and after a gesture.
 * Flying and walking also depend on time, which the tests move forward by hand through `clock`.
 */
#include "qor/input/QOR3DViewpointEditor.h"
#include "qor/input/QORViz2DViewer.h"
#include "tests/platform/input/Studio.h"

namespace qor::test {
namespace {

class Navigation : public Studio {
protected:
    void DragWith(unsigned key, Pixel from, Pixel to, QORMouseButton button) {
        user.KeyDown(key);
        user.Drag(from, to, button);
        user.KeyUp(key);
    }
    void StandUpright() { camera.Set({0, -40, 0}, {0, 1, 0}, {0, 0, 1}); }

    const Pixel center{100, 100};
    // Can be bound here because the viewer and camera of the base class are constructed before
    // this member.
    QORViewpointEditor& editor = *viewer.GetViewpointEditor(camera);
};

TEST_F(Navigation, TheModelStaysUnderThePointer) {
    for (int projection : {QOR3DViewpoint::Parallel, QOR3DViewpoint::Perspective}) {
        camera.SetProjectionType(projection);
        const QORMathPointf point = camera.GetTarget() + QORMathVectorf(1, 1, 0);
        user.Drag(PixelOf(point), {40, 150}, QORMiddleButton);
        EXPECT_TRUE(Near(PixelOf(point), {40, 150}, 0.01));

        const float zoom = camera.GetZoom();
        user.Wheel({40, 150}, 2);
        // Each notch multiplies the zoom by 1.2, so two give 1.44, and the point under the pointer
        // stays where it is.
        EXPECT_FLOAT_EQ(camera.GetZoom(), zoom * 1.44f);
        EXPECT_TRUE(Near(PixelOf(point), {40, 150}, 0.01));

        // The frame is 40 by 50 pixels around (40, 150). Its height decides, as 200 / 50 = 4 is
        // less than 200 / 40 = 5, and its middle moves to the centre of the view.
        DragWith(QORKeyShift, {20, 125}, {60, 175}, QORMiddleButton);
        EXPECT_FLOAT_EQ(camera.GetZoom(), zoom * 1.44f * 4);
        EXPECT_TRUE(Near(PixelOf(point), center, 0.05));
        EXPECT_FALSE(camera.IsAnimated());
    }
}

TEST_F(Navigation, RotationsGoTheWayOfThePointerAndKeepTheTarget) {
    // A hundred pixels make a quarter turn. Nine presses of the key make another, ten degrees
    // each.
    user.Drag(center, {200, 100}, QORRightButton);
    EXPECT_TRUE(Near(camera.GetSightDirection(), {1, 0, 0}));
    for (int i = 0; i < 9; ++i)
        user.Key(QORKeyDown, QORShiftModifier);
    EXPECT_TRUE(Near(camera.GetSightDirection(), {0, -1, 0}));
    DragWith(QORKeyShift, center, {200, 100}, QORRightButton);
    EXPECT_TRUE(Near(camera.GetRightDirection(), {1, 0, 0}));
    EXPECT_TRUE(Near(camera.GetTarget(), QORMathOf, 1e-3));
    // Whatever a gesture displays in this list must be gone once it has ended.
    EXPECT_TRUE(camera.GetFurtiveRepList().IsEmpty());
}

TEST_F(Navigation, TurningTheHeadKeepsTheEyeInPlace) {
    const QORMathPointf eye = camera.GetOrigin();
    DragWith(QORKeyControl, center, {150, 50}, QORRightButton);
    EXPECT_TRUE(Near(camera.GetOrigin(), eye));
    EXPECT_GT(camera.GetSightDirection().x, 0.05f);
    EXPECT_GT(camera.GetSightDirection().y, 0.05f);
}

TEST_F(Navigation, AViewZoomedAsFarAsTheWheelGoesCanBeReframed) {
    Place(Square(), At(3, 2));
    for (const float notches : {20.f, -20.f}) {
        // A thousand notches in one direction would multiply the zoom by about 10 to the power of
        // 79, more than a float can hold, so it has to stop at a limit from which Reframe can
        // still recover.
        for (int turn = 0; turn < 50; ++turn)
            user.Wheel({40, 150}, notches);
        user.Drag(center, {120, 130}, QORRightButton);
        viewer.Reframe();
        EXPECT_TRUE(Near(PixelOf({3, 2, 0}), center, 0.1)) << notches;
    }
}

TEST_F(Navigation, GravityKeepsTheHorizonLevelAndStopsAtThePole) {
    StandUpright();
    camera.SetGravityMode(1);
    user.Drag(center, {140, 130}, QORRightButton, 5);
    EXPECT_NEAR(camera.GetRightDirection().z, 0, 1e-5);
    // At the rate of 100 pixels to a quarter turn this drag would go well past the pole; the sight
    // has to stop straight down.
    user.Drag({100, 0}, {100, 199}, QORRightButton, 5);
    EXPECT_TRUE(Near(camera.GetSightDirection(), {0, 0, -1}, 1e-3));
}

TEST_F(Navigation, AMiddleClickMakesThePointedSpotTheTarget) {
    Place(Square(), At(3, 2, 5));
    camera.SetProjectionType(QOR3DViewpoint::Perspective);
    user.Click(PixelOf({3, 2, 5}), QORMiddleButton);
    EXPECT_TRUE(Near(camera.GetTarget(), {3, 2, 5}, 1e-3));
}

TEST_F(Navigation, LockedGesturesLeftDragsAndShakyClicksMoveNothing) {
    const QOR4x4Matrix before = camera.GetMatrix();
    user.Drag(center, {150, 150});
    // One pixel is within the tolerance of a click, so it does not turn the view.
    user.Drag(center, {101, 101}, QORRightButton);
    user.Key(QORKeyLeft);
    editor.SetTransformationsEventsLocks(QORViewpointEditor::RotationLocked | QORViewpointEditor::TranslationLocked);
    user.Drag(center, {150, 150}, QORRightButton);
    user.Drag(center, {150, 150}, QORMiddleButton);
    EXPECT_EQ(camera.GetMatrix(), before);
    // The wheel still zooms. With translation locked it zooms about the middle of the view instead
    // of the pointer, so the target stays put.
    user.Wheel({20, 20}, 1);
    EXPECT_GT(camera.GetZoom(), 0.11f);
    EXPECT_TRUE(Near(camera.GetTarget(), QORMathOf));
}

TEST_F(Navigation, AOneShotManipulationTakesOneDragOfTheLeftButton) {
    viewer.StartViewpointManipulation(QORViz3DViewer::Translate);
    user.Drag(center, {120, 100});
    // The first drag used up the manipulation, so the target has moved by 2 units and not by 4.
    user.Drag(center, {120, 100});
    EXPECT_TRUE(Near(camera.GetTarget(), {-2, 0, 0}));
}

TEST_F(Navigation, WalkingKeepsTheHeightAndFlyingFollowsTheSight) {
    const auto steerForward = [&](int style) {
        camera.Set({0, -40, 0}, {0, 4, -3}, {0, 0, 1});
        camera.SetFocus(10);
        viewer.SetNavigationStyle(style);
        user.Press(center, QORRightButton);
        user.Hover({100, 0});
        // Pushing the pointer to the top edge sets the speed. Flying then returns it to the centre
        // so that the sight does not turn during the measured time.
        user.Hover(style == QORViz3DViewer::Walk ? Pixel(100, 0) : center);
        clock.Advance(200);
        QORMathVectorf translation, rotation;
        // The speeds have to be read before the release. The 200 ms after it must not add to the
        // distance.
        static_cast<QOR3DViewpointEditor&>(editor).GetSpeeds(translation, rotation);
        user.Release(QORRightButton);
        clock.Advance(200);
        return translation.z;
    };
    EXPECT_FLOAT_EQ(steerForward(QORViz3DViewer::Walk), -5);
    EXPECT_TRUE(Near(camera.GetOrigin(), {0, -39, 0}, 1e-3));
    EXPECT_EQ(camera.GetProjectionType(), QOR3DViewpoint::Perspective);
    viewer.ChangeFlySpeed(2);
    EXPECT_FLOAT_EQ(steerForward(QORViz3DViewer::Fly), -10);
    // Ten units per second for 0.2 seconds are 2 units along the sight (0, 0.8, -0.6). Walking, at
    // half that speed, went 1 unit and kept z at 0.
    EXPECT_TRUE(Near(camera.GetOrigin(), {0, -38.4f, -1.2f}, 1e-3));
}

TEST_F(Navigation, ASixAxisControllerMovesTheModel) {
    editor.HandleSpaceEvent(QOR4x4Matrix::Rotation(QORPI / 2, {0, 1, 0}) * At(10, 20), viewer);
    EXPECT_TRUE(Near(camera.GetSightDirection(), {1, 0, 0}));
    // The shift counts in pixels: 10 to the right and 20 up from (100, 100).
    EXPECT_TRUE(Near(PixelOf(QORMathOf), {110, 80}, 0.01));
}

TEST_F(Navigation, AFlatViewPansAndZoomsAndDoesNotTurn) {
    QORViz2DViewer flat("flat", 200, 100, 0);
    flat.SetLocalTransformation(1);
    User reader(flat.GetSupport());
    reader.Drag({100, 50}, {130, 70}, QORMiddleButton);
    reader.Wheel({130, 70}, -3);
    reader.Drag({100, 50}, {130, 70}, QORRightButton);
    const QORProjection::Pixel origin = flat.GetMain2DViewpoint().GetProjection(flat.GetSupport()).ToPixel({});
    // The first drag brings the origin from the centre (100, 50) to (130, 70). Zooming there keeps
    // it in place, and the right drag has to do nothing.
    EXPECT_TRUE(Near(Pixel(float(origin.x), float(origin.y)), {130, 70}, 0.01));
}

}  // namespace
}  // namespace qor::test
