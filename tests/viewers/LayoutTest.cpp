/*
 * Tests a viewer window divided into cells that can each have their own viewpoint, by sending it
 * mouse gestures and reading pixels back. The fixture builds a two by two layout and gives each
 * cell a camera and a model attached to that camera alone, so the colour at a pixel tells which
 * cell drew it. The cameras are held weakly, which lets the tests see which ones a change of
 * layout destroys. Pixel rows count downwards but cell rows count upwards, so cells 0 and 1 lie at
 * the bottom.
 */
#include <gmock/gmock.h>

#include "qor/contract/QORI3DMultiViewpointViewer.h"
#include "qor/input/QORManipulator.h"
#include "qor/viewers/QORNavigation3DViewer.h"
#include "qor/viewers/QORViewConfig.h"
#include "tests/support/Environment.h"
#include "tests/support/library/Desk.h"

namespace qor::test {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

/// Four cells of 100 x 50 pixels. The second, at the bottom right, has the main viewpoint; each other looks at a cube
/// of its own colour.
struct Layout : testing::Test, Desk<QORNavigation3DViewer> {
    static constexpr QORRgba kColours[] = {kRed, kGreen, kBlue, {255, 255, 0}};
    static constexpr Pixel kCentres[] = {{50, 75}, {150, 75}, {50, 25}, {150, 25}};

    Layout() {
        viewer.SetReferenceAxis(0);
        config->SetRowAndCol(2, 2);
        multi->SetViewConfig(config);
        for (int i = 0; i < 4; ++i) {
            // The clones start from the same view as the main viewpoint, so each cube appears in
            // the middle of its cell.
            QOR3DViewpoint* camera = i == 1 ? &viewer.GetMain3DViewpoint() : viewer.GetMain3DViewpoint().Clone();
            cameras.emplace_back(camera);
            multi->AddViewpointToConfig(camera, Child(i), QORViewerForeground, "");
            ModelNode& part = model.Part(std::to_string(i), kColours[i], {0, 0, 0}, 4);
            // All four parts stand at the origin and would cover one another in a shared view. As
            // each path holds the part alone, a pick in cell 2 yields just the name "2".
            QORVisManager::GetVisManager()->AttachTo(PathOf({&part}).Get(), camera, Visu3D(), &command);
        }
    }

    // The children start at entry 1 of the list, hence the offset.
    QORViewConfig* Child(int index) const { return static_cast<QORViewConfig*>(config->GetConfigList()[index + 1]); }
    QORRgba At(Pixel pixel) const { return Look().At(int(pixel.x), int(pixel.y)); }

    // Members are initialised in order of declaration, so the variable is set before multi and
    // config are fetched.
    ScopedEnv draggable{"MultiViewSeparator", "1"};
    QORRef<QORI3DMultiViewpointViewer> multi = Query<QORI3DMultiViewpointViewer>(viewer);
    QORViewConfig* config = multi->GetViewConfig();
    std::vector<QORWeak<QOR3DViewpoint>> cameras;
};

TEST_F(Layout, EachCellDrawsAndPicksAndBecomesTheMainOneAtAClick) {
    std::string clicked;
    command.AddAnalyseNotificationCB(
        nullptr, QORManipulator::GetQORActivate(),
        [&](QORCommand* from, QORNotification* sent) { clicked = NameOf(Ask<QORPathElement>(from, sent).Get()); });
    // Read while cell 1 is still the main one. The comparison after the loop is made when cell 3
    // has become the main one, so it also shows that the light does not depend on which cell that
    // is.
    const QORRgba litGreen = At(kCentres[1]);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(IsShadeOf(At(kCentres[i]), kColours[i]));
        user.Click(kCentres[i]);
        EXPECT_EQ(clicked, std::to_string(i));
        EXPECT_EQ(&viewer.GetMainViewpoint(), cameras[i].Get());
    }
    EXPECT_EQ(At(kCentres[0]).r, litGreen.g) << "all cells are lit alike";

    QORViewer* duplicate = DuplicateViewer(&viewer);
    // The axis setting has to match that of the fixture's viewer, as a single differing pixel
    // fails the comparison.
    static_cast<QORNavigation3DViewer*>(duplicate)->SetReferenceAxis(0);
    EXPECT_EQ(Picture(duplicate->GetSupport()).CountDifferences(Look()), 0);
    duplicate->GetParent()->DestroyNow();

    // Cell 3 was clicked last, yet the camera of cell 1 takes over the whole window, whose middle
    // is {100, 50}.
    multi->SetViewConfig(nullptr);
    Settle();
    EXPECT_EQ(multi->IsMultiViewpointMode(), 0);
    EXPECT_EQ(&viewer.GetMainViewpoint(), cameras[1].Get());
    EXPECT_FALSE(cameras[0] || cameras[2] || cameras[3]);
    EXPECT_TRUE(IsShadeOf(At({100, 50}), kGreen));
}

TEST_F(Layout, SeparatorsDragAndStopShortOfTheEdgeAndCellsFollowTheWindow) {
    // The window is 200 pixels wide, so x = 60 puts the column boundary at 60 / 200 = 0.3. The
    // second drag ends far below the 100 pixels of height; the row boundary, measured from the
    // bottom, stops at 0.005 instead of reaching 0.
    user.Drag({100, 10}, {60, 12}, QORLeftButton, 5);
    user.Drag({10, 50}, {10, 300});
    float rows[2], columns[2];
    config->GetRowAndCol(nullptr, nullptr, rows, columns);
    EXPECT_THAT(columns, ElementsAre(FloatEq(0.3f), 1));
    EXPECT_THAT(rows, ElementsAre(FloatEq(0.005f), 1));
    EXPECT_TRUE(IsShadeOf(At({30, 50}), kBlue));

    // Boundaries are fractions of the window: 0.3 of 400 is 120, so the right cell spans 120 to
    // 400 and has its middle at 260.
    viewer.Resize(400, 100);
    EXPECT_TRUE(IsShadeOf(At({260, 50}), kColours[3]));
}

TEST_F(Layout, SynchronisedCellsZoomAndTurnWithTheMainOneButAreReframedAlone) {
    QOR3DViewpoint &main = *cameras[1].Get(), &other = *cameras[2].Get();
    other.Set({20, 0, 0}, {-1, 0, 0}, {0, 1, 0});
    other.SetTarget(QORMathOf);
    multi->SetViewpointSynchroMode(1);

    // Doubling the zoom halves the other camera's distance from its target, from 20 to 10.
    main.SetZoom(main.GetZoom() * 2);
    EXPECT_LT(other.GetOrigin().DistanceTo({10, 0, 0}), 1e-3);
    user.Drag(kCentres[1], {170, 85}, QORRightButton, 6);
    EXPECT_LT(main.GetSightDirection().z * -1, 0.99);
    // The two sights start at right angles, along -z and -x. The same turn applied to both keeps
    // the angle, so the product stays 0.
    EXPECT_NEAR(Dot(main.GetSightDirection(), other.GetSightDirection()), 0, 1e-4);

    const QORMathDirectionf sight = other.GetSightDirection();
    other.SetZoom(0.01f);
    multi->ReframeAllViewpoints(1);
    EXPECT_GT(other.GetZoom(), 0.1f);
    EXPECT_EQ(other.GetSightDirection(), sight);
    EXPECT_EQ(&viewer.GetMainViewpoint(), &main);
}

TEST_F(Layout, ACellSplitAnewIsListedAndItsEmptyCellsArePassedOver) {
    // The cell is the lower half of the window, so its fractions are halved in window terms. 0.7
    // gives 0.35; 0.6 lies below its predecessor and is raised to 0.35 + 0.005 = 0.355; the last
    // row ends at the cell's edge, 0.5, whatever was passed.
    const float unordered[] = {0.7f, 0.6f, 0.9f};
    Child(0)->SetRowAndCol(3, 1, unordered);
    config->UpdateConfig();
    EXPECT_FALSE(cameras[0]);
    // Three old cells remain and three new ones replace the split one.
    EXPECT_EQ(multi->IsMultiViewpointMode(), 6);
    float bounds[3];
    Child(0)->GetRowAndCol(nullptr, nullptr, bounds);
    EXPECT_THAT(bounds, ElementsAre(FloatEq(0.35f), FloatEq(0.355f), 0.5f));
    Child(1)->GetRowAndCol(nullptr, nullptr, bounds);
    EXPECT_EQ(bounds[0], 0.5f);

    // This point is a quarter of the height above the bottom, under the first new boundary at
    // 0.35, so the click lands in a cell without a viewpoint.
    user.Click(kCentres[0]);
    multi->ReframeAllViewpoints(1);
    EXPECT_EQ(&viewer.GetMainViewpoint(), cameras[1].Get());
}

TEST_F(Layout, AdoptedAgainItKeepsTheMainViewpointInItsCell) {
    int changes = 0;
    command.AddCallback(viewer.GetVizViewer(), QORVizViewer::VIEWER_MAINVIEWPOINT_CHANGED(), [&] { ++changes; });
    multi->SetViewConfig(config);
    Settle();
    EXPECT_GT(changes, 0);
    EXPECT_FALSE(cameras[0] || cameras[2] || cameras[3]);
    EXPECT_TRUE(IsShadeOf(At(kCentres[1]), kGreen));
}

TEST_F(Layout, ACameraOutlivesTheCellThatItLeavesForANewOne) {
    config->SetRowAndCol(1, 2);
    multi->SetViewConfig(config);
    // The fixture holds only weak references, so one is added before the camera changes cells.
    cameras[2]->AddRef();
    multi->AddViewpointToConfig(cameras[2].Get(), Child(0), QORViewerForeground, "");
    multi->AddViewpointToConfig(nullptr, Child(1), QORViewerForeground, "");
    Settle();
    EXPECT_TRUE(IsShadeOf(At({50, 50}), kBlue));
    EXPECT_NE(cameras[2]->GetIndicator(), nullptr);
    EXPECT_FALSE(cameras[0] || cameras[3]);
}

TEST_F(Layout, AWaitingManipulationGoesToTheCellOfItsDragAndTakesTheOthersAlong) {
    viewer.StartViewpointManipulation(QORNavigation3DViewer::Translate);
    // The cube follows the pointer, 30 pixels from the middle of its cell, while the main camera
    // stays where it was.
    user.Drag(kCentres[2], {80, 25}, QORLeftButton, 5);
    EXPECT_TRUE(IsShadeOf(At({80, 25}), kBlue));
    EXPECT_EQ(cameras[1]->GetOrigin().x, 0);

    multi->SetViewpointSynchroMode(1);
    viewer.StartViewpointManipulation(QORNavigation3DViewer::Translate);
    // A drag of 30 pixels to the left in cell 0 moves the cubes of all cells: that of cell 1 from
    // 150 to 120, and that of cell 2 from 80 back to its centre at 50.
    user.Drag(kCentres[0], {20, 75}, QORLeftButton, 5);
    EXPECT_TRUE(IsShadeOf(At({120, 75}), kGreen));
    EXPECT_TRUE(IsShadeOf(At(kCentres[2]), kBlue));
}

TEST_F(Layout, AViewerClosedInMidDragBlocksNoOtherLayout) {
    user.Press(kCentres[2], QORRightButton);
    user.Hover({70, 30});
    // No layout is handed out during a viewpoint drag. If the closed viewer left that state
    // behind, the request to the next viewer would yield null too.
    EXPECT_EQ(multi->GetViewConfig(), nullptr);
    multi.Reset();
    viewer.DestroyNow();
    Settle();
    EXPECT_FALSE(cameras[2]);

    Desk<QORNavigation3DViewer> next;
    EXPECT_NE(Query<QORI3DMultiViewpointViewer>(next.viewer)->GetViewConfig(), nullptr);
}

TEST_F(Layout, GoesWithAViewerThatClosesWhileASeparatorIsDragged) {
    // The weak reference is the only thing to look at after the viewer closes, as config is a
    // plain pointer.
    const QORWeak watched(config);
    user.Press({100, 10});
    user.Hover({60, 10});
    multi.Reset();
    viewer.DestroyNow();
    Settle();
    EXPECT_FALSE(watched);
}

}  // namespace
}  // namespace qor::test
