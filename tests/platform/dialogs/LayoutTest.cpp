/*
 * Checks how a dialog turns grid cells and attachment lines into rows and columns, without any
 * window. The tests place widgets whose names start with different letters, then compare the
 * computed arrangement, drawn as text, with the expected picture.
 */
#include <vector>

#include "tests/platform/dialogs/DialogFixture.h"

namespace {

using Rows = std::vector<std::string>;

class Layout : public qor::test::DialogFixture {
protected:
    QORDialog* Label(const char* name) { return dialog->Add<QORDlgLabel>(name); }

    /// One letter for each cell, '!' where widgets overlap, and a '*' after each row and below each column that
    /// stretches.
    Rows Picture() const {
        // Arrange gives the spans of the placed widgets and, for each axis, one stretch flag per
        // track. The flag counts also set the size of the picture.
        const auto [items, stretches] = QORDlgLayout::Arrange(*dialog.Get());
        Rows rows(stretches[QORDlgAxisY].size(), std::string(stretches[QORDlgAxisX].size(), '.'));
        for (const auto& item : items) {
            const auto& [x, y] = item.spans;
            for (int cell = 0; cell < x.count * y.count; ++cell) {
                // Walks the spanned cells row by row: with three columns, cell 4 is the second
                // column of the second row. The at calls throw if a span leaves the grid.
                char& letter = rows.at(y.first + cell / x.count).at(x.first + cell % x.count);
                letter = letter == '.' ? item.widget->GetName().Str()[0] : '!';
            }
        }
        for (std::size_t row = 0; row < rows.size(); ++row)
            rows[row] += stretches[QORDlgAxisY][row] ? "*" : "";
        // The extra last row holds the column flags, so a picture has one line more than the grid
        // has rows.
        rows.emplace_back();
        for (const bool column : stretches[QORDlgAxisX])
            rows.back() += column ? '*' : ' ';
        return rows;
    }
};

TEST_F(Layout, EmptyAndHiddenGridCellsCollapse) {
    dialog->AddAt<QORDlgLabel>({0, 0}, "a");
    dialog->AddAt<QORDlgLabel>({0, 3}, "b");
    dialog->AddAt<QORDlgLabel>({1, 1}, "hidden")->SetVisibility(QORDlgHidden);
    // Spans columns 0 to 3. Columns 1 and 2 hold nothing visible and vanish, so four columns
    // become the two of "cc". The shown inner dialog in row 7 takes no cell, and the label without
    // a place gets a full row at the end.
    dialog->AddAt<QORDlgLabel>({6, 0, 4}, "c");
    dialog->AddAt<QORDlgDialog>({7, 0}, "window")->SetVisibility(QORDlgShown);
    Label("unplaced");
    dialog->SetGridColumnResizable(0, true);
    // Row 6 ends up as the second row of the picture, and its stretch flag moves along with it.
    dialog->SetGridRowResizable(6, true);
    EXPECT_EQ(Picture(), Rows({"ab", "cc*", "uu", "* "}));
}

TEST_F(Layout, ADrawingBetweenLinesTakesTheRoomThatItsBarsLeave) {
    QORDialog* icons = Label("i");
    QORDialog* area = dialog->Add<QORDlgWindows>("d");
    QORDialog* across = dialog->Add<QORDlgScrollBar>("h", QORDlgHorizontal);
    QORDialog* down = dialog->Add<QORDlgScrollBar>("v", QORDlgVertical);
    dialog->SetHorizontalAttachment(1, QORDlgLeading, {icons, Label("j")});
    dialog->SetHorizontalAttachment(2, QORDlgLeading, {area, down});
    dialog->SetHorizontalAttachment(3, QORDlgTrailing, {area, down});
    dialog->SetHorizontalAttachment(4, QORDlgLeading, {across});
    dialog->SetVerticalAttachment(1, QORDlgLeading, {icons, area, across});
    dialog->SetVerticalAttachment(3, QORDlgTrailing, {area, across});
    dialog->SetVerticalAttachment(4, QORDlgLeading, {down});
    EXPECT_EQ(Picture(), Rows({"ij.", "ddv*", "hh.", " * "}));
}

TEST_F(Layout, WidgetsFollowEachOtherAlongALineAndMayJoinLater) {
    QORDialog* plan = Label("p");
    QORDialog* near = Label("n");
    // Both widgets lie between the same two lines, so they are stacked in the order of the list,
    // "p" above "n".
    dialog->SetVerticalAttachment(1, QORDlgLeading, {plan, near});
    dialog->SetVerticalAttachment(2, QORDlgTrailing, {plan, near});
    dialog->SetHorizontalAttachment(3, QORDlgLeading, {plan});
    EXPECT_EQ(Picture(), Rows({"p", "n", "*"}));

    QORDialog* editor = Label("e");
    dialog->SetVerticalAttachment(20, QORDlgLeading, {editor});
    dialog->SetHorizontalAttachment(3, QORDlgLeading, {editor});
    EXPECT_EQ(Picture(), Rows({"pe", "ne", "  "}));
}

TEST_F(Layout, ContradictoryAttachmentsStillPlaceEveryWidget) {
    QORDialog* backwards = Label("b");
    dialog->SetVerticalAttachment(5, QORDlgLeading, {backwards});
    dialog->SetVerticalAttachment(1, QORDlgTrailing, {backwards});
    EXPECT_EQ(Picture().front(), "b");
}

}  // namespace
