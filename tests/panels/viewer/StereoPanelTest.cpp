/*
 * Drives the stereo panel and the cluster warning box with simulated clicks and typing, then reads
 * back what reached the viewer, the cluster engine and the immersion manager. Results are compared
 * as a Stereo pair, mode first and distance second. The cluster and the VR configuration are
 * simulated by objects that take effect by existing, so they have to be built before the panel or
 * box that should notice them. The desk's record of what was heard tells how each panel ended.
 */
#include <memory>

#include "qor/input/QORViz3DViewer.h"
#include "qor/panels/QORClusterWarningDlg.h"
#include "qor/panels/QORStereoEditPanel.h"
#include "qor/scene/QORClusterEngine.h"
#include "qor/system/QORMsgCatalog.h"
#include "qor/vr/QORIVrcInfo.h"
#include "qor/vr/QORVRImmersionManager.h"
#include "tests/panels/viewer/PanelDesk.h"

namespace qor::test {
namespace {

using Stereo = std::pair<int, float>;

// Nothing hands a Wall to the panel, so constructing one is what makes it the engine the panel
// finds. Both overrides say yes for whatever support is asked about.
struct Wall : QORClusterEngine {
    bool IsClusterAvailable() const override { return true; }
    bool IsClustered(const QORSupport&) const override { return true; }
    // The engine answers through two out-parameters; pairing them lets one comparison check mode
    // and distance together.
    Stereo Get() const {
        Stereo stereo;
        GetClusterStereoMode(stereo.first, stereo.second);
        return stereo;
    }
};

// Both members are built before the constructor body runs, so the folder exists when the file is
// written and loaded. A failed load fails the test here and not in a later, harder to read check.
struct Configuration {
    explicit Configuration(const char* text) {
        EXPECT_EQ(QORIVrcInfo::Instantiate()->Load(folder.Write("wall.vrc", text)), S_OK);
    }
    TempFolder folder;
    QORVrcInfoPresence presence;
};

class StereoPanel : public testing::Test, public PanelDesk<> {
protected:
    void OpenPanel() { Open<QORStereoEditPanel>("Unused"); }
    Stereo OfViewer() const {
        Stereo stereo;
        viewer.GetStereoMode(stereo.first, stereo.second);
        return stereo;
    }
};

TEST_F(StereoPanel, AppliesAtOnceAndOkSeedsTheNextPanel) {
    OpenPanel();
    EXPECT_TRUE(IsChecked("off") && IsChecked("manual"));
    EXPECT_FALSE(IsUsable("editor") || IsUsable("automatic"));
    Click("on");
    TypeAndLeave("editor", "65.5");
    EXPECT_EQ(OfViewer(), Stereo(1, 65.5f));
    EXPECT_FALSE(Get("currentIPD").IsShown());

    // With the focus at 60, the automatic distance shown below is 2.0000, a thirtieth of it. The
    // typed 65.5 has no part in it.
    viewer.GetMain3DViewpoint().SetFocus(60);
    Click("automatic");
    EXPECT_FALSE(IsUsable("editor"));
    Click("off");
    EXPECT_EQ(OfViewer().first, 0);
    Click("on");
    EXPECT_TRUE(Get("currentIPD").IsShown());
    EXPECT_EQ(Get("currentIPD").GetTitle(), "In effect: 2.0000 model units");

    PressOK();
    EXPECT_EQ(heard, "OK");
    EXPECT_FALSE(panel);
    OpenPanel();
    EXPECT_TRUE(IsChecked("on") && IsChecked("automatic"));
    // The typed distance is kept apart from the automatic one: the new panel opens on automatic,
    // yet its editor still holds 65.5 and not 2.
    EXPECT_EQ(TextOf("editor"), "65.5");
}

TEST_F(StereoPanel, CancelAndClosingRestoreTheViewersOwnDistance) {
    viewer.SetStereoMode(1, 12);
    // Both ways of ending get the same edits. The second pass opens on what the first one
    // restored, so a leftover from the first would show there too.
    for (const auto end : {&PanelDesk::PressCancel, &PanelDesk::CloseWindow}) {
        OpenPanel();
        // Leaving the editor without typing must not write the editor's own text over the viewer's
        // 12.
        Get<QORDlgEditor>("editor").UserFocus(false);
        EXPECT_EQ(OfViewer(), Stereo(1, 12)) << "nothing was typed";
        Enter("editor", "3");
        Click("off");
        (this->*end)();
        EXPECT_EQ(OfViewer(), Stereo(1, 12));
        EXPECT_FALSE(panel);
    }
    // This panel reports the closing of its window as a cancel, hence the same word twice.
    EXPECT_EQ(heard, "CancelCancel");
}

TEST_F(StereoPanel, OnAClusterItDrivesTheEngineAndKnowsNoAutomaticMode) {
    Wall wall;
    QORVRImmersionManager immersion;
    immersion.SetLastSetImmersionIPD(61);
    viewer.GetViz3DViewer().SetVRImmersionManager(&immersion);
    // The engine starts in mode 2, which the panel shows as off. Clicking "on" turns (2, 5) into
    // (1, 61): the distance comes from the immersion manager, not from the engine's old 5.
    wall.SetClusterStereoMode(2, 5);

    OpenPanel();
    EXPECT_TRUE(IsChecked("off"));
    EXPECT_FALSE(Get("Message").IsShown());
    Click("on");
    EXPECT_FALSE(IsUsable("automatic"));
    EXPECT_EQ(wall.Get(), Stereo(1, 61));
    Enter("editor", "70");
    PressOK();
    EXPECT_EQ(immersion.GetLastSetImmersionIPD(), 70);
    // On a cluster the viewer's own mode stays at 0; only the engine is switched.
    EXPECT_EQ(OfViewer().first, 0);

    // Loaded between the two panels because the first needs "off" to be usable. It lives to the
    // end of the test, so the second panel sees it from opening to cancel.
    const Configuration configuration("fixed-stereo\n");
    OpenPanel();
    EXPECT_FALSE(IsUsable("off"));
    EXPECT_TRUE(Get("Message").IsShown());
    PressCancel();
    EXPECT_EQ(wall.Get(), Stereo(1, 70));
}

TEST(ClusterWarning, SaysWhatIsMissingAndThenGoes) {
    PanelDesk desk;
    const QORMsgCatalog catalog("QORClusterWarningDlg");
    const std::string noCluster = catalog.BuildMessage("WarningNoCluster").Str();
    const std::string noConfiguration = catalog.BuildMessage("WarningNoConfig").Str();
    // Each row pairs a state with the text expected on entering full screen and the text expected
    // when a cluster is required. Without a cluster, full screen stays silent; with a cluster but
    // no configuration, both situations give the same warning.
    const struct {
        bool cluster;
        bool configured;
        std::string atFullScreen;
        std::string whenRequired;
    } cases[] = {{false, false, "", noCluster + noConfiguration},
                 {false, true, "", noCluster},
                 {true, false, noConfiguration, noConfiguration},
                 {true, true, "", ""}};
    // Returns the text of the open box after pressing its OK, or an empty string if there is no
    // box. The text has to be read before Settle, since the box is gone afterwards, as the weak
    // reference then shows.
    const auto confirm = [] {
        const QORWeak box(QORKindCast<QORDlgNotify>(QORDlgWindow::FindWindow("WarningCluster")));
        const std::string text = box && box->UserOK() ? box->GetText().Str() : "";
        Settle();
        EXPECT_FALSE(box);
        return text;
    };

    for (const auto& state : cases) {
        const auto wall = state.cluster ? std::make_unique<Wall>() : nullptr;
        const auto configuration = state.configured ? std::make_unique<Configuration>("fixed-stereo\n") : nullptr;
        desk.viewer.SetFullScreen(1);
        EXPECT_EQ(confirm(), state.atFullScreen);
        // Full screen is left again so that entering it in the next pass is a real change.
        desk.viewer.SetFullScreen(0);
        desk.viewer.Add<QORClusterWarningDlg>(QORClusterWarningDlg::ClusterRequired);
        EXPECT_EQ(confirm(), state.whenRequired);
    }
}

}  // namespace
}  // namespace qor::test
