/*
 * Answers questions about screen, pointer, text size and colours from fixed values and stored
 * state instead of asking a real screen. Displays register themselves on construction and leave on
 * destruction, and the newest one still registered is the current one. PlacePointer stores a
 * screen position together with the widget it was aimed at, and the pointer queries read that pair
 * back.
 */
#include "qor/dialogs/QORDlgDisplay.h"

#include <algorithm>
#include <sstream>

namespace {

constexpr QORDlgSize kUnseenScreen{1920, 1080};
constexpr int kCursorHeight = 32;

// The vector is never deleted, so a display destroyed during static teardown can still take itself
// off the list.
std::vector<QORDlgDisplay*>& Displays() {
    static auto* displays = new std::vector<QORDlgDisplay*>;
    return *displays;
}

// Red takes the lowest byte: Rgb(48, 140, 198) gives 0xC68C30.
constexpr std::uint32_t Rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    return red | green << 8 | blue << 16;
}

}  // namespace

QORDlgDisplay::QORDlgDisplay() {
    Displays().push_back(this);
}

QORDlgDisplay::~QORDlgDisplay() {
    std::erase(Displays(), this);
}

QORDlgDisplay& QORDlgDisplay::Current() {
    // A display created here registers itself in its constructor, so the next call finds it
    // instead of creating another.
    return *(Displays().empty() ? new QORDlgDisplay : Displays().back());
}

QORDlgSize QORDlgDisplay::GetScreenSize() const {
    return kUnseenScreen;
}

QORDlgRect QORDlgDisplay::GetScreenRect(const QORDialog& widget) const {
    QORDlgRect rect = widget.GetRect();
    // Offsets add up through the parents until a widget has no parent or is not laid out; the
    // rectangle of that one is taken as it is.
    if (widget.IsLaidOut() && widget.GetParent()) {
        const QORDlgRect parent = GetScreenRect(*widget.GetParent());
        rect.x += parent.x;
        rect.y += parent.y;
    }
    return rect;
}

QORDlgPoint QORDlgDisplay::GetPointerPosition() const {
    return m_pointer;
}

int QORDlgDisplay::GetCursorHeight() const {
    return kCursorHeight;
}

QORDialog* QORDlgDisplay::GetWidgetUnderPointer() const {
    // The rectangle is worked out anew, so a widget that has moved from under the pointer since
    // PlacePointer gives null.
    return m_pointed && GetScreenRect(*m_pointed.Get()).Contains(m_pointer) ? m_pointed.Get() : nullptr;
}

void QORDlgDisplay::PlacePointer(QORDialog& widget, QORDlgPoint position) {
    const QORDlgRect rect = GetScreenRect(widget);
    m_pointer = {rect.x + position.x, rect.y + position.y};
    m_pointed = &widget;
}

QORDlgSize QORDlgDisplay::MeasureText(const QORUnicodeString& text, const QORDlgFont& font) const {
    // With no glyphs to look at, a character is half as wide as the font is high.
    QORDlgSize size;
    std::istringstream lines(text.Str());
    for (std::string line; std::getline(lines, line);) {
        // Five characters at 12 pixels are 30 wide. The widest line counts, and empty text
        // measures 0 by 0.
        size.width = std::max(size.width, QORUnicodeString(line).GetLengthInChar() * font.pixelSize / 2);
        size.height += font.pixelSize;
    }
    return size;
}

std::uint32_t GetSysColor(int index) {
    switch (index) {
        case QORSysColorHighlight: return Rgb(48, 140, 198);
        case QORSysColorFace: return Rgb(239, 239, 239);
        case QORSysColorShadow: return Rgb(159, 159, 159);
        case QORSysColorLight: return Rgb(255, 255, 255);
        default: return 0;
    }
}

QORDlgFont QORDialogShortHelpFontList() {
    return {"sans-serif", 12};
}

std::uint32_t QORDialogShortHelpBackground() {
    return Rgb(255, 252, 220);
}
