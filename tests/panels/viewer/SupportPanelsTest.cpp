/*
 * Checks two viewer panels, one for a scale plane and one for the multi-thread culling mode, by
 * typing, clicking and scrolling in them. The scale plane's settings are static members shared by
 * all its panels, so they carry over from one panel to the next. The culling mode belongs to the
 * viewer's support and is read from there after each step.
 */
#include "qor/panels/QORMultiThreadCullingBox.h"
#include "qor/panels/QORScalePlaneProperties.h"
#include "tests/panels/viewer/PanelDesk.h"

namespace qor::test {
namespace {

using Scale = QORScalePlaneProperties;

class ScalePlanePanel : public testing::Test, public PanelDesk<> {
protected:
    // These statics outlive a panel and a test. Without the reset, the size read from the
    // environment by one test would still count in the next.
    ScalePlanePanel() {
        Scale::_Initialized = 0;
        Scale::_ShowPlane = 1;
        Scale::_Scale = 1;
    }
};

TEST_F(ScalePlanePanel, TheScreenSizeSeedsOnlyTheFirstPanelEvenOneNeverShown) {
    const ScopedEnv width("QORWidthMMOfScreen", "300");
    auto* unshown = document->Add<Scale>(&viewer);
    unshown->ActivateScalePlane(1);
    EXPECT_TRUE(unshown->GetScalePlaneActivatedFlag());

    // The panel that was never shown has already taken 300, so the 500 comes too late. The line
    // width follows the first size as well: 30, a tenth of 300.
    const ScopedEnv later("QORWidthMMOfScreen", "500");
    Open<Scale>();
    EXPECT_EQ(TextOf("WidthEdit"), "300");
    EXPECT_EQ(TextOf("LineWidthEdit"), "30");
}

TEST_F(ScalePlanePanel, DrawsThePlaneOnlyWhenItIsShownAndHasAScale) {
    const Picture before = Look();
    Scale& opened = Open<Scale>();
    // A scale of 0 keeps the plane from being activated, but the height typed afterwards is still
    // stored.
    Enter("ScaleEdit", "0");
    Enter("HeightEdit", "12");
    opened.ActivateScalePlane(1);
    EXPECT_FALSE(viewer.IsScalePlaneActivated());
    EXPECT_EQ(Scale::_HeightMM, 12);

    Enter("ScaleEdit", "1");
    // The plane starts out shown, so this first click hides it. The viewer still reports it as
    // activated while the picture stays unchanged; the second click makes it visible.
    Click("ShowPlane");
    EXPECT_TRUE(viewer.IsScalePlaneActivated());
    EXPECT_EQ(Look().CountDifferences(before), 0);
    Click("ShowPlane");
    EXPECT_GT(Look().CountDifferences(before), 0);
    opened.ActivateScalePlane(0);
    EXPECT_EQ(Look().CountDifferences(before), 0);
}

class CullingBox : public testing::Test, public PanelDesk<> {
protected:
    void OpenAndScrollTo(int position) {
        Open<QORMultiThreadCullingBox>().Build();
        // The editor must open on the viewer's present mode, so the second opening in a test also
        // checks what the first one left.
        EXPECT_EQ(TextOf("Editor003"), std::to_string(Mode()));
        Get<QORDlgScrollBar>("ScrollBar002").UserSetPos(position);
    }
    int Mode() const { return viewer.GetSupport().GetMultiThreadCullingMode(); }
};

TEST_F(CullingBox, OkKeepsTheModeAndCancelUndoesEvenAnAppliedOne) {
    OpenAndScrollTo(4);
    EXPECT_EQ(Mode(), 0);
    PressOK();
    EXPECT_EQ(Mode(), 4);

    // 99 is beyond the scroll bar's range and ends up as 20. Cancel then goes back to 4, the mode
    // at opening, although 20 had been applied.
    OpenAndScrollTo(99);
    EXPECT_EQ(TextOf("Editor003"), "20");
    PressApply();
    EXPECT_EQ(Mode(), 20);
    PressCancel();
    EXPECT_EQ(Mode(), 4);
    EXPECT_EQ(heard, "OKCancel");
    EXPECT_FALSE(panel);
}

}  // namespace
}  // namespace qor::test
