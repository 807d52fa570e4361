/*
 * Moves the near and far clipping planes through the visibility panel, by typing distances or
 * dragging lines in its plan, and checks the camera and the picture that result. The fixture puts
 * the camera on the z axis, so that depths are easy to work out. A plane is either automatic or
 * fixed, and its distance can be typed only when fixed. Pictures taken before a change serve as
 * the reference for putting things back.
 */
#include "qor/panels/QORVisibilityPanel.h"
#include "qor/system/QORSettingRepository.h"
#include "qor/viewers/QOR2DViewer.h"
#include "tests/panels/viewer/PanelDesk.h"

namespace qor::test {
namespace {

class VisibilityPanel : public testing::Test, public PanelDesk<> {
protected:
    VisibilityPanel() {
        camera.SetAngle(3);
        // The eye is at z = 100 and looks towards smaller z, so depth d lies at z = 100 - d. A far
        // plane at 97 therefore cuts at z = 3 and removes whatever lies at z = 0.
        camera.Set({0, 0, 100}, {0, 0, -1}, {0, 1, 0});
        camera.SetTarget(QORMathOf);
    }

    QORVisibilityPanel& OpenPanel() { return Open<QORVisibilityPanel>("VisibilitySettings"); }
    QOR2DViewer& Plan() const { return Get<QOR2DViewer>("ClippingPlanes"); }
    /// Above the marker at the centre of the disc.
    Pixel PixelOfDepth(float depth) const { return {Plan().GetPixelCoordinates({depth, 0}).x, 30}; }

    QOR3DViewpoint& camera = viewer.GetMain3DViewpoint();
};

TEST_F(VisibilityPanel, TypedPlanesCutTheSceneAndKeepTheirOrder) {
    OpenPanel();
    EXPECT_FALSE(IsUsable("NearClippingDistance"));
    Click("FarFixed");
    EXPECT_EQ(camera.GetClippingMode(), QOR3DViewpoint::FarFixed);
    EXPECT_FALSE(IsUsable("NearClippingDistance"));

    Enter("FarClippingDistance", "97");
    EXPECT_NE(ColourAt(QORMathOf), kBackground);
    EXPECT_EQ(ColourAt({3.5f, 0, 0}), kBackground);

    Click("NearFixed");
    // A near plane cannot pass the far one: 500 is held at 97, and the editor shows the corrected
    // value.
    Enter("NearClippingDistance", "500");
    EXPECT_FLOAT_EQ(camera.GetNearPlane(), 97);
    EXPECT_EQ(TextOf("NearClippingDistance"), "97 mm");
    TypeAndLeave("NearClippingDistance", "50");
    // The same rule from the other side: a far plane of 10 stops at the near plane's 50.
    Enter("FarClippingDistance", "10");
    EXPECT_FLOAT_EQ(camera.GetFarPlane(), 50);

    camera.SetProjectionType(QOR3DViewpoint::Perspective);
    // In perspective the near plane has to stay in front of the eye, so a negative distance
    // becomes 0.001. A parallel projection does accept 0, as a later test shows.
    Enter("NearClippingDistance", "-5");
    EXPECT_FLOAT_EQ(camera.GetNearPlane(), 0.001f);
}

TEST_F(VisibilityPanel, CancelAndFreeingAPlaneBothBringThePictureBack) {
    camera.SetProjectionType(QOR3DViewpoint::Perspective);
    const Picture before = Look();
    QORVisibilityPanel& opened = OpenPanel();
    const auto cutTheFront = [&] {
        Click("NearFixed");
        Enter("NearClippingDistance", "101");
        EXPECT_GT(Look().CountDifferences(before), 0);
    };

    cutTheFront();
    // Pushes the plane further in before freeing it, so the automatic plane must not keep any
    // trace of the 500.
    Enter("NearClippingDistance", "500");
    Click("NearFixed");
    EXPECT_EQ(Look().CountDifferences(before), 0);

    Click("Fog");
    EXPECT_GT(Look().CountDifferences(before), 0);
    cutTheFront();
    PressCancel();
    EXPECT_EQ(heard, "Cancel");
    opened.CANCEL();
    // Mode 0 means that neither plane is fixed.
    EXPECT_EQ(camera.GetClippingMode(), 0);
    EXPECT_EQ(Look().CountDifferences(before), 0);
}

TEST_F(VisibilityPanel, DraggingALineFixesItsPlaneAtTheRelease) {
    OpenPanel();
    User planUser(Plan().GetSupport());
    // This drag starts on the marker, not on a line, so nothing is fixed.
    planUser.Drag(PixelOfDepth(101), PixelOfDepth(103));
    EXPECT_EQ(camera.GetClippingMode(), 0) << "the disc is no handle";

    // Read from the camera because the plane is still automatic; the press must land on its line
    // to pick it up.
    const float start = camera.GetNearPlane();
    planUser.Press(PixelOfDepth(start));
    planUser.Hover(PixelOfDepth(99));
    // Drawing and settling in mid-drag gives the viewer every chance to apply the new distance.
    // The button already shows the plane as fixed, but the camera keeps the old value until the
    // release.
    viewer.Draw();
    Settle();
    EXPECT_TRUE(IsChecked("NearFixed"));
    EXPECT_EQ(camera.GetNearPlane(), start);
    planUser.Release();
    // The mouse moves in whole pixels, so the depth is only near 99.
    EXPECT_NEAR(camera.GetNearPlane(), 99, 0.2);

    // 92 lies in front of the near plane at about 99, so the far plane stops there and both end up
    // equal.
    planUser.Drag(PixelOfDepth(camera.GetFarPlane()), PixelOfDepth(92));
    EXPECT_EQ(camera.GetClippingMode(), QOR3DViewpoint::NearFixed | QOR3DViewpoint::FarFixed);
    EXPECT_FLOAT_EQ(camera.GetFarPlane(), camera.GetNearPlane());
}

TEST_F(VisibilityPanel, WarnsOfAPerspectiveNearPlaneAtTheEye) {
    camera.SetOrigin({0, 0, 8});
    for (const int projection : {QOR3DViewpoint::Perspective, QOR3DViewpoint::Parallel}) {
        camera.SetProjectionType(projection);
        OpenPanel();
        User planUser(Plan().GetSupport());
        planUser.Press(PixelOfDepth(camera.GetNearPlane()));
        // A depth of 0.5 is close enough to the eye for a warning in perspective, and 3 is not. In
        // parallel projection the same positions give no warning.
        planUser.Hover(PixelOfDepth(0.5f));
        EXPECT_EQ(Get("WarningLabel1").IsShown(), projection == QOR3DViewpoint::Perspective);
        planUser.Hover(PixelOfDepth(3));
        EXPECT_FALSE(Get("WarningLabel1").IsShown());
        planUser.Release();
    }
}

TEST_F(VisibilityPanel, ThePlanSurvivesAParallelNearPlaneThroughTheEye) {
    OpenPanel();
    Click("NearFixed");
    Enter("NearClippingDistance", "0");
    // With the near plane at depth 0, the plan must still draw the scene around 98 and leave the
    // space at 50 empty.
    const Picture plan(Plan().GetSupport());
    const auto colourAt = [&](float depth) { return plan.At(Plan().GetMain2DViewpoint(), {depth, 2.5f, 0}); };
    EXPECT_EQ(colourAt(50), kBackground);
    EXPECT_NE(colourAt(98), kBackground);
}

TEST_F(VisibilityPanel, FollowsTheLengthUnitAndTheCamera) {
    camera.SetClippingValue(50, 2540);
    camera.SetClippingMode(QOR3DViewpoint::FarFixed);
    OpenPanel();
    // The open panel follows each change without being reopened. The distance stays the same: 2540
    // mm is 254 cm, or 100 in at 25.4 mm each. The last code, 77, gives millimetres.
    for (const auto& [code, text] : {std::pair{3, "254 cm"}, {6, "100 in"}, {77, "2540 mm"}}) {
        QORSettingRepository::GetRepository("vmu")->WriteSetting("LENGTH", &code);
        EXPECT_EQ(TextOf("FarClippingDistance"), text);
    }
    camera.SetOrigin({0, 0, 300});
    // The automatic near plane moves with the camera only once the scene is drawn and the pending
    // work has run.
    viewer.Draw();
    Settle();
    // The value is in metres whatever the text shows: 0.296 is 296 mm, just short of the 300
    // between the eye and the origin.
    EXPECT_NEAR(Get<QORDlgEditor>("NearClippingDistance").GetValue(), 0.296, 0.005);
}

}  // namespace
}  // namespace qor::test
