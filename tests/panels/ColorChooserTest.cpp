/*
 * Operates the colour editor and the colour chooser as a user would, by typing, clicking and
 * dragging, and reads the result from the text fields, from pixels and from the panel's own
 * getters. Open builds a panel in the host document and notes its notifications in heard, and Type
 * and Store call Settle before anything is read. The chooser tests follow a colour from the editor
 * into a custom swatch and from there into the setting repository, where only some ways of leaving
 * the panel keep it.
 */
#include <gmock/gmock.h>

#include "qor/dialogs/QORDlgDisplay.h"
#include "qor/dialogs/QORDlgWidgets.h"
#include "qor/panels/QORColorChooser.h"
#include "qor/panels/QORColorChooserPanel.h"
#include "qor/panels/QORColorEditor.h"
#include "qor/panels/QORColorEditorPanel.h"
#include "qor/system/QORSettingRepository.h"
#include "tests/panels/ColorView.h"
#include "tests/support/Environment.h"
#include "tests/support/TestClock.h"

namespace qor::test {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using Rgb = std::array<int, 3>;

constexpr QORRgba kCursor{0, 0, 0};
constexpr Rgb kUndefined{208, 208, 208};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kMoss{90, 120, 30};
constexpr int kRedSwatch = 24;

/// A shown dialog whose owner notes the buttons that it hears of.
template <class Panel>
class OwnedPanel : public testing::Test {
protected:
    // The body runs before the members go, so clock and settings still exist while the document
    // and its panels are destroyed.
    ~OwnedPanel() override { document->DestroyNow(); }

    template <class... Arguments>
    void Open(Arguments... arguments) {
        // A second Open replaces the panel, while heard keeps its lines, so a test can gather
        // words over several panels. The callbacks are in place before the panel is shown.
        QORCommandDeletion(panel.Get());
        panel = document->Add<Panel>("Colors", 0, arguments...);
        Note(QORDlgDialog::GetDiaOKNotification(), "OK");
        Note(QORDlgDialog::GetDiaAPPLYNotification(), "Apply");
        Note(QORDlgDialog::GetDiaCANCELNotification(), "Cancel");
        Note(QORDlgDialog::GetWindCloseNotification(), "Close");
        Note(QORColorEditor::GetColMODIFYNotification(), "Change");
        panel->SetVisibility(QORDlgShown);
        Settle();
    }
    void Note(QORNotificationKind kind, const char* word) {
        document->AddAnalyseNotificationCB(panel.Get(), kind, [this, word] { heard.push_back(word); });
    }

    template <class Widget>
    Widget& Find(std::string_view name) {
        Widget* widget = panel->template Find<Widget>(name);
        if (!widget)
            throw std::runtime_error("no widget " + std::string(name));
        return *widget;
    }
    ColorView ViewOf(const char* name) { return {Find<QOR2DViewer>(name)}; }
    void Type(const std::string& component, const char* text) {
        Find<QORDlgEditor>(component + "Editor").UserType(text);
        Settle();
    }
    std::string Numbers() {
        // A cleared field contributes nothing but its blank, which is why an expected line can
        // have two blanks in a row.
        std::string all;
        for (const std::string name : {"Hue", "Sat", "Lum", "Red", "Green", "Blue"})
            all += Find<QORDlgEditor>(name + "Editor").GetText().Str() + (name == "Blue" ? "" : " ");
        return all;
    }

    TestClock clock;
    FreshSettings settings;
    QORDlgDocument* document = new QORDlgDocument(nullptr, "Host");
    QORWeak<Panel> panel;
    std::vector<std::string> heard;
};

class HSLEditor : public OwnedPanel<QORColorEditorPanel> {
protected:
    HSLEditor() { Open(); }

    /// Red, green, blue, hue, saturation and luminance.
    template <class Number = int>
    std::array<Number, 6> Values() const {
        // The type picks the scale: with int full red reads 255 and full saturation 240, with
        // float both read 1.
        std::array<Number, 6> v{};
        panel->GetSelectedColor(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
        return v;
    }
    QORRgba Color() const {
        const auto v = Values();
        return {std::uint8_t(v[0]), std::uint8_t(v[1]), std::uint8_t(v[2])};
    }
    QORRgba Preview() { return ViewOf("PreviewColorViewer").Look().At(30, 20); }
};

TEST_F(HSLEditor, TypingOneNumberUpdatesTheOthersAndNotifiesOnce) {
    EXPECT_EQ(Numbers(), "0 0 120 128 128 128");
    // Each step starts from the state that the one before left, so their order matters. Numbers
    // outside the range are pulled into it, while a valid text stays as typed, as 080 does. An
    // empty field changes nothing, but a lone minus sign counts as 0. White has no hue of its own,
    // so the step to luminance 240 keeps hue 200 and saturation 240.
    const struct {
        const char *component, *text, *numbers;
        unsigned changes;
    } steps[] = {
        {"Sat", "241", "0 240 120 255 0 0", 1},       {"Hue", "080", "080 240 120 0 255 0", 1},
        {"Hue", "80", "80 240 120 0 255 0", 0},       {"Red", "", "80 240 120  255 0", 0},
        {"Red", "256", "40 240 120 255 255 0", 1},    {"Green", "-12", "0 240 120 255 0 0", 1},
        {"Blue", "2559", "200 240 120 255 0 255", 1}, {"Lum", "300", "200 240 240 255 255 255", 1},
        {"Hue", "300", "239 240 240 255 255 255", 1}, {"Lum", "-", "239 240 - 0 0 0", 1},
    };
    for (const auto& [component, text, numbers, changes] : steps) {
        SCOPED_TRACE(numbers);
        heard.clear();
        Type(component, text);
        EXPECT_EQ(Numbers(), numbers);
        EXPECT_EQ(heard.size(), changes);
        EXPECT_EQ(Preview(), Color());
    }
}

TEST_F(HSLEditor, TheFieldAndTheBarGiveTheColourThatTheyShow) {
    ColorView field = ViewOf("TargetColorViewer"), bar = ViewOf("LuminanceColorViewer");
    const QORRgba inField = field.At(160.5f, 200.5f);
    field.user.Press(field.PixelOf(40, 40));
    field.user.Hover(field.PixelOf(100, 100));
    EXPECT_EQ(field.Look().Count(kCursor), 0) << "the cross hides during a drag";
    field.user.Hover(field.PixelOf(160, 200));
    field.user.Release();
    EXPECT_THAT(Color(), IsNear(inField));
    EXPECT_EQ(field.At(170, 200), kCursor);
    field.Click(160, 200);
    EXPECT_EQ(field.At(170, 200), kCursor) << "the cross is back after a mere click too";

    const QORRgba inBar = bar.At(22, 60);
    bar.Click(22, 60);
    EXPECT_THAT(Color(), IsNear(inBar));
    // The marker stands beside the bar, at x 40, and has moved with the luminance from 120 to 60.
    EXPECT_EQ(bar.At(40, 60), kCursor);
    EXPECT_NE(bar.At(40, 120), kCursor);
    EXPECT_EQ(Preview(), Color());

    Type("Green", "255");
    const auto [red, green, blue, hue, saturation, luminance] = Values();
    EXPECT_EQ(field.At(float(hue), float(saturation - 10)), kCursor);
    EXPECT_THAT(bar.At(22, float(luminance)), IsNear(Color()));
}

TEST_F(HSLEditor, TheFieldWorksWithoutItsImage) {
    const TempFolder images;
    images.Write("coloreditor.rgb", "no image");
    const ScopedEnv path("QORGraphicPath", images.Path().c_str());
    // The constructor opened its panel before the path was set, so a new one is needed to look for
    // the image.
    Open();
    ColorView field = ViewOf("TargetColorViewer");
    EXPECT_EQ(field.At(60, 200), field.At(180, 200));
    // Pixels count down from the top. The result fits hue 60 * 4 / 3 = 80 and saturation 240 - 30
    // * 4 / 3 = 200.
    field.user.Click({60, 30});
    EXPECT_THAT(Numbers(), testing::StartsWith("80 200 120 "));
}

TEST_F(HSLEditor, ADragStopsAtTheEndsOfTheRanges) {
    ColorView field = ViewOf("TargetColorViewer"), bar = ViewOf("LuminanceColorViewer");
    field.user.Drag(field.PixelOf(100, 100), field.PixelOf(-30, 300));
    EXPECT_EQ(Numbers(), "0 240 120 255 0 0");
    // Hue ends at 239, one less than saturation and luminance, since 240 would be 0 again.
    field.user.Drag(field.PixelOf(100, 100), field.PixelOf(300, -30));
    bar.user.Drag(bar.PixelOf(22, 100), bar.PixelOf(22, 300));
    EXPECT_EQ(Numbers(), "239 0 240 255 255 255");
}

TEST_F(HSLEditor, TheOwnerSetsAndReadsTheColourAndHearsTheButtons) {
    panel->SetSelectedColor(0, 255, 255);
    EXPECT_THAT(Values<float>(), ElementsAre(0, 1, 1, FloatEq(0.5f), 1, FloatEq(0.5f)));
    panel->UserApply();
    panel->UserOK();
    panel->UserCancel();
    EXPECT_THAT(heard, ElementsAre("Change", "Apply", "OK", "Cancel"));

    int untouched = -1;
    // With one null pointer among the six, nothing at all is written.
    panel->GetSelectedColor(&untouched, &untouched, &untouched, &untouched, &untouched, nullptr);
    EXPECT_EQ(untouched, -1);
    panel->SetSelectedColor(300, 210, 255);
    Settle();
    // A colour set by the owner is kept as given, even beyond 255, unlike a typed one.
    EXPECT_EQ(Values()[0], 300);
}

TEST_F(HSLEditor, ACopySharesTheEditorWhileItLives) {
    auto* copy = new QORColorEditorPanel(*panel.Get());
    copy->SetSelectedColor(255, 0, 0);
    EXPECT_EQ(Numbers(), "0 240 120 255 0 0");
    // Deletes the original panel. The copy then has no editor to change and no notification kind
    // to give.
    Open();
    copy->SetSelectedColor(1, 2, 3);
    EXPECT_EQ(copy->GetColMODIFYNotification(), nullptr);
}

class ColorChooser : public OwnedPanel<QORColorChooserPanel> {
protected:
    QORColorChooser& Chooser() { return Find<QORColorChooser>("ColorChooser"); }
    ColorView Basic() { return ViewOf("ColorViewer"); }
    ColorView Custom() { return ViewOf("CustomColorViewer"); }

    static QORMathPoint2Df MiddleOf(const ColorView& grid, int swatch) {
        const int height = grid.Look().GetImage().GetHeight();
        // Swatches lie 20 apart, eight to a row, counted from the top left, while y runs upwards.
        // Swatch 9 is column 1 of row 1, with its middle at (32, height - 32).
        return {float(swatch % 8 * 20 + 12), float(height - swatch / 8 * 20 - 12)};
    }
    static void Click(ColorView grid, int swatch) { grid.Click(MiddleOf(grid, swatch).x, MiddleOf(grid, swatch).y); }
    static Rgb ColorOf(const ColorView& grid, int swatch) {
        const QORRgba color = grid.At(MiddleOf(grid, swatch).x, MiddleOf(grid, swatch).y);
        return {color.r, color.g, color.b};
    }
    static QORRgba FrameColor() {
        const std::uint32_t word = GetSysColor(QORSysColorHighlight);
        return {std::uint8_t(word), std::uint8_t(word >> 8), std::uint8_t(word >> 16)};
    }
    static bool IsFramed(const ColorView& grid, int swatch) {
        // The point 8.5 to the left of the middle lies near the edge of the swatch, where the
        // frame is drawn.
        return grid.At(MiddleOf(grid, swatch).x - 8.5f, MiddleOf(grid, swatch).y) == FrameColor();
    }

    Rgb Selected() const {
        Rgb rgb{};
        panel->GetSelectedColor(&rgb[0], &rgb[1], &rgb[2]);
        return rgb;
    }
    void Store(const Rgb& rgb) {
        // The colour reaches the swatch through the editor, so the panel must have one that
        // accepts input. The button writes into the current custom slot and moves on to the next.
        Type("Red", std::to_string(rgb[0]).c_str());
        Type("Green", std::to_string(rgb[1]).c_str());
        Type("Blue", std::to_string(rgb[2]).c_str());
        Find<QORDlgPushButton>("ModifyCurrentColor").UserClick();
        Settle();
    }
    static std::array<int, 4> FirstCustomColor() {
        int colors[kQORCustomColorCount][4];
        QORGetCustomColors(colors);
        return std::to_array(colors[0]);
    }
};

TEST_F(ColorChooser, AClickSelectsTheColourThatTheSwatchShows) {
    Open(QORColorChooserPanel::WithoutEditor);
    EXPECT_EQ(panel->Find("feditor"), nullptr);
    EXPECT_TRUE(IsFramed(Basic(), 0));
    for (int swatch : {9, 47}) {
        Click(Basic(), swatch);
        EXPECT_EQ(Selected(), ColorOf(Basic(), swatch));
        EXPECT_TRUE(IsFramed(Basic(), swatch));
    }
    Click(Custom(), 15);
    // An empty slot gives kUndefined. The two grids share one selection, so the frame leaves the
    // basic grid.
    EXPECT_EQ(Selected(), kUndefined);
    EXPECT_TRUE(IsFramed(Custom(), 15));
    EXPECT_EQ(Basic().Look().Count(FrameColor()), 0);
    panel->UserOK();
    EXPECT_THAT(heard, ElementsAre("OK"));
}

TEST_F(ColorChooser, TheEditorAppearsOnDemandAndThenFollowsTheSelection) {
    Open(QORColorChooserPanel::EditorOnDemand);
    auto& define = Find<QORDlgPushButton>("DefineColors");
    EXPECT_FALSE(Find<QORDlgEditor>("RedEditor").AcceptsInput());
    EXPECT_TRUE(define.UserClick());
    EXPECT_EQ(Numbers(), "0 240 210 255 191 191");
    EXPECT_FALSE(define.AcceptsInput());
    Click(Basic(), kRedSwatch);
    EXPECT_EQ(Numbers(), "0 240 120 255 0 0");
    Store(kMoss);
    EXPECT_EQ(ColorOf(Custom(), 0), kMoss);
}

TEST_F(ColorChooser, StoringGoesRoundTheSlotsAndLeavesTheSelection) {
    Open(QORColorChooserPanel::EditorShown);
    Click(Custom(), 15);
    Store(kMoss);
    // Slot 15 is the last, so the second colour goes to slot 0. The selection stays on 15 and
    // reads moss, because that slot was refilled.
    Store(kRed);
    EXPECT_EQ(ColorOf(Custom(), 15), kMoss);
    EXPECT_EQ(ColorOf(Custom(), 0), kRed);
    EXPECT_TRUE(IsFramed(Custom(), 15));
    EXPECT_EQ(Selected(), kMoss);
}

TEST_F(ColorChooser, AGivenColourSelectsABasicSwatchElseACustomOneElseNone) {
    Open(QORColorChooserPanel::EditorShown);
    Store(kRed);
    Store(kMoss);
    panel->SetSelectedColor(90, 120, 30);
    EXPECT_TRUE(IsFramed(Custom(), 1));
    // Red is in custom slot 0 too, but the basic swatch wins.
    panel->SetSelectedColor(255, 0, 0);
    EXPECT_TRUE(IsFramed(Basic(), kRedSwatch));

    panel->SetSelectedColor(0, 102, 102);
    // 256 lies outside the range and marks that no swatch is selected. The editor still shows the
    // colour itself, with luminance 102 / 2 * 240 / 255 = 48.
    EXPECT_EQ(Selected(), (Rgb{256, 256, 256}));
    EXPECT_EQ(Basic().Look().Count(FrameColor()) + Custom().Look().Count(FrameColor()), 0);
    EXPECT_EQ(Numbers(), "120 240 48 0 102 102");
}

TEST_F(ColorChooser, OnlyOKAndApplyKeepTheCustomColoursOverARestart) {
    // Every round stores into slot 0 of a new panel and then reloads the repository, so that only
    // saved colours come back. The red of Cancel and Close is lost and moss remains.
    const auto storeAndRestart = [this](const Rgb& rgb, auto leave) {
        Open(QORColorChooserPanel::EditorShown);
        Store(rgb);
        (panel.Get()->*leave)();
        QORSettingRepository::ReloadAll();
        return FirstCustomColor();
    };
    EXPECT_THAT(storeAndRestart(kMoss, &QORDlgDialog::UserOK), ElementsAre(90, 120, 30, 1));
    EXPECT_THAT(storeAndRestart(kRed, &QORDlgDialog::UserCancel), ElementsAre(90, 120, 30, 1));
    EXPECT_THAT(storeAndRestart(kRed, &QORDlgDialog::UserClose), ElementsAre(90, 120, 30, 1));
    EXPECT_THAT(storeAndRestart(kRed, &QORDlgDialog::UserApply), ElementsAre(255, 0, 0, 1));
    EXPECT_THAT(heard, ElementsAre("OK", "Cancel", "Close", "Apply"));
    Open(QORColorChooserPanel::WithoutEditor);
    EXPECT_EQ(ColorOf(Custom(), 0), kRed);
}

TEST_F(ColorChooser, ARollbackReturnsTheRepositoryToTheCommitButNotTheSwatches) {
    Open(QORColorChooserPanel::EditorShown);
    Store(kMoss);
    Chooser().CommitCustomColor();
    // Makes slot 0 current again; otherwise red would go to slot 1.
    Click(Custom(), 0);
    Store(kRed);
    Chooser().RollbackCustomColor();
    EXPECT_THAT(FirstCustomColor(), ElementsAre(90, 120, 30, 1));
    EXPECT_EQ(Selected(), kRed);
}

TEST_F(ColorChooser, OutlivesItsViewersAndItsOwnDestroy) {
    Open(QORColorChooserPanel::EditorShown);
    for (const char* name : {"ColorViewer", "LuminanceColorViewer", "PreviewColorViewer"})
        Find<QOR2DViewer>(name).DestroyNow();
    Click(Custom(), 2);
    Store(kMoss);

    Chooser().Destroy();
    Find<QORColorEditor>("feditor/Colors").Destroy();
    // After Destroy neither click counts: selection and numbers stay at moss. The last Store has
    // no check of its own and must only run without failing.
    Click(Custom(), 5);
    ViewOf("TargetColorViewer").Click(100, 100);
    EXPECT_EQ(Selected(), kMoss);
    EXPECT_THAT(Numbers(), testing::EndsWith(" 90 120 30"));
    Store(kRed);
}

}  // namespace
}  // namespace qor::test
