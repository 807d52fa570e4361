/*
 * Checks how single widgets react to the user and to the program, without a screen. The tests act
 * through the User methods or the setters, then compare the value and the log of the fixture. The
 * difference between the two routes matters throughout: a change by the user notifies, while a
 * plain setter stays silent.
 */
#include "tests/platform/dialogs/DialogFixture.h"

namespace {

using Widgets = qor::test::DialogFixture;

TEST_F(Widgets, RadiosSwitchBeforeTheyNotifyTheUncheckedOneFirst) {
    auto* first = dialog->Add<QORDlgRadioButton>("first");
    auto* second = dialog->Add<QORDlgRadioButton>("second");
    // A frame of its own makes a separate radio group, so this one stays checked whatever the
    // others do.
    auto* apart = dialog->Add<QORDlgFrame>("frame")->Add<QORDlgRadioButton>("apart");
    // The second is checked before the first, so checking the first has to uncheck it. The watches
    // are already set, and the later log shows that these setters notified nobody.
    for (QORDlgRadioButton* radio : {second, first, apart}) {
        Watch(radio);
        radio->SetState(QORDlgChecked);
    }
    EXPECT_FALSE(second->IsChecked());
    owner.AddAnalyseNotificationCB(first, first->GetModifyNotification(), [&] { EXPECT_TRUE(second->IsChecked()); });

    second->UserClick();
    // The radio is already checked, so this click adds nothing to the log.
    second->UserClick();
    EXPECT_EQ(TakeLog(), "first second ");
    EXPECT_TRUE(apart->IsChecked());
    // The extra argument asks for a notification, which comes although the state does not change.
    second->SetState(QORDlgChecked, true);
    EXPECT_EQ(TakeLog(), "second ");
}

TEST_F(Widgets, AnEditorNotifiesOnEnterAndLetsItsInputCallbackRewriteTheText) {
    auto* editor = dialog->Add<QORDlgEditor>("editor", QORDlgEditorInteger);
    Watch(editor);
    editor->SetMaxTextLength(3);
    editor->SetInputCallback(
        [](const QORUnicodeString& text, void* data) {
            // The callback gets the text already cut to three characters: "9999" arrives as "999"
            // and is replaced by "255". It captures nothing, so the editor has to come in through
            // the data pointer.
            if (text == "999")
                static_cast<QORDlgEditor*>(data)->SetText("255");
            return 0;
        },
        editor);

    EXPECT_TRUE(editor->UserType("9999"));
    // Text that is not an integer is refused as a whole, and 255 stays.
    EXPECT_FALSE(editor->UserType("2x"));
    // Leaving the field is not a commit; just Enter notifies.
    editor->UserFocus(false);
    EXPECT_EQ(TakeLog(), "");
    editor->UserPressEnter();
    EXPECT_EQ(TakeLog(), "editor ");
    EXPECT_EQ(editor->GetIntegerValue(), 255);
    EXPECT_FALSE(dialog->Add<QORDlgEditor>("result", QORDlgEditorReadOnly)->UserEnter("1"));
}

TEST_F(Widgets, AQuantityKeepsItsPrecisionAndUnderstandsUnits) {
    auto* editor = dialog->Add<QORDlgEditor>("length", QORDlgEditorQuantity);
    editor->SetValue(0.123456789012);
    editor->SetUnit(QORDlgMillimetre);
    // Entering the shown text unchanged must not replace the stored value by what the text parses
    // to, hence the exact comparison below.
    editor->UserEnter(editor->GetText());
    EXPECT_EQ(editor->GetValue(), 0.123456789012);

    const struct {
        const char* typed;
        double metres;
        // A bare number counts in the shown unit, so 12.5 is 0.0125 m, while 2 in is 2 * 0.0254 =
        // 0.0508 m. The two refused inputs that follow leave that value, so the order of the cases
        // matters.
        const char* shown;
    } cases[] = {{"12.5", 0.0125, "12.5 mm"},
                 {" +2 in ", 0.0508, "50.8 mm"},
                 {"3 parsecs", 0.0508, "50.8 mm"},
                 {"nan", 0.0508, "50.8 mm"},
                 {"-1e-3km", -1, "-1000 mm"}};
    for (const auto& [typed, metres, shown] : cases) {
        editor->UserEnter(typed);
        EXPECT_DOUBLE_EQ(editor->GetValue(), metres) << typed;
        EXPECT_EQ(editor->GetText().Str(), shown);
    }
}

TEST_F(Widgets, EmptyLinesOfAReportAreKept) {
    auto* editor = dialog->Add<QORDlgEditor>("report", QORDlgEditorMultiLine);
    const std::vector<QORUnicodeString> lines{"", "a\tb", ""};
    for (const auto& line : lines)
        editor->AppendLine(line);
    // Empty lines at the start and the end count as lines, and the tab comes back unchanged.
    EXPECT_EQ(editor->GetLines(), lines);
}

TEST_F(Widgets, TheUserMovesRangesInStepsAndStaysInside) {
    auto* slider = dialog->Add<QORDlgSlider>("slider");
    auto* spinner = dialog->Add<QORDlgSpinner>("spinner");
    auto* bar = dialog->Add<QORDlgScrollBar>("bar");
    // From 0 to 1 in 100 steps, so one step is 0.01.
    slider->SetRange(0, 1, 100);
    spinner->SetRange(0, 1, 100);
    bar->SetScrollRange(0, 20);
    Watch(slider, slider->GetDragNotification(), "drag");
    Watch(spinner, spinner->GetButtonUpNotification(), "up");
    Watch(bar);

    // 0.256 lies between two steps and goes to the nearer one, 0.26.
    slider->UserDrag(0.256f);
    EXPECT_FLOAT_EQ(slider->GetCurrentValue(), 0.26f);
    spinner->SetCurrentValue(0.99f);
    // Five steps from 0.99 would lead to 1.04, so the value stops at the upper end and still
    // notifies.
    spinner->UserStep(5);
    EXPECT_EQ(spinner->GetCurrentValue(), 1);
    bar->UserSetPos(99);
    EXPECT_EQ(bar->GetScrollPos(), 20);
    EXPECT_EQ(TakeLog(), "drag up bar ");
}

TEST_F(Widgets, TabsNotifyOnlyTheUsersChangeAndSkipDoomedPages) {
    auto* tabs = dialog->Add<QORDlgTabContainer>("tabs");
    Watch(tabs);
    for (const char* name : {"a", "b", "c"})
        tabs->Add<QORDlgTabPage>(name);
    tabs->SetSelectedPage(1);
    // The pages are 0 to 2, so this call changes nothing. The user's choice of page 1 is then no
    // change either, and stays silent.
    tabs->SetSelectedPage(3);
    tabs->UserSelect(1);
    EXPECT_EQ(TakeLog(), "");
    tabs->UserSelect(2);
    EXPECT_EQ(TakeLog(), "tabs ");
    // The doomed page drops out at once, before any Settle, so the selected "c" moves from index 2
    // to 1.
    tabs->Find("a")->RequestDelayedDestruction();
    EXPECT_EQ(tabs->GetSelectedPage(), 1);
}

TEST_F(Widgets, AContextualMenuIsFilledAsItOpensAndEmptiedAfterTheChoice) {
    auto* area = dialog->Add<QORDlgWindows>("area");
    auto* menu = area->Add<QORDlgContextualMenu>("context");
    // A menu without items does not open.
    EXPECT_FALSE(area->UserOpenContextualMenu());

    menu->Add<QORDlgCheckItem>("lasting");
    owner.AddAnalyseNotificationCB(menu, menu->GetVisibilityNotification(), [&] {
        // The same notification comes on opening and on closing; without the test, an item would
        // be added at the close as well.
        if (menu->IsShown())
            Watch(menu->Add<QORDlgPushItem>("rename"));
    });
    Watch(menu, menu->GetVisibilityNotification(), "menu");
    ASSERT_TRUE(area->UserOpenContextualMenu());
    menu->Find<QORDlgPushItem>("rename")->UserClick();
    // The choice is reported before the menu announces that it has closed.
    EXPECT_EQ(TakeLog(), "menu rename menu ");
    qor::test::Settle();
    // The item added during opening is gone after Settle, while the one added beforehand remains.
    EXPECT_EQ(menu->GetChildren(), std::vector({menu->Find("lasting")}));
}

}  // namespace
