/*
 * Drives a viewer's drill selector, which lists the elements stacked under the pointer, through
 * simulated keys, clicks, wheel and clock, and judges it by what it draws and reports. Drilled
 * adds to the Stack fixture the means to read the overlay: the text of the rows, the list's box
 * and the colours at the arrows. The tests compare these with the path last pointed at, the paths
 * activated so far and the position in the stack. Later tests destroy reps or the viewer in mid
 * drill, and the Thumbnail fixtures check QORPathViewer's small picture of one picked rep.
 */
#include "qor/commands/QORRecord.h"
#include "qor/contract/QORI3DMultiViewpointViewer.h"
#include "qor/contract/QORIVisuAlias.h"
#include "qor/dialogs/QORDlgMenu.h"
#include "qor/dialogs/QORDlgWindows.h"
#include "qor/input/QORManipulatorNotification.h"
#include "qor/manager/QORSOWithPickingData.h"
#include "qor/scene/QOR2DAnnotationTextRep.h"
#include "qor/scene/QOR2DBagRep.h"
#include "qor/scene/QOR2DImagePixelGP.h"
#include "qor/scene/QOR2DRectangleGP.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QORColorMap.h"
#include "qor/scene/QORSceneSettings.h"
#include "qor/scene/QORSurfacicRep.h"
#include "qor/viewers/QORNavigation3DViewer.h"
#include "qor/viewers/QORPathViewer.h"
#include "qor/viewers/QORViewConfig.h"
#include "qor/viewers/QORViewerSwitches.h"
#include "tests/support/library/Stack.h"

namespace qor::test {

/// The application's texts for the drill's list, such as "2/3 stack/middle".
class RowAlias : public QORBaseUnknown {
    QOR_DECLARE_CLASS(RowAlias)

public:
    QORUnicodeString GetAlias() { return NameOf(static_cast<QORPathElement*>(GetImpl())); }
    QORUnicodeString GetShortAlias() { return GetAlias(); }
    // The index counts from one: the first of three rows reads 1/3.
    QORUnicodeString GetAliasInList(unsigned index, unsigned total) {
        return std::to_string(index) + "/" + std::to_string(total) + " " + GetAlias().Str();
    }
};

// As a data extension of QORPathElement, RowAlias gets that path element from GetImpl, which the
// cast in GetAlias relies on.
QOR_IMPLEMENT_DATA_EXTENSION(RowAlias, QORBaseUnknown, QORPathElement)
QOR_BIND(QORIVisuAlias, RowAlias)

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

template <class Viewer>
struct Drilled : Stack<Viewer> {
    using Stack<Viewer>::viewer;
    using Stack<Viewer>::kMiddle;

    float Radius() const { return 15 * viewer.GetMMInSupportUnit(); }
    /// On the arrow in that direction, with y downwards.
    Pixel Arrow(float x, float y) const { return kMiddle + QORMathVector2Df(x, y) * (Radius() + 14); }
    QORRgba ColourOn(Pixel at) const { return this->Look().At(int(at.x), int(at.y)); }
    QORRgba Mapped(QORColorMap::Entry entry) const { return viewer.GetQORColormap().GetColor(entry); }
    int OverlayReps() const { return viewer.GetOverlayViewpoint().GetRepList().Size(); }

    // Looks two levels deep: the rows are text reps among the children of the overlay's reps, and
    // a rep without children counts as an empty list. Only the rows in view have one, so a long
    // list gives ten.
    std::vector<const QOR2DAnnotationTextRep*> RowReps() const {
        std::vector<const QOR2DAnnotationTextRep*> rows;
        for (const QORRep* rep : viewer.GetOverlayViewpoint().GetRepList())
            for (const QORRep* child : rep->GetChildren() ? *rep->GetChildren() : list<QORRep>())
                if (const auto* text = QORKindCast<QOR2DAnnotationTextRep>(child))
                    rows.push_back(text);
        return rows;
    }
    /// The highlighted one has a star.
    std::vector<std::string> Rows() const {
        std::vector<std::string> texts;
        for (const QOR2DAnnotationTextRep* row : RowReps())
            texts.push_back(row->GetText() + (row->GetHighlightMode() ? "*" : ""));
        return texts;
    }
    // Reads the number before the slash, since stoi stops there: "16/25 stack/shim16" gives 16.
    // With no rows, at throws and the test fails.
    int FirstRow() const { return std::stoi(Rows().at(0)); }
    // The row counts from zero among those in view, not within the whole stack. Overlay positions
    // have y upwards in a window 300 high, so a text at y 200 gives pixel row 300 - 200 - 8 = 92.
    Pixel OnRow(int row) const {
        const QORMathPoint2Df corner = RowReps().at(row)->GetPrimitive().GetPosition();
        return {corner.x + 20, 300 - corner.y - 8};
    }
    /// The list's box, with y upwards.
    QOR2DBoundingBox Box() const {
        // Needs an open list: the first overlay rep is taken for it, and the cast to a 2D rep is
        // unchecked.
        return static_cast<QOR2DRep*>(viewer.GetOverlayViewpoint().GetRepList()[0])->GetBoundingElement();
    }
};
using Drill = Drilled<QOR3DViewer>;
using Drill2D = Drilled<QOR2DViewer>;

TEST_F(Drill, KeysStepThroughTheStackAndActivateTheChosenPart) {
    user.Key(QORKeyUp);
    EXPECT_THAT(Rows(), ElementsAre("1/3 stack/front*", "2/3 stack/middle", "3/3 stack/back"));
    EXPECT_EQ(viewer.GetNumberForStatusBar()->Str(), "  1/3-  ");
    EXPECT_EQ(viewer.GetMotif()->GetCursor(), QORDialog::DrillFaceCursor);

    // Behind the last element comes an entry for the background, where nothing is pointed at and
    // the position reads 1/3 again; one more step wraps round to the front.
    const std::pair<const char*, const char*> deeper[] = {
        {"root/stack/middle", "2/3"}, {"root/stack/back", "3/3"}, {"nothing", "1/3"}, {"root/stack/front", "1/3"}};
    for (const auto& [path, position] : deeper) {
        user.Key(QORKeyUp);
        EXPECT_EQ(pointed, path);
        EXPECT_EQ(Position(), position);
    }
    // Backwards from the front, the first step lands on the background entry and the second on the
    // back element.
    Keys({QORKeyDown, QORKeyDown});
    EXPECT_THAT(Rows(), ElementsAre("1/3 stack/front", "2/3 stack/middle", "3/3 stack/back*"));

    user.Key(QORKeyEnter);
    EXPECT_THAT(activated, ElementsAre("root/stack/back"));
    EXPECT_EQ(Position(), "closed");
    EXPECT_EQ(OverlayReps(), 0);
    EXPECT_EQ(viewer.GetMotif()->GetCursor(), QORDialog::ArrowCursor);
}

TEST_F(Drill, OpensOnlyOverAStackAndWhileItIsAllowed) {
    QORSetOtherSelectionTimeoutActivity(1);
    QORSetOtherSelectionTimeout(2);
    const std::function<void()> ways[] = {
        [&] { user.Key(QORKeyLeft); },
        [&] { user.Key(QORKeyF11, QORAltModifier); },
        [&] { user.KeyDown(QORKeyAlt), user.Click(kMiddle), user.KeyUp(QORKeyAlt); },
        [&] {
            // 1999 ms fall just short of the two seconds set above; after the last move the
            // pointer then rests for the full 2000.
            user.Hover({201, 150}), clock.Advance(1999), user.Hover(kMiddle), clock.Advance(2000);
        },
    };
    for (const auto& open : ways) {
        viewer.SetDrillSelectorOn(QORViewer::DisableDrillOnceMore);
        open();
        EXPECT_EQ(Position(), "closed");
        viewer.SetDrillSelectorOn(QORViewer::UndoOneDisabling);
        open();
        EXPECT_EQ(Position(), "1/3");
        user.Key(QORKeyEscape);
        activated.clear();
        user.Hover({202, 150});
        user.Click(kMiddle);
        EXPECT_THAT(activated, ElementsAre("root/stack/front")) << "a plain click again";
    }

    user.Hover({201, 150});
    clock.Advance(1999);
    // A key with Shift, 1 ms before the time-out, ends the wait: five more seconds open nothing.
    user.Key(QORKeyUp, QORShiftModifier);
    clock.Advance(5000);
    EXPECT_EQ(Position(), "closed");

    // 1e19 seconds make 1e22 ms, far above the 1.8e19 that a 64-bit integer can hold, and
    // converting a float that does not fit is undefined behaviour.
    QORSetOtherSelectionTimeout(1e19f);
    user.Hover(kMiddle);
    clock.Advance(5000);
    EXPECT_EQ(Position(), "closed") << "a time-out beyond all counting";
    user.Hover(PixelOf({3.6f, -3.6f, 0}));
    user.Key(QORKeyUp);
    EXPECT_EQ(Position(), "closed") << "one element is no stack";
}

TEST_F(Drill, StaysClosedWhileForbiddenAndWhileTheViewersOwnMenuIsOpen) {
    viewer.SetDrillSelectorOn(QORViewer::ForbidDrill);
    viewer.SetDrillSelectorOn(QORViewer::UndoOneDisabling);
    user.Key(QORKeyLeft);
    EXPECT_EQ(Position(), "closed") << "undoing a disabling that was never made allows nothing";
    viewer.SetDrillSelectorOn(QORViewer::AllowDrill);

    On(QORManipulator::GetQORContext(),
       [&](QORPathElement*) { viewer.GetContextualMenu()->Add<QORDlgPushItem>("Hide"); });
    user.Click(kMiddle, QORRightButton);
    user.Key(QORKeyLeft);
    EXPECT_EQ(Position(), "closed");
    viewer.GetContextualMenu()->UserClose();
    user.Key(QORKeyLeft);
    EXPECT_EQ(Position(), "1/3");
}

TEST_F(Drill, TheMouseWorksTheArrowsAndTheRows) {
    user.Key(QORKeyUp);
    user.Click(kMiddle, QORMiddleButton);
    EXPECT_EQ(pointed, "root/stack/middle");

    // An arrow is yellow at rest, red under the pointer and green while it has nowhere to lead.
    // Right is green here because the path is at its full depth; one step left to root/stack turns
    // it yellow.
    EXPECT_EQ(ColourOn(Arrow(0, -1)), Mapped(QORColorMap::Yellow));
    user.Click(Arrow(0, -1));
    EXPECT_EQ(ColourOn(Arrow(0, -1)), Mapped(QORColorMap::Red));
    EXPECT_EQ(pointed, "root/stack/back");
    user.Click(Arrow(0, 1));
    EXPECT_EQ(pointed, "root/stack/middle");
    user.Hover(Arrow(1, 0));
    EXPECT_EQ(ColourOn(Arrow(1, 0)), Mapped(QORColorMap::Green)) << "disabled";
    user.Click(Arrow(-1, 0));
    EXPECT_EQ(pointed, "root/stack");
    EXPECT_EQ(ColourOn(Arrow(1, 0)), Mapped(QORColorMap::Yellow));
    user.Click(Arrow(1, 0));

    user.Hover(OnRow(0));
    EXPECT_EQ(pointed, "root/stack/front");
    user.Key(QORKeyUp);
    EXPECT_EQ(pointed, "root/stack/middle") << "the resting pointer does not undo the key";
    user.Key(QORKeyDown);
    user.Click(OnRow(2));
    EXPECT_THAT(activated, ElementsAre("root/stack/back"));
    EXPECT_EQ(Position(), "closed");
}

TEST_F(Drill, SemanticLevelsReachTheActivationAndNeverOutlastTheDrill) {
    // Up twice chooses root/stack/middle; Left then cuts the path to root/stack and root, and the
    // third Left finds nothing more to cut.
    Keys({QORKeyUp, QORKeyUp, QORKeyLeft, QORKeyLeft, QORKeyLeft});
    EXPECT_EQ(pointed, "root");
    Keys({QORKeyRight, QORKeyEnter});
    EXPECT_THAT(activated, ElementsAre("root/stack"));

    // From front, Left shortens the path and Down goes to the background entry. The full path
    // under the pointer afterwards shows that the shorter level was dropped.
    Keys({QORKeyUp, QORKeyLeft, QORKeyDown, QORKeyEscape});
    user.Hover({202, 150});
    EXPECT_EQ(pointed, "root/stack/front") << "after a cancel on the background entry";
}

TEST_F(Drill, IsCancelledByLeavingOrByShiftAndHoldsTheCameraStill) {
    viewer.GetVizViewer()->SetLocalTransformation(1);
    const Picture before = Look();
    for (const auto& cancel :
         std::initializer_list<std::function<void()>>{[&] {
                                                          user.Hover({200, 60});
                                                      },
                                                      [&] { user.Leave(); }, [&] { user.Key(QORKeyShift); }}) {
        user.Key(QORKeyUp);
        // Wheel and Ctrl+Up together move the drill just from 1/3 to 2/3, and the picture
        // comparison below shows that neither moved the camera.
        user.Wheel(kMiddle, 3);
        user.Key(QORKeyUp, QORControlModifier);
        EXPECT_EQ(Position(), "2/3");
        cancel();
        EXPECT_EQ(Position(), "closed");
        user.Hover({202, 150});
        user.Hover(kMiddle);
        EXPECT_EQ(Look().CountDifferences(before), 0);
    }
    EXPECT_THAT(activated, IsEmpty());
}

TEST_F(Drill, TheSliderScrollsALongList) {
    // Each new part lies deeper than the one before, so the number in its name is also its place
    // in the stack of 25.
    for (int part = 4; part <= 25; ++part)
        stack.Add(model.Part("shim" + std::to_string(part), kWhite, {0, 0, -16.f - float(part)}, 0.5f));
    Settle();
    user.Key(QORKeyUp);
    ASSERT_EQ(Rows().size(), 10u);
    for (int step = 0; step < 10; ++step)
        user.Key(QORKeyUp);
    // Ten steps from the first element reach the eleventh; with ten rows in view the list starts
    // at 11 - 10 + 1 = 2.
    EXPECT_EQ(FirstRow(), 2);
    EXPECT_EQ(Rows().back(), "11/25 stack/shim11*");

    // Five pixels inside the right edge lies the slider. The box has y upwards, so its maximum
    // becomes the top in pixels.
    const float x = Box().GetMax().x - 5, top = 300 - Box().GetMax().y, bottom = 300 - Box().GetMin().y;
    user.Click({x, bottom - 10});
    EXPECT_EQ(FirstRow(), 3);
    for (int click = 0; click < 3; ++click)
        user.Click({x, top + 10});
    EXPECT_EQ(FirstRow(), 1);

    // Slow moves lose part of a row each, so the fast one back asks for more rows than there are.
    user.Press({x, top + 16});
    // Seven moves of 17 pixels scroll one row each, from 1 to 8.
    for (float y = 17; y < 130; y += 17)
        user.Hover({x, top + 16 + y});
    EXPECT_EQ(FirstRow(), 8);
    user.Hover({x, top + 18});
    EXPECT_EQ(FirstRow(), 1);
    // With the button held, the drag goes on beside the slider. The last ten of 25 rows start at
    // 25 - 10 + 1 = 16, so row 8 counted from zero is element 24.
    user.Hover({x - 30, bottom - 5});
    user.Release();
    EXPECT_EQ(FirstRow(), 16);
    EXPECT_EQ(ColourOn({x, bottom - 18}), Mapped(QORColorMap::Yellow)) << "the thumb";
    user.Click(OnRow(8));
    EXPECT_THAT(activated, ElementsAre("root/stack/shim24"));
}

TEST_F(Drill, TheListStaysInTheWindow) {
    // These places lie towards the right edge and the lower corners, where the list has the least
    // room. Choosing a row closes the drill before the stack moves on.
    for (const QORMathVectorf& place : {QORMathVectorf(17, 0, 0), {17, -12, 0}, {17, -6, 0}, {-17, -12, 0}}) {
        stack.MoveTo(place);
        user.Hover(PixelOf(QORMathOf + place));
        user.Key(QORKeyUp);
        const QOR2DBoundingBox window(-1, 401, -1, 301);
        EXPECT_TRUE(window.Contains(Box().GetMin()) && window.Contains(Box().GetMax())) << place.x << " " << place.y;
        user.Click(OnRow(1));
    }
    EXPECT_EQ(activated, std::vector<std::string>(4, "root/stack/middle"));
}

TEST_F(Drill, TheContextualMenuIsForTheDrilledPartAndEndsTheDrill) {
    std::vector<std::string> heard;
    On(QORManipulator::GetQORContext(), [&](QORPathElement* path) {
        heard.push_back(NameOf(path));
        viewer.GetContextualMenu()->Add<QORDlgPushItem>("Delete");
    });
    On(QORManipulator::GetQOREndContext(), [&](QORPathElement*) { heard.emplace_back("end"); });
    Keys({QORKeyUp, QORKeyUp});
    user.Click(kMiddle, QORRightButton);
    // The open menu keeps both keys from the drill, so neither the step nor the cancel takes
    // effect.
    Keys({QORKeyUp, QORKeyEscape});
    EXPECT_EQ(Position(), "2/3");
    viewer.GetContextualMenu()->UserClose();
    EXPECT_EQ(Position(), "closed");
    EXPECT_EQ(pointed, "root/stack/front");

    Keys({QORKeyUp, QORKeyUp, QORKeyUp});
    user.Click(kMiddle, QORRightButton);
    // The drilled part dies under the open menu. That closes the drill at once, but the end
    // notification still comes when the menu closes.
    stack.Remove(back);
    Settle();
    EXPECT_EQ(OverlayReps(), 0);
    viewer.GetContextualMenu()->UserClose();
    EXPECT_THAT(heard, ElementsAre("root/stack/middle", "end", "root/stack/back", "end"));
    user.Key(QORKeyUp);
    EXPECT_EQ(Position(), "1/2");
}

TEST_F(Drill, AnApplicationOffersItsOwnChoiceOfPaths) {
    const int id = command.AddAnalyseNotificationCB(nullptr, QORManipulator::GetQORActivate(),
                                                    [&](QORCommand* sender, QORNotification* sent) {
                                                        const auto set = Ask<QORSOWithPickingData>(sender, sent);
                                                        // Record 0 is the front part; offering only 1 and 2
                                                        // makes a stack of two without it.
                                                        for (const int record : {1, 2})
                                                            set->AddElement((*set)[record], record);
                                                        set->EndAddElements();
                                                        viewer.StartDrill(set.Get());
                                                    });
    user.Press(kMiddle);
    // The callback has already run on the press, though the drill opens only at the release. Left
    // in place, it would also answer the activation by Enter below.
    command.RemoveAnalyseNotificationCB(id);
    EXPECT_EQ(Position(), "closed");
    user.Release();
    EXPECT_THAT(Rows(), ElementsAre("1/2 stack/middle*", "2/2 stack/back"));
    EXPECT_EQ(ColourOn(kMiddle + QORMathVector2Df(8, -12) + QORMathVector2Df(0.8f, -0.8f) * Radius()),
              Mapped(QORColorMap::Yellow))
        << "the filter icon";
    EXPECT_EQ(ColourOn({235, 118}), kBackground) << "the thumbnail shows the part in its place";
    Keys({QORKeyLeft, QORKeyUp, QORKeyEnter});
    EXPECT_EQ(activated.back(), "root/stack/back");
    EXPECT_EQ(pointed, "root/stack/front");
}

TEST_F(Drill, ShowsLessWhenTheSettingsOrACaptureSaySo) {
    QORSetDisplayImmersiveDrillViewer(0);
    QORSetDisplayDrillList(0);
    Keys({QORKeyUp, QORKeyUp});
    EXPECT_EQ(OverlayReps(), 1);
    EXPECT_NE(ColourOn(Arrow(0, -1)), Mapped(QORColorMap::Yellow));
    user.Key(QORKeyEnter);

    QORSetDisplayImmersiveDrillViewer(1);
    QORSetDisplayDrillList(1);
    const TempFolder folder;
    QORRecord record;
    ASSERT_TRUE(record.StartCapture(folder / "input"));
    Keys({QORKeyUp, QORKeyUp, QORKeyUp});
    EXPECT_EQ(ColourOn({175, 151}), Mapped(QORColorMap::Yellow))
        << "the up arrow of the small figure, over the preselection";
    user.Key(QORKeyEnter);
    EXPECT_THAT(activated, ElementsAre("root/stack/middle", "root/stack/back"));
}

/// The viewers' switches as a test sets them, and as they were afterwards.
class Switches {
public:
    // m_former is initialised before this body runs, so it holds the switches as they were. The
    // destructor puts them back also when an assertion leaves the test early.
    explicit Switches(const QORViewerSwitches& wanted) { QORViewerSwitches::SetCurrent(wanted); }
    ~Switches() { QORViewerSwitches::SetCurrent(m_former); }

private:
    const QORViewerSwitches m_former = QORViewerSwitches::Current();
};

TEST_F(Drill, TakesItsLookFromTheSwitches) {
    // The vertical shift counts upwards: a DY of -5 moves the arrow from 151 down to 156, while a
    // DX of 10 moves it from 175 to 185.
    const Pixel oldUpArrow{175, 151};
    const struct {
        const char* what;
        QORViewerSwitches switches;
        bool captured;
        Pixel yellow;
    } cases[] = {
        {"the old look", {.oldDrillLook = true}, false, oldUpArrow},
        {"the old look, moved",
         {.oldDrillLook = true, .oldDrillDX = 10, .oldDrillDY = -5},
         false,
         oldUpArrow + QORMathVector2Df(10, 5)},
        {"the new look, forced in a capture", {.newDrillLookForced = true}, true, Arrow(0, -1)},
    };
    for (const auto& [what, switches, captured, yellow] : cases) {
        const Switches set(switches);
        const TempFolder folder;
        QORRecord record;
        ASSERT_TRUE(!captured || record.StartCapture(folder / "input"));
        Keys({QORKeyUp, QORKeyUp, QORKeyUp});
        EXPECT_EQ(ColourOn(yellow), Mapped(QORColorMap::Yellow)) << what;
        user.Key(QORKeyEscape);
    }
}

TEST_F(Drill, FollowsAPickThatWasPending) {
    Keys({QORKeyUp, QORKeyUp});
    stack.Add(model.Part("new", kWhite, {0, 0, -20}));
    Settle();
    // The pick asked for here brings the new part into the open drill: two steps from the second
    // place then reach the fourth of four.
    viewer.GetVizViewer()->DoPickNextTime();
    Keys({QORKeyUp, QORKeyUp});
    EXPECT_EQ(Rows().back(), "4/4 stack/new*");
    EXPECT_EQ(pointed, "root/stack/new");
}

TEST_F(Drill, ClosesWhenOneOfItsRepsDies) {
    Keys({QORKeyUp, QORKeyUp});
    stack.Remove(middle);
    Settle();
    EXPECT_EQ(OverlayReps(), 0);
    user.Click(kMiddle);
    EXPECT_THAT(activated, ElementsAre("root/stack/front"));

    for (const char* moment : {QORManipulator::GetQORPreactivate(), QORManipulator::GetQORActivate()}) {
        user.Key(QORKeyUp);
        // Touching the part and committing takes a rep away from the drill while it is still
        // sending this notification. The callback is added after the drill has opened, so it meets
        // only the keys below.
        const int id = command.AddAnalyseNotificationCB(nullptr, moment, [&] {
            back.Touch();
            QORVisManager::GetVisManager()->Commit();
        });
        Keys({QORKeyUp, QORKeyEnter});
        command.RemoveAnalyseNotificationCB(id);
        EXPECT_EQ(Position(), "closed");
        EXPECT_EQ(OverlayReps(), 0);
    }
}

/// The parameter is the notification at which the application destroys the viewer; empty for between two events.
struct DrillInAClosingViewer : Drill, testing::WithParamInterface<const char*> {};

TEST_P(DrillInAClosingViewer, LeavesNothingBehind) {
    const QORWeak<QORViewer> watched(&viewer);
    const auto close = [&] {
        // The notification can come again after the viewer has gone; the weak pointer is empty by
        // then.
        if (watched)
            watched->DestroyNow();
    };
    Keys({QORKeyUp, QORKeyLeft});
    // An empty name starts with the terminating zero and so closes the viewer right here, with the
    // drill open.
    if (*GetParam())
        command.AddAnalyseNotificationCB(nullptr, GetParam(), close);
    else
        close();
    Keys({QORKeyUp, QORKeyRight, QORKeyEnter});
    EXPECT_FALSE(watched);
}
INSTANTIATE_TEST_SUITE_P(, DrillInAClosingViewer,
                         testing::Values("", "QOREndPreactivate", "QORPreactivate", "QORMove", "QORActivate"));

using DrillInCells = Drilled<QORNavigation3DViewer>;

TEST_F(DrillInCells, WorksInTheCellUnderThePointerOnAnOverlayOfItsOwn) {
    const auto layout = Query<QORI3DMultiViewpointViewer>(viewer);
    QORViewConfig* config = layout->GetViewConfig();
    config->SetRowAndCol(1, 3);
    layout->SetViewConfig(config);
    QOR3DViewpoint* second = viewer.GetMain3DViewpoint().Clone();
    const auto cell = [&](int position) { return static_cast<QORViewConfig*>(config->GetConfigList()[position]); };
    layout->AddViewpointToConfig(nullptr, cell(1), QORViewerForeground, "");
    layout->AddViewpointToConfig(second, cell(2), QORViewerForeground, "");
    QORVisManager::GetVisManager()->AttachTo(PathOf({&root}).Get(), second, Visu3D(), &command);
    const auto viewpoints = [&] { return std::ranges::distance(viewer.GetSupport().GetViewpoints()); };
    // Counts the viewpoints of the support, to show at the end that the drill's own overlay has
    // gone again.
    const auto before = viewpoints();

    user.Hover({330, 150});
    user.Key(QORKeyUp);
    EXPECT_EQ(Position(), "closed") << "an empty cell";
    user.Hover(kMiddle);
    user.Key(QORKeyUp);
    EXPECT_EQ(&viewer.GetMainViewpoint(), second);
    EXPECT_EQ(OverlayReps(), 0);
    user.Click(Arrow(0, -1));
    user.Key(QORKeyEnter);
    EXPECT_THAT(activated, ElementsAre("root/stack/middle"));
    EXPECT_EQ(viewpoints(), before);
}

TEST_F(Drill2D, StepsButHasNoSemanticLevels) {
    Keys({QORKeyUp, QORKeyUp, QORKeyLeft});
    EXPECT_EQ(pointed, "root/stack/middle");
    EXPECT_EQ(ColourOn(Arrow(-1, 0)), kBackground);
    user.Click(kMiddle);
    EXPECT_THAT(activated, ElementsAre("root/stack/middle"));
}

/// The thumbnail of the hidden "middle" part, which covers the pixels 190 to 230 across and 120 to 160 down.
template <class Viewer>
struct Thumbnail : Stack<Viewer> {
    Picture Take(unsigned mode, float left = 160) {
        QORPickPathList picked;
        this->viewer.Pick(QORPickAll, 200, 150, 1, 1, picked);
        // The second pick is the middle part, hidden behind the front one. With left at 160 the
        // picture starts at viewer pixel (160, 110).
        const QORPathViewer thumbnail(&this->viewer, left, 110, 80.5f, 80.5f, picked[1], mode);
        return Picture(
            *QORKindCast<QOR2DImagePixelGP>(thumbnail.GetPathViewerMainRep()->GetGeomElement(0))->GetImage());
    }
    void ExpectInPlaceOrFramed() {
        const Picture inPlace = Take(QORPathViewer::InPlace);
        // Picture pixel (33, 47) is viewer pixel (193, 157), three pixels inside the part's
        // corner; the points of the next loop lie outside its four sides, such as (25, 40) at
        // (185, 150).
        for (const auto& [x, y] : {std::pair(33, 47), {67, 47}, {33, 13}})
            EXPECT_NE(inPlace.At(x, y), this->kBackground) << x << " " << y;
        for (const auto& [x, y] : {std::pair(25, 40), {50, 55}, {75, 40}, {40, 5}})
            EXPECT_EQ(inPlace.At(x, y), this->kBackground) << x << " " << y;
        EXPECT_EQ(inPlace.At(2, 2).a, 0);
        EXPECT_EQ(inPlace.At(40, 40).a, 255);

        // From 0 to 80 across the part is out of sight, so only framing brings it into the
        // picture.
        EXPECT_EQ(Take(QORPathViewer::InPlace, 0).At(40, 40), this->kBackground);
        EXPECT_NE(Take(QORPathViewer::Framed, 0).At(40, 40), this->kBackground);
    }
};
using PathViewer = Thumbnail<QOR3DViewer>;
using PathViewer2D = Thumbnail<QOR2DViewer>;

TEST_F(PathViewer, ShowsThePickedRepAloneInEitherProjection) {
    ExpectInPlaceOrFramed();
    viewer.GetMain3DViewpoint().SetProjectionType(QOR3DViewpoint::Perspective);
    ExpectInPlaceOrFramed();
    EXPECT_EQ(QORPathViewer(&viewer, 0, 0, 0, 80).GetPathViewerMainRep(), nullptr);
}

TEST_F(PathViewer, ShowsTheElementInRedWhenLowLit) {
    const QOROwnedRep<QOR3DBagRep> placed(new QOR3DBagRep);
    // At this height the box comes right after the front part, so Take gets it as the second pick.
    placed->SetMatrix(QOR4x4Matrix::Translation({0, 0, 5}));
    placed->AddChild(NewBox(kBlue));
    viewer.AddRep(placed.get());
    EXPECT_TRUE(IsShadeOf(Take(QORPathViewer::Framed).At(40, 40), kBlue));
    EXPECT_TRUE(IsShadeOf(Take(QORPathViewer::LowLit).At(40, 40), kRed));
}

TEST_F(PathViewer, ShowsAFlatRepWhereItLiesInSpace) {
    const auto placed = new QOR2DBagRep;
    // The shift by 2 moves the rectangle's x range from -3..0 to -1..2, mostly right of the
    // centre. Picture pixel 55 is 215 in the viewer, right of the middle at 200; pixel 20 is 180,
    // left of it.
    placed->SetMatrix(QOR3x3Matrix::Translation({2, 0}));
    placed->AddChild(
        new QOR2DCustomRep(new QOR2DRectangleGP({-3, -1}, {0, 1}, QOR2DRectangleGP::Filled), Coloured(kBlue)));
    const QOROwnedRep<QOR2DTo3DRep> flat(new QOR2DTo3DRep(placed));
    flat->SetMatrix(QOR4x4Matrix::Translation({0, 0, 5}));
    viewer.AddRep(flat.get());
    const Picture picture = Take(QORPathViewer::InPlace);
    EXPECT_TRUE(IsShadeOf(picture.At(55, 40), kBlue));
    EXPECT_EQ(picture.At(20, 40), kBackground);
}

TEST_F(PathViewer2D, ShowsThePickedRepAlone) {
    ExpectInPlaceOrFramed();
}

}  // namespace
}  // namespace qor::test
