/*
 * Drives the colour editor panel as a user would, by typing, clicking, dragging and pressing keys,
 * and checks the outcome in rendered pixels, in the manager's colours and in stored settings. The
 * fixture hosts its panels in one document, while the colour manager is a singleton that outlives
 * a panel, so a test can end one panel, open the next and see what carried over. Viewer positions
 * are in model units and go through ColorView. The last part defines a small plug-in chooser and
 * binds it into the panel's catalog.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "qor/contract/QORIColorChooser.h"
#include "qor/dialogs/QORDlgDisplay.h"
#include "qor/dialogs/QORDlgWidgets.h"
#include "qor/dialogs/QORDlgWindows.h"
#include "qor/input/QORKeybdEvent.h"
#include "qor/panels/QORColorManager.h"
#include "qor/panels/QORVisColorComponentFrame.h"
#include "qor/panels/QORVisColorEditorPanel.h"
#include "qor/panels/QORVisColorPreviewFrame.h"
#include "qor/panels/QORVisColorSelectFrame.h"
#include "qor/scene/QOR2DViewpoint.h"
#include "qor/system/QORSysPreferenceRepository.h"
#include "qor/viewers/QOR2DViewer.h"
#include "tests/panels/ColorView.h"
#include "tests/support/Environment.h"
#include "tests/support/TestClock.h"

namespace qor::test {
namespace {

using testing::ElementsAre;

// The values double as tab indexes: TurnTo() hands them to the tab container and tests compare
// them with the stored "CurrentTabpage", so their order must match the tabs.
enum Page { kEditor, kFavorites, kCatalog };

constexpr QORRgba kBlack{0, 0, 0};
constexpr QORRgba kOrange{255, 128, 0};
constexpr QORRgba kSky{51, 102, 255};
constexpr QORRgba kSelection{10, 36, 106};

class ColorEditor : public testing::Test {
protected:
    // The body runs before the members are destroyed, so the panel, the manager and the document
    // all go while the test clock and the fresh settings are still in place.
    ~ColorEditor() override {
        Quit();
        document->DestroyNow();
    }

    static QORColorManager& Manager() { return *QORColorManager::GetColorManager(); }
    static QORSettingRepository& Preferences() {
        return *QORSysPreferenceRepository::GetPreferenceRepository("VisColorManager");
    }
    // The argument is both default and output: a key that is not stored leaves it untouched, so
    // asking for "Favorite_Color_4" with "gone" yields "gone" when there is no such entry.
    template <class T>
    static T Stored(const char* key, T absent = {}) {
        Preferences().ReadSetting(key, &absent);
        return absent;
    }
    template <class T>
    static void Store(const std::string& key, T value) {
        Preferences().WriteSetting(key.c_str(), &value);
    }
    // Keys count from 1, and a value is "0x", six hex digits and then the name without a
    // separator, as in "0x3366FFSky". The count has a key of its own, which a test can overwrite
    // afterwards to make the two disagree.
    static void StoreFavorites(const std::vector<const char*>& favorites) {
        Store("FavoriteColorNumber", int(favorites.size()));
        for (int position = 1; const char* favorite : favorites)
            Store<QORString>("Favorite_Color_" + std::to_string(position++), favorite);
    }
    static QORRgba NewColor() {
        float red, green, blue;
        Manager().GetNewColor(red, green, blue);
        return QORRgba::FromFloats(red, green, blue);
    }
    static QORRgba CurrentColor() {
        float red, green, blue;
        Manager().GetCurrentColor(red, green, blue);
        return QORRgba::FromFloats(red, green, blue);
    }

    void Open() {
        panel = document->Add<QORVisColorEditorPanel>("Colors");
        panel->SetVisibility(QORDlgShown);
        Settle();
    }
    void Open(Page page) {
        Open();
        TurnTo(page);
    }
    void TurnTo(Page page) {
        Find<QORDlgTabContainer>("ColorEditorTabContainer").UserSelect(page);
        Settle();
    }
    /// As the end of the process would; what the manager saves as it goes is lost.
    void Quit() {
        QORCommandDeletion(panel.Get());
        Settle();
        // Must be in force before Release(), so that the manager's last save lands in these
        // short-lived settings and a test then reads only what was stored earlier.
        const FreshSettings elsewhere;
        Manager().Release();
    }

    // Throws when the widget is missing, so the test fails with its name instead of going through
    // a null pointer. The lookup starts at the panel, so one must be open.
    template <class Widget>
    Widget& Find(std::string_view name) {
        Widget* widget = panel->Find<Widget>(name);
        if (!widget)
            throw std::runtime_error("no widget " + std::string(name));
        return *widget;
    }
    // The view refers to the viewer and does not keep it alive, so it must not be used once that
    // viewer is gone.
    ColorView ViewOf(const char* name) { return {Find<QOR2DViewer>(name)}; }
    ColorView Field() { return ViewOf("TargetColorViewer"); }
    ColorView Bar() { return ViewOf("MainComponentViewer"); }
    ColorView Preview() { return ViewOf("ColorPreviewViewer"); }
    ColorView Favorites() { return ViewOf("viewer"); }

    void Type(const char* editor, const char* text) {
        Find<QORDlgEditor>(editor).UserEnter(text);
        Settle();
    }
    // Joins the fields in the order H S L R G B HEX. The field lettered L shows the largest
    // component as a percentage: (255, 128, 0) reads 100 there, not 50.
    std::string Numbers() {
        std::string all;
        for (const std::string letter : {"H", "S", "L", "R", "G", "B", "HEX"})
            all += Find<QORDlgEditor>(letter + "Editor").GetText().Str() + (letter == "HEX" ? "" : " ");
        return all;
    }
    void AddFavorite(const char* name) {
        Find<QORDlgPushButton>("AddToFavorites").UserClick();
        Type("FavoriteNameEditor", name);
    }
    void ChooseFromMenu(float x, float y, const char* item) {
        ColorView view = Favorites();
        view.user.Click(view.PixelOf(x, y), QORRightButton);
        Find<QORDlgPushItem>(item).UserClick();
        Settle();
    }
    // Two hovers half a pixel apart make a real pointer movement, and advancing the test clock
    // replaces the wait for the popup. The result is empty when no popup is shown.
    std::string ShortHelpAt(ColorView view, float x, float y) {
        const Pixel pixel = view.PixelOf(x, y);
        QORDlgDisplay::Current().PlacePointer(*view.viewer.GetMotif(), {int(pixel.x), int(pixel.y)});
        view.user.Hover({pixel.x, pixel.y + 0.5f});
        view.user.Hover(pixel);
        clock.Advance(500);
        for (QORDlgWindow* window : QORDlgWindow::GetAllWindows())
            if (auto* box = QORKindCast<QORDlgPopup>(window); box && box->IsShown())
                return box->GetText().Str();
        return {};
    }

    TestClock clock;
    FreshSettings settings;
    QORDlgDocument* document = new QORDlgDocument(nullptr, "Host");
    // Turns null when the panel is destroyed, which is how tests see that it has ended. Opening
    // another panel only redirects it and does not close the earlier one.
    QORWeak<QORVisColorEditorPanel> panel;
};

TEST_F(ColorEditor, EveryFrameFollowsWhatIsTyped) {
    Open();
    EXPECT_EQ(Numbers(), "0 0 0 0 0 0 000000");
    // Each step starts from the colour the previous one left. Saturation -5 is clamped to 0 and
    // gives grey 102, yet hue 240 is kept; red 999 is clamped to 255, giving (255, 102, 102) with
    // hue 0 and saturation 153/255 = 60. Text that is no number changes nothing.
    const struct {
        const char *editor, *text, *numbers;
    } steps[] = {
        {"HEXEditor", "ff8000", "30 100 100 255 128 0 FF8000"}, {"HEditor", "240", "240 100 100 0 0 255 0000FF"},
        {"LEditor", "40", "240 100 40 0 0 102 000066"},         {"SEditor", "-5", "240 0 40 102 102 102 666666"},
        {"REditor", "999", "0 60 100 255 102 102 FF6666"},      {"REditor", "300", "0 60 100 255 102 102 FF6666"},
        {"GEditor", "red", "0 60 100 255 102 102 FF6666"},      {"HEXEditor", "no", "0 60 100 255 102 102 FF6666"},
    };
    for (const auto& [editor, text, numbers] : steps) {
        Type(editor, text);
        EXPECT_EQ(Numbers(), numbers) << text;
        EXPECT_EQ(Preview().At(32, 48), NewColor()) << text;
    }
    // Typing changes the new colour alone, so the current half at y = 16 is still the initial
    // black.
    EXPECT_EQ(Preview().At(32, 16), kBlack);

    auto& green = Find<QORDlgEditor>("GEditor");
    green.UserFocus(true);
    // Focus selects the whole "102", so the typed 255 replaces it instead of being appended, and
    // losing focus commits it without Enter.
    EXPECT_EQ(green.GetSelection(), std::pair(0, 3));
    green.UserType("255");
    green.UserFocus(false);
    // The colour is now (255, 255, 102) with hue 60. Near the far corner of the field saturation
    // and value are both about 0.99, so red and green come out near 252 and blue near 3.
    EXPECT_THAT(Field().At(253, 253), IsNear(QORRgba{252, 252, 3}));
}

TEST_F(ColorEditor, TheFieldAndTheBarGiveTheColourThatTheyShow) {
    Open();
    for (const std::string letter : {"H", "S", "L", "R", "G", "B"}) {
        SCOPED_TRACE(letter);
        Type("HEXEditor", "CC3366");
        Find<QORDlgRadioButton>(letter + "Component").UserClick();
        ColorView field = Field();
        // Read before the drag, so that the expectation is what the user saw at that point and not
        // something the drag itself has redrawn.
        const QORRgba shown = field.At(170.5f, 85.5f);
        field.user.Drag(field.PixelOf(20, 20), field.PixelOf(170.5f, 85.5f));
        EXPECT_THAT(NewColor(), IsNear(shown));

        ColorView bar = Bar();
        const QORRgba inBar = bar.At(24, 200.5f);
        bar.Click(24, 200.5f);
        // The hue bar shows pure hues, not the colour a click will give, because saturation and
        // value stay as they were. At 200.5 of 256 the hue is about 282 degrees, so red is 42/60
        // of 255, or 178.
        if (letter == "H")
            EXPECT_THAT(inBar, IsNear(QORRgba{178, 0, 255}));
        else
            EXPECT_THAT(NewColor(), IsNear(inBar));
        // The bar changes the component that the field holds fixed, so the field must be redrawn
        // for its marked point to show the new colour again.
        EXPECT_THAT(field.At(170.5f, 85.5f), IsNear(NewColor()));
    }
}

TEST_F(ColorEditor, CursorsMarkTheColourAndADragStopsAtTheEdge) {
    Open();
    Find<QORDlgRadioButton>("RComponent").UserClick();
    ColorView field = Field(), bar = Bar();
    // With red as main component, x is blue and y is green, while red stays 0 from the initial
    // black.
    field.Click(128, 64);
    EXPECT_THAT(NewColor(), IsNear(QORRgba{0, 64, 128}));
    EXPECT_GT(field.At(132.5f, 64.5f).r, 150) << "a light ring on a dark colour";

    // Remembers the plain background beside the bar. After the click both sides differ from it at
    // the height of the cursor, while y = 1 still matches it, so the mark is local.
    const QORRgba beside = bar.At(6, 192);
    bar.Click(24, 192);
    EXPECT_NE(bar.At(6, 192), beside);
    EXPECT_NE(bar.At(42, 192), beside);
    EXPECT_EQ(bar.At(6, 1), beside);

    // The end point lies outside the field and is clamped on each axis: x = 400 gives blue 255 and
    // y = -90 gives green 0. Red 191 comes from the bar click at 192 of 256.
    field.user.Drag(field.PixelOf(128, 64), field.PixelOf(400, -90));
    EXPECT_THAT(NewColor(), IsNear(QORRgba{191, 0, 255}));
    EXPECT_THAT(bar.At(24, 1), IsNear(QORRgba{0, 0, 255})) << "the bar follows again after its own drag";
}

TEST_F(ColorEditor, ArrowKeysStepInTheViewerUnderThePointer) {
    Open();
    // This is (250, 100, 0). With green as main component, Right adds 1 to blue and Shift+Up adds
    // 10 to red, where 260 is clamped to 255.
    Type("HEXEditor", "FA6400");
    Find<QORDlgRadioButton>("GComponent").UserClick();
    ColorView field = Field(), bar = Bar();
    const Pixel corner = field.PixelOf(0, 0);
    field.user.Key(QORKeyRight);
    field.user.Key(QORKeyUp, QORShiftModifier);
    EXPECT_EQ(NewColor(), (QORRgba{255, 100, 1}));
    // The same model point is still at the same pixel, so the arrow keys changed the colour and
    // did not pan the view.
    EXPECT_EQ(field.PixelOf(0, 0), corner);

    bar.user.Hover(bar.PixelOf(20, 100));
    bar.user.Hover(bar.PixelOf(24, 100));
    // The key is sent through the field, but the pointer is over the bar, so the bar takes it and
    // green goes from 100 to 110. Right has no effect there, and blue stays 1.
    field.user.Key(QORKeyUp, QORShiftModifier);
    field.user.Key(QORKeyRight);
    EXPECT_EQ(NewColor(), (QORRgba{255, 110, 1}));

    Type("HEXEditor", "FF0000");
    Find<QORDlgRadioButton>("HComponent").UserClick();
    // Hue wraps instead of being clamped: one step down from 0 gives 359, where blue is 1/60 of
    // 255, about 4.
    bar.user.Key(QORKeyDown);
    EXPECT_EQ(Numbers(), "359 100 100 255 0 4 FF0004");
}

TEST_F(ColorEditor, AClickOnThePreviewCopiesThatHalfOntoTheOther) {
    Open();
    Type("HEXEditor", "FF8000");
    EXPECT_EQ(ShortHelpAt(Preview(), 32, 48), "New color\nRGB = (255, 128, 0)");
    EXPECT_EQ(ShortHelpAt(Preview(), 32, 16), "Current color\nRGB = (0, 0, 0)");
    Preview().Click(32, 48);
    EXPECT_EQ(Preview().At(32, 16), kOrange);

    Type("HEXEditor", "3366FF");
    TurnTo(kCatalog);
    // On the catalog page a click on the current half does not copy it, so the new colour stays
    // (51, 102, 255). The same click on the editor page brings the current orange back.
    Preview().Click(32, 16);
    EXPECT_EQ(NewColor(), kSky);
    TurnTo(kEditor);
    Preview().Click(32, 16);
    EXPECT_EQ(NewColor(), kOrange);
}

TEST_F(ColorEditor, OKKeepsCancelDropsAndClosingLeavesTheNewColour) {
    std::vector<QORRgba> currentWhenTold;
    // Records the current colour at the moment of the notification, which shows that OK has
    // already made the new colour current by then. The three entries also show that each way of
    // ending notifies once.
    document->OnEach(nullptr,
                     {QORDlgDialog::GetDiaOKNotification(), QORDlgDialog::GetDiaCANCELNotification(),
                      QORDlgWindow::GetWindCloseNotification()},
                     [&] { currentWhenTold.push_back(CurrentColor()); });
    // Each call opens another panel on the same manager, so the calls build on one another. Cancel
    // returns to the orange kept by OK; closing leaves (51, 102, 255) as the new colour, with
    // orange still current.
    const auto editAnd = [&](const char* hex, bool (QORDlgDialog::*end)()) {
        Open();
        Type("HEXEditor", hex);
        (panel.Get()->*end)();
        Settle();
        EXPECT_FALSE(panel);
        return NewColor();
    };
    EXPECT_EQ(editAnd("FF8000", &QORDlgDialog::UserOK), kOrange);
    EXPECT_EQ(editAnd("3366FF", &QORDlgDialog::UserCancel), kOrange);
    EXPECT_EQ(editAnd("3366FF", &QORDlgDialog::UserClose), kSky);
    EXPECT_THAT(currentWhenTold, ElementsAre(kOrange, kOrange, kOrange));
}

TEST_F(ColorEditor, FavouritesColourPageAndMainComponentSurviveARestart) {
    Open();
    Manager().SetNewColor(0.5f, 0.25f, 0);
    Find<QORDlgPushButton>("AddToFavorites").UserClick();
    // The proposed name truncates: 0.5 * 255 = 127.5 becomes 7F and 0.25 * 255 = 63.75 becomes 3F.
    // The stored value rounds instead, as the 80 in "0xFF0080" below shows.
    EXPECT_EQ(Find<QORDlgEditor>("FavoriteNameEditor").GetText(), "Color 1 #7F3F00");
    // The favourite being named does not exist yet, so the delete button refuses the click.
    EXPECT_FALSE(Find<QORDlgPushButton>("DeleteButton").UserClick());
    // Changed while the name editor is open: the favourite takes the new colour as it is when the
    // name is entered, (51, 102, 255), and not the one in the proposed name.
    Type("HEXEditor", "3366FF");
    Type("FavoriteNameEditor", "Beige ciel d'été");
    // Components are clamped to 0 through 1 before they are stored, so 17, -1 and 0.5 become FF,
    // 00 and 80.
    Manager().SetNewColor(17.f, -1.f, 0.5f);
    AddFavorite("Out of range");
    Type("HEXEditor", "FF8000");
    Find<QORDlgRadioButton>("BComponent").UserClick();
    TurnTo(kFavorites);
    panel->UserOK();

    Quit();
    EXPECT_EQ(Stored<QORString>("Favorite_Color_2"), "0xFF0080Out of range");
    // No page is given, so the favourites viewer used next is there because the stored page was
    // restored.
    Open();
    EXPECT_EQ(NewColor(), kOrange);
    EXPECT_EQ(ShortHelpAt(Favorites(), 40, -30), "Beige ciel d'été\nRGB = (51, 102, 255)");
    TurnTo(kEditor);
    EXPECT_TRUE(Find<QORDlgRadioButton>("BComponent").IsChecked());
}

TEST_F(ColorEditor, FavouritesArePickedRenamedAndDeleted) {
    // The new colour starts black, and both "Ink" and "Night" are black, so the selection has to
    // decide between duplicates. Tiles stand four to a row, 80 units apart across and 90 down,
    // which puts "Sky", the fifth, at (40, -120).
    StoreFavorites({"0x000000Ink", "0xFF8000Orange", "0x000000Night", "0x808080Grey", "0x3366FFSky"});
    Open(kFavorites);
    EXPECT_EQ(Favorites().At(175, -30), kSelection) << "the last one of the new colour";
    Favorites().Click(40, -120);
    EXPECT_EQ(Preview().At(32, 48), kSky);
    // Hits the margin of the tile beside the swatch, which selects it too. That margin is also
    // where the selection colour can be read.
    Favorites().Click(15, -120);
    EXPECT_EQ(Favorites().At(15, -120), kSelection);
    EXPECT_NE(Favorites().At(175, -30), kSelection);

    ChooseFromMenu(120, -30, "RenameFavorite");
    EXPECT_EQ(Find<QORDlgEditor>("FavoriteNameEditor").GetText(), "Orange");
    Type("FavoriteNameEditor", "Amber");
    // Removes "Ink", so the later favourites each move up one place: orange is now first, and the
    // tile double-clicked below at (120, -30) is "Night".
    ChooseFromMenu(40, -30, "DeleteFavorite");
    EXPECT_EQ(Favorites().At(40, -30), kOrange);

    ColorView view = Favorites();
    view.user.DoubleClick(view.PixelOf(120, -30));
    EXPECT_TRUE(Find<QORDlgPushButton>("DeleteButton").UserClick());
    Settle();
    // Cancel drops a colour, not edits to the favourites: the three that are left are saved, and
    // the entry left over under number 4 is removed.
    panel->UserCancel();
    EXPECT_EQ(Stored<int>("FavoriteColorNumber"), 3);
    EXPECT_EQ(Stored<QORString>("Favorite_Color_1"), "0xFF8000Amber");
    EXPECT_EQ(Stored<QORString>("Favorite_Color_3"), "0x3366FFSky");
    EXPECT_EQ(Stored<QORString>("Favorite_Color_4", "gone"), "gone");
}

TEST_F(ColorEditor, ANameEditorGoesWithItsFavourite) {
    StoreFavorites({"0xFF8000Orange"});
    Open(kFavorites);
    ColorView view = Favorites();
    view.user.DoubleClick(view.PixelOf(40, -30));
    const QORWeak first(&Find<QORDlgDialog>("ColorNameEditor"));
    // Opens a second name editor for the same favourite, so that deleting it from one has to end
    // the other as well.
    view.user.DoubleClick(view.PixelOf(40, -30));
    // On another page the favourites are not rebuilt, so nothing else takes the editors away.
    TurnTo(kEditor);
    QORDlgWindow::FindWindow("ColorNameEditor")->Find<QORDlgPushButton>("DeleteButton")->UserClick();
    // With its favourite gone the first editor refuses OK at once, although the object itself
    // lives until Settle().
    EXPECT_FALSE(first->UserOK());
    Settle();
    EXPECT_FALSE(first);
}

TEST_F(ColorEditor, FavouritesFillTheWidthAndScroll) {
    std::vector<const char*> many(19, "0x3366FFSky");
    // The twentieth favourite falls at the end of the fifth row, at (280, -390), which is out of
    // sight until the list is scrolled.
    many.push_back("0xFF8000Last");
    StoreFavorites(many);
    Open(kFavorites);
    ColorView view = Favorites();
    EXPECT_EQ(view.Look().Count(kOrange), 0);
    auto& scrollBar = Find<QORDlgScrollBar>("ViewerVerticalScrollbar");
    scrollBar.UserSetPos(1000);
    Settle();
    view.Click(280, -390);
    EXPECT_EQ(NewColor(), kOrange);

    view.viewer.GetMotif()->UserResize({0, 0, 50, 258});
    Settle();
    EXPECT_EQ(view.At(40, -210), kSky);
}

TEST_F(ColorEditor, DamagedPreferencesDoNoHarm) {
    StoreFavorites({"0x00FF80", "0xZZ80"});
    // Must follow StoreFavorites(), which wrote 2. The third favourite is thus counted but has no
    // entry.
    Store("FavoriteColorNumber", 3);
    Store("CurrentTabpage", 7);
    Store("MainComponentName", -3);
    const float noColor[] = {std::nanf(""), 1e30f, -INFINITY};
    Preferences().WriteSetting("CurrentColor", noColor, 3);
    Open();
    Field().Click(100, 100);
    Bar().Click(24, 100);
    // With no usable colour or main component stored, the clicks leave both halves alike; typing a
    // colour then works as usual.
    EXPECT_EQ(Preview().At(32, 48), Preview().At(32, 16));
    Type("HEXEditor", "FF8000");
    EXPECT_EQ(Preview().At(32, 48), kOrange);

    // Damaged only now, so that the limit shows without 65,535 favourites being made and saved.
    Store("FavoriteColorNumber", 2'000'000'000);
    Store<QORString>("Favorite_Color_65535", "stale");
    Store<QORString>("Favorite_Color_65536", "beyond the limit");
    panel->UserClose();
    // Removing leftover entries stops at 65,535 however large the stored count is, so that entry
    // goes and the next one stays.
    EXPECT_EQ(Stored<QORString>("Favorite_Color_65535", "gone"), "gone");
    EXPECT_EQ(Stored<QORString>("Favorite_Color_65536"), "beyond the limit");
    EXPECT_EQ(Stored<QORString>("Favorite_Color_1"), "0x00FF80");
    // Digits that cannot be read or are missing count as 0: "ZZ" gives red 00, "80" is green, and
    // blue is absent. The favourite without an entry becomes black.
    EXPECT_EQ(Stored<QORString>("Favorite_Color_2"), "0x008000");
    EXPECT_EQ(Stored<QORString>("Favorite_Color_3"), "0x000000");
    EXPECT_EQ(Stored<int>("CurrentTabpage"), 0);
}

TEST_F(ColorEditor, TheOwnerMayDestroyItOnHearingThatItEnds) {
    document->OnEach(nullptr,
                     {QORDlgDialog::GetDiaOKNotification(), QORDlgDialog::GetDiaCANCELNotification(),
                      QORDlgWindow::GetWindCloseNotification()},
                     [&] { panel->DestroyNow(); });
    // Each way of ending gets a different page, so the stored page has to change every time. It
    // must be written even though the panel is destroyed inside the notification.
    const std::pair<Page, bool (QORDlgDialog::*)()> ends[] = {{kCatalog, &QORDlgDialog::UserOK},
                                                              {kFavorites, &QORDlgDialog::UserCancel},
                                                              {kEditor, &QORDlgDialog::UserClose}};
    for (const auto& [page, end] : ends) {
        Open(page);
        (panel.Get()->*end)();
        EXPECT_FALSE(panel);
        EXPECT_EQ(Stored<int>("CurrentTabpage"), page);
    }
}

TEST_F(ColorEditor, ItsFramesServeInOtherModesAndWithoutCursorBitmaps) {
    const TempFolder images;
    for (const char* name : {"target_cursor_1.bmp", "target_cursor_2.bmp", "cursor1.bmp"})
        images.Write(name, "no image");
    const ScopedEnv path("QORGraphicPath", images.Path().c_str());
    // The catalog page keeps the editor page's own widgets out of the lookup, so the names below
    // reach the frames placed here by hand.
    Open(kCatalog);
    QORVisColorSelectFrame::GetColorSelectFrame()->PlaceIn(*panel.Get(), {1, 0});
    QORVisColorComponentFrame::GetColorComponentFrame(0)->PlaceIn(*panel.Get(), {1, 1});
    QORVisColorPreviewFrame::GetColorPreviewFrame(QORVisColorPreviewFrame::WithLabels)->PlaceIn(*panel.Get(), {1, 2});
    Settle();
    EXPECT_EQ(Find<QORDlgLabel>("OldColorLabel").GetTitle(), "Current");
    EXPECT_FALSE(panel->Find("HComponent"));
    EXPECT_FALSE(panel->Find("AddToFavorites"));
    // In mode 0 the number fields are for display and refuse typing, which is why the test calls
    // ModifyEditor() directly further down.
    EXPECT_FALSE(Find<QORDlgEditor>("REditor").UserType("7"));

    ColorView field = Field();
    field.user.Drag(field.PixelOf(20, 20), field.PixelOf(300, 300));
    EXPECT_EQ(Numbers(), "0 100 100 255 0 0 FF0000");
    QORUnicodeString text = "128";
    Find<QORVisColorComponentFrame>("ColorComponentFrame")
        .ModifyEditor(text, QORVisColorComponentFrame::GCode, nullptr);
    EXPECT_EQ(Preview().At(32, 48), kOrange);
}

TEST_F(ColorEditor, TheCatalogOffersTheBasicColours) {
    // Set before the panel opens, so the white cell starts out marked and its frame at (269, 210)
    // gives the colour that the orange cell's frame must take after the click.
    Manager().SetNewColor(1, 1, 1);
    Open(kCatalog);
    EXPECT_EQ(Find<QORDlgLabel>("ColorChooserName").GetTitle(), "ORVEL Basic Color");
    ColorView grid = ViewOf("BasicColorViewer");
    const QORRgba frame = grid.At(269, 210);
    EXPECT_NE(grid.At(41, 96), frame);

    EXPECT_EQ(ShortHelpAt(ViewOf("BasicColorViewer"), 60, 96), "RGB = (255, 128, 0)");
    grid.Click(60, 96);
    EXPECT_EQ(Preview().At(32, 48), kOrange);
    EXPECT_EQ(grid.At(41, 96), frame);
    EXPECT_NE(grid.At(269, 210), frame);
    panel->UserOK();
    EXPECT_EQ(Stored<QORString>("PlugInApplication"), "QORIBasicColorChooser");
}

TEST_F(ColorEditor, OutlivesItsViewersAndASecondEditor) {
    StoreFavorites({"0xFF8000Orange"});
    for (const Page page : {kCatalog, kFavorites, kEditor}) {
        // Earlier panels are left open, so they too hear of each new colour after their viewers
        // have been deleted. Four editors are there to be cancelled at the end.
        Open(page);
        for (const char* name :
             {"TargetColorViewer", "MainComponentViewer", "ColorPreviewViewer", "viewer", "BasicColorViewer"})
            QORCommandDeletion(panel->Find(name));
        Settle();
        Manager().SetNewColor(0, 1, 0);
    }
    Open();
    Type("HEXEditor", "3366FF");
    EXPECT_EQ(Preview().At(32, 48), kSky);
    for (QORDialog* editor : document->GetChildren())
        EXPECT_TRUE(static_cast<QORDlgDialog*>(editor)->UserCancel());
}

}  // namespace

// A plug-in as an application would write it.

extern const IID IID_IPaintChooser;

class IPaintChooser : public QORIColorChooser {
    QOR_DECLARE_INTERFACE(IPaintChooser)
};

template <class Impl>
using IPaintChooserAdapter = QORColorChooserForwarder<IPaintChooser, Impl>;

class PaintChooser : public QORBaseUnknown {
    QOR_DECLARE_CLASS(PaintChooser)

public:
    const QORUnicodeString& GetColorChooserName() const { return m_name; }
    // Makes a new frame without a parent on each call and keeps no pointer to it, so it is for the
    // caller to place and own. The test finds it by the name "Paints".
    QORDlgFrame* GetColorChooserFrame() const { return new QORDlgFrame(nullptr, "Paints"); }

private:
    QORUnicodeString m_name = "Car paints";
};

// The factory macro takes the two names that appear joined in CreateTIEIPaintChooserPaintChooser,
// which the test binds, so a change to either class name has to be made there too.
QOR_IMPLEMENT_INTERFACE(IPaintChooser, QORIColorChooser, "5B0E1C52-7A44-4D0B-9C1E-2F6A83D7E410")
QOR_IMPLEMENT_DATA_EXTENSION(PaintChooser, QORBaseUnknown, QORVisColorEditorPanel)
QOR_DEFINE_ADAPTER_FACTORY(IPaintChooser, PaintChooser)

TEST_F(ColorEditor, TheCatalogShowsThePlugInThatIsChosenAndRemembersIt) {
    const QORBinding& binding = QORDictionary::Bind(PaintChooser::MetaObject(), IPaintChooser::MetaObject(),
                                                    &CreateTIEIPaintChooserPaintChooser);
    Open(kCatalog);
    auto& combo = Find<QORDlgCombo>("catalogListCombo");
    EXPECT_THAT(combo.GetLines(), ElementsAre("ORVEL Basic Color", "Car paints"));
    EXPECT_TRUE(panel->Find("BasicColorViewer"));
    combo.UserSelect(1);
    EXPECT_TRUE(panel->Find("Paints"));
    EXPECT_FALSE(panel->Find("BasicColorViewer"));
    panel->UserOK();

    Quit();
    Open();
    EXPECT_EQ(Find<QORDlgCombo>("catalogListCombo").GetSelect(), 1);
    EXPECT_TRUE(panel->Find("Paints"));
    // The binding is not part of the fixture, so without this line later tests would also find
    // "Car paints" in the catalog.
    QORDictionary::Unbind(binding);
}

}  // namespace qor::test
