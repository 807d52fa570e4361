/*
 * Lays out a block of options: a header row with a title and a line, below it an optional icon
 * column beside a frame left empty for the options, and an optional spacing row. The constructor
 * builds everything, and the flags kNoSpacing, kNoIconColumn and kHiddenIcon choose the parts.
 * m_options is the frame to fill.
 */
#include "qor/panels/QORVisuOptionsFrame.h"

#include "panels/viewer/WidgetState.h"
#include "qor/dialogs/QORDlgLabel.h"

QOR_IMPLEMENT_META(QORVisuOptionsFrame, Implementation, QORDlgFrame::MetaObject(), "0")

namespace {

constexpr QORDlgStyle kPlainGrid = QORDlgFramePlain | QORDlgGridLayout;

void FillHeader(QORDlgFrame& header) {
    header.AddAt<QORDlgLabel>({0, 0, 1, 1, QORDlgCellMiddleLeft}, "Global");
    header.AddAt<QORDlgLabel>({0, 1, 1, 1, QORDlgCellFillWidth}, "EmptyHeaderLabel")->SetTitle("  ");
    header.AddAt<QORDlgSeparator>({0, 2, 1, 1, QORDlgCellFillWidth}, "TitleSeparator", QORDlgHorizontal);
    header.SetGridColumnResizable(2, true);
}

// A hidden icon still gets its label, and the blank labels around it stay, so the column exists
// either way. Only kNoIconColumn leaves it out.
void FillIconColumn(QORDlgFrame& column, const QORString& iconName, bool hidden) {
    column.AddAt<QORDlgLabel>({0, 0, 1, 1, QORDlgCellCentred}, "BeforeIconLabel")->SetTitle(" ");
    auto* icon = column.AddAt<QORDlgLabel>({0, 1, 1, 1, QORDlgCellCentred}, "IconLabel");
    column.AddAt<QORDlgLabel>({0, 2, 1, 1, QORDlgCellCentred}, "AfterIconLabel")->SetTitle(" ");
    icon->SetIconName(hidden ? QORString("I_Empty") : iconName);
    qor::SetShown(icon, !hidden);
}

void FillSpacing(QORDlgFrame& spacing) {
    int row = 0;
    for (const char* name : {"InvisibleSeparator1", "InvisibleSeparator2"})
        spacing.AddAt<QORDlgSeparator>({row++, 0, 1, 1, QORDlgCellFillWidth}, name, QORDlgHorizontal)
            ->SetVisibility(QORDlgHidden);
}

}  // namespace

// The style only selects parts here; the base frame gets kPlainGrid and never sees these flags.
QORVisuOptionsFrame::QORVisuOptionsFrame(QORDialog* parent, const QORString& name, const QORString& iconName,
                                         QORDlgStyle style)
    : QORDlgFrame(parent, name, kPlainGrid),
      m_header(AddAt<QORDlgFrame>({0, 0}, "HeaderFrame", kPlainGrid)),
      m_iconAndOptions(AddAt<QORDlgFrame>({1, 0}, "IconAndOptionsFrame", kPlainGrid)) {
    if (!(style & kNoSpacing))
        FillSpacing(*AddAt<QORDlgFrame>({2, 0}, "SpacingFrame", kPlainGrid));
    FillHeader(*m_header);

    // Column 0 if there is no icon column, otherwise column 1. The stretching column set at the
    // end follows this choice, so extra width goes to the options and not to the icon.
    QORDlgCell optionsCell{0, 0, 1, 1, QORDlgCellFillWidth};
    if (!(style & kNoIconColumn)) {
        FillIconColumn(*m_iconAndOptions->AddAt<QORDlgFrame>({0, 0}, "IconFrame", kPlainGrid), iconName,
                       style & kHiddenIcon);
        optionsCell = {0, 1};
    }
    m_options = m_iconAndOptions->AddAt<QORDlgFrame>(optionsCell, "OptionsFrame", kPlainGrid);

    SetGridRowResizable(1, true);
    SetGridColumnResizable(0, true);
    m_iconAndOptions->SetGridRowResizable(0, true);
    m_iconAndOptions->SetGridColumnResizable(optionsCell.column, true);
}

// The spacing frame is left out, as it holds nothing but hidden separators.
void QORVisuOptionsFrame::SetSensitivity(unsigned long sensitivity) {
    m_header->SetSensitivity(sensitivity);
    m_iconAndOptions->SetSensitivity(sensitivity);
}
