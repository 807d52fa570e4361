/*
 * Counts and cuts UTF-8 text by code points rather than bytes, and formats numbers independently
 * of the user's locale.
 */
#include "qor/system/QORString.h"

#include <algorithm>
#include <clocale>
#include <cstdarg>
#include <cstdio>

namespace {

bool StartsCharacter(char byte) {
    // Bytes of the form 10xxxxxx continue a character: of the two bytes C3 A9 only the first
    // counts.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

/// The byte at which the character `count` places after the one at `from` starts.
std::size_t Advance(const std::string& text, std::size_t from, int count) {
    for (; count > 0 && from < text.size(); --count) {
        do
            ++from;
        while (from < text.size() && !StartsCharacter(text[from]));
    }
    return from;
}

}  // namespace

int QORUnicodeString::GetLengthInChar() const {
    return static_cast<int>(std::ranges::count_if(m_text, StartsCharacter));
}

QORUnicodeString QORUnicodeString::SubString(int first, int count) const {
    const std::size_t begin = Advance(m_text, 0, first);
    // A count that runs past the end yields what is left, and a start past the end yields an empty
    // text.
    return m_text.substr(begin, Advance(m_text, begin, count) - begin);
}

QORUnicodeString& QORUnicodeString::BuildFromNum(int value, const char* format) {
    return *this = QORFormat(format, value);
}

QORUnicodeString& QORUnicodeString::BuildFromNum(double value, const char* format) {
    return *this = QORFormat(format, value);
}

std::string QORFormat(const char* format, ...) {
    static const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
    // Switches the locale of this thread only, so a decimal point stays a point; the former one is
    // put back before returning.
    const locale_t former = uselocale(plain);
    std::va_list arguments, again;
    va_start(arguments, format);
    // The measuring pass uses up the first list, so writing needs its own copy. A failed
    // measurement counts as length zero.
    va_copy(again, arguments);
    std::string text(std::max(std::vsnprintf(nullptr, 0, format, arguments), 0), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    va_end(arguments);
    uselocale(former);
    return text;
}
