/*
 * Expands a printf-like format from arguments that carry their own type. The stored kind decides
 * how a value is read and the letter only how it looks, so a letter that doesn't fit the argument
 * can't misread it. Length modifiers in the format are dropped, and the matching ones are put in
 * here.
 */
#include "platform/system/diagnostics/TraceFormat.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace qor {
namespace {

using Kind = QORTraceArgument::Kind;

bool IsOneOf(char letter, std::string_view letters) {
    return letters.find(letter) != std::string_view::npos;
}

template <class T>
std::string Printed(const std::string& conversion, T value) {
    // The first call only measures; a negative result, meaning failure, becomes an empty text.
    std::string text(std::max(std::snprintf(nullptr, 0, conversion.c_str(), value), 0), '\0');
    std::snprintf(text.data(), text.size() + 1, conversion.c_str(), value);
    return text;
}

// In these, `layout` is the percent sign with the flags, width and precision that follow it.

std::string PrintedReal(const std::string& layout, char letter, double value) {
    // A real under an integer letter is printed with g, so 2.5 under %d gives 2.5.
    return Printed(layout + (IsOneOf(letter, "eEfFgG") ? letter : 'g'), value);
}

std::string PrintedInteger(const std::string& layout, char letter, long long value, bool wide) {
    if (IsOneOf(letter, "eEfFgG"))
        return PrintedReal(layout, letter, double(value));
    if (letter == 'c')
        return Printed(layout + 'c', int(value));
    if (!IsOneOf(letter, "ouxX"))
        return Printed(layout + "lld", value);
    const unsigned long long bits = value;
    // A narrow value is cut to unsigned int first, so that -1 under %x gives ffffffff and not
    // sixteen digits.
    return Printed(layout + "ll" + letter, wide ? bits : unsigned(bits));
}

std::string PrintedArgument(const std::string& layout, char letter, const QORTraceArgument& argument) {
    if (argument.kind == Kind::Integer)
        return PrintedInteger(layout, letter, argument.integer, argument.wide);
    if (argument.kind == Kind::Real)
        return PrintedReal(layout, letter, argument.real);

    if (letter == 's' && !argument.pointer)
        return "(null)";
    if (argument.kind == Kind::Text && !IsOneOf(letter, "pxX"))
        return Printed(layout + 's', argument.pointer);
    const unsigned long long address = reinterpret_cast<std::uintptr_t>(argument.pointer);
    // A pointer that isn't text is printed as an address even under %s, instead of being read as
    // characters.
    return (letter == 'p' ? "0x" : "") + Printed(layout + (letter == 'X' ? "llX" : "llx"), address);
}

}  // namespace

std::string FormatTrace(std::string_view format, std::span<const QORTraceArgument> arguments) {
    std::string text;
    for (;;) {
        const std::size_t percent = std::min(format.find('%'), format.size());
        text += format.substr(0, percent);
        format.remove_prefix(percent);

        const std::size_t layoutEnd = format.find_first_not_of("-+ #.0123456789", 1);
        const std::size_t letter = format.find_first_not_of("hlLjzt", layoutEnd);
        // Reached when no percent sign is left or the last conversion is incomplete; "50%" is
        // copied as it stands.
        if (letter == std::string_view::npos)
            return text += format;

        if (format[letter] == '%') {
            text += '%';
        } else if (arguments.empty()) {
            // Conversions without an argument stay visible: "%d %d" with only 7 gives "7 %d".
            // Surplus arguments are ignored.
            text += format.substr(0, letter + 1);
        } else {
            // The layout ends before the length modifiers: "%-5ld" is passed on as "%-5" and the
            // letter d.
            text += PrintedArgument(std::string(format.substr(0, layoutEnd)), format[letter], arguments.front());
            arguments = arguments.subspan(1);
        }
        format.remove_prefix(letter + 1);
    }
}

}  // namespace qor
