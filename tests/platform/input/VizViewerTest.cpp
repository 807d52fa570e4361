/*
 * Drives the viewer through its public calls and simulated input, then reads the result back from
 * the camera, the diary of events and the colours of rendered pixels. The 3D tests use the
 * fixture's viewer, whose scale of one unit to the pixel lets mouse distances be compared with
 * camera coordinates. The 2D tests build a viewer of their own.
 */
#include "qor/input/QORMouseDevice.h"
#include "qor/input/QORViz2DViewer.h"
#include "qor/scene/QOR2DBagRep.h"
#include "qor/scene/QOR2DCustomRep.h"
#include "qor/scene/QOR2DRectangleGP.h"
#include "qor/scene/QOR2DViewpoint.h"
#include "qor/scene/QOR3DLightSourceRep.h"
#include "tests/platform/input/WatchedViewer.h"

namespace qor::test {
namespace {

using VizViewer = WatchedViewer;

// The geometry takes two corners, while the box takes both x bounds before the y bounds. The
// caller has to destroy the rep.
QOR2DCustomRep* NewRectangle(float xMin, float xMax, float yMin, float yMax) {
    auto* rep = new QOR2DCustomRep(new QOR2DRectangleGP({xMin, yMin}, {xMax, yMax}, QOR2DRectangleGP::Filled),
                                   QORGraphicAttributeSet());
    rep->SetBoundingElement(QOR2DBoundingBox(xMin, xMax, yMin, yMax));
    return rep;
}

TEST_F(VizViewer, TheHistoryWalksBackAndForthAndANewMoveCutsIt) {
    Place({500, 0, 0});
    EXPECT_FALSE(viewer->IsPreviousViewpoint());
    viewer->Reframe();
    const float framed = Camera().GetZoom();
    viewer->ZoomIn();
    EXPECT_GT(Camera().GetZoom(), framed);

    viewer->DisplayPreviousViewpoint();
    EXPECT_FLOAT_EQ(Camera().GetZoom(), framed);
    // The steps are start, framed and zoomed in. These two calls reach the start and then have
    // nowhere further to go, so one step forward lands on the framed view at x = 500.
    viewer->DisplayPreviousViewpoint();
    viewer->DisplayPreviousViewpoint();
    EXPECT_NEAR(Camera().GetTarget().x, 0, 1e-3);
    viewer->DisplayNextViewpoint();
    EXPECT_NEAR(Camera().GetTarget().x, 500, 1e-3);

    EXPECT_TRUE(viewer->IsNextViewpoint());
    viewer->ZoomOut();
    EXPECT_FALSE(viewer->IsNextViewpoint());
}

TEST_F(VizViewer, EachDragAndEachRunOfTheWheelIsOneStepOfTheHistory) {
    user.Drag(At(0, 0), At(40, 0), QORMiddleButton);
    for (int notch = 0; notch < 3; ++notch)
        user.Wheel(At(0, 0), 1);

    // One step back undoes all three notches and restores the zoom of 1/100, but leaves the drag
    // in place.
    viewer->DisplayPreviousViewpoint();
    EXPECT_FLOAT_EQ(Camera().GetZoom(), 0.01f);
    EXPECT_NEAR(Camera().GetTarget().x, -40, 1e-3);
    viewer->DisplayPreviousViewpoint();
    EXPECT_NEAR(Camera().GetTarget().x, 0, 1e-3);
    EXPECT_FALSE(viewer->IsPreviousViewpoint());
}

TEST_F(VizViewer, AnAnimationSwingsAroundTheTargetInDynamicQuality) {
    Note(*viewer, QORVizViewer::VIEWER_BEGIN_VIEWPOINT_ANIMATION(), "begin");
    Note(*viewer, QORVizViewer::VIEWER_END_VIEWPOINT_ANIMATION(), "end");
    viewer->SetDynamicQuality(7);
    const float distance = Camera().GetFocusDistance();

    // The camera goes to the far side of its target, half a turn away. A straight path would run
    // through the target, so at 200 of 400 ms the full distance must show up along x; either side
    // will do.
    viewer->AnimateViewpoint({0, 0, -distance}, {0, 0, 0}, {0, 1, 0}, 400);
    clock.Advance(200);
    EXPECT_EQ(Heard(), Lines{"begin"});
    EXPECT_NEAR(std::abs(Camera().GetOrigin().x), distance, 0.1);
    EXPECT_TRUE(Near(Camera().GetUpDirection(), {0, 1, 0}));
    EXPECT_EQ(Window().GetLODPrecision(), 7);

    clock.Advance(1000);
    EXPECT_EQ(Heard(), Lines{"end"});
    EXPECT_EQ(Camera().GetOrigin(), QORMathPointf(0, 0, -distance));
    EXPECT_EQ(Window().GetLODPrecision(), viewer->GetStaticQuality());

    // The viewer goes away in mid-animation, and the clock then runs on to show that no step
    // reaches it.
    viewer->AnimateViewpoint({distance, 0, 0}, {0, 0, 0}, {0, 0, 1});
    viewer.Reset();
    clock.Advance(1000);
}

TEST_F(VizViewer, AnotherMainViewpointGetsTheLightsAndHandsBackWhenItGoes) {
    Note(*viewer, QORVizViewer::VIEWER_MAINVIEWPOINT_CHANGED(), "changed");
    QOR3DViewpoint& own = Camera();
    auto* light = new QOR3DLightSourceRep;
    viewer->SetLightSourceReps(light, nullptr);
    {
        QOR3DViewpoint other;
        viewer->AddViewpoint(&other, QORSupport::InFront);
        viewer->SetMainViewpoint(other);
        EXPECT_EQ(&Camera(), &other);
        EXPECT_TRUE(other.GetLightBag()->HasChild(*light));
        EXPECT_FALSE(own.IsMain3DViewpoint());
        viewer->RestoreLastMainViewpoint();
        EXPECT_EQ(&Camera(), &own);
        viewer->SetMainViewpoint(other);
        // Empties the diary, so that the single line expected below comes from the fallback to own
        // when other is destroyed.
        Heard();
    }
    EXPECT_EQ(&viewer->GetMainViewpoint(), &own);
    EXPECT_TRUE(own.IsMain3DViewpoint());
    EXPECT_EQ(Heard(), Lines{"changed"});

    // Moving the light from the first place to the second must not drop it in between; it dies
    // once neither place holds it.
    const QORWeak<QOR3DLightSourceRep> watched(light);
    viewer->SetLightSourceReps(nullptr, light);
    EXPECT_TRUE(watched);
    viewer->SetLightSourceReps(nullptr, nullptr);
    EXPECT_FALSE(watched);
}

TEST_F(VizViewer, AOneShotManipulationTakesOneLeftDragOrEscape) {
    Add("a", Place({0, 0, 0}));
    Note(*viewer, QORViz3DViewer::NAVIGATION_VIEWPOINT_ACTION_ENDED(), "ended");
    viewer->SetBackgroundIndicator(nullptr);

    viewer->StartViewpointManipulation(QORViz3DViewer::Zoom);
    // Replaces the pending zoom, so the drag translates and one end is announced.
    viewer->StartViewpointManipulation(QORViz3DViewer::Translate);
    user.Drag(At(0, 0), At(30, 0));
    EXPECT_NEAR(Camera().GetTarget().x, -30, 0.01);
    // With the target at x = -30 the square appears 30 pixels right of the centre, just where the
    // drag ended, so its manipulator is preactivated once the manipulation is over.
    EXPECT_EQ(Heard(), (Lines{"ended", "a Preactivate"}));
    EXPECT_EQ(viewer->GetManipulatedViewpointEditor(), nullptr);

    viewer->StartViewpointManipulation(QORViz3DViewer::Rotate);
    viewer->StopViewpointManipulation();
    EXPECT_EQ(Heard(), Lines{});

    viewer->StartViewpointManipulation(QORViz3DViewer::Rotate);
    user.Press(At(-80, 0));
    user.Hover(At(-60, 0));
    user.Key(QORKeyEscape);
    EXPECT_THAT(Heard(), testing::Contains("ended"));
    EXPECT_FALSE(Camera().IsAnimated());
    viewer->StartViewpointManipulation(QORViz3DViewer::Rotate);
}

TEST_F(VizViewer, TheReferenceAxisFollowsTheCameraAndIsPickedOnRequest) {
    const float mm = viewer->GetMMInSupportUnit();
    const Pixel origin(200 - 13 * mm, 200 - 13 * mm);
    const Pixel right = origin + QORMathVector2Df(4 * mm, 0);
    viewer->SetReferenceAxis(1);
    EXPECT_GT(ColourAt(right).r, 200);
    // Looking along -x with z up puts y on the right, so the arm there turns from red to green.
    Camera().Set({100, 0, 0}, {-1, 0, 0}, {0, 0, 1});
    EXPECT_GT(ColourAt(right).g, 200);

    QORPickPathList paths;
    viewer->Pick(QORPickAll, right.x, right.y, 2, 2, paths);
    EXPECT_TRUE(paths.IsEmpty());
    viewer->SetAxisPickable(1);
    viewer->Pick(QORPickAll, right.x, right.y, 2, 2, paths);
    EXPECT_FALSE(paths.IsEmpty());

    viewer->SetReferenceAxis(0);
    EXPECT_EQ(ColourAt(right), ColourAt(At(0, 0)));
}

TEST_F(VizViewer, TheBackgroundBagLiesBehindTheModel) {
    Place({0, 0, 0});
    const QORRgba model = ColourAt(At(0, 0));
    const QORRgba background = ColourAt(At(-50, 0));
    // Covers pixels 0 to 120 in x. At(0, 0) is pixel 100, inside but hidden by the square; At(-50,
    // 0) is 50 and shows it; At(50, 0) is 150 and lies outside.
    QORRep* backdrop = NewRectangle(0, 120, 0, 200);
    viewer->GetbackgroundBag()->AddChild(backdrop);
    viewer->Draw();
    EXPECT_EQ(ColourAt(At(0, 0)), model);
    EXPECT_NE(ColourAt(At(-50, 0)), background);
    EXPECT_EQ(ColourAt(At(50, 0)), background);
    backdrop->Destroy();
}

TEST_F(VizViewer, A2DViewerReframesAndConvertsBeforeItIsShown) {
    QORViz2DViewer flat("flat", 200, 100, 0);
    // The range of 20 by 10 has the shape of the window, so it fits at 10 pixels per unit. Point
    // (15, 8) is then at x = (15 - 10) * 10 = 50 and y = (10 - 8) * 10 = 20, counted from the top.
    flat.ReframeOn(10, 30, 0, 10);
    float xMin, xMax, yMin, yMax;
    flat.GetViewport(xMin, xMax, yMin, yMax);
    EXPECT_THAT((std::vector{xMin, xMax, yMin, yMax}),
                testing::Pointwise(testing::FloatNear(1e-3f), std::vector{10.f, 30.f, 0.f, 10.f}));
    EXPECT_TRUE(Near(flat.GetPixelCoordinates({15, 8}), {50, 20}, 1e-2));
    EXPECT_TRUE(Near(flat.GetModelCoordinates({50, 20}), {15, 8}, 1e-3));

    // The plane's axes are y and z, so the 3D point (5, 15, 8) has plane coordinates (15, 8) and
    // must meet the same pixel.
    flat.SetPlane(QORMathPlane({5, 0, 0}, {0, 1, 0}, {0, 0, 1}));
    EXPECT_TRUE(Near(flat.ComputePixelFromModel(flat.GetMain3DViewpoint(), {5, 15, 8}), {50, 20}, 1e-2));

    QOR2DRep* sheet = NewRectangle(100, 140, 0, 5);
    flat.AddRep(sheet);
    flat.Reframe();
    flat.GetViewport(xMin, xMax, yMin, yMax);
    EXPECT_TRUE(xMin < 100 && xMin > 97 && xMax > 140 && xMax < 143) << xMin << " " << xMax;
    sheet->Destroy();
}

TEST_F(VizViewer, A2DViewerThatHoldsOnlyA3DRepReframesOnIt) {
    QORViz2DViewer flat("flat", 50, 16, 0);
    flat.AddRep(Place({500, 0, 0}));
    flat.Reframe();
    EXPECT_NEAR(flat.GetMain3DViewpoint().GetTarget().x, 500, 1e-3);
}

}  // namespace
}  // namespace qor::test
