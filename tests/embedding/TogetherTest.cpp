// The features that the other tests try one at a time, all on one viewer and one changing model.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "qor/contract/QORModelForTesselatedRep3D.h"
#include "qor/devices/QOR3DPicking.h"
#include "qor/input/QORManipulator.h"
#include "qor/manager/QORHSO.h"
#include "qor/manager/QORPSO.h"
#include "qor/panels/QORMagnifierPanel.h"
#include "qor/panels/QORScalePlaneProperties.h"
#include "qor/panels/QORStereoEditPanel.h"
#include "qor/panels/QORTrianglesCountPanel.h"
#include "qor/panels/QORViewModePanel.h"
#include "qor/panels/QORVisibilityPanel.h"
#include "qor/reps/QORVrml.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QORSceneSettings.h"
#include "qor/viewers/QORNavigation3DViewer.h"
#include "qor/viewers/QOROverview3DViewer.h"
#include "qor/viewers/QORReframe.h"
#include "tests/devices/Room.h"
#include "tests/panels/viewer/PanelDesk.h"

namespace qor::test {
namespace {

/// A red part in the middle and a green one to its right, which hovering preselects and clicking selects.
struct Together : testing::Test, FreshLights, FreshSettings, Desk<QORNavigation3DViewer> {
    using Desk::user;

    // The member initialisers below have run before this body, so root and both sets exist by the
    // time they are attached.
    Together() : Desk(QORViewerNavigationFrames) {
        Attach(root);
        QORVisManager::GetVisManager()->AttachHSOTo(&selected, &viewer.GetMain3DViewpoint());
        QORVisManager::GetVisManager()->AttachPSOTo(&hovered, &viewer.GetMain3DViewpoint());
        // An activation replaces what is selected and a preactivation what is hovered. The end of
        // a preactivation empties hovered alone, so a selection outlasts the pointer's moving
        // away.
        command.AddAnalyseNotificationCB(nullptr, QORManipulator::GetQORActivate(), FillerOf(selected));
        command.AddAnalyseNotificationCB(nullptr, QORManipulator::GetQORPreactivate(), FillerOf(hovered));
        command.AddAnalyseNotificationCB(nullptr, QORManipulator::GetQOREndPreactivate(), [this] { hovered.Empty(); });
    }
    // This body runs before the members go, so both sets drop their paths while the nodes on those
    // paths still exist.
    ~Together() override {
        selected.Empty();
        hovered.Empty();
    }

    // The handler keeps a reference to the set, not a copy. It empties the set before it asks for
    // a path, so the set holds at most one path afterwards, and none if the notification yields no
    // path element.
    static QORCommand::Handler FillerOf(QORXSO& set) {
        return [&set](QORCommand* sender, QORNotification* notification) {
            set.Empty();
            if (const auto path = Ask<QORPathElement>(sender, notification))
                set.AddElement(path.Get());
        };
    }

    // Makes a panel for the viewer, shows it and notes it in panels, where CloseSomething finds it
    // later. The arguments follow the viewer in the panel's constructor.
    template <class Panel, class... Arguments>
    Panel& Open(Arguments... arguments) {
        auto* panel = document->Add<Panel>(&viewer, arguments...);
        panel->SetVisibility(QORDlgShown);
        panels.emplace_back(panel);
        return *panel;
    }

    // The overview sits in a dialog of its own. The dialog goes into panels, since that is what
    // gets closed, while the caller receives the viewer inside it.
    QORViewer& OpenOverview() {
        auto* dialog = document->Add<QORDlgDialog>("Overview");
        auto* overview = dialog->Add<QOROverview3DViewer>(&viewer, "Overview", QORDlgFramePlain, kWidth, kHeight);
        dialog->SetVisibility(QORDlgShown);
        panels.emplace_back(dialog);
        return *overview;
    }

    // Names the first path in the set, or passes null on if the set is empty. The cast holds
    // because path elements are all that this fixture and its tests put into selected.
    std::string Selection() { return NameOf(selected.GetSize() ? static_cast<QORPathElement*>(selected[0]) : nullptr); }

    // The order of these three matters, because root is built from the addresses of the other two.
    // Red lies at the origin, so a click at PixelOf(QORMathOf) selects "root/red".
    StyledNode& red = model.Part("red", kRed, {0, 0, 0}, 3);
    StyledNode& green = model.Part("green", kGreen, {6, 0, 0}, 3);
    StyledNode& root = model.Group("root", {&red, &green});
    QORHSO selected;
    QORPSO hovered;
    // The references are weak and entries stay after their dialog has ended, so whoever picks one
    // must check it for null.
    std::vector<QORWeak<QORDlgDialog>> panels;
};

TEST_F(Together, EveryViewOfTheModelFollowsItsChanges) {
    const QORRef<QORViewer> copy(DuplicateViewer(&viewer));
    QORViewer* const views[] = {&viewer, &OpenOverview(), Open<QORMagnifierPanel>("Magnifier").GetViewer()};
    // A colour counts as shown if more than 500 pixels have a shade of it, so a few stray pixels
    // do not decide the outcome. The copy is judged by a grabbed image, the other views by their
    // supports.
    const auto expectEverywhere = [&](const char* step, QORRgba colour, bool shown) {
        Settle();
        for (QORViewer* view : views)
            EXPECT_EQ(Picture(view->GetSupport()).CountShadesOf(colour) > 500, shown) << step << view->GetName().Str();
        const auto picture = QORAdopt(copy->GrabPixelImage());
        EXPECT_EQ(Picture(*picture).CountShadesOf(colour) > 500, shown) << step << "the copy";
    };

    expectEverywhere("at first: ", kRed, true);
    red.Paint(kBlue);
    expectEverywhere("painted: ", kBlue, true);
    red.Show(false);
    expectEverywhere("hidden: ", kBlue, false);
    red.Show(true);
    // Showing red again and touching its parent are checked as one step, after both changes.
    root.Touch();
    expectEverywhere("rebuilt: ", kBlue, true);

    // An overview learns of highlights with the next whole frame, and a copy has none.
    selected.AddElement(PathOf({&root, &red}).Get());
    viewer.Draw();
    Settle();
    // The highlight has to replace the part's own blue. The helper above does not fit here,
    // because it would look at the copy too, where the part stays blue.
    for (QORViewer* view : views)
        EXPECT_LT(Picture(view->GetSupport()).CountShadesOf(kBlue), 500) << view->GetName().Str();
    // The selected path leads through root to red, so it is dropped before root gives red up.
    selected.Empty();

    root.Remove(red);
    expectEverywhere("deleted: ", kBlue, false);
    // The removed part had been painted blue, so red pixels can come from the new part alone.
    root.Add(model.Part("new", kRed, {0, 0, 0}, 3));
    expectEverywhere("created: ", kRed, true);
    copy->GetParent()->DestroyNow();
}

TEST_F(Together, AnExportHoldsTheModelAloneAndCanBeSelectedOnceReadBack) {
    viewer.SetReferenceAxis(1);
    user.Click(PixelOf(QORMathOf));
    // The export has to happen with a highlighted part and a reference axis in the view, or it
    // would not show that they stay out of the file.
    ASSERT_EQ(Selection(), "root/red");

    const TempFolder files;
    QORRep* shown = viewer.GetMain3DViewpoint().GetBag();
    ASSERT_EQ(QORWriteVrml2(&shown, 1, &viewer, (files / "model.wrl").c_str()), 1);
    const QOROwnedRep<QOR3DRep> read(QORReadVrml((files / "model.wrl").c_str()));
    ASSERT_TRUE(read);
    // With nothing selected or hovered, this picture gives the plain model to compare the imported
    // one with.
    selected.Empty();
    user.Leave();
    const Picture before = Look();

    QORVisManager::GetVisManager()->DetachFrom(&viewer.GetMain3DViewpoint());
    const auto imported = QORMake<QORModelForTesselatedRep3D>();
    imported->SetRep(read.get());
    Attach(*imported);
    // The set is attached anew after the viewpoint was detached, so that a click on the imported
    // model shows as a highlight.
    QORVisManager::GetVisManager()->AttachHSOTo(&selected, &viewer.GetMain3DViewpoint());
    EXPECT_TRUE(IsShadeOf(ColourAt(QORMathOf), kRed));
    // The counts must match exactly, so a file with geometry missing or added that changes how
    // much background is covered fails here.
    EXPECT_EQ(Look().Count(kBackground), before.Count(kBackground));

    // Green's centre is at x 6. Red keeps its colour while no green is left, so the click took one
    // part of the import and not the whole.
    user.Click(PixelOf({6, 0, 0}));
    EXPECT_TRUE(IsShadeOf(ColourAt(QORMathOf), kRed));
    EXPECT_EQ(Look().CountShadesOf(kGreen), 0);
    selected.Empty();
    // The imported model and the representation read are locals of this test, so the viewpoint
    // lets go of them before they end.
    QORVisManager::GetVisManager()->DetachFrom(&viewer.GetMain3DViewpoint());
}

// Runs random actions on the fixture above. The parameter seeds the generator and also picks the
// drill setting, so a failing seed can be run again with the same choices.
struct TogetherAtRandom : Together, testing::WithParamInterface<int> {
    TogetherAtRandom() {
        // Seeds 0 and 2 turn this off, seeds 1 and 3 turn it on.
        QORSetAuxiliaryDrillViewer(GetParam() % 2);
        QORSetHandTrackingEvent("Wand POSITION_EVENT 1");
        QORSet3DPickingCalibrationMode(kManualCalibration);
        // The three corners span a screen 1000 wide and 500 high in the plane z = 0. The wand is
        // later sent to x 0, 150 or 300 at z 200, which is within that width.
        QORSet3DPickingUpperLeftScreenCorner({-500, 250, 0});
        QORSet3DPickingUpperRightScreenCorner({500, 250, 0});
        QORSet3DPickingLowerRightScreenCorner({500, -250, 0});
    }

    // Gives 0 to limit - 1, so the limit must not be zero. The remainder is taken from the engine
    // directly, whose sequence for a seed is fixed by the C++ standard.
    int Below(std::size_t limit) { return int(random() % limit); }
    Pixel Anywhere() { return {float(Below(kWidth)), float(Below(kHeight))}; }

    void OpenSomething() {
        const std::function<void()> openers[] = {
            [&] { Open<QORMagnifierPanel>("Magnifier"); },
            [&] { Open<QORVisibilityPanel>("Clipping"); },
            [&] { Open<QORViewModePanel>(); },
            [&] { Open<QORStereoEditPanel>("Stereo"); },
            [&] { Open<QORScalePlaneProperties>().ActivateScalePlane(Below(2)); },
            [&] { Open<QORTrianglesCountPanel>("Triangles").ComputeTrianglesCount(); },
            [&] { OpenOverview(); },
        };
        // The chosen opener alone runs, so the others draw no random numbers. Nothing looks for a
        // panel of the same kind, so several can be open together.
        openers[Below(std::size(openers))]();
    }

    void CloseSomething() {
        // The test for an empty list keeps Below from dividing by zero. A picked entry whose
        // dialog has ended gives null, and then nothing happens.
        if (QORDlgDialog* panel = panels.empty() ? nullptr : panels[Below(panels.size())].Get()) {
            Below(2) ? panel->UserOK() : panel->UserCancel();
            panel->RequestDelayedDestruction();
        }
    }

    void SplitOrJoin() {
        // A split viewer loses its view config. One that is not split gets a second viewpoint,
        // cloned from the main one, provided it has a config; otherwise it stays as it is.
        const auto layout = Query<QORI3DMultiViewpointViewer>(viewer);
        if (layout->IsMultiViewpointMode())
            layout->SetViewConfig(nullptr);
        else if (layout->GetViewConfig())
            SplitInTwo(viewer, nullptr, viewer.GetMain3DViewpoint().Clone());
    }

    void Drill() {
        // The pointer goes over the middle of the model before the keys are pressed, so that they
        // come while something there can be under it.
        user.Hover(PixelOf(QORMathOf));
        user.Key(QORKeyDown);
        user.Key(Below(2) ? QORKeyDown : QORKeyLeft);
    }

    void DoSomething() {
        // Press, hover and release are separate entries, so panels can open or close in the middle
        // of a drag. The release entry lets go of both buttons, whichever was pressed.
        const std::function<void()> actions[] = {
            [&] { OpenSomething(); },
            [&] { CloseSomething(); },
            [&] { SplitOrJoin(); },
            [&] { viewer.SetLightSourcesEditor(Below(2)); },
            [&] { viewer.SetOverviewVisibility(short(Below(2))); },
            [&] { viewer.ActivateGauge(Below(2)); },
            [&] { viewer.SetFullScreen(Below(2)); },
            [&] { viewer.SetGroundStyle(QORNavigation3DViewer::GroundStyle(Below(4))); },
            [&] { viewer.SetNavigationStyle(Below(3)); },
            [&] { viewer.StartViewpointManipulation(QORNavigation3DViewer::Translate); },
            [&] { viewer.DisplayPreviousViewpoint(); },
            [&] { QORReframeOn(selected, &viewer); },
            [&] { DuplicateViewer(&viewer)->GetParent()->RequestDelayedDestruction(); },
            [&] { user.Hover(PixelOf(QORMathOf)); },
            [&] { user.Click(PixelOf(QORMathOf)); },
            [&] { user.Press(Anywhere(), Below(2) ? QORLeftButton : QORMiddleButton); },
            [&] { user.Hover(Anywhere()); },
            [&] { user.Release(QORLeftButton), user.Release(QORMiddleButton); },
            [&] { user.Key(Below(2) ? QORKeyDown : QORKeyEscape); },
            [&] { Drill(); },
            [&] { Below(3) ? viewer.Get3DPicking()->Start3DPicking() : viewer.Get3DPicking()->Stop3DPicking(); },
            [&] { wand.Send("POSITION_EVENT", ValuesOf(At(float(Below(3) * 150), 0, 200))); },
            [&] { wand.Send(Below(2) ? "BUTTON1_EVENT" : "BUTTON2_EVENT", {.integers = {Below(2)}}); },
            [&] {
                // Green lands at x 0 or 6, both at z -4, so it either shares red's x and y or
                // stands to its side.
                green.MoveTo({float(Below(2) * 6), 0, -4});
            },
            [&] { (Below(2) ? root : red).Touch(); },
            [&] { red.Show(Below(3)); },
        };
        actions[Below(std::size(actions))]();
        Settle();
    }

    // Declared before the wand, so the broker is there first and goes last.
    TestBroker broker;
    Tracker wand{"Wand", {PoseEvent("POSITION_EVENT"), ButtonEvent("BUTTON1_EVENT"), ButtonEvent("BUTTON2_EVENT")}};
    std::mt19937 random{unsigned(GetParam())};
};

// The sanitizers judge this one.
TEST_P(TogetherAtRandom, PanelsOverlaysLayoutsAndGesturesSurviveEachOtherAndTheirViewer) {
    for (int step = 0; step < 200; ++step)
        DoSomething();
    // The viewer goes first, while panels opened on it may still be open. Touching red then sends
    // a change through a model whose viewer is gone.
    viewer.DestroyNow();
    red.Touch();
    // Entries are picked at random and may already have ended, so this repeats until each one is
    // gone or doomed.
    while (std::ranges::any_of(panels, [](const auto& panel) { return panel && !panel->IsDoomed(); }))
        CloseSomething();
    Settle();
}

// The end of the range is excluded, so the seeds are 0, 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Seeds, TogetherAtRandom, testing::Range(0, 4));

}  // namespace
}  // namespace qor::test
