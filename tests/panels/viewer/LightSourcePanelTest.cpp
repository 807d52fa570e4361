/*
 * Drives the light source panel with simulated clicks, drags and typed text, then compares the
 * desk viewer's picture, its light representations and the light repository. The fixture adds to
 * PanelDesk the panel's own preview viewer, where a light is turned by dragging its arrow and
 * coloured by a double-click. Positions there are computed from model points at the moment of use,
 * so they follow the preview's camera and the lights' present directions. The repository is shared
 * by the whole process, which is why tests that change it rely on PanelDesk to reread it
 * afterwards.
 */
#include "qor/panels/QORLightSourcePanel.h"
#include "qor/scene/QORGraphicMaterial.h"
#include "qor/system/QORSettingRepository.h"
#include "qor/viewers/QORLightSourceRepository.h"
#include "qor/viewers/QORNavigation3DViewer.h"
#include "tests/panels/viewer/PanelDesk.h"

namespace qor::test {
namespace {

class LightSourcePanel : public testing::Test, public PanelDesk<> {
protected:
    QORLightSourcePanel& OpenPanel() { return Open<QORLightSourcePanel>("LightSourceSettings", QORDlgWithApply); }
    // Looked up on every call, so after a panel is reopened this answers the new panel's preview.
    QOR3DViewer& Preview() const { return Get<QOR3DViewer>("preview"); }
    Pixel PreviewPixel(const QORMathPointf& point) const {
        return Preview().GetVizViewer()->ComputePixelFromModel(Preview().GetMainViewpoint(), point);
    }
    /// On the shaft of that light's arrow.
    Pixel ArrowPixel(int number) const { return PreviewPixel(QORMathOf + LightOf(number)->GetDirection() * 1.4f); }

    // Numbers start at 1. The answer is null when the viewer has no such light, which the tests
    // use to count lights; ArrowPixel needs one that exists.
    const QOR3DLightSourceRep* LightOf(int number) const {
        const QOR3DLightSourceRep* lights[2] = {};
        viewer.GetLightSourceReps(lights[0], lights[1]);
        return lights[number - 1];
    }

    void Slide(const char* slider, float value) { ASSERT_TRUE(Get<QORDlgSlider>(slider).UserSetValue(value)); }
    /// Double-clicks in the preview, types `colour` into the dialog that opens, and presses `button` there.
    void ChooseColour(Pixel at, QORRgba colour, QORDlgStyle button = QORDlgWithOK) {
        User(Preview().GetSupport()).DoubleClick(at);
        Enter("RedEditor", std::to_string(colour.r).c_str());
        Enter("GreenEditor", std::to_string(colour.g).c_str());
        Enter("BlueEditor", std::to_string(colour.b).c_str());
        ASSERT_TRUE(Get<QORDlgDialog>("Color_Chooser").UserPress(button));
        EXPECT_FALSE(Get("Color_Chooser").IsShown());
    }
    // One channel is enough to compare brightness while the ball and the lights are without hue.
    int BrightnessAt(const QORMathPointf& point) const { return ColourAt(point).g; }

    // Both points lie inside the ball of radius 4, so they project onto its picture, one on either
    // side of the centre.
    static constexpr QORMathPointf kLeft{-3, 0, 0};
    static constexpr QORMathPointf kRight{3, 0, 0};
};

TEST_F(LightSourcePanel, EachChoiceLightsTheViewerAndIsFoundByTheNextPanel) {
    // Each row must change the picture left by the row before, so the choice that matches the
    // opening state, one light, comes last. The texture choice appears twice, to be reached both
    // from two lights and from none; it uses no light representation at all.
    const struct {
        const char* button;
        int setting;
        int lights;
    } choices[] = {{"leftAndRightSL", 2, 2},
                   {"LightSourceByTexture", 3, 0},
                   {"noSL", 0, 0},
                   {"LightSourceByTexture", 3, 0},
                   {"leftSL", 1, 1}};
    OpenPanel();
    for (const auto& choice : choices) {
        SCOPED_TRACE(choice.button);
        const Picture before = Look();
        Click(choice.button);
        EXPECT_GT(Look().CountDifferences(before), 0);
        EXPECT_EQ(QORGetLightNumber(), choice.setting);
        EXPECT_EQ(bool(LightOf(1)) + bool(LightOf(2)), choice.lights);
        EXPECT_EQ(bool(QORKindCast<QORNeonMap>(viewer.GetTexture())), choice.setting == QORNeonLights);

        // The new panel has nothing from the old one to go by, so the checked button shows that it
        // reads the choice back.
        panel->DestroyNow();
        OpenPanel();
        EXPECT_TRUE(IsChecked(choice.button));
    }
}

TEST_F(LightSourcePanel, SlidersAndSpinnersSetTheBrightnessOfBothLights) {
    OpenPanel();
    Slide("diffuseIntensity", 0);
    Slide("specularIntensity", 0);
    // Set through the spinner and read through the slider below, which shows that the two are
    // coupled.
    ASSERT_TRUE(Get<QORDlgSpinner>("ambientIntensityS").UserSetValue(0));
    EXPECT_EQ(ColourAt(kLeft), kBlack);
    EXPECT_EQ(Get<QORDlgSlider>("ambientIntensity").GetCurrentValue(), 0);

    Get<QORDlgSlider>("diffuseIntensity").UserDrag(0.8f);
    // One step is 0.01, so 0.8 becomes 0.81. The check reads light 2 although only one light is
    // on: the controls write to both.
    Get<QORDlgSpinner>("diffuseIntensityS").UserStep(1);
    EXPECT_GT(BrightnessAt(kLeft), BrightnessAt(kRight) + 50);
    EXPECT_FLOAT_EQ(QORGetDiffuseCoefficient(2)[0], 0.81f);
    Click("leftAndRightSL");
    EXPECT_NEAR(BrightnessAt(kLeft), BrightnessAt(kRight), 10);
}

TEST_F(LightSourcePanel, ASecondLightIsAsBrightAsTheSlidersSay) {
    OpenPanel();
    Click("leftAndRightSL");
    // No slider has moved since the second light appeared, so it has to take its brightness from
    // the current settings.
    EXPECT_EQ(LightOf(2)->GetDiffuse(), LightOf(1)->GetDiffuse());
}

TEST_F(LightSourcePanel, DraggingAnArrowTurnsItsLight) {
    OpenPanel();
    EXPECT_GT(BrightnessAt(kLeft), BrightnessAt(kRight));
    // A direction points from the ball towards its light, so a positive x brightens the right
    // side.
    User(Preview().GetSupport()).Drag(ArrowPixel(1), PreviewPixel({1, 0, 0}));
    EXPECT_LT(BrightnessAt(kLeft), BrightnessAt(kRight));
    EXPECT_GT(QORGetDirection(1)[0], 0.3f);

    // ArrowPixel is worked out again from the turned light; the drag takes hold only if the arrow
    // is drawn there now.
    User(Preview().GetSupport()).Drag(ArrowPixel(1), PreviewPixel({0, -1, 0}));
    EXPECT_LT(LightOf(1)->GetDirection().y, -0.3f) << "the arrow has followed its light";
}

TEST_F(LightSourcePanel, ADoubleClickColoursALightOrThePreviewsSphere) {
    // Without ambient light, the ball's colour comes from the coloured light alone.
    viewer.SetGlobalAmbientLight(0, 0, 0);
    OpenPanel();
    ChooseColour(ArrowPixel(1), kRed);
    // The cancelled blue must leave the red chosen just before.
    ChooseColour(ArrowPixel(1), kBlue, QORDlgWithCancel);
    EXPECT_TRUE(IsShadeOf(ColourAt(kLeft), kRed));
    Slide("diffuseIntensity", 0.25f);
    // The slider acts as the lightness of the colour, halfway between its largest and smallest
    // component: for pure red, (0.5 + 0) / 2 = 0.25. For a grey both are equal, so there the
    // slider's value is the coefficient itself.
    EXPECT_NEAR(QORGetDiffuseCoefficient(1)[0], 0.5, 0.01);
    EXPECT_NEAR(QORGetDiffuseCoefficient(1)[1], 0, 0.01);

    const Picture before = Look();
    // The sphere's colour is static and outlasts the panel, so it is put back at the end for later
    // tests.
    const float hue = QORLightSourcePanel::_hueSphere;
    ChooseColour(PreviewPixel(QORMathOf), kRed);
    EXPECT_EQ(Look().CountDifferences(before), 0);
    EXPECT_EQ(heard, "") << "the color dialog's buttons do not end the panel";
    // The first panel is still there, but Preview now looks in the second, whose sphere must take
    // up the stored colour.
    OpenPanel();
    EXPECT_TRUE(IsShadeOf(Picture(Preview().GetSupport()).At(Preview().GetMainViewpoint(), QORMathOf), kRed));
    QORLightSourcePanel::_hueSphere = hue;
}

TEST_F(LightSourcePanel, ClosingTheColourDialogsWindowLeavesThePanelOpen) {
    OpenPanel();
    User(Preview().GetSupport()).DoubleClick(ArrowPixel(1));
    Get<QORDlgDialog>("Color_Chooser").UserClose();
    EXPECT_FALSE(Get("Color_Chooser").IsShown());
    // The document hears close notifications from any sender, so one passed on from the colour
    // dialog would show up here.
    EXPECT_EQ(heard, "");
}

TEST_F(LightSourcePanel, CancelGivesBackThePictureAndWhatWasLastSaved) {
    // Three different components, so a restore that kept just one brightness would change the
    // picture.
    viewer.SetGlobalAmbientLight(0.1f, 0.3f, 0.2f);
    const Picture before = Look();
    QORLightSourcePanel& opened = OpenPanel();
    Slide("ambientIntensity", 0.9f);
    Slide("diffuseIntensity", 0.1f);
    Click("LightSourceByTexture");
    PressCancel();
    EXPECT_EQ(heard, "Cancel");
    // Cancel merely notifies the father, and the panel lives on; undoing the changes is a separate
    // call.
    opened.RestoreData();
    EXPECT_EQ(Look().CountDifferences(before), 0);
    EXPECT_EQ(QORGetLightNumber(), QOROneLight);
    EXPECT_EQ(QORGetDiffuseCoefficient(1)[0], 0.5f);

    // This texture belongs to the viewer before the panel opens. The same object must come back
    // and must survive the panel's destruction, with no light added beside it.
    auto* neon = new QORNeonMap;
    viewer.SetLightSourceTexture(neon);
    QORLightSourcePanel& second = OpenPanel();
    Click("leftSL");
    second.RestoreData();
    second.DestroyNow();
    EXPECT_EQ(viewer.GetTexture(), neon);
    EXPECT_FALSE(LightOf(1));
}

TEST_F(LightSourcePanel, OnlyOkAndApplySaveAndAnnounce) {
    int announcements = 0;
    command.AddCallback(&viewer, QORViewer::VIEWER_LIGHT_MODIFIED(), [&] { ++announcements; });
    OpenPanel();
    Click("leftAndRightSL");
    EXPECT_EQ(announcements, 0);
    PressApply();
    // Changed after Apply, so OK has to save once more; the count of 2 is one announcement for
    // each button.
    Slide("ambientIntensity", 0.25f);
    PressOK();
    EXPECT_EQ(announcements, 2);
    EXPECT_EQ(heard, "OK");

    // The settings are reloaded before the light repository is filled from them, so the values
    // below come from what was saved and not from the cache.
    QORSettingRepository::ReloadAll();
    QORInitializeLightSourceRepository(0);
    EXPECT_EQ(QORGetLightNumber(), QORTwoLights);
    EXPECT_FLOAT_EQ(QORGetGlobalAmbientCoefficient()[1], 0.25f);
}

TEST(LightSourcePanelOnASplitViewer, LightsAndRestoresEveryCell) {
    PanelDesk<QORNavigation3DViewer> desk;
    QOR3DViewpoint* cameras[] = {&desk.viewer.GetMain3DViewpoint(), desk.viewer.GetMain3DViewpoint().Clone()};
    SplitInTwo(desk.viewer, cameras[0], cameras[1]);
    for (QOR3DViewpoint* camera : cameras)
        camera->AddRep(desk.ball.get());
    desk.viewer.Draw();
    const Picture before = desk.Look();

    QORLightSourcePanel& opened = desk.Open<QORLightSourcePanel>("LightSourceSettings");
    desk.Click("leftAndRightSL");
    // The cells are 100 pixels wide, so x = 70 and x = 170 are the same spot, 20 pixels right of
    // each cell's centre. The second light shines from the right and brightens it in both.
    EXPECT_GT(desk.Look().At(70, 50).g, before.At(70, 50).g);
    EXPECT_EQ(desk.Look().At(170, 50), desk.Look().At(70, 50));
    opened.RestoreData();
    EXPECT_EQ(desk.Look().CountDifferences(before), 0);
}

}  // namespace
}  // namespace qor::test
