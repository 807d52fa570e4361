/*
 * Shows the manager's new colour as six numbers and a hexadecimal code, with optional editing and
 * optional buttons that choose the main component. An edit runs from EditorModifyCB through
 * ModifyEditor to the manager, whose NEW_COLOR_CHANGED event refreshes the whole frame. Rows,
 * m_editors and the codes from HCode on share one order, so a row number is enough to move between
 * them. Because the frame follows the manager, changes made elsewhere appear here too.
 */
#include "qor/panels/QORVisColorComponentFrame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "panels/colour/common/Styles.h"
#include "panels/colour/editor/QORVisColorManager.h"
#include "qor/dialogs/QORDlgWidgets.h"

using namespace qor;

namespace {

struct Row {
    const char* letter;
    // Null where a component has no unit, which leaves the last column of that row empty.
    const char* unit;
};

/// A row for each component, in their order; the hexadecimal code comes last.
constexpr Row kRows[kComponentCount] = {{"H", "°"}, {"S", "%"}, {"L", "%"}, {"R", {}}, {"G", {}}, {"B", {}}};
constexpr int kHexRow = kComponentCount;

enum Column { kRadioColumn = 0, kLabelColumn = 1, kEditorColumn = 3, kUnitColumn = 4 };

/// The component on the user's scale, before rounding. Limited, since an application may set any colour.
float Scaled(const Components& color, int component) {
    // Converting a float beyond the range of int is undefined, hence the limit. fmax and fmin also
    // turn a NaN into -1000000, where std::clamp would let it through.
    constexpr float kFarOff = 1e6f;
    return std::fmin(std::fmax(color[component] * float(Components::ScaleOf(component)), -kFarOff), kFarOff);
}

}  // namespace

QORWeak<QORVisColorComponentFrame> QORVisColorComponentFrame::ColorComponentFrame;
QORDlgDocument* QORVisColorComponentFrame::ApplicationFrame = nullptr;

QORVisColorComponentFrame* QORVisColorComponentFrame::GetColorComponentFrame(int mode) {
    QORDialog* document = MakeWayForNext(ColorComponentFrame.Get(), ApplicationFrame, "ColorComponentFrameApplication");
    // The constructor records the new frame in ColorComponentFrame, so the former one has to be
    // handed to MakeWayForNext before this line.
    auto* frame = new QORVisColorComponentFrame(document, "ColorComponentFrame", kFrameStyle);
    frame->BuildColorComponentFrame(mode);
    return frame;
}

QORVisColorComponentFrame::QORVisColorComponentFrame(QORDialog* parent, const QORString& name, QORDlgStyle style)
    : QORVisColorFrame(parent, name, style | kFrameStyle) {
    ColorComponentFrame = this;
}

void QORVisColorComponentFrame::BuildColorComponentFrame(int mode) {
    if (mode & WithRadioButtons)
        AddRadioButtons();

    const QORDlgStyle access = mode & Editable ? 0 : QORDlgEditorReadOnly;
    for (int row = 0; row < kComponentCount; ++row) {
        const QORString letter = kRows[row].letter;
        AddLabel({row, kLabelColumn, 1, 1, QORDlgCellCentred}, letter + "Label", letter + ": ");
        AddEditor({row, kEditorColumn}, letter + "Editor", QORDlgEditorInteger | access, 3, 3);
        if (kRows[row].unit)
            AddLabel({row, kUnitColumn, 1, 1, QORDlgCellCentred}, letter + "Unit", kRows[row].unit);
    }
    AddLabel({kHexRow, kRadioColumn, 2, 1, QORDlgCellCentred}, "HEXLabel", "HEX: ");
    AddEditor({kHexRow, kEditorColumn, 2, 1}, "HEXEditor", QORDlgEditorHexadecimal | access, 6, 4);

    SetGridColumnResizable(kLabelColumn, false);
    for (int row = 0; row <= kHexRow; ++row)
        SetGridRowResizable(row, true);

    // Needs all the editors in place, since it writes to them without a check. It supplies the
    // first values, as the event reports later changes only.
    UpdateColorComponentFrame();
    Follow({QORColorManager::NEW_COLOR_CHANGED()}, &QORVisColorComponentFrame::UpdateColorComponentFrame);
}

void QORVisColorComponentFrame::AddRadioButtons() {
    for (int component = 0; component < kComponentCount; ++component) {
        auto* button =
            AddAt<QORDlgRadioButton>({component, kRadioColumn}, QORString(kRows[component].letter) + "Component");
        button->SetTitle("");
        // Hue comes first and keeps the mark when the stored main component matches no row.
        // Otherwise the matching button is checked later and takes the mark over, as radio buttons
        // of one group exclude one another.
        button->SetChecked(component == kHue || component == Manager().GetMainComponent());
        OnAction(button, &QORVisColorComponentFrame::ModifyRadioButtonCB, component);
    }
}

void QORVisColorComponentFrame::AddLabel(const QORDlgCell& cell, const QORString& name, const QORUnicodeString& title) {
    AddAt<QORDlgLabel>(cell, name, kFrameLabelStyle)->SetTitle(title);
}

void QORVisColorComponentFrame::AddEditor(const QORDlgCell& cell, const QORString& name, QORDlgStyle style, int length,
                                          int width) {
    QORDlgEditor* editor = m_editors[cell.row] = AddAt<QORDlgEditor>(cell, name, style);
    editor->SetMaxTextLength(length);
    editor->SetVisibleTextWidth(width);
    // The code passed along gives ModifyEditor the row: HCode + 3 is red, HCode + 6 the
    // hexadecimal code.
    OnEach(editor,
           {editor->GetEditModifyNotification(), editor->GetEditFocusOutNotification(),
            editor->GetEditFocusInNotification()},
           &QORVisColorComponentFrame::EditorModifyCB, HCode + cell.row);
}

void QORVisColorComponentFrame::UpdateColorComponentFrame() {
    const Components& color = Manager().GetNewComponents();
    // Adding a half before the cut rounds to the nearest number: with a scale of 100, a saturation
    // of 0.256 gives 25.6 and shows as 26.
    for (int component = 0; component < kComponentCount; ++component)
        m_editors[component]->SetIntegerValue(int(Scaled(color, component) + 0.5f));
    m_editors[kHexRow]->SetText(ToHex(ToBytes(color.ToRGB())));
}

void QORVisColorComponentFrame::EditorModifyCB(QORCommand* sender, QORNotification* notification, void* data) {
    auto* editor = static_cast<QORDlgEditor*>(sender);
    if (notification == editor->GetEditFocusInNotification()) {
        // The longest text has six digits, so an end of 8 takes in the whole of it, and the first
        // key typed replaces it.
        constexpr int kPastAnyText = 8;
        editor->SetSelection(0, kPastAnyText);
        return;
    }
    QORUnicodeString text = editor->GetText();
    ModifyEditor(text, QORCommandData::ToInt(data), editor);
}

void QORVisColorComponentFrame::ModifyEditor(QORUnicodeString& text, int code, QORDlgEditor* editor) {
    // An editor of this frame determines the code by its own row; the code passed in counts when
    // the editor is null or foreign.
    if (const auto own = std::ranges::find(m_editors, editor); editor && own != m_editors.end())
        code = HCode + int(own - m_editors.begin());
    if (code < HCode || code > HEXCode || !m_editors[code - HCode])
        return;

    // The hexadecimal code is compared in bytes: if it equals the new colour, the manager keeps
    // its finer floating-point values instead of ones reduced to 256 steps.
    if (code != HEXCode)
        ModifyComponent(code - HCode, text);
    else if (const QORRgba typed = FromHex(text.Str()); typed != ToBytes(Manager().GetNewColor()))
        Manager().SetNewColor(ToFloats(typed));
    // A text that changed nothing, such as 999 for a full red, must not stay on show.
    UpdateColorComponentFrame();
}

void QORVisColorComponentFrame::ModifyComponent(int component, const QORUnicodeString& text) {
    const long scale = Components::ScaleOf(component);
    // Text that does not start with a number reads as 0, and the rest is held within the scale:
    // with a scale of 255, 999 becomes 255 and is stored as 1.0.
    const long typed = std::clamp(std::strtol(text.CStr(), nullptr, 10), 0L, scale);
    Components color = Manager().GetNewComponents();
    const float rounding = Components::IsHSV(component) ? 0.f : 0.5f;
    if (typed == long(Scaled(color, component) + rounding))
        return;
    color[component] = float(typed) / float(scale);
    // One entry of the copy has changed, so its HSV and RGB halves disagree. The component tells
    // the manager which half to trust and which to derive.
    Manager().SetNewComponents(color, component);
}

void QORVisColorComponentFrame::ModifyRadioButtonCB(QORCommand* sender, QORNotification*, void* data) {
    // A notification from a button that has lost the mark must not set the main component.
    if (static_cast<QORDlgRadioButton*>(sender)->IsChecked())
        Manager().SetMainComponent(QORCommandData::ToInt(data));
}
