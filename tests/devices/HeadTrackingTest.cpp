/*
 * Feeds samples of a simulated tracker to a viewer and checks where its camera and the two stereo
 * eyes end up. Track names the event and turns tracking on; from then on each `helmet.Send`
 * delivers one sample. With a fixed screen the corners stay at the corners of the window while the
 * eye moves; with a head-mounted one the view moves with the head, relative to the first sample.
 * Further tests cover unusable samples, the end of the tracking, the immersive scale and the shape
 * of a clustered window.
 */
#include <gtest/gtest.h>

#include "qor/devices/QOR3DPicking.h"
#include "qor/devices/QORImmersiveScale.h"
#include "qor/devices/QORViewerTracking.h"
#include "qor/dialogs/QORDlgWindows.h"
#include "qor/input/QORBasic3DViewpointEditor.h"
#include "qor/scene/QORClusterEngine.h"
#include "tests/devices/Room.h"

namespace qor::test {
namespace {

// High enough for a small error made at every sample to add up and exceed the tolerances.
constexpr int kManySamples = 2000;

class HeadTracking : public testing::Test, public Room {
public:
    // The event has to be named before tracking is turned on. Track("LOST_EVENT") would name it
    // "Helmet LOST_EVENT 1".
    void Track(const char* event) {
        QORSetHeadTrackingEvent(std::string("Helmet ") + event + " 1");
        viewer.ViewpointTracking(1);
    }

    /// The eye, the four corners and, 64 mm apart, both eyes; all given around `frame`.
    static QORVRValues Viewport(const QOR4x4Matrix& frame, const QORMathPointf& eye, bool fixedScreen) {
        // The second boolean says whether the screen is fixed. Seven points of three coordinates
        // give the 21 doubles that `helmet` declares for this event.
        QORVRValues values{.booleans = {0, fixedScreen}};
        const QORMathVectorf toRightEye(32, 0, 0);
        for (const QORMathPointf& point :
             {eye, {-500, 250, 0}, {500, 250, 0}, {500, -250, 0}, {-500, -250, 0}, eye - toRightEye, eye + toRightEye})
            for (int axis = 0; axis < 3; ++axis)
                values.doubles.push_back((frame * point)[axis]);
        return values;
    }

    /// Many samples, each interpreted at once, with no frame drawn in between.
    void Repeat(const char* viewerEvent, const QORVRValues& values) {
        // Goes directly to the viewer's callbacks instead of through the helmet, reusing one
        // notification for all the rounds.
        QORVRNotification notification({QORVRDeviceEvent("", values)});
        for (int count = 0; count < kManySamples; ++count)
            viewer.GetCallbackManager()->DispatchCallbacks(viewerEvent, &notification);
    }

    /// The corners of the screen show at the corners of the window, from an eye that is there.
    void ExpectScreenSeenFrom(const QOR3DViewpoint& view, const QORMathPointf& eye) {
        EXPECT_TRUE(Near(view.GetOrigin(), InModel(At(eye.x, eye.y, eye.z)).GetOrigin(), 2e-3));
        // Two opposite corners fix the whole window: 1000 by 500 mm on the screen fall on 200 by
        // 100 pixels.
        for (const auto& [corner, pixel] : {std::pair{At(-500, 250, 0), Pixel(0, 0)}, {At(500, -250, 0), {200, 100}}})
            EXPECT_TRUE(
                Near(viewer.GetVizViewer()->ComputePixelFromModel(view, InModel(corner).GetOrigin()), pixel, 0.1));
    }

    // Index 0 is the left eye and 1 the right; the result is null while the camera has no stereo
    // viewpoints.
    QOR3DViewpoint* Eye(int index) const {
        QOR3DViewpoint* eyes[2];
        camera.GetStereoViewpoint(eyes[0], eyes[1]);
        return eyes[index];
    }
    // Tracking changes the viewer, the camera and the viewpoint editor, so each of them is asked
    // whether it is back to normal.
    bool LeftNoTrace() const {
        return !viewer.IsViewpointTracking() && !camera.IsAnimated() && !camera.IsProjectionDirection() && !Eye(0) &&
               !viewer.GetVizViewer()->Get3DViewpointEditor()->GetHeadTrackingMode();
    }

    Tracker helmet{"Helmet",
                   {PoseEvent("POSITION_EVENT"),
                    {.name = "VIEWPORT_EVENT", .booleanCount = 2, .doubleCount = 21},
                    ButtonEvent("LOST_EVENT")}};
};

TEST_F(HeadTracking, AFixedScreenStaysWhereItIsWhileTheEyeMoves) {
    Track("VIEWPORT_EVENT");
    for (const QORMathPointf eye : {QORMathPointf(-400, 100, 900), {310, -170, 600}}) {
        helmet.Send("VIEWPORT_EVENT", Viewport(screen, eye, true));
        ExpectScreenSeenFrom(camera, eye);
    }
    Repeat(QOR3DViewer::VIEWPORT_EVENT(), Viewport(screen, {310, -170, 600}, true));
    ExpectScreenSeenFrom(camera, {310, -170, 600});
    // The eyes lie 32 mm to either side of 310, at 278 and 342.
    ExpectScreenSeenFrom(*Eye(0), {278, -170, 600});
    ExpectScreenSeenFrom(*Eye(1), {342, -170, 600});

    // An eye in the plane of the screen, almost in it or behind it gives no usable view. Such
    // samples are dropped, and the view of the last good one stays.
    for (const float depth : {0.f, 1e-3f, -300.f})
        helmet.Send("VIEWPORT_EVENT", Viewport(screen, {200, 0, depth}, true));
    ExpectScreenSeenFrom(camera, {310, -170, 600});

    QORVRValues oneEyed = Viewport(screen, {0, 50, 700}, true);
    // Eighteen doubles are six points, so the right eye is missing. The camera still follows, but
    // the stereo viewpoints are removed.
    oneEyed.doubles.resize(18);
    Repeat(QOR3DViewer::VIEWPORT_EVENT(), oneEyed);
    ExpectScreenSeenFrom(camera, {0, 50, 700});
    EXPECT_FALSE(Eye(0));

    helmet.Send("LOST_EVENT", {.integers = {1}});
    EXPECT_TRUE(LeftNoTrace());
    // Once the tracker is lost, the camera looks at the middle of the window again, with an
    // ordinary angle instead of the off-centre projection.
    EXPECT_TRUE(Near(camera.GetTarget(), window.GetOrigin(), 2e-3));
    EXPECT_EQ(camera.GetAngle(), 15);
}

TEST_F(HeadTracking, APoseIsCombinedWithTheConfiguredScreen) {
    const ScopedVRConfiguration configuration(DescribeScreen("head") + "head Helmet POSITION_EVENT\n");
    // The eyes are 60 apart, so each is 30 from the head. The head is turned by a quarter about z,
    // which turns its x axis into y: the left eye lies at 90 - 30 = 60 in y, with x unchanged.
    viewer.SetStereoMode(1, 60);
    viewer.ViewpointTracking(1);
    const QOR4x4Matrix head = Turned(QORPI / 2, {0, 0, 1}) * At(220, 90, 800);
    helmet.Send("POSITION_EVENT", ValuesOf(head * screen));
    ExpectScreenSeenFrom(camera, {220, 90, 800});
    ExpectScreenSeenFrom(*Eye(0), {220, 60, 800});

    // The application moves the view, and the head goes along.
    camera.SetOrigin(camera.GetOrigin() + QORMathVectorf(1, 2, 3));
    QOR4x4Matrix inModel;
    float scale = 0;
    EXPECT_EQ(GetTrackingHeadMatrixInModel(&viewer, inModel, scale), S_OK);
    EXPECT_TRUE(SamePose(inModel, InModel(head) * At(1, 2, 3)));
    EXPECT_NEAR(scale, kScale, 1e-6);
}

TEST_F(HeadTracking, AConfigurationWithoutAScreenMovesNothing) {
    const ScopedVRConfiguration configuration("head Helmet POSITION_EVENT\n");
    const QOR4x4Matrix before = camera.GetMatrix();
    viewer.ViewpointTracking(1);
    helmet.Send("POSITION_EVENT", ValuesOf(At(0, 0, 800)));
    // Exact equality, without a tolerance: the camera must not be touched at all.
    EXPECT_EQ(camera.GetMatrix(), before);
}

TEST_F(HeadTracking, AHeadMountedViewMovesWithTheHeadAndHoldsStillWithIt) {
    const ScopedEnv scale("VRCamera", "0.02");
    const QOR4x4Matrix start = camera.GetMatrix(), step = Turned(0.7, {1, -2, 1}) * At(150, 40, -90);
    // The scale of 0.02 turns the translation 150, 40, -90 into 3, 0.8, -1.8; the rotation is not
    // scaled.
    const QOR4x4Matrix expected = Turned(0.7, {1, -2, 1}) * At(3, 0.8f, -1.8f) * start;
    Track("POSITION_EVENT");
    testing::internal::CaptureStderr();
    // The first sample only sets the reference and moves nothing; the second moves the view by its
    // difference from the first. The message is expected once for the two samples.
    helmet.Send("POSITION_EVENT", ValuesOf(screen));
    helmet.Send("POSITION_EVENT", ValuesOf(step * screen));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Screen tracking is impossible with a POSITION_EVENT without HXT\n");
    EXPECT_TRUE(SamePose(camera.GetMatrix(), expected));
    EXPECT_TRUE(SamePose(viewer.GetHeadToFootMatrix() * start, expected));

    const QOR4x4Matrix still = camera.GetMatrix();
    // The head rests, so the same pose must give the same view each time instead of adding the
    // step again or drifting.
    Repeat(QOR3DViewer::POSITION_EVENT(), ValuesOf(step * screen));
    EXPECT_TRUE(SamePose(camera.GetMatrix(), still, 1e-5));

    camera.SetOrigin(camera.GetOrigin() + QORMathVectorf(1, 2, 3));
    // Takes the head's movement out of the view. The same pose then counts as the new reference,
    // so what remains is the start moved by the application's own 1, 2, 3.
    viewer.ResetFoot(nullptr);
    helmet.Send("POSITION_EVENT", ValuesOf(step * screen));
    EXPECT_TRUE(SamePose(camera.GetMatrix(), start * At(1, 2, 3))) << "the foot has been carried along";
}

TEST_F(HeadTracking, AHeadMountedViewportGivesAngleAndEyesAndGravityTakesOutTheRoll) {
    const QOR4x4Matrix start = camera.GetMatrix();
    const auto wear = [&](const QOR4x4Matrix& head) {
        // The shift by -250 and the eye at 250 cancel out, which puts the eye at the origin of
        // `head`.
        helmet.Send("VIEWPORT_EVENT", Viewport(At(0, 0, -250) * head, {0, 0, 250}, false));
    };
    Track("VIEWPORT_EVENT");
    wear(screen);
    // Half the screen's height is 250 and so is the distance to the eye, so half the opening is
    // atan(250 / 250), or 45 degrees.
    EXPECT_NEAR(camera.GetAngle(), 45, 1e-3);
    EXPECT_TRUE(SamePose(Eye(0)->GetMatrix(), At(-32, 0, 0) * start));
    EXPECT_TRUE(SamePose(Eye(1)->GetMatrix(), At(32, 0, 0) * start));

    camera.SetGravityMode(1);
    // Sent again after the change of mode, to give the next sample a reference. Of the roll of 0.4
    // and the turn of 0.9 that follow, only the turn reaches the camera.
    wear(screen);
    wear(Turned(0.4, {0, 0, 1}) * Turned(0.9, {0, 1, 0}) * screen);
    EXPECT_TRUE(SamePose(camera.GetMatrix(), Turned(0.9, {0, 1, 0}) * start));
}

TEST_F(HeadTracking, ASampleOfZerosDoesNotLoseTheView) {
    const std::pair<const char*, QORVRValues> cases[] = {{"VIEWPORT_EVENT", Viewport(screen, {90, 0, 600}, true)},
                                                         {"VIEWPORT_EVENT", Viewport(screen, {0, 0, 600}, false)},
                                                         {"POSITION_EVENT", ValuesOf(screen)}};
    for (const auto& [event, sound] : cases) {
        Track(event);
        helmet.Send(event, sound);
        const QOR4x4Matrix view = camera.GetMatrix();
        // As many values as in a good sample, so its size gives no reason to refuse it, but the
        // zeros describe neither a pose nor a screen. The good sample after it has to give the
        // earlier view again.
        helmet.Send(event, {.booleans = sound.booleans, .doubles = std::vector<double>(sound.doubles.size())});
        helmet.Send(event, sound);
        EXPECT_TRUE(SamePose(camera.GetMatrix(), view)) << event;
    }
}

TEST_F(HeadTracking, AScaleThatIsNoUsableNumberIsOne) {
    // Zero, a text without a number, infinity, and two numbers beyond the range of a float, which
    // ends near 3.4e38. Each falls back to 1.
    for (const char* text : {"0", "metres", "inf", "1e300", "-1e39"}) {
        const ScopedEnv scale("VRCamera", text);
        Track("POSITION_EVENT");
        EXPECT_EQ(viewer.IsViewpointTracking()->GetModelUnitPerTrackerUnit(), 1) << text;
    }
}

TEST_F(HeadTracking, WithoutATrackerTheUserIsToldAndNothingIsLeft) {
    // The helmet declares no such event, so the tracking cannot start and must undo whatever it
    // had begun.
    Track("ABSENT_EVENT");
    EXPECT_TRUE(LeftNoTrace());
    EXPECT_TRUE(Notice("QORViewerTrackingNotify"));
    desk.reset();  // The box dies with the viewer, before the tracking.
}

TEST_F(HeadTracking, AViewerMayDieWhileItTracks) {
    Track("VIEWPORT_EVENT");
    const QORWeak<QORViewerTracking> tracking(viewer.IsViewpointTracking());
    // Destroys the viewer while the first sample is still being handled. The second one arrives
    // when it is gone, and the tracking must have ended with it.
    desk->command.AddCallback(&viewer, QOR3DViewer::VIEWPORT_EVENT(), [&] { viewer.DestroyNow(); });
    for (int count = 0; count < 2; ++count)
        helmet.Send("VIEWPORT_EVENT", Viewport(screen, {100, 0, 500}, true));
    EXPECT_FALSE(tracking);
}

TEST_F(HeadTracking, TheImmersiveScaleComesFromTheBestKnownScreen) {
    using Answer = std::pair<HRESULT, float>;
    // The scale is checked on failure as well: GetImmersiveScale fills it in either way, with 1 if
    // nothing better is known.
    const auto expect = [&](const Answer& expected, const char* when) {
        float scale = 0;
        EXPECT_EQ(GetImmersiveScale(&viewer, scale), expected.first) << when;
        EXPECT_NEAR(scale, expected.second, 1e-5) << when;
    };
    expect({E_FAIL, 1}, "parallel");
    camera.SetProjectionType(QOR3DViewpoint::Perspective);
    // From here on each source takes precedence over the one before: the configured screen over
    // the window, then the tracking, then the picking. The inner scopes remove their configuration
    // again before the next step.
    expect({S_OK, viewer.GetMMInSupportUnit() / 10}, "window");
    {
        const ScopedVRConfiguration configuration(DescribeScreen("head"));
        expect({S_OK, kScale}, "configured screen");
    }
    {
        const QORVrcInfoPresence presence;
        expect({E_FAIL, 1}, "nothing loaded");
    }
    Track("POSITION_EVENT");
    viewer.IsViewpointTracking()->SetModelUnitPerTrackerUnit(3);
    // Tracking by pose has no known screen, so the call fails, yet it still hands out the scale of
    // the tracking.
    expect({E_FAIL, 3}, "tracking");

    QORSetHandTrackingEvent("Helmet POSITION_EVENT 1");
    QORSet3DPickingCalibrationMode(kAutomaticCalibration);
    QORSet3DPickingScreenHeight(250);
    // The head tracking is still on, but once picking has started with a known screen height its
    // scale is used, and the call succeeds.
    viewer.Get3DPicking()->Start3DPicking();
    expect({S_OK, 0.04f}, "picking");
}

TEST_F(HeadTracking, AClusteredWindowTakesTheShapeOfTheDisplay) {
    // The instance is not passed to anything; that it exists while the window is resized is enough
    // for the cluster to count as present.
    struct Wall : QORClusterEngine {
        bool IsClusterAvailable() const override { return true; }
        bool IsClustered(const QORSupport&) const override { return true; }
    } wall;
    // The first shape is twice as wide as high. The camera line spans 2 by 4, half as wide as
    // high, and gives 150 by 300. Both results are the largest of their shape that fit into 400 by
    // 300.
    const std::tuple<std::string, int, int> cases[] = {
        {DescribeScreen("head"), 400, 200}, {"camera -1 1 2 -2\n", 150, 300}, {"", 399, 300}};
    for (const auto& [text, width, height] : cases) {
        const ScopedVRConfiguration configuration(text);
        // The height comes before the width here: 300 high and 400 wide.
        viewer.GetMotif()->SetRectDimensions(0, 0, 300, 400);
        Settle();
        EXPECT_EQ(viewer.GetSupport().GetWidth(), width) << text;
        EXPECT_EQ(viewer.GetSupport().GetHeight(), height) << text;
    }
}

}  // namespace
}  // namespace qor::test
