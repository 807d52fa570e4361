/*
 * Plays pointer, key, wheel, drop and space-device input into a viewer and checks how
 * manipulators, indicators and camera respond. Tests place reps, attach manipulators, act through
 * `user` and compare the diary that Heard() hands over and empties, so an expectation covers just
 * what happened since the previous call. Others read the device, the camera or caught
 * notifications directly. One scene unit is one pixel around pixel (100, 100), with y pointing up.
 * One fixture drops the background indicator to keep empty space silent, the other keeps it to
 * test rays and selection traps.
 */
#include "qor/input/QORIndicator.h"
#include "qor/input/QORMouseDevice.h"
#include "qor/input/QORNativeWindow.h"
#include "qor/scene/QORVizBasePathElementRep.h"
#include "tests/platform/input/WatchedViewer.h"

namespace qor::test {
namespace {

using testing::Contains;
using testing::Each;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Not;

class Mouse : public WatchedViewer {
protected:
    // Left in place, the background indicator would write its own Preactivate lines whenever the
    // pointer rests beside the reps, and the exact diaries below would not match.
    Mouse() { viewer->SetBackgroundIndicator(nullptr); }
    QORMouseDevice& Device() const { return viewer->GetMouseDevice(); }
};

struct Native : QORNativeWindow {
    void FrameIsReady() override {}
    void OpenContextualMenu(int x, int y) override { menus.emplace_back(x, y); }

    std::vector<std::pair<int, int>> menus;
};

TEST_F(Mouse, HoversPressesAndDragsTheManipulatorUnderIt) {
    Add("a", Place({-50, 0, 0}));
    Add("b", Place({50, 0, 0}));

    user.Hover(At(-50, 0));
    user.Hover(At(-48, 0));
    EXPECT_EQ(Heard(), (Lines{"a Preactivate", "a Move"}));

    // The pressed manipulator keeps the pointer until the release: b lies under the end of the
    // drag, yet it hears nothing before a has had EndManipulate and EndPreactivate.
    user.Drag(At(-48, 0), At(50, 0));
    EXPECT_EQ(Heard(), (Lines{"a Activate", "a BeginManipulate", "a Manipulate", "a Manipulate", "a EndManipulate",
                              "a EndPreactivate", "b Preactivate"}));

    // a stays activated after its drag and gets EndActivate when b is pressed. The two clicks
    // together give b one Activate and one Edit.
    user.DoubleClick(At(50, 0));
    user.Leave();
    EXPECT_EQ(Heard(), (Lines{"a EndActivate", "b Activate", "b BeginManipulate", "b EndManipulate", "b Edit",
                              "b EndPreactivate"}));
    EXPECT_EQ(Device().GetState(), QORMouseDevice::Outside);
}

// The path under the pointer runs from the root through a bag to the shared leaf, and the
// manipulator deepest on it wins. At -50 both root and left qualify and left is deeper; the bag at
// 0 has no manipulator of its own, so root gets it.
TEST_F(Mouse, ElectsTheManipulatorNearestToThePickedLeaf) {
    QORRep* shared = NewSquare();
    QORRep* left = Place({-50, 0, 0}, shared);
    Place({0, 0, 0}, shared);
    QORRep* right = Place({50, 0, 0}, shared);
    Add("root", root);
    Add("left", left);
    QORRepPath instance;
    // Parent first, then child: the path singles out the shared square as seen through the right
    // bag, so the same square under the other two bags is not affected.
    instance.AddRep(right);
    instance.AddRep(shared);
    QORVizBasePathElementRep onPath(instance);
    Add("instance", &onPath);
    viewer->AddManipOnRepPath(&onPath);

    // Needs an x where some manipulator is elected, because the name is read from the pointed one
    // without a null check.
    const auto electedAt = [&](float x) {
        user.Hover(At(x, 0));
        return Device().GetPointedManip()->GetName().Str();
    };
    EXPECT_EQ(electedAt(-50), "left");
    EXPECT_EQ(viewer->GetCurrentPath().GetManipulatedRep(), left);
    EXPECT_EQ(electedAt(0), "root");
    EXPECT_EQ(electedAt(50), "instance");
    viewer->RemoveManipOnRepPath(&onPath);
    // With the path withdrawn, the bag at 50 falls back to root like the middle one. The hover
    // goes to 51, a pixel away from the last one, so the pointer really moves.
    EXPECT_EQ(electedAt(51), "root");
}

TEST_F(Mouse, TellsOneManipulatorsElementsApart) {
    QORRep* left = Place({-50, 0, 0});
    Place({50, 0, 0});
    // One manipulator on the root covers both bags. By default, passing from one bag to the other
    // is a MoveOver inside the same preactivation; with PreactivateEachElement it becomes an end
    // and a new start.
    QORManipulator* all = Add("all", root);
    user.Hover(At(50, 0));
    user.Hover(At(-50, 0));
    EXPECT_EQ(Heard(), (Lines{"all Preactivate", "all MoveOver", "all Move"}));

    const QORRep* leftBehind = nullptr;
    // Index 0 of the path is the root and index 1 the bag below it. The end notification has to
    // carry the path of the bag being left, not of the one just reached.
    father.AddAnalyseNotificationCB(all, QORManipulator::GetQOREndPreactivate(), [&](QORCommand*, QORNotification* n) {
        leftBehind = (*static_cast<QORVueNotification*>(n)->GetPickPath())[1];
    });
    all->SetBehavior(QORManipulator::PreactivateEachElement);
    user.Hover(At(50, 0));
    EXPECT_EQ(Heard(), (Lines{"all EndPreactivate", "all Preactivate"}));
    EXPECT_EQ(leftBehind, left);
}

TEST_F(Mouse, StepsThroughStackedElementsAndPressesTheOneItStoppedOn) {
    for (const auto& [name, z] : {std::pair{"top", 10.f}, {"middle", 0.f}, {"bottom", -10.f}})
        Add(name, Place({0, 0, z}));
    user.Hover(At(0, 0));
    // Two steps lead from top past middle to bottom. The click at the same pixel has to keep that
    // choice instead of going back to the topmost element.
    viewer->IncrementPick(1);
    viewer->IncrementPick(1);
    user.Click(At(0, 0));
    EXPECT_THAT(Heard(), Contains("bottom Activate"));

    QORPickPathList paths;
    viewer->Pick(QORPickAll, 100, 100, 1, 1, paths);
    // Electing from the same list twice ends and restarts the preactivation of top, while an empty
    // list just ends it.
    Device().ElectionManipulator(paths, 0);
    Device().ElectionManipulator(paths, 0);
    QORPickPathList none;
    Device().ElectionManipulator(none, 0);
    EXPECT_EQ(Heard(), (Lines{"bottom EndPreactivate", "top Preactivate", "top EndPreactivate", "top Preactivate",
                              "top EndPreactivate"}));
}

TEST_F(Mouse, NoticesWhatMovesUnderARestingPointer) {
    QOR3DBagRep* bag = Place({50, 0, 0});
    Add("a", bag);
    user.Hover(At(0, 0));
    // The default matrix brings the bag from x = 50 to the origin, under a pointer that does not
    // move. No mouse event follows, so the pick asked for with DoPickNextTime is what has to find
    // it, and drawing has to clear the request.
    bag->SetMatrix({});
    viewer->DoPickNextTime();
    viewer->Draw();
    Settle();
    EXPECT_EQ(Heard(), Lines{"a Preactivate"});
    EXPECT_FALSE(viewer->IsPickNextTime());
}

// Each round destroys the rep and its manipulator at a different step of a drag, while the device
// is still dealing with them. The rest of the drag must then report nothing and leave the lock
// count at 0.
TEST_F(Mouse, SurvivesWhateverACallbackDestroys) {
    for (const char* step : {QORManipulator::GetQORPreactivate(), QORManipulator::GetQORActivate(),
                             QORManipulator::GetQORManipulate(), QORManipulator::GetQOREndManipulate()}) {
        SCOPED_TRACE(step);
        QORRep* rep = Place({0, 0, 0});
        QORManipulator* manipulator = Add("a", rep);
        father.AddAnalyseNotificationCB(manipulator, step, [&] {
            rep->Destroy();
            manipulator->Destroy();
            // Empties the diary after the destruction, so that the check behind the drag sees just
            // the lines written later.
            Heard();
        });
        user.Drag(At(0, 0), At(5, 5));
        EXPECT_THAT(Heard(), IsEmpty());
        EXPECT_EQ(Device().GetLockState(), 0);
    }

    father.AddAnalyseNotificationCB(Add("a", Place({0, 0, 0})), QORManipulator::GetQORActivate(),
                                    [&] { viewer.Reset(); });
    user.Drag(At(0, 0), At(5, 5));
    EXPECT_EQ(QORVizViewer::GetCurrentViewer(), nullptr);
    EXPECT_EQ(QORVizViewer::GetSelectedViewer(), nullptr);
}

TEST_F(Mouse, AManipulatorAndItsRepsOutliveEachOther) {
    QORRep* first = Place({0, 0, 0});
    QORManipulator* manipulator = Add("a", first);
    first->Destroy();
    QORRep* second = Place({0, 0, 0});
    QORRep* taken = Place({50, 0, 0});
    manipulator->AddRepToManipulate(second);
    manipulator->AddRepToManipulate(taken);
    // Giving the rep to b takes it away from a. When a is destroyed afterwards, it may clear the
    // link of `second`, which still belongs to it, but not that of `taken`.
    const QORManipulator* taker = Add("b", taken);

    user.Hover(At(0, 0));
    EXPECT_EQ(Heard(), Lines{"a Preactivate"});
    manipulator->Destroy();
    EXPECT_EQ(second->GetManipulator(), nullptr);
    EXPECT_EQ(taken->GetManipulator(), taker);
}

TEST_F(Mouse, ARightClickAsksForTheMenuAndARightDragTurnsTheView) {
    Native native;
    viewer->Create(&native);
    Add("a", Place({0, 0, 0}));
    Note(*viewer, QORVizViewer::VIEWER_END_VIEWPOINT_MANIPULATION(), "moved");

    // A right drag of one pixel still counts as a click. At(1, 1) is pixel (101, 99), because
    // window y runs downwards, and that is where the menu opens.
    user.Drag(At(0, 0), At(1, 1), QORRightButton);
    EXPECT_EQ(native.menus, (std::vector{std::pair{101, 99}}));
    Device().InterpretContextEvent(nullptr, nullptr, nullptr, 1);
    // The pointer leaves a while the context is open, but a keeps its preactivation until the call
    // with 0: EndContext comes before EndPreactivate.
    user.Hover(At(80, 80));
    Device().InterpretContextEvent(nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(Heard(), (Lines{"a Preactivate", "a Context", "a EndContext", "a EndPreactivate"}));

    // Forty pixels are a real drag, so no second menu opens and the view turns instead.
    user.Drag(At(80, 80), At(40, 80), QORRightButton);
    EXPECT_EQ(native.menus.size(), 1u);
    EXPECT_EQ(Heard(), Lines{"moved"});
    EXPECT_FALSE(Near(Camera().GetSightDirection(), {0, 0, -1}));
}

TEST_F(Mouse, MovesTheViewOnlyWhereThatIsAllowed) {
    const auto useEverything = [&] {
        user.Drag(At(0, 0), At(40, 0), QORMiddleButton);
        user.Wheel(At(0, 0), 2);
        Window().HandleSpaceEvent(QOR4x4Matrix::Translation({0, 10, 0}), 0, 0, 1);
    };
    viewer->SetLocalTransformation(0);
    useEverything();
    EXPECT_TRUE(Near(Camera().GetTarget(), {0, 0, 0}, 1e-3));

    viewer->SetLocalTransformation(1);
    useEverything();
    // Dragging the model 40 pixels to the right moves the target 40 units to the left. The space
    // event lifts the model, so the target sinks, and the wheel accounts for the larger zoom.
    EXPECT_NEAR(Camera().GetTarget().x, -40, 0.01);
    EXPECT_LT(Camera().GetTarget().y, -1);
    EXPECT_GT(Camera().GetZoom(), 0.0101);
}

TEST_F(Mouse, TheDrillStartsOnlyOnceTheButtonIsUp) {
    // The drill is requested inside the Activate callback, when the button is still down. Its
    // start has to wait until the release has ended the manipulation.
    father.AddAnalyseNotificationCB(Add("a", Place({0, 0, 0})), QORManipulator::GetQORActivate(),
                                    [&] { Device().StartDrill(); });
    father.AddAnalyseNotificationCB(nullptr, QORDrillStartNotif::ClassName(), [&] { diary.emplace_back("drill"); });
    user.Press(At(0, 0));
    EXPECT_THAT(Heard(), Not(Contains("drill")));
    user.Release();
    EXPECT_EQ(Heard(), (Lines{"a EndManipulate", "drill"}));
}

TEST_F(Mouse, ADropGoesToTheManipulatorUnderIt) {
    Add("a", Place({0, 0, 0}));
    QORNotification dropped;
    // The drag-and-drop calls carry no position here, so the pointer is put over the rep
    // beforehand. DragLeave ends the preactivation, which is why Drop has to preactivate a again
    // first.
    Window().SetReplayMousePosition(100, 100);
    for (const int step : {QORMouseDevice::DragEnter, QORMouseDevice::DragLeave, QORMouseDevice::Drop})
        Device().DragAndDropInformation(nullptr, &dropped, QORCommandData(step).Get());
    EXPECT_EQ(Heard(), (Lines{"a Preactivate", "a EndPreactivate", "a Preactivate", "a Drop"}));
}

class Indicator : public WatchedViewer {
protected:
    Indicator() {
        // With no sender named, the callback serves whichever indicator reports a selection. It
        // replaces `caught` with the bags of the latest one, found at index 1 below the root.
        father.AddAnalyseNotificationCB(nullptr, QORIndicator::GetQORMultiSel(), [&](QORCommand*, QORNotification* n) {
            auto* event = QORKindCast<QORMultiSelEvent>(static_cast<QORMultiSel*>(n)->GetDataNotification());
            caught.clear();
            for (const QORPickPath* path : *event->GetContainedObject())
                caught.push_back((*path)[1]);
        });
    }

    QORIndicator& Background() const { return *viewer->GetDefaultBackgroundIndicator(); }

    std::vector<QORRep*> caught;
};

TEST_F(Indicator, ServesEmptySpaceAndBareRepsWithThePointersRay) {
    Place({50, 0, 0});
    // Switches trapping off, so a drag is reported as Manipulate. One step per drag gives one
    // event each, hence two in total.
    Background().SetMultiSelBehavior(0);
    std::vector<QORIndicateEvent> events;
    father.AddAnalyseNotificationCB(nullptr, QORManipulator::GetQORManipulate(), [&](QORCommand*, QORNotification* n) {
        events.push_back(*QORKindCast<QORIndicateEvent>(static_cast<QORManipulate*>(n)->GetDataNotification()));
    });
    user.Drag(At(0, 0), At(-20, 30), QORLeftButton, 1);
    user.Drag(At(50, 0), At(60, 0), QORLeftButton, 1);

    ASSERT_EQ(events.size(), 2u);
    // In this view the ray is parallel to z: near and far point share x and y, and the near one
    // has the larger z.
    EXPECT_NEAR(events[0].GetNearPoint().x, -20, 1e-3);
    EXPECT_NEAR(events[0].GetFarPoint().y, 30, 1e-3);
    EXPECT_GT(events[0].GetNearPoint().z, events[0].GetFarPoint().z);
    EXPECT_EQ(events[0].GetPickPathUnder(), nullptr);
    EXPECT_NE(events[1].GetPickPathUnder(), nullptr);
}

TEST_F(Indicator, TheForegroundOneComesFirstAndAViewpointsOwnBeforeTheBackground) {
    Add("a", Place({0, 0, 0}));
    QORIndicator* front = Add<QOR3DIndicator>("front", &Camera());
    QORIndicator* own = Add<QOR3DIndicator>("own", &Camera());
    EXPECT_EQ(viewer->SetIndicator(front, 1), nullptr);
    Camera().AttachIndicator(own);

    // The front indicator wins even over a, which lies right under the pointer. Destroying the
    // winner after each hover lets the next in rank show itself.
    user.Hover(At(0, 0));
    front->Destroy();
    user.Hover(At(50, 0));
    own->Destroy();
    user.Hover(At(60, 0));
    EXPECT_EQ(Heard(), (Lines{"front Preactivate", "own Preactivate", "BackgroundIndicator Preactivate"}));
}

TEST_F(Indicator, ATrapCatchesWhatIsInsideOrWhatItTouches) {
    QORRep* inside = Place({0, 0, 0});
    QORRep* cut = Place({40, 0, 0});
    Place({-70, 0, 0});

    // The trap spans x from -20 to 40, so its right side runs through the middle of `cut`. Only
    // with IntersectingTrap does that rep count as caught, and the second drag runs the other way
    // to show that the starting corner does not matter.
    user.Drag(At(-20, -30), At(40, 30));
    EXPECT_EQ(caught, std::vector{inside});
    EXPECT_THAT(Heard(), Each(Not(EndsWith("Manipulate"))));

    Background().SetTrapStyle(QORIndicator::IntersectingTrap);
    user.Drag(At(40, 30), At(-20, -30));
    EXPECT_THAT(caught, testing::UnorderedElementsAre(inside, cut));
}

TEST_F(Indicator, ATrapShowsUntilItIsCancelledAndAClickIsNone) {
    // The left side of the trap runs down x = 60.5 from y = 60.5 to 140 and thus crosses this
    // pixel. After Escape it would still do so at 150 if the trap were alive.
    const Pixel onOutline(60.5f, 80.5f);
    const QORRgba background = ColourAt(onOutline);
    user.Press({60.5f, 60.5f});
    user.Hover({140, 140});
    EXPECT_NE(ColourAt(onOutline), background);
    EXPECT_EQ(QORIndicator::GetInteractiveState(), QORVue::Trapping);

    user.Key(QORKeyEscape);
    user.Hover({150, 150});
    EXPECT_EQ(ColourAt(onOutline), background);
    user.Release();
    user.Drag(At(0, 0), At(1, 1));
    // Covers both the cancelled trap and the one-pixel drag, since the diary has not been read in
    // between.
    EXPECT_THAT(Heard(), Each(Not(EndsWith("MultiSel"))));
}

}  // namespace
}  // namespace qor::test
