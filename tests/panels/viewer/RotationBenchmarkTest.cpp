/*
 * Runs the rotation benchmark panel on a small scene and checks its frames, the turned picture and
 * the time it shows. CountingPanel listens in on the end of a run to get the measured total, from
 * which the tests work out the average the panel should display. A run is started with Apply and
 * lasts as long as the viewer's window uses its timer, so Run settles events until the timer is
 * off. The other tests step the clock by hand to stop in the middle of a run.
 */
#include <gmock/gmock.h>

#include "qor/dialogs/QORDlgWidgets.h"
#include "qor/panels/QORRotateVisuPanel.h"
#include "tests/support/Environment.h"
#include "tests/support/library/Desk.h"

namespace qor::test {
namespace {

using testing::ElementsAre;

class CountingPanel : public QORRotateVisuPanel {
public:
    using QORRotateVisuPanel::QORRotateVisuPanel;

    // Called with the measuring object as publisher when a run has a result, so runs counts
    // results and not presses of Apply.
    void OnUpdate(const char* event, void* publisher, QORNotification* notification, void* data, int id) override {
        ++runs;
        QORRotateVisuPanel::OnUpdate(event, publisher, notification, data, id);
        QORVizDuration* values = nullptr;
        int count = 0;
        // The void pointer carries no type, so it is first taken back to the base class and then
        // cast down to the real one.
        static_cast<QORVisuRotatePerfo*>(static_cast<QORBaseUnknown*>(publisher))->GetValues(values, count);
        frameSum = values[0].GetElapsedTime();
        // GetValues hands over an array that the caller has to delete.
        delete[] values;
    }

    int runs = 0;
    double frameSum = 0;
};

struct RotationBenchmark : testing::Test, Desk<> {
    // The part is off all three axes, so a quarter turn about any of them moves it to a different
    // pixel.
    RotationBenchmark() { Attach(model.Group("root", {&model.Part("part", kRed, {3, 2, 1})})); }

    void Open(QORViewer* measured) {
        panel = document->Add<CountingPanel>(measured, "Benchmark");
        panel->SetVisibility(QORDlgShown);
        Settle();
    }
    QORDlgEditor& Editor(const char* name) const { return *panel->Find<QORDlgEditor>(name); }
    void Choose(const char* radio) const { panel->Find<QORDlgRadioButton>(radio)->UserClick(); }

    /// Answers the precision of the levels of detail in each frame of the run.
    std::vector<float> Run() {
        // Draws what is still pending, so that those frames do not fall into the run.
        Settle();
        std::vector<float> precisions;
        QOREventSubscriber watcher;
        // The callback writes to a local list. The watcher is declared after that list and is
        // therefore destroyed before it.
        watcher.AddCallback(&viewer.GetSupport(), QORGraphicWindow::GRAPHICWINDOW_SWAP(), [&] {
            if (viewer.GetSupport().GetTimerUse())
                precisions.push_back(viewer.GetSupport().GetLODPrecision());
        });
        panel->UserApply();
        // If Apply starts nothing, the timer is off at once and the list stays empty.
        while (viewer.GetSupport().GetTimerUse())
            Settle();
        return precisions;
    }

    std::vector<std::string> ShownResults() const {
        std::vector<std::string> titles;
        // Hidden labels are skipped, so this gives what a user can read, in the order of the
        // children.
        for (const QORDialog* widget : panel->Find("timeFrame")->GetChildren())
            if (widget->IsShown() && QORKindCast<QORDlgLabel>(widget))
                titles.push_back(widget->GetTitle().Str());
        return titles;
    }

    QORWeak<CountingPanel> panel;
};

TEST_F(RotationBenchmark, ByDefaultMakesOneWholeTurnAndShowsTheAverageFrame) {
    const Picture before = Look();
    Open(&viewer);
    EXPECT_EQ(Editor("FrameEdit").GetText(), "0.00");

    // Forty frames for one turn of 360 degrees make 9 degrees a frame, and the last one brings the
    // first picture back.
    EXPECT_EQ(Run(), std::vector(40, viewer.GetStaticQuality()));
    EXPECT_EQ(Look().CountDifferences(before), 0);
    EXPECT_EQ(Editor("FrameEdit").GetText().Str(), QORFormat("%.2f", panel->frameSum / 40));
}

TEST_F(RotationBenchmark, TurnsTheSceneAboutTheChosenAxis) {
    // The part starts at (3, 2, 1), which is pixel (130, 30) at 10 pixels a unit. Two steps of 45
    // degrees make a quarter turn: about x it goes to (3, -1), pixel (130, 60); about z to (2,
    // -3), pixel (120, 80); about y to (1, 2), pixel (110, 30).
    const struct {
        const char* radio;
        Pixel part;
    } cases[] = {{"axisBtn_2", {130, 60}}, {"axisBtn_3", {120, 80}}, {"axisBtn_1", {110, 30}}};
    const QOR3DViewpoint start(viewer.GetMain3DViewpoint());
    Open(&viewer);
    Editor("angleEdit").UserEnter("45");
    Editor("numbEdit").UserType("2");
    // Leaving the field commits the typed number, where the angle above is committed with Enter.
    Editor("numbEdit").UserFocus(false);
    Choose("LODDynamicBtnItem");

    for (const auto& [radio, part] : cases) {
        // A run leaves the camera a quarter turn away, so each case starts from the saved copy.
        viewer.GetMain3DViewpoint() = start;
        Choose(radio);
        EXPECT_EQ(Run(), std::vector(2, viewer.GetDynamicQuality()));
        EXPECT_TRUE(IsShadeOf(Look().At(int(part.x), int(part.y)), kRed)) << radio;
        EXPECT_FALSE(viewer.GetMain3DViewpoint().IsAnimated());
    }
}

TEST_F(RotationBenchmark, ChangesDuringARunGiveOneResultForTheCountItStartedWith) {
    Open(&viewer);
    panel->UserApply();
    QORClock::RunPending();
    Editor("numbEdit").UserEnter("3");
    // This second Apply comes during the first run. One result follows, averaged over the 3 frames
    // asked for here; the 0 entered afterwards must not become the divisor.
    panel->UserApply();
    Editor("numbEdit").UserEnter("0");
    Settle();
    EXPECT_EQ(panel->runs, 1);
    EXPECT_EQ(Editor("FrameEdit").GetText().Str(), QORFormat("%.2f", panel->frameSum / 3));

    // A count of 0 gives no frames and no result, which is why the next run brings the number of
    // results to 2 and not 3.
    EXPECT_TRUE(Run().empty());
    Editor("numbEdit").UserEnter("1");
    Run();
    EXPECT_EQ(panel->runs, 2);
}

TEST_F(RotationBenchmark, ShowsThePassesOnlyInDevelopmentStage) {
    Open(&viewer);
    EXPECT_THAT(ShownResults(), ElementsAre("Visualization Time"));
    panel->UserCancel();

    // The stage is set before the second panel is made, and that panel shows the four passes as
    // well as the total.
    const ScopedEnv development("QOR_DEVELOPMENT_STAGE", "1");
    Open(&viewer);
    EXPECT_THAT(ShownResults(), ElementsAre("Visualization Time", "Background", "Traversal", "Drawing", "Furtive"));
}

TEST_F(RotationBenchmark, ClosingInMidRunGivesTheViewerBack) {
    Open(&viewer);
    Choose("LODDynamicBtnItem");
    panel->UserApply();
    QORClock::RunPending();
    // Makes sure the run is really under way; otherwise the checks after closing would prove
    // nothing.
    ASSERT_TRUE(viewer.GetMain3DViewpoint().IsAnimated());

    panel->UserClose();
    Settle();
    EXPECT_FALSE(panel);
    EXPECT_FALSE(viewer.GetMain3DViewpoint().IsAnimated());
    EXPECT_FALSE(viewer.GetSupport().GetTimerUse());
}

TEST_F(RotationBenchmark, DoesNothingWithoutAViewer) {
    // The null case has to come first, because the second round destroys the fixture's viewer.
    for (QORViewer* measured : std::initializer_list<QORViewer*>{nullptr, &viewer}) {
        Open(measured);
        EXPECT_EQ(ShownResults().empty(), !measured);
        Choose("LODDynamicBtnItem");
        panel->UserApply();
        // Starts the run, so that the viewer is destroyed in the middle of it.
        QORClock::RunPending();
        if (measured)
            measured->DestroyNow();
        Settle();

        // The controls and Apply must still work with no viewer left, but neither the broken run
        // nor this one may give a result.
        Choose("axisBtn_3");
        Editor("numbEdit").UserEnter("1");
        panel->UserApply();
        Settle();
        EXPECT_EQ(panel->runs, 0);
        panel->UserCancel();
        Settle();
        EXPECT_FALSE(panel);
    }
}

}  // namespace
}  // namespace qor::test
