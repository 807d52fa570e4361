/*
 * Shows a short text in a box beside the pointer after a delay. ShowText stores the text and
 * starts a repeating timer, whose ticks in OnTimer measure the text, place the box and show it.
 * The timer goes on while the box is visible, so that a later tick can hide it once the pointer
 * has left the drawing window.
 */
#include "viewers/help/QORShortHelpWindow.h"

#include <algorithm>

#include "qor/dialogs/QORDlgDisplay.h"
#include "qor/dialogs/QORDlgWindows.h"

namespace {

constexpr QORClock::Duration kDelay{500};
constexpr int kMarginInSpaces = 4;
constexpr int kMarginAbove = 5;

/// Centred below the cursor; above it at the bottom of the screen.
QORDlgPoint PlaceBeside(QORDlgPoint pointer, QORDlgSize box, const QORDlgDisplay& display) {
    const QORDlgSize screen = display.GetScreenSize();
    const int drop = display.GetCursorHeight() * 2 / 3;
    const int x = std::min(pointer.x - box.width / 2, screen.width - box.width);
    // With a cursor 24 high, drop is 16: at pointer y 980 on a screen of 1000, a box 30 high would
    // end at 1026, so it goes up to 980 - 30 - 8 = 942.
    const bool fitsBelow = pointer.y + drop + box.height <= screen.height;
    const int y = fitsBelow ? pointer.y + drop : pointer.y - box.height - drop / 2;
    return {std::max(x, 0), std::max(y, 0)};
}

}  // namespace

QORShortHelpWindow::QORShortHelpWindow(QORDlgWindows& drawingWindow)
    : QORDlgPopup(nullptr, "ShortHelp"), m_drawingWindow(&drawingWindow) {
    OnAction(this, [this] { Hide(); });
}

void QORShortHelpWindow::ShowText(const QORUnicodeString& text) {
    Hide();
    if (text.IsEmpty() || !m_drawingWindow)
        return;
    m_pendingText = text;
    m_timer.StartRepeating(IsReplay() || IsCapture() ? QORClock::Duration::zero() : kDelay, [this] { OnTimer(); });
}

void QORShortHelpWindow::Hide() {
    m_timer.Stop();
    m_pendingText = {};
    SetVisibility(QORDlgHidden);
}

void QORShortHelpWindow::OnTimer() {
    const QORDlgDisplay& display = QORDlgDisplay::Current();
    const QORDlgPoint pointer = display.GetPointerPosition();
    if (!m_drawingWindow || !display.GetScreenRect(*m_drawingWindow.Get()).Contains(pointer)) {
        Hide();
        return;
    }
    // A widget lying over the drawing window only postpones the help, as the next tick looks
    // again.
    if (IsShown() || display.GetWidgetUnderPointer() != m_drawingWindow.Get())
        return;
    const QORDlgSize size = OnSetText(m_pendingText);
    const QORDlgPoint place = PlaceBeside(pointer, size, display);
    SetRectDimensions(place.x, place.y, size.height, size.width);
    SetVisibility(QORDlgShown);
}

QORDlgSize QORShortHelpWindow::OnSetText(const QORUnicodeString& text) {
    const QORDlgDisplay& display = QORDlgDisplay::Current();
    const QORDlgFont font = QORDialogShortHelpFontList();
    const QORDlgPoint margin{kMarginInSpaces * display.MeasureText(" ", font).width, kMarginAbove};
    const QORDlgSize size = display.MeasureText(text, font);
    SetText(text, margin);
    return {size.width + 2 * margin.x, size.height + 2 * margin.y};
}
