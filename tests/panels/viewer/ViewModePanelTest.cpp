/*
 * Clicks the buttons of the view mode panel and compares the viewer's mode word, a set of bits,
 * with the bits each click should set and clear. Word and SetWord read and replace that word
 * around the panel. Clicks act on the viewer at once, OK keeps the result, and cancel or closing
 * brings back the word from before the panel. Further tests cover buttons that exist only under
 * certain environment settings, and the parts of a single option block.
 */
#include <string>

#include "qor/panels/QORViewModePanel.h"
#include "qor/panels/QORVisuOptionsFrame.h"
#include "qor/scene/QORSceneSettings.h"
#include "tests/panels/viewer/PanelDesk.h"

namespace qor::test {
namespace {

using Mode = QORViewMode;

class ViewModePanel : public testing::Test, public PanelDesk<> {
protected:
    int Word() const { return viewer.GetSupport().GetViewMode(); }
    // SetViewMode changes just the bits it is given. Clearing all of them first makes the word
    // exactly the one asked for, whatever was set before.
    void SetWord(int word) {
        viewer.SetViewMode(~0, 0);
        viewer.SetViewMode(word, 1);
    }
};

TEST_F(ViewModePanel, EachClickChangesItsOwnBits) {
    SetWord(Mode::Shading | Mode::Edges);
    Open<QORViewModePanel>();
    // The order of the rows matters, because each click starts from the word the previous one
    // left. The polygon row, for instance, can check that Material is cleared only because the row
    // before has set it.
    const struct {
        const char* button;
        int set;
        int cleared;
    } clicks[] = {
        {"halfLightedSmoothEdgeBtn", Mode::HalfSmoothEdges, 0},
        {"withoutSmoothEdgeBtn", Mode::NoSmoothEdges, Mode::HalfSmoothEdges},
        {"allEdgeBtn", 0, Mode::NoSmoothEdges},
        {"withoutVertexBtn", Mode::NoVertices, 0},
        {"allPointBtn", 0, Mode::NoVertices},
        {"materialBtn", Mode::Material, 0},
        {"polygonBtn", Mode::Polygons, Mode::Material},
        {"transparentBtn", Mode::Transparent, Mode::Polygons},
        {"shadingBtn", 0, Mode::Transparent},
        {"ColoredEdgesFromFacesBtn", Mode::EdgesFromFaces, 0},
        {"outlineBtn", Mode::Outline, 0},
        {"lineOnLineBtn", Mode::LineOnLine, 0},
        {"hedgeBtn", Mode::HiddenEdges, 0},
        {"hrdBtn", Mode::HiddenRemoval, 0},
        {"objectViewModeBtn", Mode::PerObject, 0},
    };
    for (const auto& click : clicks) {
        // Worked out from the word before the click, so a change to any bit not named in the row
        // fails too.
        const int expected = (Word() | click.set) & ~click.cleared;
        Click(click.button);
        EXPECT_EQ(Word(), expected) << click.button;
        EXPECT_TRUE(IsChecked(click.button)) << click.button;
    }
    // Its bit was cleared by the later click on "shadingBtn", and the button must follow the bit.
    EXPECT_FALSE(IsChecked("transparentBtn"));

    const int chosen = Word();
    PressOK();
    EXPECT_EQ(Word(), chosen);
    EXPECT_EQ(heard, "OK");
    EXPECT_FALSE(panel);
}

TEST_F(ViewModePanel, EdgesComeBackPlainAndSomethingIsAlwaysDrawn) {
    SetWord(Mode::Shading | Mode::NoSmoothEdges | Mode::NoVertices);
    Open<QORViewModePanel>();
    EXPECT_FALSE(IsUsable("allEdgeBtn"));
    // Turning edges on also drops NoSmoothEdges and NoVertices, so the word is just Shading and
    // Edges and the plain choices are the ones checked.
    Click("edgeBtn");
    EXPECT_EQ(Word(), Mode::Shading | Mode::Edges);
    EXPECT_TRUE(IsChecked("allEdgeBtn") && IsUsable("allEdgeBtn") && IsChecked("allPointBtn"));

    Click("simpleShadingBtn");
    EXPECT_EQ(ColourAt(QORMathOf), kBackground);
    EXPECT_FALSE(IsUsable("materialBtn"));
    // With shading gone, edges are all that is left to draw. Clicking them off is refused, so the
    // word stays at Edges and the button stays checked.
    Click("edgeBtn");
    EXPECT_EQ(Word(), Mode::Edges);
    EXPECT_TRUE(IsChecked("edgeBtn"));
}

TEST_F(ViewModePanel, CancelAndClosingPutBackEveryBitAndThePicture) {
    constexpr int kWord = Mode::Shading | Mode::HiddenEdges | Mode::HiddenLines;
    SetWord(kWord);
    const Picture before = Look();
    for (const auto end : {&PanelDesk::PressCancel, &PanelDesk::CloseWindow}) {
        Open<QORViewModePanel>();
        for (const char* button : {"hedgeBtn", "ColoredEdgesFromFacesBtn", "polygonBtn"})
            Click(button);
        // Makes sure the clicks did alter the picture; otherwise finding it unchanged after the
        // end would prove nothing.
        EXPECT_GT(Look().CountDifferences(before), 0);
        (this->*end)();
        EXPECT_EQ(Word(), kWord);
        EXPECT_EQ(Look().CountDifferences(before), 0);
        EXPECT_FALSE(panel);
    }
    // Unlike cancel, closing the window is reported here under its own word, though both restore
    // the same things.
    EXPECT_EQ(heard, "CancelClose");
}

TEST_F(ViewModePanel, AWordImposedByASubclassLastsUntilCancel) {
    // The panel asks this virtual method for its starting word and writes the answer to the
    // viewer. Cancel still returns to the viewer's word from before the opening, not to the
    // imposed one.
    struct OutlinePanel : QORViewModePanel {
        using QORViewModePanel::QORViewModePanel;
        int GetViewMode() override { return Mode::Outline; }
    };
    SetWord(Mode::Edges | Mode::HiddenLines);
    Open<OutlinePanel>();
    EXPECT_EQ(Word(), Mode::Outline);
    EXPECT_TRUE(IsChecked("outlineBtn"));
    PressCancel();
    EXPECT_EQ(Word(), Mode::Edges | Mode::HiddenLines);
}

TEST_F(ViewModePanel, OffersIsoparametricsOnlyWhereTheyExist) {
    EXPECT_FALSE(Open<QORViewModePanel>().Find("isoparBtn"));

    // Has to be set before the panel opens, because the button is created or left out at that
    // moment.
    const ScopedEnv isoparametrics("QOR_ISOPARAMETRICS", "1");
    // The generation setting belongs to no viewer, so its value is saved here and put back at the
    // end for the tests that follow.
    const int generation = QORGetIsoparGeneration();
    SetWord(Mode::Isoparametrics);
    for (const int generated : {0, 1}) {
        QORSetIsoparGeneration(generated);
        Open<QORViewModePanel>();
        // Compared with 0 and 1 directly. The mode bit is set in both passes, yet the button
        // counts as checked only when isoparametrics are generated.
        EXPECT_EQ(IsUsable("isoparBtn"), generated);
        EXPECT_EQ(IsChecked("isoparBtn"), generated);
    }
    QORSetIsoparGeneration(generation);
}

TEST_F(ViewModePanel, OffersToonShadingOnRequestWhereTheDriverHasAllItNeeds) {
    const std::string fiveOfSix =
        "GL_NV_register_combiners2 GL_NV_vertex_program GL_NV_texture_shader "
        "GL_NV_texture_rectangle GL_EXT_texture_filter_anisotropic";
    // The variables hold only until the lambda returns, but the panel it opened remains. That is
    // why the click on "toonBtn" further down reaches the panel of the last call.
    const auto isOffered = [this](const char* request, const std::string& claimed) {
        const ScopedEnv toon("QOR_NVidiaToonShading", request);
        const ScopedEnv extensions("QOR_CLAIM_GL_EXTENSIONS", claimed.c_str());
        return Open<QORViewModePanel>().Find("toonBtn") != nullptr;
    };
    // One needed extension is not claimed here, so the answer depends on whether the machine's own
    // driver has it, and the test asks the driver.
    EXPECT_EQ(isOffered("1", fiveOfSix), bool(IsOpenGLExtensionPresent("GL_NV_register_combiners")));
    EXPECT_FALSE(isOffered(nullptr, fiveOfSix + " GL_NV_register_combiners"));
    // Asserted, not just expected, because the next click needs the button to exist.
    ASSERT_TRUE(isOffered("1", fiveOfSix + " GL_NV_register_combiners"));
    Click("toonBtn");
    EXPECT_TRUE(Word() & Mode::Toon);
}

TEST_F(ViewModePanel, AnOptionBlockHasThePartsThatItsStyleAsksFor) {
    using Block = QORVisuOptionsFrame;
    auto& full = *document->Add<Block>("Full", "I_Neon");
    EXPECT_EQ(full.Find("IconLabel")->GetIconName(), "I_Neon");
    auto* option = full.GetOptionsFrame()->Add<QORDlgCheckButton>("Option");
    // Disabling the block reaches the options inside it, while the spacing frame goes on accepting
    // input.
    full.SetSensitivity(QORDlgDisabled);
    EXPECT_FALSE(option->UserClick());
    EXPECT_TRUE(full.Find("SpacingFrame")->AcceptsInput());

    // A hidden icon still has its label, with an empty icon in place of the one passed in.
    auto& blank = *document->Add<Block>("Blank", "I_Neon", Block::kHiddenIcon);
    EXPECT_EQ(blank.Find("IconLabel")->GetIconName(), "I_Empty");
    EXPECT_FALSE(blank.Find("IconLabel")->IsShown());

    // Leaving out the icon column wins over hiding the icon: no icon frame is built at all. The
    // frame for the options exists even so.
    auto& bare = *document->Add<Block>("Bare", "", Block::kNoIconColumn | Block::kHiddenIcon | Block::kNoSpacing);
    EXPECT_FALSE(bare.Find("IconFrame") || bare.Find("SpacingFrame"));
    EXPECT_TRUE(bare.GetOptionsFrame());
}

}  // namespace
}  // namespace qor::test
