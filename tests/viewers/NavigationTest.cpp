/*
 * Drives the navigation viewers through their buttons, combo box, mouse and keys, and checks where
 * the camera ends up, what is drawn and how often a manipulation reports its end. NavigationDesk
 * counts these reports and finds the buttons by name; Scene3D adds a level view of one cube and
 * keeps a copy of the starting camera to compare with. Time passes only when a test advances the
 * clock, so motion under a held button is repeatable. Views start at ten pixels per unit, and what
 * is dragged follows the pointer: 30 pixels to the right move the camera 3 units to the left.
 */
#include <gtest/gtest.h>

#include "qor/dialogs/QORDlgButtons.h"
#include "qor/dialogs/QORDlgCombo.h"
#include "qor/dialogs/QORDlgWindows.h"
#include "qor/input/QORIndicator.h"
#include "qor/input/QORKeybdEvent.h"
#include "qor/scene/QORColorMap.h"
#include "qor/scene/QORGroundRep.h"
#include "qor/scene/QORSceneSettings.h"
#include "qor/viewers/QOR3DGroundTranslator.h"
#include "qor/viewers/QORNavigation2DViewer.h"
#include "qor/viewers/QORNavigation3DViewer.h"
#include "qor/viewers/QORStayAndLookViewpointEditor.h"
#include "tests/support/Environment.h"
#include "tests/support/Near.h"
#include "tests/support/library/Desk.h"

namespace qor::test {
namespace {

using Viewer2D = QORNavigation2DViewer;
using Viewer3D = QORNavigation3DViewer;

constexpr Pixel kCentre{100, 50};

template <class Viewer>
struct NavigationDesk : Desk<Viewer> {
    // The default style brings the navigation buttons. With style 0 they do not exist, and Button
    // and Toggle, which dereference what they find, must not be called.
    explicit NavigationDesk(unsigned long style = QORViewerNavigationFrames) : Desk<Viewer>(style) {
        this->command.AddCallback(&this->viewer, Viewer::NAVIGATION_VIEWPOINT_ACTION_ENDED(), [this] { ++endings; });
    }

    QORDlgPushButton& Button(const char* name) const { return *this->viewer.template Find<QORDlgPushButton>(name); }
    QORDlgCheckButton& Toggle(const char* name) const { return *this->viewer.template Find<QORDlgCheckButton>(name); }

    int endings = 0;
};

/// A red cube of side 4 at the origin, seen level from the south.
struct Scene3D : NavigationDesk<Viewer3D> {
    explicit Scene3D(unsigned long style = QORViewerNavigationFrames) : NavigationDesk(style) {
        const float distance = camera.GetFocusDistance();
        // The eye keeps its focus distance, so the target falls on the origin, the centre of the
        // cube.
        camera.Set({0, -distance, 0}, {0, 1, 0}, {0, 0, 1});
        Attach(model.Group("root", {&model.Part("red", kRed, {0, 0, 0}, 4)}));
        // Copied last, after the camera is placed and the model attached.
        start = camera;
    }

    void LookDownAtAnAngle() {
        // {0, 0.8, -0.6} has length 1, so the target stays at the origin. The screen's up
        // direction becomes {0, 0.6, 0.8}, which the ground test relies on.
        camera.Set(QORMathPointf(QORMathVectorf(0, -0.8f, 0.6f) * camera.GetFocusDistance()), {0, 0.8f, -0.6f},
                   {0, 0, 1});
    }

    std::vector<QORGroundRep*> Grounds() const {
        std::vector<QORGroundRep*> grounds;
        for (QORRep* rep : camera.GetRepList())
            if (auto* ground = QORKindCast<QORGroundRep>(rep))
                grounds.push_back(ground);
        return grounds;
    }

    /// Holds the right button at `to` for half a second, and goes on holding it.
    void Steer(Pixel to) {
        user.Press(kCentre, QORRightButton);
        user.Hover(to);
        clock.Advance(500);
    }

    // Counts each pixel of exactly this red, wherever it is, so callers compare it with the count
    // at rest.
    int CountArrowPixels() const { return Look().Count(viewer.GetQORColormap().GetColor(QORColorMap::Red)); }

    QOR3DViewpoint& camera = viewer.GetMain3DViewpoint();
    QOR3DViewpoint start;
};

struct Navigation3D : testing::Test, Scene3D {};

TEST(Navigation3DButtons, EachGivesOneDragToItsManipulation) {
    const struct {
        const char* button;
        bool eyeMoves, targetMoves, sightTurns, zooms;
    } cases[] = {
        {"Rotate", true, false, true, false},   {"Translate", true, true, false, false},
        {"Zoom", true, false, false, true},     {"LookAt", true, true, false, false},
        {"TurnHead", false, true, true, false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.button);
        Scene3D scene;
        const QOR3DViewpoint& camera = scene.camera;
        ASSERT_TRUE(scene.Toggle(expected.button).UserClick());
        // {110, 40} lies on the cube, one unit right of and above its centre. From the middle of
        // the window LookAt would have nothing to do, as the target is already there.
        const Pixel from = expected.zooms ? kCentre : Pixel(110, 40);
        // Pixel rows count downwards, so -15 is a drag upwards, which zooms in.
        scene.user.Drag(from, from + QORMathVector2Df(20, -15));

        EXPECT_EQ(!Near(camera.GetOrigin(), scene.start.GetOrigin(), 0.01), expected.eyeMoves);
        EXPECT_EQ(!Near(camera.GetTarget(), scene.start.GetTarget(), 0.01), expected.targetMoves);
        EXPECT_EQ(!Near(camera.GetSightDirection(), scene.start.GetSightDirection()), expected.sightTurns);
        EXPECT_EQ(camera.GetZoom() > 1.01 * scene.start.GetZoom(), expected.zooms);
        EXPECT_FALSE(scene.Toggle(expected.button).IsChecked());

        // The button has released itself after one drag, so a second drag must neither move the
        // eye nor report another end.
        const QORMathPointf eye = camera.GetOrigin();
        scene.user.Drag({10, 10}, {40, 30});
        EXPECT_EQ(camera.GetOrigin(), eye);
        EXPECT_EQ(scene.endings, 1);
    }
}

TEST_F(Navigation3D, AManipulationButtonReplacesAnotherAndCanBeUnchecked) {
    Toggle("Rotate").UserClick();
    Toggle("Translate").UserClick();
    EXPECT_FALSE(Toggle("Rotate").IsChecked());
    user.Drag(kCentre, {130, 50});
    EXPECT_TRUE(Near(camera.GetTarget(), {-3, 0, 0}, 0.01));

    // The first click checks the button and the second one unchecks it, so the drag that follows
    // does nothing and the count stays at 1.
    Toggle("Translate").UserClick();
    Toggle("Translate").UserClick();
    user.Drag(kCentre, {130, 50});
    EXPECT_TRUE(Near(camera.GetTarget(), {-3, 0, 0}, 0.01));
    EXPECT_EQ(endings, 1);
}

TEST_F(Navigation3D, TheHistoryButtonsFollowAndWalkTheHistory) {
    // UserClick tells whether the button took the click. Before the first gesture there is nothing
    // to go back to.
    EXPECT_FALSE(Button("Previous").UserClick());
    user.Drag(kCentre, {160, 50}, QORMiddleButton);
    const QORMathPointf panned = camera.GetOrigin();
    EXPECT_FALSE(Button("Next").UserClick());

    EXPECT_TRUE(Button("Previous").UserClick());
    EXPECT_EQ(camera.GetOrigin(), start.GetOrigin());
    // One pan makes one step, so after going back once the button is disabled again.
    EXPECT_FALSE(Button("Previous").UserClick());
    EXPECT_TRUE(Button("Next").UserClick());
    EXPECT_EQ(camera.GetOrigin(), panned);
    EXPECT_FALSE(Button("Next").UserClick());

    Button("Reframe").UserClick();
    EXPECT_TRUE(Near(camera.GetTarget(), {0, 0, 0}, 0.01));
}

TEST_F(Navigation3D, A2DMainViewpointDisablesTheButtonsThatTurnTheCamera) {
    // Zooming and panning make sense in 2D too, whereas these three turn the camera.
    viewer.SetMainViewpoint(viewer.GetMain2DViewpoint());
    for (const char* name : {"Rotate", "LookAt", "TurnHead"})
        EXPECT_FALSE(Toggle(name).AcceptsInput()) << name;
    EXPECT_TRUE(Toggle("Zoom").AcceptsInput());
    viewer.SetMainViewpoint(camera);
    EXPECT_TRUE(Toggle("Rotate").AcceptsInput());
}

TEST_F(Navigation3D, WalksAndFliesWithADashboardThatShowsTheMotion) {
    auto& styles = *viewer.Find<QORDlgCombo>("NavigationStyle");
    const Picture examining = Look();
    styles.UserSelect(Viewer3D::Walk);
    EXPECT_GT(Look().CountDifferences(examining), 200);
    // Taken with the dashboard already shown, so that later differences come from the arrow alone.
    const int atRest = CountArrowPixels();

    // 30 pixels above the press point. Walking goes forward along y and keeps its height, while
    // the same gesture in flight, below, also climbs.
    Steer({100, 20});
    EXPECT_GT(camera.GetOrigin().y, start.GetOrigin().y + 1);
    EXPECT_NEAR(camera.GetOrigin().z, 0, 1e-4);
    EXPECT_GT(CountArrowPixels(), atRest + 50);
    user.Release(QORRightButton);
    EXPECT_EQ(CountArrowPixels(), atRest);

    viewer.SetNavigationStyle(Viewer3D::Fly);
    EXPECT_EQ(styles.GetSelect(), Viewer3D::Fly);
    Steer({100, 20});
    user.Release(QORRightButton);
    EXPECT_GT(camera.GetOrigin().z, 0.1);

    styles.UserSelect(Viewer3D::Examine);
    // Puts the camera back where the first picture was taken, so any pixel that still differs
    // would be a remnant of the dashboard.
    camera = start;
    EXPECT_EQ(Look().CountDifferences(examining), 0);

    // The switch is global, so it is put back at once for the tests that follow. The check comes
    // after that and still finds no dashboard, so the choice was made when the style was set.
    const int before = std::exchange(newFly, 1);
    viewer.SetNavigationStyle(Viewer3D::Fly);
    newFly = before;
    EXPECT_FALSE(viewer.IsDashboard());
}

TEST_F(Navigation3D, TheDashboardArrowPointsTheWayOfATurn) {
    viewer.SetNavigationStyle(Viewer3D::Walk);
    // The middle moves to x = 150, while Steer still presses at x = 100. The pointer at 140 is
    // then right of the press but left of the middle, and the expected right turn shows that the
    // press point is what counts.
    viewer.Resize(300, 100);
    Steer({140, 50});
    // The arrow's head, its widest part, lies 7 pixels from the middle and reaches 7 to either side of its axis.
    const auto hasRedAround = [picture = Look(), red = viewer.GetQORColormap().GetColor(QORColorMap::Red)](int x) {
        for (int y = 39; y <= 41; ++y)
            for (int dx = -1; dx <= 1; ++dx)
                if (picture.At(x + dx, y) == red)
                    return true;
        return false;
    };
    // The camera looks along +y, so a right turn gives the sight a positive x. The arrow's head
    // has to lie at 150 + 7 and not at 150 - 7.
    EXPECT_GT(camera.GetSightDirection().x, 0.1);
    EXPECT_TRUE(hasRedAround(157));
    EXPECT_FALSE(hasRedAround(143));
}

TEST(Navigation3DBare, WorksWithoutItsButtons) {
    Scene3D scene(0);
    EXPECT_EQ(scene.viewer.Find("Rotate"), nullptr);
    // Only the width changes, so the scale stays at ten pixels per unit and the drag still gives 3
    // units.
    scene.viewer.Resize(220, 100);
    scene.viewer.SetGroundStyle(Viewer3D::GridPlane);
    scene.viewer.SetNavigationStyle(Viewer3D::Walk);
    // A requested manipulation takes precedence over walking for one drag.
    scene.viewer.StartViewpointManipulation(Viewer3D::Translate);
    scene.user.Drag(kCentre, {130, 50});
    EXPECT_TRUE(Near(scene.camera.GetTarget(), {-3, 0, 0}, 0.01));
    EXPECT_EQ(scene.endings, 1);

    scene.viewer.SetLightSourcesEditor(1);
    // Closing the window by hand has to switch the editor off in the viewer as well, not just
    // remove the window.
    QORDlgWindow::FindWindow("LightSourceSettings")->UserClose();
    Settle();
    EXPECT_EQ(scene.viewer.IsLightSourcesEditorOn(), 0);
    EXPECT_EQ(QORDlgWindow::FindWindow("LightSourceSettings"), nullptr);
}

TEST(Navigation3DSettings, OcclusionFollowsTheProjectionAndGravityComesFromTheSettings) {
    // Declared before the scene, so it outlives the viewer. The settings are made before the
    // viewer is built, as the first check expects the new camera to have them.
    const FreshSettings settings;
    QORSetOcclusionCullingMode(1);
    QORSetGravity(1);
    Scene3D scene;
    EXPECT_EQ(scene.camera.GetGravityMode(), 1);
    // The setting is on, but takes effect only once the projection is perspective.
    EXPECT_EQ(scene.viewer.GetOcclusionMode(), 0);
    scene.camera.SetProjectionType(QOR3DViewpoint::Perspective);
    EXPECT_EQ(scene.viewer.GetOcclusionMode(), 1);
}

TEST_F(Navigation3D, TheGroundIsDraggedAlongTheVerticalAndKeepsItsHeight) {
    LookDownAtAnAngle();
    Toggle("Ground").UserClick();
    // The ground starts at the lowest point of the sphere around the model.
    const float height = -viewer.GetGlobalBoundingSphere().GetRadius();
    ASSERT_EQ(Grounds().size(), 1u);
    EXPECT_TRUE(Near(Grounds()[0]->GetOrigin(), {0, 0, height}));
    // A point where the ground is really drawn, as the next check makes sure; a press beside it
    // would not start the drag.
    const QORMathPointf grip(5.2f, 0.6f, height);
    EXPECT_NE(ColourAt(grip), kBackground);

    user.Press(PixelOf(grip));
    user.Hover(PixelOf(grip) + QORMathVector2Df(7, -10));
    user.Hover(PixelOf(grip) + QORMathVector2Df(15, -20));
    // During the drag a highlighted copy follows the pointer and the ground itself keeps its place
    // until the release.
    EXPECT_GT(Look().CountShadesOf(viewer.GetQORColormap().GetColor(QORColorMap::Highlight)), 100);
    EXPECT_EQ(Grounds()[0]->GetNewOrigin().z, height);
    user.Release();
    // Two units up the screen, whose up direction is at 0.8 to the vertical.
    const QORMathPointf raised(0, 0, height + 1.6f);
    EXPECT_TRUE(Near(Grounds()[0]->GetOrigin(), raised, 0.01));
    EXPECT_EQ(camera.GetFurtiveRepList().Items().size(), 0u);

    Toggle("Ground").UserClick();
    EXPECT_EQ(ColourAt(grip), kBackground);
    // Switching the ground on through the viewer updates the button and finds the ground at the
    // height where it was left.
    viewer.SetGroundStyle(Viewer3D::DraggableGround);
    EXPECT_TRUE(Toggle("Ground").IsChecked());
    EXPECT_TRUE(Near(Grounds()[0]->GetOrigin(), raised, 0.01));

    viewer.SetGround({1, 0, 0}, {0, 1, 0});
    viewer.GetCallbackManager()->DispatchCallbacks(Viewer3D::NAVIGATION_GROUND_CHANGE());
    EXPECT_TRUE(Near(Grounds()[0]->GetVertical(), {1, 0, 0}));
}

TEST_F(Navigation3D, AGroundDragThatLosesItsCopyMovesNothing) {
    LookDownAtAnAngle();
    viewer.SetGroundStyle(Viewer3D::DraggableGround);
    const QORMathPointf origin = Grounds()[0]->GetOrigin();
    user.Press(PixelOf(origin + QORMathVectorf(5, 0, 0)));
    // Takes the copy away in the middle of the drag. The remaining moves and the release have to
    // cope with that and leave the ground in place.
    QORKindCast<QOR3DGroundTranslator>(Grounds()[0]->GetManipulator())->RemoveRepFurtive(viewer);
    user.Hover(kCentre);
    user.Release();
    EXPECT_EQ(Grounds()[0]->GetOrigin(), origin);
}

TEST_F(Navigation3D, OneGroundStyleReplacesAnother) {
    LookDownAtAnAngle();
    const Picture bare = Look();
    // The number is that of the ground reps each style puts in the viewpoint. The grid plane has
    // none, as the support draws it itself.
    for (const auto& [style, reps] : {std::pair(Viewer3D::SixGrounds, 6u), std::pair(Viewer3D::GridPlane, 0u),
                                      std::pair(Viewer3D::DraggableGround, 1u)}) {
        viewer.SetGroundStyle(style);
        EXPECT_EQ(Grounds().size(), reps);
        EXPECT_EQ(viewer.GetSupport().IsGridPlaneActivated(), style == Viewer3D::GridPlane);
        EXPECT_GT(Look().CountDifferences(bare), 100);
    }
    // Back to the first picture exactly, so no style leaves anything behind.
    viewer.SetGroundStyle(Viewer3D::NoGround);
    EXPECT_EQ(Look().CountDifferences(bare), 0);
}

TEST_F(Navigation3D, StayAndLookTurnsTheHeadAndZoomsByMovingForward) {
    camera.SetProjectionType(QOR3DViewpoint::Perspective);
    QORStayAndLookViewpointEditor editor("StayAndLook", camera, 1, 1);
    viewer.SetViewpointEditor(&editor);

    user.Drag(kCentre, {130, 30}, QORRightButton);
    const float afterMouse = camera.GetSightDirection().x;
    EXPECT_GT(afterMouse, 0.1);
    // The key turns the same way as the mouse did, so the sight has to go further to the right.
    user.Key(QORKeyRight, QORShiftModifier);
    EXPECT_GT(camera.GetSightDirection().x, afterMouse);
    EXPECT_TRUE(Near(camera.GetOrigin(), start.GetOrigin()));
    // A right direction without a vertical part means that the horizon stays level.
    EXPECT_NEAR(camera.GetRightDirection().z, 0, 1e-5);

    user.Key(QORKeyPageUp);
    EXPECT_TRUE(
        Near<QORMathVectorf>((camera.GetOrigin() - start.GetOrigin()).Normalized(), camera.GetSightDirection()));
    // The eye moved along the sight at an unchanged focus distance, so the target moved with it.
    EXPECT_EQ(camera.GetFocusDistance(), start.GetFocusDistance());
}

TEST(Navigation3DClosing, InTheMiddleOfAGestureIsClean) {
    // The three cases close the viewer during timed motion, during a viewpoint manipulation and
    // during a drag of the ground.
    const std::function<void(Scene3D&)> gestures[] = {
        [](Scene3D& scene) {
            scene.viewer.SetNavigationStyle(Viewer3D::Fly);
            scene.Steer({120, 20});
        },
        [](Scene3D& scene) {
            scene.Toggle("Rotate").UserClick();
            scene.user.Press(kCentre);
        },
        [](Scene3D& scene) {
            scene.LookDownAtAnAngle();
            scene.viewer.SetGroundStyle(Viewer3D::DraggableGround);
            scene.user.Press({150, 75});
        },
    };
    for (const auto& begin : gestures) {
        Scene3D scene;
        begin(scene);
        scene.user.Hover({140, 30});
        scene.viewer.DestroyNow();
        // Gives a timer left over from the flight the chance to fire, and then the release arrives
        // without a viewer. An interrupted gesture must not be reported as ended.
        scene.clock.Advance(100);
        scene.user.Release();
        EXPECT_EQ(scene.endings, 0);
    }
}

struct Navigation2D : testing::Test, NavigationDesk<Viewer2D> {
    QOR2DViewpoint& view = viewer.GetMain2DViewpoint();
    // Has to follow `view`, from which it is initialised.
    const float startZoom = view.GetZoom();
};

TEST_F(Navigation2D, AManipulationTakesOneDragAndGivesTheIndicatorBack) {
    QORIndicator own(&command, "Own");
    viewer.SetForegroundIndicator(&own);
    viewer.SetViewpointManipulation(Viewer2D::Zoom);
    // Replaces the zoom before any drag has used it. The indicator to give back at the end is
    // still the test's own, not that of the replaced manipulation.
    viewer.SetViewpointManipulation(Viewer2D::Translate);
    user.Drag(kCentre, {130, 40});
    user.Drag(kCentre, {130, 40});
    // 30 pixels right and 10 up make 3 units and 1 unit. The second drag, had it counted, would
    // have doubled this.
    EXPECT_TRUE(Near(view.GetOrigin(), {-3, -1}));
    EXPECT_EQ(view.GetZoom(), startZoom);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(viewer.GetVizViewer()->GetForegroundIndicator(), &own);

    viewer.SetViewpointManipulation(Viewer2D::Center);
    // The pixel is 3 units right of and 1 above the view's origin at {-3, -1}, so centring on it
    // leads back to {0, 0}.
    user.Click({130, 40});
    EXPECT_TRUE(Near(view.GetOrigin(), {0, 0}));
    viewer.SetViewpointManipulation(Viewer2D::ZoomArea);
    // The area is half as wide and half as high as the window, hence twice the zoom.
    user.Drag({50, 25}, {150, 75});
    EXPECT_FLOAT_EQ(view.GetZoom(), 2 * startZoom);
    viewer.SetViewpointManipulation(Viewer2D::Zoom);
    user.Drag(kCentre, {100, 20});
    // The drag starts from twice the initial zoom, so more than 2.5 times shows that it zoomed in
    // further.
    EXPECT_GT(view.GetZoom(), 2.5 * startZoom);

    // A 2D manipulation has nothing to work on under a 3D viewpoint, so the request leaves the
    // foreground indicator alone.
    viewer.SetMainViewpoint(viewer.GetMain3DViewpoint());
    viewer.SetViewpointManipulation(Viewer2D::Translate);
    EXPECT_EQ(viewer.GetVizViewer()->GetForegroundIndicator(), &own);
}

TEST_F(Navigation2D, TheHistoryButtonsStartUnusableAndFollowTheHistory) {
    EXPECT_FALSE(Button("Previous").UserClick());
    EXPECT_FALSE(Button("Next").UserClick());
    user.Drag(kCentre, {130, 50}, QORMiddleButton);
    EXPECT_TRUE(Button("Previous").UserClick());
    EXPECT_TRUE(Near(view.GetOrigin(), {0, 0}));
    EXPECT_FALSE(Button("Previous").UserClick());
    EXPECT_TRUE(Button("Next").UserClick());
    EXPECT_TRUE(Near(view.GetOrigin(), {-3, 0}));
}

TEST_F(Navigation2D, ClosingInTheMiddleOfAManipulationIsClean) {
    // The area is still being drawn when the viewer goes, and the late release must not count as
    // an end.
    viewer.SetViewpointManipulation(Viewer2D::ZoomArea);
    user.Press(kCentre);
    user.Hover({130, 20});
    viewer.DestroyNow();
    user.Release();
    EXPECT_EQ(endings, 0);
}

}  // namespace
}  // namespace qor::test
