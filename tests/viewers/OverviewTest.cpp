/*
 * Moves a simulated pointer in an overview window and expects the main viewer's camera to pan or
 * zoom with it, and looks at the overview to see that it darkens what the main viewer leaves out.
 * The fixtures fill the main viewer first and then call Open, which adds the overview, shows its
 * window and puts the hand on it. Tests name points in model units and At turns them into overview
 * pixels. The main view starts with its edges at x = ±10 and y = ±5, from which the expected zooms
 * and shaded points follow.
 */
#include <gtest/gtest.h>

#include "qor/dialogs/QORDlgDialog.h"
#include "qor/scene/QOR2DCustomRep.h"
#include "qor/scene/QOR2DRectangleGP.h"
#include "qor/viewers/QOROverview2DViewer.h"
#include "qor/viewers/QOROverview3DViewer.h"
#include "tests/support/Near.h"
#include "tests/support/library/Desk.h"

namespace qor::test {
namespace {

/// A main viewer that shows 20 x 10 units around the origin, and an overview of 400 x 200 pixels in its own window.
template <class Viewer, class Overview>
struct TwoWindows : Desk<Viewer> {
    // The body runs before the members and the Desk base are torn down, so an overview goes before
    // the main viewer unless the test has already destroyed that.
    ~TwoWindows() { window->DestroyNow(); }

    // May be called again once the overview is destroyed: the window is kept, and the hand is
    // replaced too because it drove the old overview's support.
    void Open() {
        overview = window->Add<Overview>(&this->viewer, "Overview", QORDlgFramePlain, 400, 200);
        window->SetVisibility(QORDlgShown);
        Settle();
        hand.emplace(overview->GetSupport());
    }

    /// Where the overview shows that point of the model, and in what colour.
    Pixel At(const QORMathPointf& point) const {
        return overview->GetVizViewer()->ComputePixelFromModel(overview->GetMainViewpoint(), point);
    }
    QORRgba SeenAt(const QORMathPointf& point) const {
        return Picture(overview->GetSupport()).At(overview->GetMainViewpoint(), point);
    }
    // The target is the middle of the main view and so unshaded. Both points must lie on the same
    // colour: with a red of 200 at the target, less than 160 counts as shaded.
    bool IsShaded(const QORMathPointf& point) const { return SeenAt(point).r < 0.8 * SeenAt(Target()).r; }

    QORMathPointf Target() const {
        if (this->viewer.GetMainViewpoint().Is3D())
            return this->viewer.GetMain3DViewpoint().GetTarget();
        const QORMathPoint2Df origin = this->viewer.GetMain2DViewpoint().GetOrigin();
        return {origin.x, origin.y, 0};
    }

    const QORRef<QORDlgDialog> window{new QORDlgDialog(nullptr, "Map")};
    Overview* overview = nullptr;
    std::optional<User> hand;
};

struct Overview2D : testing::Test, TwoWindows<QOR2DViewer, QOROverview2DViewer> {
    Overview2D() {
        sheet.AddGP(new QOR2DRectangleGP({-40, -20}, {40, 20}, QOR2DRectangleGP::Filled), Coloured(kRed));
        sheet.SetBoundingElement({-40, 40, -20, 20});
        viewer.AddRep(&sheet);
        Open();
    }

    QOR2DCustomRep sheet;
    QOR2DViewpoint& view = viewer.GetMain2DViewpoint();
    const float startZoom = view.GetZoom();
};

TEST_F(Overview2D, ShadesWhatTheMainViewerDoesNotShowAndFollowsIt) {
    EXPECT_EQ(SeenAt({8, 3, 0}), kRed);
    for (const QORMathPointf outside : {QORMathPointf(12, 0, 0), {-12, 0, 0}, {0, 7, 0}, {0, -7, 0}})
        EXPECT_TRUE(IsShaded(outside));

    QOR2DCustomRep patch(new QOR2DRectangleGP({2, -2}, {30, 2}, QOR2DRectangleGP::Filled), Coloured(kGreen));
    viewer.AddRep(&patch);
    // Twice as wide at the same height, the main view now reaches x = ±20. The patch covers 2 to
    // 30, so 18 is plain green and 24 shaded green.
    viewer.Resize(400, 100);
    overview->Resize(300, 300);
    Settle();
    EXPECT_EQ(SeenAt({18, 0, 0}), kGreen);
    EXPECT_TRUE(IsShadeOf(SeenAt({24, 0, 0}), kGreen));
    EXPECT_NE(SeenAt({24, 0, 0}), kGreen);

    viewer.RemoveRep(&patch);
    viewer.Draw();
    Settle();
    EXPECT_EQ(SeenAt({18, 0, 0}), kRed);
}

TEST_F(Overview2D, ADragPansAndAClickCentres) {
    // The view moves by the length of the drag, (24 - 4, -8 - 2) = (20, -10). It then spans x from
    // 10 to 30, which leaves the origin in the shade.
    hand->Drag(At({4, 2, 0}), At({24, -8, 0}), QORLeftButton, 5);
    EXPECT_TRUE(Near(view.GetOrigin(), {20, -10}, 0.01));
    EXPECT_TRUE(IsShaded({0, 0, 0}));

    hand->Click(At({-25, 10, 0}));
    EXPECT_TRUE(Near(view.GetOrigin(), {-25, 10}, 0.01));
    EXPECT_FALSE(view.IsAnimated());
}

TEST_F(Overview2D, TheHandlesZoomAboutTheCentreAndNeverTurnTheFrameInsideOut) {
    // Halving the frame doubles the zoom. The next drag makes the frame four times larger, so 2 /
    // 4 = 0.5. The last one pulls a corner across the centre, and neither zoom nor origin may
    // follow it.
    hand->Drag(At({-10, -5, 0}), At({-5, -2.5, 0}), QORLeftButton, 4);
    EXPECT_NEAR(view.GetZoom() / startZoom, 2, 0.01);
    hand->Drag(At({5, 2.5, 0}), At({20, 10, 0}), QORLeftButton, 4);
    EXPECT_NEAR(view.GetZoom() / startZoom, 0.5, 0.01);
    hand->Drag(At({-20, -10, 0}), At({4, 2, 0}), QORLeftButton, 1);
    EXPECT_NEAR(view.GetZoom() / startZoom, 0.5, 0.01);
    EXPECT_TRUE(Near(view.GetOrigin(), {0, 0}));
}

TEST_F(Overview2D, EitherViewerMayDieInTheMiddleOfADrag) {
    hand->Press(At({0, 0, 0}));
    hand->Hover(At({5, 0, 0}));
    overview->DestroyNow();
    EXPECT_FALSE(view.IsAnimated());

    Open();
    hand->Press(At({0, 0, 0}));
    viewer.DestroyNow();
    hand->Hover(At({5, 0, 0}));
    hand->Release();
    overview->Resize(300, 200);
}

TEST_F(Overview2D, TheViewersOwnOverviewOpensOnceAndTellsWhenTheUserClosesIt) {
    int closings = 0;
    command.AddCallback(&viewer, QORViewer::VIEWER_OVERVIEW_DESTROYED(), [&] { ++closings; });
    viewer.SetOverviewVisibility(1);
    viewer.SetOverviewVisibility(1);
    Settle();
    auto* own = viewer.Find<QOROverview2DViewer>("Overview/OverviewViewer");
    ASSERT_TRUE(own);
    EXPECT_EQ(Picture(own->GetSupport()).At(kWidth / 4, kHeight / 4), kRed);

    own->GetFatherWindow()->UserClose();
    Settle();
    EXPECT_FALSE(viewer.IsOverviewVisible());
    EXPECT_EQ(viewer.Find("Overview"), nullptr);

    // Closed by the program, the overview adds nothing to closings. The last line leaves it open
    // for the fixture's teardown.
    viewer.SetOverviewVisibility(1);
    viewer.SetOverviewVisibility(0);
    EXPECT_EQ(viewer.Find("Overview"), nullptr);
    EXPECT_EQ(closings, 1);
    viewer.SetOverviewVisibility(1);
}

struct Overview3D : testing::TestWithParam<QOR3DViewpoint::ProjectionType>,
                    TwoWindows<QOR3DViewer, QOROverview3DViewer> {
    Overview3D() {
        camera.SetProjectionType(GetParam());
        Attach(model.Group("root", {&model.Part("red", kRed, {0, 0, -15}, 30)}));
        Open();
    }

    /// Where the overview shows a corner of the main view. In perspective it is taken at the target's distance.
    Pixel Corner(float sign) const {
        // The main view reaches 1 / zoom units up from its centre and twice that sideways. At the
        // start that is a zoom of 0.2 and the corner (10, 5, 0).
        QORMathPointf corner = camera.GetTarget() + QORMathVectorf(2, 1, 0) * (sign / camera.GetZoom());
        if (GetParam() == QOR3DViewpoint::Perspective)
            corner = camera.GetOrigin() + (corner - camera.GetOrigin()).Normalized() * camera.GetFocusDistance();
        return At(corner);
    }

    QOR3DViewpoint& camera = viewer.GetMain3DViewpoint();
    const float startZoom = camera.GetZoom();
};

INSTANTIATE_TEST_SUITE_P(, Overview3D, testing::Values(QOR3DViewpoint::Parallel, QOR3DViewpoint::Perspective));

TEST_P(Overview3D, ShowsTheSceneWithTheMainLookAndPansTheMainView) {
    viewer.SetGlobalAmbientLight(0.1f, 0.1f, 0.1f);
    Settle();
    EXPECT_NEAR(SeenAt({0, 0, 0}).r, ColourAt({0, 0, 0}).r, 3);
    EXPECT_TRUE(IsShaded({0, 10, 0}));

    const QORMathPointf ownEye = overview->GetMain3DViewpoint().GetOrigin();
    hand->Press(At({1, 1, 0}));
    hand->Hover(At({2, 5, 0}));
    hand->Hover(At({4, 10, 0}));
    // The overview's own camera stays still while the button is down. At depends on it, so a
    // moving camera would turn later points of the drag into other pixels.
    EXPECT_EQ(overview->GetMain3DViewpoint().GetOrigin(), ownEye);
    hand->Release();
    EXPECT_TRUE(Near(camera.GetTarget(), {3, 9, 0}, 0.1));
    EXPECT_TRUE(IsShaded({0, 0, 0}));

    // The drag ends far above the window, but the target stops at the overview's top edge, near
    // row 0.
    hand->Drag(At({3, 9, 0}), {200, -500});
    EXPECT_NEAR(At(camera.GetTarget()).y, 0, 4);
}

TEST_P(Overview3D, TheHandlesZoomWithinTheLimitsOfTheFrame) {
    const Pixel centre = At({0, 0, 0});
    hand->Drag(Corner(1), centre + (Corner(1) - centre) * 2, QORLeftButton, 3);
    EXPECT_NEAR(camera.GetZoom() / startZoom, 0.5, 0.01);
    EXPECT_TRUE(Near(camera.GetTarget(), {0, 0, 0}, 0.01));

    const float zoom = camera.GetZoom();
    const float halfHeight = Corner(-1).y - centre.y;
    // Past the centre the frame shrinks only to 15 pixels of half height: from 40 pixels the zoom
    // would grow by 40 / 15 = 2.67.
    hand->Drag(Corner(-1), centre + QORMathVector2Df(20, -10));
    EXPECT_NEAR(camera.GetZoom() / zoom, halfHeight / 15, 0.02);
}

TEST_P(Overview3D, ATinyViewStillHasAFrameOfThirtyPixelsAndTheMainViewerMayDie) {
    // The frame keeps 60 x 30 pixels around (200, 100), so it ends at x = 230 and y = 115, between
    // the lit samples at 226 and 112 and the dark ones at 234 and 118.
    camera.SetZoom(50);
    Settle();
    const Picture picture(overview->GetSupport());
    const int lit = picture.At(200, 100).r;
    EXPECT_GT(picture.At(226, 112).r, 0.9 * lit);
    EXPECT_LT(picture.At(234, 100).r, 0.8 * lit);
    EXPECT_LT(picture.At(200, 118).r, 0.8 * lit);

    hand->Press({200, 100});
    viewer.DestroyNow();
    hand->Hover({220, 100});
    hand->Release();
}

}  // namespace
}  // namespace qor::test
