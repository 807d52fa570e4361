/*
 * Tests a panel that enlarges a square region of another viewer, its father, and puts handles in
 * the father to move and resize that region. The fixture sets up two coloured cubes at known
 * pixels, so the colour in the middle of the panel tells where the region is and the area of a
 * colour tells how much it is enlarged. The same fixture runs on a 3D, a 2D and a multi-cell
 * viewer. Changes made to the father reach the panel when events are settled, so tests call Settle
 * before they look.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "qor/contract/QORI3DMultiViewpointViewer.h"
#include "qor/dialogs/QORDlgWindows.h"
#include "qor/panels/QORMagnifierPanel.h"
#include "qor/viewers/QORNavigation3DViewer.h"
#include "tests/panels/viewer/PanelDesk.h"

namespace qor::test {
namespace {

// The side of the panel's square picture in pixels. A region of half size 20 is 40 pixels wide, so
// a cube of 10 pixels grows to 10 * 350 / 40 = 87.5, about kSide / 4.
constexpr int kSide = 350;

/// A red cube of 10 pixels in the middle of the father, and a green one 60 pixels to the right and 20 up.
template <class Viewer>
struct MagnifierOn : testing::Test, Desk<Viewer> {
    // The two cubes are made by their member initialisers, which run before this body.
    MagnifierOn() { this->Attach(this->model.Group("root", {&red, &green})); }

    void Open() {
        panel = this->document->template Add<QORMagnifierPanel>(&this->viewer, "Magnifier");
        panel->SetVisibility(QORDlgShown);
        Settle();
    }

    Picture Enlarged() const { return Picture(panel->GetViewer()->GetSupport()); }
    QORRgba Middle() const { return Enlarged().At(kSide / 2, kSide / 2); }
    /// The side of the square of that colour in the panel.
    double SideOf(QORRgba colour) const { return std::sqrt(Enlarged().CountShadesOf(colour)); }

    /// Whether the father shows the two corner markers of that region.
    bool IsFramed(Pixel centre, int halfSize) const {
        const Picture picture = this->Look();
        const QORRgba ink = this->viewer.GetQORColormap().GetColor(QORColorMap::Highlight);
        // A corner outside the picture cannot be seen and counts as marked. The count of highlight
        // pixels below keeps a region with no visible marker from passing.
        const auto isMarked = [&](int x, int y) {
            return x < 0 || y < 0 || x >= picture.GetImage().GetWidth() || y >= picture.GetImage().GetHeight() ||
                   picture.At(x, y) == ink;
        };
        // The markers sit one pixel outside the region, at the lower left and upper right. For
        // centre (100, 50) and half size 20 they are at (79, 71) and (121, 29), as y grows
        // downwards.
        const int x = int(centre.x), y = int(centre.y), reach = halfSize + 1;
        return picture.Count(ink) > 0 && isMarked(x - reach, y + reach) && isMarked(x + reach, y - reach);
    }

    ModelNode& red = this->model.Part("red", kRed);
    // One model unit is 10 pixels, so (6, 2) lands at (100 + 60, 50 - 20) = (160, 30).
    ModelNode& green = this->model.Part("green", kGreen, {6, 2, 0});
    // Becomes empty when the panel is destroyed, which the tests check.
    QORWeak<QORMagnifierPanel> panel;
};

using Magnifier = MagnifierOn<QOR3DViewer>;
using Magnifier2D = MagnifierOn<QOR2DViewer>;
using MagnifierOnLayout = MagnifierOn<QORNavigation3DViewer>;

TEST_F(Magnifier, EnlargesTheRegionWhereverItIsDraggedInBothProjections) {
    for (const int projection : {QOR3DViewpoint::Parallel, QOR3DViewpoint::Perspective}) {
        SCOPED_TRACE(projection);
        viewer.GetMain3DViewpoint().SetProjectionType(projection);
        Open();
        EXPECT_TRUE(IsFramed({100, 50}, 20));
        EXPECT_TRUE(IsShadeOf(Middle(), kRed));
        EXPECT_NEAR(SideOf(kRed), kSide / 4, 6);

        user.Press({100, 50});
        user.Hover({160, 30});
        // The move cursor belongs to the drag alone and has to go with the release.
        EXPECT_EQ(viewer.GetMotif()->GetCursor(), QORDialog::MoveCursor);
        user.Release();
        EXPECT_NE(viewer.GetMotif()->GetCursor(), QORDialog::MoveCursor);
        EXPECT_TRUE(IsFramed({160, 30}, 20));
        EXPECT_TRUE(IsShadeOf(Middle(), kGreen));
        EXPECT_EQ(SideOf(kRed), 0);
        panel->DestroyNow();
    }
}

TEST_F(Magnifier, EitherCornerResizesTheRegionWithinItsLimits) {
    Open();
    // The corner moves by 20 both ways while the centre stays, so the half size goes from 20 to
    // 40.
    user.Drag({120, 30}, {140, 10});
    EXPECT_TRUE(IsFramed({100, 50}, 40));
    EXPECT_NEAR(SideOf(kRed), kSide / 8, 3);

    // This pulls the lower left corner past the centre; the size stops at its lower limit, a half
    // size of 10, instead of turning inside out.
    user.Drag({60, 90}, {130, 20});
    EXPECT_TRUE(IsFramed({100, 50}, 10));
    EXPECT_NEAR(SideOf(kRed), kSide / 2, 6);

    // The drag asks for 10 + 490 = 500, but the half size is held at 175, half the panel's side,
    // where one father pixel fills one panel pixel. The angle then grows as 175 to 50, half the
    // father's height.
    user.Drag({110, 40}, {600, -450});
    EXPECT_FLOAT_EQ(panel->GetViewer()->GetMain3DViewpoint().GetAngle(),
                    viewer.GetMain3DViewpoint().GetAngle() * 175 / 50);
}

TEST_F(Magnifier, TheRegionComesBackToTheEdgeOfTheFather) {
    Open();
    user.Drag({100, 50}, {400, 40});
    // The centre may reach the edge but not pass it, so half the region hangs outside.
    EXPECT_TRUE(IsFramed({200, 40}, 20));

    viewer.Resize(120, 100);
    Settle();
    EXPECT_TRUE(IsFramed({120, 40}, 20));
    // Column 120 is outside a picture 120 wide, so the handle is taken 2 pixels further in. Moving
    // by (-60, 10) brings the centre from (120, 40) to (60, 50), the new middle, where the red
    // cube is.
    user.Drag({118, 40}, {58, 50});
    EXPECT_TRUE(IsShadeOf(Middle(), kRed));
}

TEST_F(Magnifier, FollowsTheFatherWithOneFrameForEachOfItsFrames) {
    Open();
    QORGraphicWindow& window = panel->GetViewer()->GetSupport();
    // Counted after opening, so the frames drawn by Open do not matter. The three changes that
    // follow must be gathered into a single frame in each window.
    const int frames = window.GetFrameCount(), fatherFrames = viewer.GetSupport().GetFrameCount();
    viewer.SetBackgroundColor(0, 0, 1);
    viewer.SetViewMode(QORViewMode::Edges, 0);
    viewer.GetMain3DViewpoint().SetOrigin(viewer.GetMain3DViewpoint().GetOrigin() + QORMathVectorf(6, 2, 0));
    Settle();
    EXPECT_EQ(window.GetFrameCount(), frames + 1);
    EXPECT_EQ(viewer.GetSupport().GetFrameCount(), fatherFrames + 1);
    EXPECT_EQ(window.GetViewMode(), viewer.GetSupport().GetViewMode());
    EXPECT_EQ(Enlarged().At(5, 5), kBlue);
    // Both pixels lie on the green cube's flat front; (102, 52) is slightly off its centre.
    EXPECT_EQ(Middle(), Look().At(102, 52)) << "lit alike";

    // The plane at x = 100 cuts away the whole scene, leaving the background.
    const float point[] = {100, 0, 0}, normal[] = {1, 0, 0};
    viewer.AddClippingPlane(1, point, normal, 1);
    Settle();
    EXPECT_EQ(Middle(), kBlue);
    viewer.RemoveClippingPlane();
    Settle();
    EXPECT_TRUE(IsShadeOf(Middle(), kGreen));

    green.Show(false);
    Settle();
    EXPECT_EQ(Middle(), kBlue);
}

TEST_F(Magnifier, ShowsTheHiddenSpaceWhenTheFatherDoes) {
    red.Show(false);
    viewer.GetMain3DViewpoint().SetShowSpace(0);
    Open();
    EXPECT_TRUE(IsShadeOf(Middle(), kRed));
}

TEST_F(Magnifier, CleaningLeavesTheFatherAsItWas) {
    const Picture before = Look();
    Open();
    // Kept now because the panel forgets its viewer when cleaned, while the viewer itself is still
    // looked at below.
    QOR3DViewer* own = panel->GetViewer();
    user.Press({100, 50});
    // Cleaned with the button down: the rest of the drag must find no handle, and a second
    // cleaning must do no harm.
    panel->CleanPanel();
    user.Hover({120, 50});
    user.Release();
    panel->CleanPanel();
    viewer.Draw();
    EXPECT_EQ(panel->GetViewer(), nullptr);
    EXPECT_NE(viewer.GetMotif()->GetCursor(), QORDialog::MoveCursor);
    EXPECT_EQ(Look().CountDifferences(before), 0);
    EXPECT_EQ(Picture(own->GetSupport()).CountShadesOf(kRed), 0);
}

TEST_F(Magnifier, AsksToBeClosedWhenTheFatherDiesInMidDrag) {
    Open();
    document->AddAnalyseNotificationCB(panel.Get(), QORDlgWindow::GetWindCloseNotification(),
                                       [this] { panel->RequestDelayedDestruction(); });
    user.Press({100, 50});
    user.Hover({120, 50});
    viewer.DestroyNow();
    Settle();
    EXPECT_FALSE(panel);
}

TEST_F(Magnifier2D, EnlargesAPlaneWithEitherZoomType) {
    Open();
    EXPECT_NEAR(SideOf(kRed), kSide / 4, 2);

    viewer.GetMain2DViewpoint().SetZoomType(QOR2DViewpoint::HalfHeight);
    // Half the height is 50 pixels, or 5 units at 10 pixels each, so this keeps the scale and the
    // green cube stays at (160, 30).
    viewer.GetMain2DViewpoint().SetZoom(1.f / 5);
    user.Drag({100, 50}, {160, 30});
    EXPECT_TRUE(IsShadeOf(Middle(), kGreen));
    EXPECT_NEAR(SideOf(kGreen), kSide / 4, 2);
}

TEST_F(MagnifierOnLayout, StaysInTheMainCell) {
    QOR3DViewpoint* cameras[] = {viewer.GetMain3DViewpoint().Clone(), &viewer.GetMain3DViewpoint()};
    SplitInTwo(viewer, cameras[0], cameras[1]);
    viewer.SetReferenceAxis(0);
    Open();
    EXPECT_TRUE(IsFramed({150, 50}, 20));
    EXPECT_TRUE(IsShadeOf(Middle(), kRed));

    // In a split viewer the region may not outgrow its cell: it stops at half size 50, shows the
    // whole cell and so has the camera's own angle.
    user.Drag({170, 30}, {260, -60});
    EXPECT_FLOAT_EQ(panel->GetViewer()->GetMain3DViewpoint().GetAngle(), cameras[1]->GetAngle());
    // The corner is at (200, 0) and is taken 2 pixels inside. Moving it by 30 brings the half size
    // from 50 back to 20.
    user.Drag({198, 2}, {168, 32});
    user.Drag({150, 50}, {20, 50});
    // The cell begins at x = 100, so a region of half size 20 stops with its centre at 120.
    EXPECT_TRUE(IsFramed({120, 50}, 20));
    user.Drag({120, 50}, {180, 50});
    EXPECT_TRUE(IsFramed({180, 50}, 20)) << "the handle stayed with the region";

    viewer.SetMainViewpoint(*cameras[0]);
    Settle();
    // With another main camera the region starts again in the middle of that camera's cell.
    EXPECT_TRUE(IsFramed({50, 50}, 20));
}

TEST_F(MagnifierOnLayout, KeepsASizeOnTheEdgeOfTheCell) {
    const auto layout = Query<QORI3DMultiViewpointViewer>(viewer);
    Open();
    // Puts the centre on the right edge while the viewer still has a single view, where that is
    // allowed.
    user.Drag({100, 50}, {400, 50});
    layout->SetViewConfig(layout->GetViewConfig());
    layout->AddViewpointToConfig(nullptr, layout->GetViewConfig(), QORViewerForeground, "");
    ASSERT_TRUE(layout->IsMultiViewpointMode());

    user.Drag({180, 70}, {170, 80});
    // From the edge there is no room left in the cell, 200 - 200 = 0. The half size is kept at 1,
    // so the zoom ratio stays finite at 175 / 1.
    EXPECT_FLOAT_EQ(panel->GetViewer()->GetMain2DViewpoint().GetZoom(), viewer.GetMain2DViewpoint().GetZoom() * 175);
}

}  // namespace
}  // namespace qor::test
