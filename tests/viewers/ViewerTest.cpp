/*
 * Puts viewers through simulated clicks, a clock moved by hand and direct calls, then checks
 * events, pictures, cursors, popups and which objects survive. The fixture attaches one red part
 * left of the origin, and its tests gather events in a shared list; the remaining tests build
 * their own desks, mostly to destroy viewers or to start from a fresh scene. The usual path is to
 * subscribe, cause something, let Settle or the clock carry out what was deferred, and then
 * compare.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <utility>

#include "qor/commands/QORInteractiveApplication.h"
#include "qor/dialogs/QORDlgDialog.h"
#include "qor/dialogs/QORDlgDisplay.h"
#include "qor/dialogs/QORDlgMenu.h"
#include "qor/dialogs/QORDlgPopup.h"
#include "qor/dialogs/QORDlgScrollBar.h"
#include "qor/dialogs/QORDlgWindows.h"
#include "qor/input/QORManipulator.h"
#include "qor/input/QORManipulatorNotification.h"
#include "qor/scene/QOR3DLightSourceRep.h"
#include "qor/scene/QORGraphicMaterial.h"
#include "qor/scene/QORSurfacicRep.h"
#include "qor/system/QORSettingRepository.h"
#include "qor/viewers/QORLightSourceRepository.h"
#include "qor/viewers/QORRepShortHelp.h"
#include "qor/viewers/QORVisContextualManager.h"
#include "tests/support/Environment.h"
#include "tests/support/library/Desk.h"

namespace qor::test {
namespace {

using testing::ElementsAre;

struct Viewer : testing::Test, Desk<> {
    // Left of the origin, so that Reframe has something to correct; the names make up the path
    // root/red that the contextual menu test expects.
    Viewer() { Attach(model.Group("root", {&model.Part("red", kRed, {-4, 0, 0}, 4)})); }

    // The callback keeps the pointer and not the text, so `as` must outlive the subscription, as a
    // string literal does.
    void Record(const char* event, const char* as) {
        command.AddCallback(&viewer, event, [this, as] { heard.emplace_back(as); });
    }

    std::vector<std::string> heard;
};

TEST_F(Viewer, PublishesWhatHappensToIt) {
    Record(QORViewer::VIEWER_UPDATE(), "update");
    Record(QORViewer::VIEWER_SELECTED(), "selected");
    Record(QORViewer::VIEWER_BACKGROUND_CHANGED(), "background");
    Record(QORViewer::VIEWER_DESTROYED(), "destroyed");

    viewer.SetBackgroundColor(0, 0, 1);
    // Two requests before one Settle must end in a single update, since the expected list holds
    // the word once.
    viewer.Draw();
    viewer.Draw();
    Settle();
    user.Press(PixelOf({-4, 0, 0}));
    EXPECT_EQ(QORViewer::GetCurrentViewer(), &viewer);
    viewer.DestroyNow();

    EXPECT_THAT(heard, ElementsAre("background", "update", "selected", "destroyed"));
    EXPECT_EQ(QORViewer::GetCurrentViewer(), nullptr);
}

TEST_F(Viewer, TheCameraReframesZoomsGoesBackAndGlides) {
    const Pixel middle(kWidth / 2, kHeight / 2);
    const auto redPixels = [&] { return Look().CountShadesOf(kRed); };
    const int atFirst = redPixels();
    // Held by value, because the viewer's own viewpoint moves on with Reframe and ZoomOut.
    const QOR3DViewpoint first = viewer.GetMain3DViewpoint();

    viewer.Reframe();
    EXPECT_NEAR(PixelOf({-4, 0, 0}).x, middle.x, 1);
    const int reframed = redPixels();
    viewer.ZoomOut();
    EXPECT_LT(redPixels(), reframed);
    viewer.DisplayPreviousViewpoint();
    clock.Advance(1000);
    EXPECT_EQ(redPixels(), reframed);

    Record(QORViewer::VIEWER_BEGIN_VIEWPOINT_ANIMATION(), "begin");
    Record(QORViewer::VIEWER_END_VIEWPOINT_ANIMATION(), "end");
    viewer.AnimateViewpoint(first);
    // At 200 the glide is still under way, and by 1200 in all it has ended with the first count of
    // red pixels restored.
    clock.Advance(200);
    EXPECT_THAT(heard, ElementsAre("begin"));
    clock.Advance(1000);
    EXPECT_THAT(heard, ElementsAre("begin", "end"));
    EXPECT_EQ(redPixels(), atFirst);
}

TEST_F(Viewer, TheContextualMenuKnowsWhatItOpenedOver) {
    std::string selection;
    // Runs while the menu is being filled, which is when the selection is read; the item added
    // here is the one that is clicked below.
    command.AddAnalyseNotificationCB(nullptr, QORManipulator::GetQORContext(), [&](QORCommand*, QORNotification* sent) {
        selection = NameOf(QORAdopt(QORVisContextualManager::GetContextualManager()->GetSelection()).Get());
        // The cast holds because the subscription asks for the QORContext notification.
        static_cast<QORContext*>(sent)->GetContextualMenu()->Add<QORDlgPushItem>("Hide");
    });
    viewer.GetVizViewer()->SetLocalTransformation(1);
    user.Click(PixelOf({-4, 0, 0}), QORRightButton);
    EXPECT_EQ(selection, "root/red");
    EXPECT_TRUE(viewer.Find<QORDlgPushItem>("Hide")->UserClick());
    EXPECT_FALSE(QORAdopt(QORVisContextualManager::GetContextualManager()->GetSelection()));

    viewer.DisableContext();
    // Cleared, so that the root/red of the first click is not taken for a result of the second.
    selection.clear();
    user.Click(PixelOf({-4, 0, 0}), QORRightButton);
    EXPECT_EQ(selection, "");
}

TEST_F(Viewer, TheSelectionOfAnOpenMenuGoesWithTheViewer) {
    command.AddAnalyseNotificationCB(nullptr, QORManipulator::GetQORContext(), [&](QORCommand*, QORNotification* sent) {
        static_cast<QORContext*>(sent)->GetContextualMenu()->Add<QORDlgPushItem>("Hide");
    });
    // No item is chosen here, so the menu still holds its selection when the viewer is destroyed.
    user.Click(PixelOf({-4, 0, 0}), QORRightButton);
    EXPECT_TRUE(QORAdopt(QORVisContextualManager::GetContextualManager()->GetSelection()));
    viewer.DestroyNow();
    EXPECT_FALSE(QORAdopt(QORVisContextualManager::GetContextualManager()->GetSelection()));
}

TEST_F(Viewer, ARecursiveMenuIsAlsoFilledByThoseAboveAndByTheBackground) {
    ModelNode& part = model.Part("blue", kBlue, {4, 0, 0}, 4);
    Attach(model.Group("other", {&part}));
    QORManipulator inner(&command, "inner", part.Rep());
    command.AddAnalyseNotificationCB(nullptr, QORManipulator::GetQORContext(), [&](QORCommand* from, QORNotification*) {
        heard.push_back(from->GetName().Str());
    });
    user.Click(PixelOf({4, 0, 0}), QORRightButton);
    // The exchange empties the list, so that the next check sees the second click alone.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("inner"));
    inner.SetBehavior(QORManipulator::RecursiveContextualMenu);
    user.Click(PixelOf({4, 0, 0}), QORRightButton);
    EXPECT_THAT(heard, ElementsAre("inner", "Selector", "BackgroundIndicator"));
}

TEST_F(Viewer, TheSceneGraphsCursorsShowInTheDrawingWindowAndComeBack) {
    using Style = QORVizCursor::QORVizStyle;
    using Cursor = QORDialog::QORDlgCursor;
    // Each case sets `before` on the viewer, then shows `shown` from the scene graph. `inWindow`
    // is what the drawing window must display and `remembered` the style saved for the return.
    // Styles 17 and 31 fall back to the arrow, dialog cursors 4 and 18 are remembered as Move and
    // Busy, and DrillCursor is remembered under its own dialog number.
    const struct {
        int before;
        int shown;
        int inWindow;
        int remembered;
    } cases[] = {
        {QORDialog::ArrowCursor, QORVizCursor::Hand, QORDialog::HandCursor, QORVizCursor::Arrow},
        {QORDialog::BusyCursor, 17, QORDialog::ArrowCursor, QORVizCursor::Busy},
        {QORDialog::HandCursor, QORVizCursor::Cross, QORDialog::CrossCursor, QORVizCursor::Hand},
        {QORDialog::MoveCursor, 31, QORDialog::ArrowCursor, QORVizCursor::Move},
        {QORDialog::DrillCursor, QORVizCursor::Move, QORDialog::MoveCursor, QORDialog::DrillCursor},
        {4, QORVizCursor::Move, QORDialog::MoveCursor, QORVizCursor::Move},
        {18, QORVizCursor::Busy, QORDialog::BusyCursor, QORVizCursor::Busy},
    };
    QORVizViewer& viz = *viewer.GetVizViewer();
    for (const auto& [before, shown, inWindow, remembered] : cases) {
        viewer.SetCursor(Cursor(before));
        viz.ShowCursor(Style(shown));
        EXPECT_EQ(viewer.GetMotif()->GetCursor(), inWindow) << shown;
        EXPECT_EQ(viz.GetSaveIndicatorCursor(), remembered) << before;
        viz.RestoreCursor();
    }
    // Without a drawing window the viewer still answers with the cursor asked for, and ShowCursor
    // merely has to return.
    viewer.GetMotif()->DestroyNow();
    EXPECT_EQ(viewer.SetCursor(QORDialog::HandCursor), QORDialog::HandCursor);
    viz.ShowCursor(QORVizCursor::Busy);
}

TEST_F(Viewer, AnApplicationWithThePlainLookHasNoGradient) {
    QORInteractiveApplication& application = *QORInteractiveApplication::MainInteractiveApplication();
    application.SetUIClass(QORInteractiveApplication::PlainLook);
    // Asked for under the plain look, the gradient is dropped rather than postponed: it is still
    // off once the full look is back.
    viewer.SetGraduatedBackground(1);
    application.SetUIClass(QORInteractiveApplication::FullLook);
    EXPECT_EQ(viewer.IsBackgroundGraduated(), 0);
    viewer.SetGraduatedBackground(1);
    EXPECT_EQ(viewer.IsBackgroundGraduated(), 1);
}

TEST_F(Viewer, FullScreenIsLeftThroughTheMenuOrByClosingItsWindow) {
    viewer.SetFullScreen(1);
    // A repeated request must not nest: a single exit below brings the drawing window home and
    // leaves no window of that name.
    viewer.SetFullScreen(1);
    QORDlgWindow* screen = QORDlgWindow::FindWindow("VisuFullScreen");
    EXPECT_EQ(viewer.GetMotif()->GetParent(), screen);
    user.Click({150, 50}, QORRightButton);
    EXPECT_TRUE(screen->Find<QORDlgCheckItem>("FullScreen")->UserClick());
    Settle();
    EXPECT_EQ(viewer.GetMotif()->GetParent(), &viewer);
    EXPECT_EQ(QORDlgWindow::FindWindow("VisuFullScreen"), nullptr);

    viewer.SetFullScreen(1);
    QORDlgWindow::FindWindow("VisuFullScreen")->UserClose();
    EXPECT_FALSE(viewer.IsFullScreen());
}

TEST_F(Viewer, ShortHelpAppearsWhenThePointerRestsAndGoesWhenItMoves) {
    QORRepShortHelp* help = viewer.SetShortHelpState(QORRepShortHelp::On);
    command.AddCallback(&viewer, QORRepShortHelp::SHORTHELP_PREACTIVATED(), [&] { help->ShowShortHelp("Red cube"); });
    const auto restAt = [&](int x) {
        QORDlgDisplay::Current().PlacePointer(*viewer.GetMotif(), {x, 50});
        user.Hover({static_cast<float>(x), 50});
    };
    restAt(60);
    const auto* box = static_cast<QORDlgPopup*>(QORDlgWindow::FindWindow("ShortHelp"));
    // The delay is 500: nothing at 499, and the text one step later.
    clock.Advance(499);
    EXPECT_FALSE(box->IsShown());
    clock.Advance(1);
    EXPECT_TRUE(box->IsShown());
    EXPECT_EQ(box->GetText(), "Red cube");

    // Moving on hides the box, and 1000 spent at the new place, twice the delay, does not bring it
    // back.
    restAt(150);
    clock.Advance(1000);
    EXPECT_FALSE(box->IsShown());

    restAt(60);
    viewer.SetShortHelpState(QORRepShortHelp::Off);
    clock.Advance(1000);
    EXPECT_FALSE(box->IsShown()) << "a text that was waiting";
}

TEST_F(Viewer, ShortHelpStaysOnTheScreenBesideThePointer) {
    QORRepShortHelp* help = viewer.SetShortHelpState(QORRepShortHelp::On);
    command.AddCallback(&viewer, QORRepShortHelp::SHORTHELP_PREACTIVATED(), [&] { help->ShowShortHelp("Red cube"); });
    QORDlgDisplay& display = QORDlgDisplay::Current();
    const QORDlgSize screen = display.GetScreenSize();
    for (const bool inTheCorner : {false, true}) {
        // In the corner, the pointer rests ten pixels from the right and the bottom of the screen.
        const QORDlgPoint corner{inTheCorner ? screen.width - 70 : 0, inTheCorner ? screen.height - 60 : 0};
        document->SetRectDimensions(corner.x, corner.y, kHeight, kWidth);
        Settle();
        display.PlacePointer(*viewer.GetMotif(), {60, 50});
        user.Hover({60, 50});
        clock.Advance(500);
        const auto* box = static_cast<QORDlgPopup*>(QORDlgWindow::FindWindow("ShortHelp"));
        // Stops here on failure, because the rectangle of a hidden box would prove nothing.
        ASSERT_TRUE(box->IsShown());
        const QORDlgRect rect = display.GetScreenRect(*box);
        const QORDlgPoint pointer = display.GetPointerPosition();
        EXPECT_LE(rect.x + rect.width, screen.width);
        EXPECT_LE(rect.y + rect.height, screen.height);
        // Screen y grows downwards. The box sits below the pointer in the first round and above it
        // in the corner, and the two checks together rule out a vertical overlap.
        EXPECT_EQ(rect.y > pointer.y, !inTheCorner) << "below the pointer";
        EXPECT_EQ(rect.y + rect.height < pointer.y, inTheCorner) << "above the pointer";
        user.Hover({150, 50});
    }
}

TEST_F(Viewer, AnEleventhIconFrameIsIgnored) {
    std::vector<QORDlgFrame*> frames;
    for (int i = 0; i <= QORViewer::kMaxIconFrames; ++i) {
        frames.push_back(viewer.Add<QORDlgFrame>("Icons"));
        // Hidden first, so that a frame that is shown at the end must have been accepted by
        // AddIconFrame.
        frames.back()->SetVisibility(QORDlgHidden);
        viewer.AddIconFrame(frames.back());
    }
    EXPECT_EQ(std::ranges::count_if(frames, &QORDialog::IsShown), QORViewer::kMaxIconFrames);
}

TEST(ViewerLifetime, ViewerWindowModelAndDuplicateDieInAnyOrder) {
    // 0 is the viewer, 1 its drawing window, 2 the parent of the duplicate and 3 the model.
    // Starting sorted lets next_permutation reach all 24 orders before it reports false.
    std::array order{0, 1, 2, 3};
    do {
        Desk desk;
        auto model = std::make_unique<Model>();
        desk.Attach(model->Group("root", {&model->Part("red", kRed)}));
        desk.viewer.SetShortHelpState(QORRepShortHelp::On);
        desk.viewer.SetOverviewVisibility(1);
        desk.user.Press(desk.PixelOf(QORMathOf));
        const QORWeak<QORViewer> viewer = &desk.viewer, duplicate = DuplicateViewer(&desk.viewer);
        // Weak, because one deletion can take another entry with it, as a viewer can take its
        // drawing window before that window's turn comes.
        const QORWeak<QORDialog> doomed[] = {&desk.viewer, desk.viewer.GetMotif(), duplicate->GetParent()};
        for (const int next : order) {
            next == 3 ? model.reset() : QORCommandDeletion(doomed[next].Get());
            Settle();
            for (const QORWeak<QORViewer>& survivor : {viewer, duplicate}) {
                if (survivor) {
                    // A viewer that has lost its drawing window must have lost its contextual menu
                    // with it, and one that kept the window must have kept the menu.
                    EXPECT_EQ(survivor->GetContextualMenu() != nullptr, survivor->GetMotif() != nullptr);
                    // These calls have no expectation of their own: they must get through with
                    // whatever the deletions have left.
                    survivor->EnableContext();
                    survivor->SetOverviewVisibility(0);
                    survivor->SetOverviewVisibility(1);
                    survivor->Draw();
                }
            }
            // The position changes with `next`, from 90 to 93, so that successive hovers are real
            // moves.
            desk.user.Hover({static_cast<float>(90 + next), 50});
        }
    } while (std::ranges::next_permutation(order).found);
    // A fresh walk finds nothing, so no desk or duplicate has left a viewer behind.
    QORViewer::InitViewerClassList();
    EXPECT_EQ(QORViewer::GetNextClassElement(), nullptr);
}

TEST(ViewerLifetime, ASubscriberOfAnyEventMayCloseTheViewer) {
    using Cause = void (*)(Desk<>&);
    const Cause hover = [](Desk<>& desk) { desk.user.Hover(desk.PixelOf(QORMathOf)); };
    // VIEWER_SELECTED appears twice because it is reached by two routes, a click and the opening
    // of the contextual menu.
    const std::pair<const char*, Cause> cases[] = {
        {QORViewer::VIEWER_UPDATE(), [](Desk<>& desk) { desk.viewer.Draw(); }},
        {QORViewer::VIEWER_SELECTED(),
         [](Desk<>& desk) {
             desk.user.Click({5, 5});
         }},
        {QORViewer::VIEWER_SELECTED(), [](Desk<>& desk) { desk.viewer.GetMotif()->UserOpenContextualMenu(); }},
        {QORViewer::VIEWER_FEEDBACK_UPDATE(), hover},
        {QORRepShortHelp::SHORTHELP_PREACTIVATED(), hover},
        {QORViewer::VIEWER_END_VIEWPOINT_ANIMATION(),
         [](Desk<>& desk) {
             desk.viewer.AnimateViewpoint({0, 0, 50}, QORMathOf, {0, 1, 0});
         }},
    };
    for (const bool fullScreen : {false, true}) {
        for (const auto& [event, cause] : cases) {
            Desk desk;
            desk.Attach(desk.model.Part("red", kRed));
            const QORWeak<QORViewer> viewer = &desk.viewer;
            viewer->SetFullScreen(fullScreen);
            viewer->SetFeedbackMode(1);
            viewer->SetShortHelpState(QORRepShortHelp::On);
            viewer->SetOverviewVisibility(1);
            viewer->ActivateGauge(1);
            // The set-up must have played out before the subscription, or one of its own updates
            // could close the viewer in place of the cause.
            Settle();
            desk.command.AddCallback(&desk.viewer, event, [&] { desk.viewer.DestroyNow(); });
            cause(desk);
            desk.clock.Advance(1000);
            Settle();
            EXPECT_FALSE(viewer) << event;
            EXPECT_EQ(QORDlgWindow::FindWindow("VisuFullScreen"), nullptr);
        }
    }
}

TEST(ViewerLifetime, TheWalkOverTheViewersSurvivesTheirDestruction) {
    std::array<Desk<>, 3> desks;
    QORViewer::InitViewerClassList();
    for (Desk<>& desk : desks) {
        // Each viewer dies right after the walk has returned it, so the walk must not depend on
        // the last one to find the next.
        ASSERT_EQ(QORViewer::GetNextClassElement(), &desk.viewer);
        desk.viewer.DestroyNow();
    }
    EXPECT_EQ(QORViewer::GetNextClassElement(), nullptr);
}

TEST(ViewerLifetime, AViewerThatIsFirstSeenInFullScreenTakesInput) {
    Desk desk;
    // The dialog is not shown, so full screen is the first place where this viewer appears.
    auto* hidden = desk.document->Add<QORDlgDialog>("Hidden");
    auto* viewer = hidden->Add<QOR3DViewer>("Late");
    viewer->SetFullScreen(1);
    Settle();
    User(viewer->GetSupport()).Click({5, 5});
    EXPECT_EQ(QORViewer::GetCurrentViewer(), viewer);
}

TEST(ViewerLook, EverySettingChangesThePicture) {
    // Static, so that the lambdas can use them without a capture and still convert to function
    // pointers.
    static constexpr float kOrigin[] = {0, 0, 0}, kRight[] = {1, 0, 0};
    using Change = void (*)(QOR3DViewer&);
    const std::pair<const char*, Change> changes[] = {
        {"shading", [](QOR3DViewer& v) { v.SetMesh(0); }},
        {"edges", [](QOR3DViewer& v) { v.SetEdge(0); }},
        {"outline", [](QOR3DViewer& v) { v.SetOutLine(1); }},
        {"hidden lines", [](QOR3DViewer& v) { v.SetMesh(0), v.SetHLR(1); }},
        {"polygons", [](QOR3DViewer& v) { v.SetPolygonDrawingMode(1); }},
        {"toon", [](QOR3DViewer& v) { v.SetViewMode(QORViewMode::Toon, 1); }},
        {"see-through", [](QOR3DViewer& v) { v.SetViewMode(QORViewMode::Transparent, 1); }},
        {"hidden edges", [](QOR3DViewer& v) { v.SetViewMode(QORViewMode::HiddenEdges, 1); }},
        {"lines on top", [](QOR3DViewer& v) { v.SetViewMode(QORViewMode::LineOnLine, 1); }},
        {"materials", [](QOR3DViewer& v) { v.SetMaterialRep(1); }},
        {"background", [](QOR3DViewer& v) { v.SetBackgroundColor(1, 1, 1); }},
        {"gradient", [](QOR3DViewer& v) { v.SetGraduatedBackground(1); }},
        {"ambient light", [](QOR3DViewer& v) { v.ApplicateDefaultLights(0); }},
        {"light sources", [](QOR3DViewer& v) { v.SetLightSourceReps(new QOR3DLightSourceRep, nullptr); }},
        {"fog", [](QOR3DViewer& v) { v.SetFogMode(1); }},
        {"clipping", [](QOR3DViewer& v) { v.AddClippingPlane(1, kOrigin, kRight, 1); }},
        {"transparency", [](QOR3DViewer& v) { v.SetTransparencyMode(QORSupport::ScreenDoor); }},
        {"anti-aliasing", [](QOR3DViewer& v) { v.SetAntiAliasingMode(1); }},
        {"logical operation", [](QOR3DViewer& v) { v.SetLogicalOperation(QORSupport::Clear); }},
        {"scale plane", [](QOR3DViewer& v) { v.ActivateScalePlane(1, 1, 20, 10, 1, 5, 5); }},
    };
    for (const auto& [name, change] : changes) {
        Desk desk;
        ModelNode &box = desk.model.Make(), &ball = desk.model.Make();
        box.shape3D = [] {
            QORSurfacicRep* shape = NewBoxWithEdges(kRed, kWhite, 4);
            shape->SetGraphicMaterial(QORMake<QORGraphicMaterial>().Get());
            return shape;
        };
        // Half transparent, with alpha 128 of 255, so that the transparency mode has something to
        // act on.
        ball.shape3D = [] { return NewBall({0, 255, 0, 128}, 2); };
        ball.position = {5, 0, 0};
        desk.Attach(desk.model.Group("root", {&box, &ball}));
        // The direction is the eye position negated, so the camera looks at the origin at a slant
        // and shows several faces of the box.
        desk.viewer.GetMain3DViewpoint().Set({5, 6, 17}, {-5, -6, -17}, {0, 1, 0});
        const Picture before = desk.Look();
        change(desk.viewer);
        EXPECT_GT(desk.Look().CountDifferences(before), 20) << name;
    }
}

TEST(Viewer2D, ScrollBarsFollowAndDriveTheView) {
    Desk<QOR2DViewer> desk(QORViewerScrollBars);
    auto& across = *desk.viewer.Find<QORDlgScrollBar>("ViewerHorizontalScrollbar");
    auto& down = *desk.viewer.Find<QORDlgScrollBar>("ViewerVerticalScrollbar");
    EXPECT_EQ(across.GetScrollBoxSize(), 1000) << "an empty scene has no range";

    desk.Attach(desk.model.Part("sheet", kRed, {0, 0, 0}, 50));
    // The bars run over 1000, which stands for the sheet's 50 units. A box of 400 shows 20 of
    // them, and centred it starts at (1000 - 400) / 2 = 300.
    EXPECT_NEAR(across.GetScrollPos(), 300, 1);
    EXPECT_NEAR(across.GetScrollBoxSize(), 400, 1);
    EXPECT_NEAR(down.GetScrollBoxSize(), 200, 1);

    // Two drags before one frame add up once.
    const int start = across.GetScrollPos();
    across.UserDrag(start + 50);
    // Counted from the bar's start, not from the first drag: 100 of 1000 is 5 units, where adding
    // both would give 150 and 7.5.
    across.UserDrag(start + 100);
    down.UserSetPos(down.GetScrollPos() + 100);
    Settle();
    const QORMathPoint2Df centre = desk.viewer.GetModelCoordinates({100, 50});
    EXPECT_NEAR(centre.x, 5, 0.1);
    EXPECT_NEAR(centre.y, -5, 0.1);
}

TEST(LightSettings, LightNewViewersOutlastARestartAndRollBackToTheDefaults) {
    const FreshSettings settings;
    const float green[] = {0, 1, 0, 1};
    QORSetLightNumber(QORNeonLights);
    QORSetDiffuseCoefficient(2, green);
    // The desk is a temporary, gone at the end of this statement, so the rollback happens with no
    // viewer of this test left.
    EXPECT_NE(Desk().viewer.GetTexture(), nullptr);
    QORRollbackLightSourceRepository();
    EXPECT_EQ(QORGetLightNumber(), QOROneLight);
    EXPECT_EQ(QORGetDiffuseCoefficient(2)[1], 0.5f);
    EXPECT_EQ(QORGetDiffuseCoefficient(3), nullptr);

    QORSetLightNumber(QORTwoLights);
    QORSetDiffuseCoefficient(2, green);
    QORSaveLightSourceRepository();
    // Plays the restart: the values read afterwards have to come from what was saved.
    QORSettingRepository::ReloadAll();
    QORInitializeLightSourceRepository(0);
    Desk desk;
    const QOR3DLightSourceRep *first = nullptr, *second = nullptr;
    desk.viewer.GetLightSourceReps(first, second);
    // The first light was not touched and keeps its default 0.5, while the second has the saved
    // green.
    EXPECT_EQ(first->GetDiffuse().green, 0.5f);
    EXPECT_EQ(second->GetDiffuse().green, 1.f);

    // The argument decides: 0 above kept the two saved lights, 2 brings back the default of one.
    QORInitializeLightSourceRepository(2);
    EXPECT_EQ(QORGetLightNumber(), QOROneLight);
}

}  // namespace
}  // namespace qor::test
