/*
 * Drives 3D picking with a simulated wand in front of a simulated screen, and checks what is
 * preselected, chosen, dragged or drawn. Poses are written in millimetres relative to the screen,
 * sent in the tracker's coordinates and compared in the model's. Picking has to be started before
 * samples count, and a pose is sent twice before its result is checked. Selection notifications go
 * into a log that tests empty between steps, so each check covers what happened since the last
 * one. Later tests destroy parts, viewers or the picking itself in the middle of a gesture.
 */
#include <gmock/gmock.h>

#include "qor/commands/QORRecord.h"
#include "qor/devices/QOR3DCursorRep.h"
#include "qor/devices/QOR3DPicking.h"
#include "qor/devices/QOR3DPickingEvent.h"
#include "qor/devices/QORIncrementCalibration.h"
#include "qor/devices/QORVRDynamicGP.h"
#include "qor/input/QOR3DManipulator.h"
#include "qor/input/QORTransformationNotification.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QORSurfacicRep.h"
#include "qor/viewers/QOR3DVisuHandle.h"
#include "tests/devices/Room.h"
#include "tests/support/Shapes.h"

namespace qor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A wand that is calibrated by hand, and two parts, 200 mm left and right of the middle of the screen.
class Pointing : public Room {
public:
    // The corners describe a screen 1000 mm wide and 500 mm high around its middle. The parts are
    // placed through InModel, so hand and parts can be given in the same millimetres. The log
    // words stand for a preselection, a choice and the end of a preselection.
    Pointing() {
        QORSetHandTrackingEvent("Wand POSITION_EVENT 1");
        QORSet3DPickingCalibrationMode(kManualCalibration);
        QORSet3DPickingUpperLeftScreenCorner((screen * QORMathPointf(-500, 250, 0)).AsVector());
        QORSet3DPickingUpperRightScreenCorner((screen * QORMathPointf(500, 250, 0)).AsVector());
        QORSet3DPickingLowerRightScreenCorner((screen * QORMathPointf(500, -250, 0)).AsVector());

        Model& model = desk->model;
        desk->Attach(model.Group("root", {&model.Part("left", kGreen, InModel(At(-200, 0, 0)).GetTranslation(), 2),
                                          &model.Part("right", kBlue, InModel(At(200, 0, 0)).GetTranslation(), 2)}));
        Note(QORManipulator::GetQORPreactivate(), "over");
        Note(QORManipulator::GetQORActivate(), "chose");
        desk->command.AddAnalyseNotificationCB(nullptr, QORManipulator::GetQOREndPreactivate(),
                                               [this] { m_log.push_back("off"); });
    }

    /// A tracker repeats itself: the first sample moves the cursor, and the next picks along it.
    void Hold(const QOR4x4Matrix& pose) {
        wand.Send("POSITION_EVENT", ValuesOf(pose * screen));
        wand.Send("POSITION_EVENT", ValuesOf(pose * screen));
    }
    void Button(const char* name, int pressed) { wand.Send(name, {.integers = {pressed}}); }
    void Click(const char* name) {
        Button(name, 1);
        Button(name, 0);
    }

    QOR4x4Matrix Cursor() const {
        QOR4x4Matrix position, raw;
        float scale = 0;
        picking.Get3DCursorRep()->GetTrackedState(position, scale, raw);
        return position;
    }
    int CountReps() const { return camera.GetBag()->GetChildren()->Size(); }
    std::vector<std::string> TakeLog() { return std::exchange(m_log, {}); }

    // The callback keeps its own copy of the action, so whatever the action captures by reference
    // has to live as long as picking events may arrive.
    template <class Action>
    void OnPick(Action action) {
        desk->command.AddCallback(&viewer, QORNavigation3DViewer::NAVIGATION_3D_PICKING(),
                                  [action](QORNotification* event) { action(*QORKindCast<QOR3DPickingEvent>(event)); });
    }

    /// From the middle, 200 mm in front of the screen.
    const QOR4x4Matrix towardsLeft = Turned(QORPI / 4, {0, 1, 0}) * At(0, 0, 200);
    const QOR4x4Matrix towardsRight = Turned(-QORPI / 4, {0, 1, 0}) * At(0, 0, 200);
    const QOR4x4Matrix towardsNothing = At(0, 0, 200);

    // Offers an absolute and an incremental pose, so a test can switch between them through the
    // tracking setting alone.
    Tracker wand{"Wand",
                 {PoseEvent("POSITION_EVENT"), ButtonEvent("BUTTON1_EVENT"), ButtonEvent("BUTTON2_EVENT"),
                  ButtonEvent("BUTTON3_EVENT"), SliderEvent("SLIDER1_EVENT"), SliderEvent("SLIDER2_EVENT"),
                  SliderEvent("SLIDER3_EVENT"), PoseEvent("INCREMENT_EVENT"), ButtonEvent("RESETINTEGRATION_EVENT")}};
    QOR3DPicking& picking = *viewer.Get3DPicking();

private:
    // The word is captured by value because the callback runs after Note has returned.
    void Note(const char* kind, std::string word) {
        desk->command.AddAnalyseNotificationCB(nullptr, kind, [this, word](QORCommand* sender, QORNotification* sent) {
            m_log.push_back(word + ' ' + NameOf(Ask<QORPathElement>(sender, sent).Get()));
        });
    }

    std::vector<std::string> m_log;
};

// Pointing is kept apart from the test class so that a plain test can build one itself, after
// setting a variable or twice in a row.
class Picking3D : public testing::Test, public Pointing {};

TEST_F(Picking3D, TheRayPreselectsAndTheFirstButtonChooses) {
    // The bag grows by one for the cursor and by another for the mark of a hit, so this count also
    // shows whether either is left behind.
    const int reps = CountReps();
    picking.Start3DPicking();
    Hold(towardsNothing);
    EXPECT_EQ(CountReps(), reps + 1);

    Hold(towardsLeft);
    EXPECT_TRUE(SamePose(Cursor(), InModel(towardsLeft)));
    EXPECT_NEAR(picking.Get3DCursorRep()->GetLength(), 3000 * kScale, 1e-2);
    EXPECT_EQ(CountReps(), reps + 2) << "the hit is marked";
    Hold(towardsNothing);
    EXPECT_EQ(CountReps(), reps + 1);
    Hold(towardsRight);
    Click("BUTTON1_EVENT");
    EXPECT_THAT(TakeLog(),
                ElementsAre("over root/left", "off", "over root/right", "chose root/right", "over root/right"));

    Hold(At(200, 0, 3200));
    EXPECT_THAT(TakeLog(), ElementsAre("off")) << "the ray ends three metres from the hand";
}

TEST_F(Picking3D, EveryWayOfFindingTheScreenGivesTheSameCursor) {
    const QOR4x4Matrix pose = Turned(0.4, {3, -1, 2}) * At(-120, 80, 300);
    {
        const ScopedVRConfiguration configuration(DescribeScreen("hand") + "hand Wand POSITION_EVENT\n");
        // A corner that does not fit the screen: the configuration's own description must win over
        // it.
        QORSet3DPickingLowerRightScreenCorner({1, 2, 3});
        picking.Start3DPicking();
        Hold(pose);
        EXPECT_TRUE(SamePose(Cursor(), InModel(pose)));
        picking.Stop3DPicking();
    }
    QORSet3DPickingCalibrationMode(kAutomaticCalibration);
    QORSet3DPickingScreenHeight(500);
    picking.Start3DPicking();
    // Automatic calibration takes the first sample as the middle of the lower edge, 250 mm below
    // the centre of a screen 500 mm high. The corner setting, still wrong, plays no part.
    Hold(At(0, -250, 0));
    Hold(pose);
    EXPECT_TRUE(SamePose(Cursor(), InModel(pose)));
}

TEST_F(Picking3D, TheCursorIsDrawnAtTheHandInEitherLook) {
    // The ray runs to the right from (-300, 150, 100). One probe is 30 mm ahead and 12 mm above
    // the axis, inside the cone but off the ray; the other is 600 mm ahead, on the ray.
    const QOR4x4Matrix sideways = Turned(-QORPI / 2, {0, 1, 0}) * At(-300, 150, 100);
    const QORMathPointf inCone = InModel(At(-270, 162, 100)).GetOrigin(),
                        onRay = InModel(At(300, 150, 100)).GetOrigin();
    const QORRgba background = desk->ColourAt(inCone);

    // Look 0 is told by its red, and look 1 by a grey cone, with equal red and green, and a white
    // ray.
    QORSetVRCursorLook(0);
    picking.Start3DPicking();
    Hold(sideways);
    EXPECT_GT(desk->ColourAt(inCone).r, desk->ColourAt(inCone).g + 20);
    picking.Stop3DPicking();
    EXPECT_EQ(desk->ColourAt(inCone), background);

    QORSetVRCursorLook(1);
    picking.Start3DPicking();
    Hold(sideways);
    const QORRgba cone = desk->ColourAt(inCone);
    EXPECT_TRUE(cone.r > background.r && cone.r == cone.g);
    EXPECT_EQ(desk->ColourAt(onRay), kWhite);

    QOR3DCursorRep& cursor = *picking.Get3DCursorRep();
    cursor.RemoveDefaultGPs();
    viewer.Draw();
    EXPECT_EQ(desk->ColourAt(inCone), background);
    cursor.AddDefaultGPs();
    viewer.Draw();
    EXPECT_EQ(desk->ColourAt(inCone), cone) << "it comes back where it was, with no new sample";

    EXPECT_EQ(picking.Set3DPickingRepVisibility(2), 1);
    EXPECT_EQ(picking.Set3DPickingRepVisibility(0), 1);
    EXPECT_EQ(desk->ColourAt(inCone), background);
}

TEST_F(Picking3D, PointingGoesOnWhileNothingOfTheCursorIsSeen) {
    picking.Start3DPicking();
    Hold(towardsNothing);
    // From 5 m to the right the hand points further right, so neither it nor its ray is in view.
    Hold(Turned(-QORPI / 2, {0, 1, 0}) * At(5000, 0, 200));
    Hold(towardsLeft);
    EXPECT_THAT(TakeLog(), ElementsAre("over root/left")) << "the hand has left the view and come back";

    picking.Get3DCursorRep()->RemoveDefaultGPs();
    Hold(towardsNothing);
    Hold(towardsRight);
    EXPECT_THAT(TakeLog(), ElementsAre("off", "over root/right")) << "a cursor without shapes";

    // With the cursor hidden, the mark alone makes a new frame necessary when picking stops.
    picking.Set3DPickingRepVisibility(0);
    Hold(towardsRight);
    picking.Stop3DPicking();
    EXPECT_TRUE(viewer.GetVizViewer()->GetSupport().IsFramePending()) << "the mark must leave the screen";
}

TEST_F(Picking3D, APoseWithoutAxesDoesNotLoseTheView) {
    for (const std::string event : {"POSITION_EVENT", "INCREMENT_EVENT"}) {
        SCOPED_TRACE(event);
        QORSetHandTrackingEvent("Wand " + event + " 1");
        const QOR4x4Matrix view = camera.GetMatrix();
        picking.Start3DPicking();
        picking.Set3DPickingRepVisibility(0);
        wand.Send(event, ValuesOf({}));
        Button("BUTTON2_EVENT", 1);
        // Sixteen zeros make a matrix without an inverse. The samples before and after it are
        // equal, so the view must end where it began, for absolute poses and for increments.
        wand.Send(event, {.doubles = std::vector<double>(16)});
        wand.Send(event, ValuesOf({}));
        picking.Stop3DPicking();
        EXPECT_TRUE(SamePose(camera.GetMatrix(), view));
    }
}

TEST_F(Picking3D, ThePointedPartMayGoUnderTheButton) {
    const int reps = CountReps();
    picking.Start3DPicking();
    Hold(towardsLeft);
    Button("BUTTON1_EVENT", 1);
    // Takes the pointed part away between press and release. The log is emptied after that, so the
    // last check covers what is sent once the part has gone.
    QORVisManager::GetVisManager()->DetachFrom(&camera);
    Settle();
    TakeLog();
    Hold(towardsLeft);
    Button("BUTTON1_EVENT", 0);
    EXPECT_THAT(TakeLog(), IsEmpty());
    EXPECT_LE(CountReps(), reps + 1) << "the mark has gone too";
}

TEST_F(Picking3D, AnApplicationsShapeFollowsTheHandAndIsDestroyedOnce) {
    struct Shape : QORVRDynamicGP {
        // Notes where a point 100 ahead of the hand ends up, which shows at each drawing whether
        // the shape follows.
        void DrawDynamic(QORRender&, QORViewpoint*, void*) override { tip = InModel(QORMathPointf(0, 0, -100)); }
        QORMathPointf tip;
    };
    const QORRef<Shape> shape(new Shape);
    picking.Start3DPicking();
    QOR3DCursorRep& cursor = *picking.Get3DCursorRep();
    cursor.AddGP(NewBoxFace(), {});
    EXPECT_TRUE(cursor.AddTrackedGP(shape.Get(), {}));
    // The same shape is refused a second time. After the stop the test's own reference is the last
    // one, so the cursor has let go of its share.
    EXPECT_FALSE(cursor.AddTrackedGP(shape.Get(), {}));
    Hold(towardsLeft);
    EXPECT_TRUE(Near(shape->tip, InModel(At(0, 0, -100) * towardsLeft).GetOrigin(), 1e-3));
    picking.Stop3DPicking();
    EXPECT_EQ(shape->GetRefCount(), 1u);
}

TEST_F(Picking3D, TheHandDragsAManipulatorWithinItsConstraint) {
    // The handle sits in a bag that is turned and enlarged, and its moves are in that bag's coordinates.
    const QOR4x4Matrix bag = QOR4x4Matrix::Scaling(2, 2, 2) * Turned(QORPI / 2, {0, 0, 1}) * At(0, 3, 0) * window;
    QORRep* rep = NewBox(kRed);
    QOR3DBagRep* holder = Placed(rep, bag);
    viewer.AddRep(holder);
    QORMathTransformation steps;
    QORCommand father;
    father.AddAnalyseNotificationCB(nullptr, QORManipulator::GetQORManipulate(), [&](QORCommand* from, auto* sent) {
        // Each notification carries one step, and the product of the steps must equal the whole
        // move.
        steps = steps * Ask<QORTransformationNotification>(from, sent)->GetTransformation();
    });

    // In the bag, the hand starts at (-1.5, 0, 2), travels by (1, -2, 0.5) and turns about x.
    const QOR4x4Matrix from = At(0, 0, 200), to = Turned(0.6, {0, 1, 0}) * At(200, 100, 250);
    const QOR4x4Matrix turn = Turned(0.6, {1, 0, 0});
    // The line keeps the x of the travel, and the plane its x and y. Free manipulation brings the
    // starting point to the origin, turns, and sets it down at the end point (-0.5, -2, 2.5).
    // Rotations go around (0, 1, 0); as this turn is about x alone, line and point rotation agree.
    const std::pair<QORManipulationStyle, QOR4x4Matrix> cases[] = {
        {QORLineTranslation, At(1, 0, 0)},
        {QORPlaneTranslation, At(1, -2, 0)},
        {QORFreeManipulation, At(1.5, 0, -2) * turn * At(-0.5, -2, 2.5)},
        {QORLineRotation, At(0, -1, 0) * turn * At(0, 1, 0)},
        {QORPointRotation, At(0, -1, 0) * turn * At(0, 1, 0)},
    };
    picking.Start3DPicking();
    for (const auto& [style, expected] : cases) {
        SCOPED_TRACE(style);
        QOR3DManipulator handle(&father, "Handle", rep, style);
        handle.SetRotationPoint({0, 1, 0});
        picking.Set3DManipulator(&handle);
        steps = {};
        Hold(from);
        Button("BUTTON1_EVENT", 1);
        // A detour must leave no trace: the result depends on where the hand was at the press and
        // at the release.
        Hold(Turned(1, {1, 1, 0}) * At(-50, 20, 400));
        Hold(to);
        Button("BUTTON1_EVENT", 0);
        Hold(from);
        EXPECT_TRUE(SamePose(QOR4x4Matrix(handle.GetPosition()), expected));
        EXPECT_TRUE(SamePose(QOR4x4Matrix(steps), expected));
    }
    Hold(towardsLeft);
    EXPECT_THAT(TakeLog(), ElementsAre("over root/left")) << "picking resumes once the manipulator is gone";
    holder->Destroy();
}

TEST_F(Picking3D, AHandleThatTheApplicationHandsOverFollowsTheHand) {
    QOR3DRep* const knob = NewBox(kRed);
    auto* handle = new QOR3DVisuHandle(&desk->command, "Handle", QORVisuHandle::OnBoth, QORFreeManipulation, knob);
    handle->SetPosition(window.GetAxis());
    viewer.AddRep(handle->GetRep());
    // The application passes the manipulator on when the ray first touches the handle, which is
    // before the press.
    desk->command.AddAnalyseNotificationCB(handle, QORManipulator::GetQORPreactivate(), [&] {
        picking.Set3DManipulator(QORKindCast<QOR3DManipulator>(handle->GetManipulator()));
    });
    picking.Start3DPicking();
    Hold(At(0, 0, 200));
    Button("BUTTON1_EVENT", 1);
    Hold(At(-100, 150, 200));
    Button("BUTTON1_EVENT", 0);
    EXPECT_TRUE(SamePose(QOR4x4Matrix(handle->GetPosition()), InModel(At(-100, 150, 0))));
    handle->DestroyNow();
    knob->Destroy();
}

TEST(Picking3DPrototype, OnlyTheThirdButtonDragsAndTheFirstStillChooses) {
    // The variable is set before the room exists, so this test builds its own room.
    const ScopedEnv prototype("QORVRManipulationPrototype", "");
    Pointing room;
    QOR3DManipulator handle(nullptr, "Handle", nullptr, QORFreeManipulation);
    room.picking.Start3DPicking();
    room.picking.Set3DManipulator(&handle);
    room.Hold(room.towardsLeft);
    room.Click("BUTTON1_EVENT");
    EXPECT_THAT(room.TakeLog(), testing::Contains("chose root/left"));

    room.Button("BUTTON3_EVENT", 1);
    room.Hold(room.towardsLeft * At(400, 0, 0));
    room.Button("BUTTON3_EVENT", 0);
    EXPECT_THAT(room.TakeLog(), IsEmpty());
    // A drag of 400 mm is 8 units along the window's first axis, or 0.02 for each millimetre.
    EXPECT_TRUE(Near(QORMathVectorf(handle.GetPosition().GetOrigin().AsVector()), room.window.GetColumn(0) * 8, 1e-3));
}

TEST_F(Picking3D, TheSecondButtonAndTheHatMoveTheView) {
    QORString name;
    picking.GetLocalTransformationClassName(name);
    EXPECT_EQ(name, "NULL");
    picking.Start3DPicking();
    picking.GetLocalTransformationClassName(name);
    EXPECT_EQ(name, "QORVRExamine");

    Hold(towardsNothing);
    Button("BUTTON2_EVENT", 1);
    const QOR4x4Matrix moved = Turned(0.5, {1, 3, 0}) * At(150, -60, 320);
    Hold(moved);
    Hold(moved);
    Button("BUTTON2_EVENT", 0);
    // The comparison is in model coordinates: under the button the camera moves so that the hand
    // keeps its place in the model. Repeating the same pose must add nothing.
    EXPECT_TRUE(SamePose(Cursor(), InModel(towardsNothing))) << "the model has gone with the hand";
    const QOR4x4Matrix after = camera.GetMatrix();
    Hold(towardsLeft);
    wand.Send("SLIDER3_EVENT", {.doubles = {1}});
    EXPECT_EQ(camera.GetMatrix(), after);

    const QORMathPointf target = camera.GetTarget();
    const float focus = camera.GetFocusDistance();
    // Between them the two sliders turn the view around its target and bring it closer, while the
    // target stays.
    wand.Send("SLIDER1_EVENT", {.doubles = {1}});
    wand.Send("SLIDER2_EVENT", {.doubles = {1}});
    wand.Send("SLIDER2_EVENT", {.doubles = {0}});
    EXPECT_FALSE(Near<QORMathVectorf>(camera.GetSightDirection(), -after.GetColumn(2), 1e-2));
    EXPECT_LT(camera.GetFocusDistance(), focus);
    EXPECT_TRUE(Near(camera.GetTarget(), target, 1e-3));
}

TEST_F(Picking3D, TheModelSticksToTheHandWhileTheHeadMoves) {
    const ScopedVRConfiguration configuration(DescribeScreen("head") + DescribeTracker("hand") +
                                              "head Helmet POSITION_EVENT\nhand Wand POSITION_EVENT\n");
    Tracker helmet("Helmet", {PoseEvent("POSITION_EVENT")});
    viewer.ViewpointTracking(1);
    picking.Start3DPicking();
    helmet.Send("POSITION_EVENT", ValuesOf(At(200, 100, 800) * screen));
    Hold(towardsNothing);
    Button("BUTTON2_EVENT", 1);
    const QOR4x4Matrix moved = Turned(0.5, {1, 3, 0}) * At(150, -60, 320);
    Hold(moved);
    // Only the head moves between these two samples of one hand pose. That changes the viewpoint
    // and must not be mistaken for a pull on the model.
    helmet.Send("POSITION_EVENT", ValuesOf(At(-200, 10, 700) * screen));
    Hold(moved);
    EXPECT_TRUE(SamePose(Cursor(), InModel(towardsNothing)));
}

TEST_F(Picking3D, ASubscriberPicksInTheDevicesPlaceOrLocksOthersOut) {
    // Begins as a function that does nothing, since calling an empty one would throw.
    std::function<void(QOR3DPickingEvent&)> act = [](QOR3DPickingEvent&) {};
    OnPick([&](QOR3DPickingEvent& event) {
        // Changes are accepted between StartModify and StopModify, and an event that has been
        // closed cannot be opened again.
        EXPECT_FALSE(event.SetVisibility(0)) << "not open yet";
        EXPECT_TRUE(event.StartModify());
        act(event);
        EXPECT_TRUE(event.StopModify());
        EXPECT_FALSE(event.StartModify());
    });
    picking.Start3DPicking();
    // The device points left throughout, so a choice of the right part shows that the action took
    // over. The log is emptied before the click; the result is the click's first notification, or
    // an empty text if none came.
    const auto chosenAfter = [&](auto action) {
        act = action;
        Hold(towardsLeft);
        TakeLog();
        Click("BUTTON1_EVENT");
        const auto log = TakeLog();
        return log.empty() ? "" : log.front();
    };

    const QOR4x4Matrix right = InModel(towardsRight);
    EXPECT_EQ(chosenAfter([&](auto& event) { event.SetPosition(right); }), "chose root/right");
    // Same origin and direction as the pick above, but with 1 as its last argument the ray chooses
    // nothing.
    EXPECT_EQ(chosenAfter([&](auto& event) { event.Pick3D(right.GetOrigin(), -right.GetColumn(2), 1); }), "");
    list<QORViewpoint> viewpoints;
    viewpoints.Append(&camera);
    EXPECT_EQ(chosenAfter([&](auto& event) { event.Pick2D(140, 50, viewpoints); }), "chose root/right");

    int owner = 0, other = 0;
    // The lock outlasts its event: a later one refuses the other key, and the device's own pick
    // stands. Stopping the picking ends the lock.
    chosenAfter([&](auto& event) { EXPECT_TRUE(event.Lock(&owner)); });
    const auto intrude = [&](auto& event) { event.Lock(&other) || event.UnLock(&other) || event.SetPosition(right); };
    EXPECT_EQ(chosenAfter(intrude), "chose root/left");
    picking.Stop3DPicking();
    picking.Start3DPicking();
    EXPECT_EQ(chosenAfter([&](auto& event) { event.SetPosition(right); }), "chose root/right");
}

TEST_F(Picking3D, IncrementsAddUpUntilTheyAreReset) {
    QORSetHandTrackingEvent("Wand INCREMENT_EVENT 1");
    picking.Start3DPicking();
    picking.Set3DPickingRepVisibility(0);
    QOR4x4Matrix position;
    OnPick([&](QOR3DPickingEvent& event) { position = event.GetPosition(); });
    const auto push = [&](const QOR4x4Matrix& increment) { wand.Send("INCREMENT_EVENT", ValuesOf(increment)); };

    // Ten increments of 100 cross the view, so one of 1 is a millimetre on this screen.
    const QOR4x4Matrix first = Turned(0.3, {1, 0, 0}), second = Turned(0.7, {0, 1, 0});
    push(first * At(100, 0, 0));
    push(second * At(0, 50, 20));
    // Turns are multiplied in order while shifts are simply added, so the second turn does not
    // swing the first shift: (100, 0, 0) and (0, 50, 20) make (100, 50, 20).
    EXPECT_TRUE(SamePose(position, InModel(first * second * At(100, 50, 20))));
    Button("RESETINTEGRATION_EVENT", 1);
    push(At(10, 0, 0));
    EXPECT_TRUE(SamePose(position, InModel(At(10, 0, 0))));
    viewer.ResetPositionDriverCalibration();
    push(At(0, 10, 0));
    EXPECT_TRUE(SamePose(position, InModel(At(0, 10, 0))));

    const QOR4x4Matrix view = camera.GetMatrix();
    Button("BUTTON2_EVENT", 1);
    push(At(200, 0, 0));
    // The camera goes 200 mm to the left, which makes the model go right with the push.
    EXPECT_TRUE(SamePose(camera.GetMatrix(), At(-200 * kScale, 0, 0) * view)) << "they push the model along";
}

TEST_F(Picking3D, AnIncrementCalibrationSurvivesFactorsOfZeroAndShortSamples) {
    QORIncrementCalibration calibration(QORIncrementCalibration::FixedModelFrame);
    EXPECT_FALSE(calibration.Calibrate(At(1, 1, 1))) << "no viewer";
    calibration.SetViewer(&viewer);
    QORVRDeviceEvent slider("SLIDER1_EVENT", {.doubles = {1}});
    // One value is too few for a pose, so the sample is refused.
    EXPECT_FALSE(calibration.Calibrate(&slider));

    calibration.SetUpRightModelFrame({0, 0, 1}, {1, 0, 0});
    calibration.SetScalingFactor(2, 3, 0);
    calibration.SetModelFrameToIncrement(At(5, 0, 0));
    EXPECT_TRUE(calibration.Calibrate(At(1, 1, 1)) && calibration.Calibrate(At(1, 1, 1)));
    QOR4x4Matrix frame;
    calibration.GetComputedModelFrame(frame);
    // Each call adds (1, 1, 1) times the factors 2, 3 and 0. Up is z in this frame, so the second
    // factor lands there: two calls give 4 along x and 6 along z, and the model frame's own shift
    // adds 5 to x. The model transformation is the share of one call, (2, 0, 3).
    EXPECT_TRUE(SamePose(frame, At(9, 0, 6)));
    QORMathTransformation move;
    calibration.GetModelTransformation(move);
    EXPECT_TRUE(SamePose(QOR4x4Matrix(move), At(2, 0, 3)));
}

TEST_F(Picking3D, TheButtonsOfASixAxisControllerComeLast) {
    // The hand's own driver has a single button, and this controller has two but is passed over,
    // so the picking takes the wand's.
    Tracker space("SpaceDaemon", {ButtonEvent("BUTTON1_EVENT"), ButtonEvent("BUTTON2_EVENT")});
    Tracker glove("Glove", {PoseEvent("POSITION_EVENT"), ButtonEvent("BUTTON1_EVENT")});
    int steps = 0;
    OnPick([&](QOR3DPickingEvent&) { ++steps; });
    QORSetHandTrackingEvent("Glove POSITION_EVENT 1");
    picking.Start3DPicking();
    space.Send("BUTTON1_EVENT", {.integers = {1}});
    glove.Send("BUTTON1_EVENT", {.integers = {1}});
    EXPECT_EQ(steps, 0);
    Button("BUTTON1_EVENT", 1);
    EXPECT_EQ(steps, 1);
    picking.Stop3DPicking();

    // A configured driver with one button fails the start, and leaves nothing subscribed.
    const ScopedVRConfiguration configuration("hand Glove POSITION_EVENT\nbuttons Glove BUTTON1_EVENT\n");
    picking.Start3DPicking();
    EXPECT_FALSE(picking.IsRunning());
    int events = 0;
    // Listens at the window itself, where a subscription left over from the failed start would
    // show.
    desk->command.AddCallback(&viewer.GetSupport(), QORGraphicWindow::DEVICE_ACTION(), [&] { ++events; });
    glove.Send("POSITION_EVENT", ValuesOf({}));
    EXPECT_EQ(events, 0);
}

TEST_F(Picking3D, WithoutATrackerTheUserIsToldAndNothingIsLeft) {
    const int reps = CountReps();
    QORSetHandTrackingEvent("Absent POSITION_EVENT 1");
    picking.Start3DPicking();
    EXPECT_FALSE(picking.IsRunning());
    EXPECT_EQ(CountReps(), reps);
    ASSERT_TRUE(Notice("QORPositionDriverNotify"));
    EXPECT_NE(Notice("QORPositionDriverNotify")->GetText(), "");
    Notice("QORPositionDriverNotify")->UserOK();
    Settle();
    EXPECT_FALSE(Notice("QORPositionDriverNotify"));

    picking.Start3DPicking();
    desk.reset();  // The box dies with the viewer, before the driver.
}

TEST_F(Picking3D, AViewerMayDieWhilePickingEvenUnderTheButton) {
    picking.Start3DPicking();
    Hold(towardsLeft);
    // Weak references, because viewer and picking refer to destroyed objects once the part has
    // been chosen.
    const QORWeak<QORViewer> watched(&viewer);
    const QORWeak<QOR3DCursorRep> cursor(picking.Get3DCursorRep());
    desk->command.AddAnalyseNotificationCB(nullptr, QORManipulator::GetQORActivate(), [&] { viewer.DestroyNow(); });
    // The press destroys the viewer; the release and the two samples then find none.
    wand.Post("BUTTON1_EVENT", {.integers = {1}});
    wand.Post("BUTTON1_EVENT", {.integers = {0}});
    Hold(towardsRight);
    EXPECT_FALSE(watched);
    EXPECT_FALSE(cursor);
}

TEST_F(Picking3D, ASubscriberMayStopThePicking) {
    const int reps = CountReps();
    picking.Start3DPicking();
    Hold(towardsLeft);
    // The picking is stopped from inside its own callback, and cursor and mark must both still
    // leave the bag.
    OnPick([&](QOR3DPickingEvent&) { picking.Stop3DPicking(); });
    Hold(towardsLeft);
    EXPECT_EQ(CountReps(), reps);
}

TEST(Picking3DRecord, AReplayChoosesTheSamePart) {
    const TempFolder folder;
    QORRecord record;
    {
        // This room is gone before the replay starts, and the wand of the fresh one sends nothing,
        // so the second log comes from the recorded input.
        Pointing live;
        live.picking.Start3DPicking();
        ASSERT_TRUE(record.StartCapture(folder / "input"));
        live.Hold(live.towardsRight);
        live.Click("BUTTON1_EVENT");
        record.Stop();
    }
    Pointing fresh;
    fresh.picking.Start3DPicking();
    fresh.picking.Set3DPickingRepVisibility(0);
    ASSERT_TRUE(record.StartReplay(folder / "input"));
    EXPECT_TRUE(record.ReplayAll()) << record.GetError();
    EXPECT_THAT(fresh.TakeLog(), ElementsAre("over root/right", "chose root/right", "over root/right"));
}

}  // namespace
}  // namespace qor::test
