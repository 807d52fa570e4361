#include "qor/panels/QORColorChooser.h"

#include <algorithm>
#include <array>

#include "panels/colour/common/SwatchGrid.h"
#include "qor/dialogs/QORDlgLabel.h"
#include "qor/input/QORManipulator.h"
#include "qor/panels/QORColorEditor.h"

using qor::SwatchGrid;

QOR_IMPLEMENT_CLASS(QORColorChooser, QORDlgFrame)

namespace {

constexpr int kNone = SwatchGrid::kNone;
constexpr int kFirstCustom = kQORBasicColorCount;
constexpr int kSwatchSide = 16;

struct GridLayout {
    const char* label;
    const char* frame;
    const char* viewer;
    int firstLine;
};

constexpr GridLayout kBasicLayout{"BasicColorsLabel", "BasicColorFrame", "ColorViewer", 1};
constexpr GridLayout kCustomLayout{"CustomColorsLabel", "CustomColorFrame", "CustomColorViewer", 4};

template <int Count, int Width>
std::unique_ptr<SwatchGrid> AddGrid(QORDialog& parent, const GridLayout& layout, const int (&palette)[Count][Width]) {
    parent.SetHorizontalAttachment(layout.firstLine, QORDlgLeading, {parent.Add<QORDlgLabel>(layout.label)});
    auto* frame = parent.Add<QORDlgFrame>(layout.frame, QORDlgFramePlain);
    parent.SetHorizontalAttachment(layout.firstLine + 1, QORDlgLeading, {frame});

    auto grid = std::make_unique<SwatchGrid>(*frame, layout.viewer, Count / SwatchGrid::kColumns, kSwatchSide);
    for (int index = 0; index < Count; ++index)
        grid->SetColor(index, palette[index][0], palette[index][1], palette[index][2]);
    return grid;
}

template <int Count, int Width>
int FindIn(const int (&palette)[Count][Width], const std::array<int, 3>& rgb) {
    for (int index = 0; index < Count; ++index)
        if (std::equal(rgb.begin(), rgb.end(), palette[index]))
            return index;
    return kNone;
}

}  // namespace

QORColorChooser::QORColorChooser(QORDialog* parent, const QORString& name, QORDlgStyle style)
    : QORDlgFrame(parent, name, style) {
    QORGetBasicColors(m_basicColors);
    QORGetCustomColors(m_customColors);
    m_basicGrid = AddGrid(*this, kBasicLayout, m_basicColors);
    m_customGrid = AddGrid(*this, kCustomLayout, m_customColors);
    AddAnalyseNotificationCB(m_basicGrid->AddSelector(*this, "GraphicColor"), QORManipulator::GetQORActivate(),
                             &QORColorChooser::SelectColor);
    AddAnalyseNotificationCB(m_customGrid->AddSelector(*this, "GraphicCustomColor"), QORManipulator::GetQORActivate(),
                             &QORColorChooser::SelectCustomColor);
    HighlightSelectedColor();
}

QORColorChooser::~QORColorChooser() = default;

void QORColorChooser::Destroy() {
    m_basicGrid.reset();
    m_customGrid.reset();
}

int QORColorChooser::GetSelectedColor(int* red, int* green, int* blue) const {
    constexpr int kNoComponent = 256;
    if (m_selected == kNone) {
        *red = *green = *blue = kNoComponent;
        return 0;
    }
    const int* color =
        m_selected < kFirstCustom ? m_basicColors[m_selected] : m_customColors[m_selected - kFirstCustom];
    *red = color[0];
    *green = color[1];
    *blue = color[2];
    return 1;
}

void QORColorChooser::SetColor(int red, int green, int blue) {
    m_selected = FindIn(m_basicColors, {red, green, blue});
    if (const int slot = FindIn(m_customColors, {red, green, blue}); slot != kNone) {
        m_customSlot = slot;
        if (m_selected == kNone)
            m_selected = kFirstCustom + slot;
    }
    HighlightSelectedColor();
    if (m_selected == kNone && m_editor)
        m_editor->SetSelectedColor(red, green, blue);
}

void QORColorChooser::SetSelectedColor(int red, int green, int blue) {
    constexpr int kDefined = 1;
    std::ranges::copy(std::array{red, green, blue, kDefined}, m_customColors[m_customSlot]);
    if (m_customGrid)
        m_customGrid->SetColor(m_customSlot, red, green, blue);
    m_customSlot = (m_customSlot + 1) % kQORCustomColorCount;
}

void QORColorChooser::HighlightSelectedColor() {
    const bool custom = m_selected >= kFirstCustom;
    if (m_basicGrid) {
        m_basicGrid->Highlight(custom ? kNone : m_selected);
        m_customGrid->Highlight(custom ? m_customSlot : kNone);
    }
    if (m_selected == kNone || !m_editor)
        return;
    const int* color = custom ? m_customColors[m_customSlot] : m_basicColors[m_selected];
    m_editor->SetSelectedColor(color[0], color[1], color[2]);
}

void QORColorChooser::SetAssociatedColorEditor(QORColorEditor* editor) {
    m_editor = editor;
}

void QORColorChooser::SelectColor(QORCommand*, QORNotification* notification, void*) {
    const int index = m_basicGrid ? m_basicGrid->IndexOf(notification) : kNone;
    if (index == kNone)
        return;
    m_selected = index;
    HighlightSelectedColor();
}

void QORColorChooser::SelectCustomColor(QORCommand*, QORNotification* notification, void*) {
    const int slot = m_customGrid ? m_customGrid->IndexOf(notification) : kNone;
    if (slot == kNone)
        return;
    m_customSlot = slot;
    m_selected = kFirstCustom + slot;
    HighlightSelectedColor();
}

void QORColorChooser::HandOverPalettes() const {
    QORSetBasicColors(m_basicColors);
    QORSetCustomColors(m_customColors);
}

void QORColorChooser::SaveCustomColor() {
    HandOverPalettes();
    QORSaveBasicColorsRepository();
    QORSaveCustomColorsRepository();
}

void QORColorChooser::CommitCustomColor() {
    HandOverPalettes();
    QORCommitBasicColorsRepository();
    QORCommitCustomColorsRepository();
}

void QORColorChooser::RollbackCustomColor() {
    HandOverPalettes();
    QORRollbackBasicColorsRepository();
    QORRollbackCustomColorsRepository();
}
