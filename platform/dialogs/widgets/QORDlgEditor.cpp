/*
 * Keeps a text and a number in step. StoreText reads the number out of new text, and ShowValue
 * writes the number back as text in the current unit. Lengths are held in metres whatever unit is
 * shown, and m_textIsNumber records whether the text currently stands for the value. The user
 * entry points check input and style first, then go through the same setters as the program.
 */
#include "qor/dialogs/QORDlgEditor.h"

#include "platform/dialogs/NamedNotification.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

QOR_IMPLEMENT_CLASS(QORDlgEditor, QORDialog)
QOR_IMPLEMENT_NOTIFICATION(QORDlgEditor, EditModify)
QOR_IMPLEMENT_NOTIFICATION(QORDlgEditor, EditFocusIn)
QOR_IMPLEMENT_NOTIFICATION(QORDlgEditor, EditFocusOut)

namespace {

struct Unit {
    QORDlgUnit code;
    std::string_view symbol;
    double metres;
};

// The order matters: a search by code stops at the first match, so "µm" is what gets shown, while
// "um" is only understood when typed.
constexpr Unit kUnits[] = {
    {QORDlgNoUnit, "", 1},          {QORDlgMicrometre, "µm", 1e-6}, {QORDlgMicrometre, "um", 1e-6},
    {QORDlgMillimetre, "mm", 1e-3}, {QORDlgCentimetre, "cm", 1e-2}, {QORDlgMetre, "m", 1},
    {QORDlgKilometre, "km", 1e3},   {QORDlgInch, "in", 0.0254},     {QORDlgFoot, "ft", 0.3048},
    {QORDlgYard, "yd", 0.9144},     {QORDlgMile, "mi", 1609.344},
};

const Unit& UnitOf(QORDlgUnit code) {
    const Unit* found = std::ranges::find(kUnits, code, &Unit::code);
    // An unknown code falls back to millimetres; the recursion ends there because the table
    // contains them.
    return found == std::end(kUnits) ? UnitOf(QORDlgMillimetre) : *found;
}

std::string_view Trim(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    // For text of spaces only, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

/// A number, in `unit` unless the symbol of another follows it.
std::optional<double> ParseQuantity(std::string_view text, const Unit& unit) {
    text = Trim(text);
    // from_chars accepts a minus sign but no plus sign.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars also reads "inf" and "nan", which must not become the value.
    if (error != std::errc() || !std::isfinite(number))
        return std::nullopt;

    const std::string_view symbol = Trim(text.substr(end - text.data()));
    // With millimetres as the unit, "2" gives 0.002 and "2 in" gives 0.0508.
    if (symbol.empty())
        return number * unit.metres;
    const Unit* typed = std::ranges::find(kUnits, symbol, &Unit::symbol);
    // An editor without a unit takes bare numbers only.
    if (unit.code == QORDlgNoUnit || typed == std::end(kUnits))
        return std::nullopt;
    return number * typed->metres;
}

std::optional<double> ParseHexadecimal(std::string_view text) {
    unsigned number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, 16);
    // The whole text must be digits: "FF" gives 255, but "0xFF" stops at the x and gives nothing.
    return error == std::errc() && end == text.data() + text.size() ? std::optional<double>(number) : std::nullopt;
}

template <class Number>
double ClampTo(double value) {
    // Converting a double that does not fit the target type is undefined, so callers clamp before
    // they cast.
    return std::clamp<double>(value, std::numeric_limits<Number>::lowest(), std::numeric_limits<Number>::max());
}

}  // namespace

QORDlgEditor::QORDlgEditor(QORDialog* parent, const QORString& name, QORDlgStyle style)
    : QORDialog(parent, name, style) {}

void QORDlgEditor::StoreText(std::string text) {
    // The same digits must not cost the value its precision.
    if (text == m_text)
        return;
    m_text = std::move(text);
    // The old selection counted characters of the old text.
    m_selection = {};
    const auto number =
        HasStyle(QORDlgEditorHexadecimal) ? ParseHexadecimal(m_text) : ParseQuantity(m_text, UnitOf(m_unit));
    m_textIsNumber = number.has_value();
    // Text that is no number leaves the former value in place, so ShowValue can bring it back.
    m_value = number.value_or(m_value);
}

void QORDlgEditor::ShowValue() {
    const Unit& unit = UnitOf(m_unit);
    // A value of 0.0254 shows as "25.4 mm" in millimetres. Only the text is cut to seven digits;
    // m_value keeps its precision.
    std::string text = QORFormat("%.7g", m_value / unit.metres);
    if (HasStyle(QORDlgEditorInteger))
        text = std::to_string(GetIntegerValue());
    else if (HasStyle(QORDlgEditorHexadecimal))
        text = QORFormat("%X", static_cast<unsigned>(ClampTo<unsigned>(m_value)));
    else if (!unit.symbol.empty())
        text.append(" ").append(unit.symbol);

    if (text != m_text)
        m_selection = {};
    m_text = std::move(text);
    m_textIsNumber = true;
}

void QORDlgEditor::SetText(const QORUnicodeString& text, bool notify) {
    StoreText(text.Str());
    // Separates an editor without lines from one that holds a single empty line, which m_text
    // alone cannot tell apart.
    m_hasLines = !m_text.empty();
    Changed(notify, GetEditModifyNotification());
}

QORUnicodeString QORDlgEditor::GetText() const {
    return m_text;
}

void QORDlgEditor::SetValue(double value, bool notify) {
    // NaN keeps the former value, but the text is still rewritten and the change still reported.
    if (!std::isnan(value))
        m_value = value;
    ShowValue();
    Changed(notify, GetEditModifyNotification());
}

float QORDlgEditor::GetFloatValue() const {
    return static_cast<float>(ClampTo<float>(m_value));
}

int QORDlgEditor::GetIntegerValue() const {
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    return static_cast<int>(std::round(ClampTo<int>(m_value)));
}

void QORDlgEditor::SetUnit(QORDlgUnit unit) {
    m_unit = UnitOf(unit).code;
    // Only a text that stands for the value is rewritten, so "25.4 mm" becomes "1 in" while other
    // text stays as it is.
    if (m_textIsNumber)
        ShowValue();
    Changed();
}

void QORDlgEditor::AppendLine(const QORUnicodeString& line) {
    // The first line gets no break before it, even if it is empty: appending "" and then "a" gives
    // "\na", which is two lines.
    if (std::exchange(m_hasLines, true))
        m_text += '\n';
    m_text += line.Str();
    m_textIsNumber = false;
    Changed();
}

std::vector<QORUnicodeString> QORDlgEditor::GetLines() const {
    std::vector<QORUnicodeString> lines;
    if (m_text.empty() && !m_hasLines)
        return lines;
    // The bound includes the size, so "a\n" yields "a" and a last empty line.
    for (std::size_t first = 0; first <= m_text.size();) {
        const std::size_t end = std::min(m_text.find('\n', first), m_text.size());
        lines.emplace_back(m_text.substr(first, end - first));
        first = end + 1;
    }
    return lines;
}

void QORDlgEditor::SetMaxTextLength(int characters) {
    m_maxLength = std::max(characters, 0);
    Changed();
}

void QORDlgEditor::SetVisibleTextWidth(int characters) {
    m_visibleWidth = std::max(characters, 1);
    Changed();
}

void QORDlgEditor::SetVisibleTextHeight(int lines) {
    m_visibleHeight = std::max(lines, 1);
    Changed();
}

void QORDlgEditor::SetSelection(int first, int end) {
    const int length = GetText().GetLengthInChar();
    m_selection.first = std::clamp(first, 0, length);
    // An end before the start collapses the selection: with 5 characters, (4, 2) becomes (4, 4).
    m_selection.second = std::clamp(end, m_selection.first, length);
    Changed();
}

void QORDlgEditor::SetInputCallback(InputCallback callback, void* data) {
    m_inputCallback = callback;
    m_inputData = data;
}

// Looks at the characters only, not their order, and accepts empty text; whether the text is a
// number is decided in StoreText. The first matching style decides.
bool QORDlgEditor::Allows(std::string_view text) const {
    const auto consistsOf = [text](const char* characters) { return text.find_first_not_of(characters) == text.npos; };
    if (HasStyle(QORDlgEditorInteger))
        return consistsOf("+-0123456789");
    if (HasStyle(QORDlgEditorFloat))
        return consistsOf("+-0123456789.eE");
    if (HasStyle(QORDlgEditorHexadecimal))
        return consistsOf("0123456789abcdefABCDEF");
    return HasStyle(QORDlgEditorMultiLine) || text.find('\n') == text.npos;
}

bool QORDlgEditor::UserType(const QORUnicodeString& text) {
    // Text that is too long is cut, not refused, and a maximum of 0 means no limit.
    const QORUnicodeString kept = m_maxLength > 0 ? text.SubString(0, m_maxLength) : text;
    if (!AcceptsInput() || HasStyle(QORDlgEditorReadOnly) || !Allows(kept.Str()))
        return false;
    m_selection = {};
    SetText(kept);
    // The callback runs after the text is stored, so it can already read the new state.
    if (m_inputCallback)
        m_inputCallback(kept, m_inputData);
    return true;
}

bool QORDlgEditor::UserPressEnter() {
    if (!AcceptsInput() || HasStyle(QORDlgEditorReadOnly))
        return false;
    // Show the user the value that counts: with its unit, or the former one in place of nonsense.
    if (HasStyle(QORDlgEditorQuantity) || (HasStyle(QORDlgEditorFloat) && !m_textIsNumber))
        ShowValue();
    Changed(true, GetEditModifyNotification());
    return true;
}

bool QORDlgEditor::UserFocus(bool gained) {
    if (!AcceptsInput())
        return false;
    // The selection is cleared before the focus notification goes out.
    if (!gained)
        SetSelection(0, 0);
    Notify(gained ? GetEditFocusInNotification() : GetEditFocusOutNotification());
    return true;
}
