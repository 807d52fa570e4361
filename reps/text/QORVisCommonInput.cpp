/*
 * Splits a stream of characters into words, quoted texts, tokens and numbers, using Get and
 * PutBack, which the file and string inputs implement. A read skips blanks, takes characters one
 * by one and gives back the first that doesn't belong. m_text, m_number and m_token are working
 * buffers, cleared and refilled from call to call. Since Match may give back a whole token,
 * PutBack must accept several characters in a row.
 */
#include "qor/reps/QORVisCommonInput.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <locale>
#include <ranges>
#include <sstream>

namespace {

constexpr int kBaseFromPrefix = 0;

bool IsBlank(char character) {
    return std::isspace(static_cast<unsigned char>(character));
}

double ToReal(const std::string& text) {
    double value = 0;
    // from_chars accepts no leading plus, so it is stepped over. The text has already been checked
    // for form, so only a number out of range gets past here.
    if (std::from_chars(text.data() + text.starts_with('+'), text.data() + text.size(), value).ec == std::errc())
        return value;

    // Out of range; a stream tells too large from too small.
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    return stream >> value ? value : std::copysign(HUGE_VAL, value);
}

}  // namespace

QORVisCommonInput::~QORVisCommonInput() = default;

bool QORVisCommonInput::GetCounted(char& character) {
    if (!Get(character))
        return false;
    CountLine(character);
    return true;
}

int QORVisCommonInput::SkipWhiteSpace() {
    for (char character; GetCounted(character);) {
        if (!IsBlank(character)) {
            // The character given back isn't blank, so it is no newline and can't be counted
            // twice.
            PutBack(character);
            return 1;
        }
    }
    return 0;
}

int QORVisCommonInput::SkipLine() {
    for (char character; Get(character) && character != '\n';) {
    }
    if (IsEof())
        return 0;
    ++m_line;
    return 1;
}

// Texts

int QORVisCommonInput::Read(char& character) {
    return SkipWhiteSpace() && Get(character);
}

// The answer points into m_text and holds until the next read of a text or keyword; on failure it
// is null. Quotes let a text hold blanks or be empty, while a bare word ends at the first blank.
int QORVisCommonInput::Read(const char*& text) {
    text = nullptr;
    m_text.clear();
    char quote;
    if (!SkipWhiteSpace() || !(_readChar(&quote, '"') ? ReadQuoted() : ReadWord()))
        return 0;
    text = m_text.c_str();
    return 1;
}

bool QORVisCommonInput::ReadQuoted() {
    for (char character; GetCounted(character);) {
        if (character == '"' || (character == '\\' && _readChar(&character, '"')))
            return true;
        m_text += character;
    }
    return false;
}

bool QORVisCommonInput::ReadWord() {
    for (char character; Get(character); m_text += character) {
        if (IsBlank(character)) {
            PutBack(character);
            return true;
        }
    }
    return IsEof();
}

int QORVisCommonInput::Read(int count, const char** keywords, const char*& skipped, int& index) {
    m_text.clear();
    SkipWhiteSpace();
    for (char character; Get(character);) {
        if (!IsBlank(character)) {
            PutBack(character);
            // Keywords are tried in array order at each character that isn't blank, even inside a
            // word. With IN listed before INT, the input INT gives the index of IN and leaves T
            // unread.
            for (index = 0; keywords && index < count; ++index) {
                if (Match(keywords[index], false)) {
                    skipped = m_text.c_str();
                    return 1;
                }
            }
            if (!Get(character))
                break;
        }
        CountLine(character);
        m_text += character;
    }
    index = -1;
    skipped = m_text.c_str();
    return IsEof();
}

// Tokens

int QORVisCommonInput::ReadToken(const char* literal) {
    return SkipWhiteSpace() && Match(literal, false);
}

int QORVisCommonInput::ReadTokenUpCase(const char* literal) {
    return SkipWhiteSpace() && Match(literal, true);
}

int QORVisCommonInput::ReadToken(char literal) {
    return SkipWhiteSpace() && _readChar(&literal, literal);
}

bool QORVisCommonInput::Match(const char* literal, bool ignoreCase) {
    if (!literal)
        return false;
    m_token.clear();
    for (char character; *literal && Get(character); ++literal) {
        m_token += character;
        // Only the input is raised to upper case, so with ignoreCase the literal END matches the
        // input end, but the literal End matches nothing.
        if (*literal != (ignoreCase ? char(std::toupper(static_cast<unsigned char>(character))) : character))
            break;
    }
    if (!*literal)
        return true;
    // What was read last goes back first, so the input stands as before the attempt and the next
    // keyword can be tried.
    for (const char character : m_token | std::views::reverse)
        PutBack(character);
    return false;
}

int QORVisCommonInput::_readChar(char* taken, char wanted) {
    char character;
    if (!Get(character))
        return 0;
    if (character != wanted) {
        PutBack(character);
        return 0;
    }
    *taken = character;
    return 1;
}

// Numbers

bool QORVisCommonInput::TakeEither(char one, char other) {
    char character;
    if (!_readChar(&character, one) && (other == one || !_readChar(&character, other)))
        return false;
    m_number += character;
    return true;
}

/// Whether there was a digit, and the number stayed shorter than `limit`.
bool QORVisCommonInput::TakeDigits(Radix radix, std::size_t limit) {
    // The number may already hold a sign or prefix, so success is measured from here: a minus
    // without digits fails.
    const std::size_t before = m_number.size();
    for (char character; m_number.size() < limit && Get(character); m_number += character) {
        const auto code = static_cast<unsigned char>(character);
        if (!(radix == Radix::Decimal ? std::isdigit(code) : std::isxdigit(code))) {
            PutBack(character);
            break;
        }
    }
    return m_number.size() > before && m_number.size() < limit;
}

// A leading zero is a number by itself, so 0 passes, but 0x needs a hexadecimal digit after it.
// Only a small x counts: 0X1F yields 0 and leaves X1F in the input.
bool QORVisCommonInput::TakeUnsigned(std::size_t limit) {
    if (!TakeEither('0', '0'))
        return TakeDigits(Radix::Decimal, limit);
    if (TakeEither('x', 'x'))
        return TakeDigits(Radix::Hexadecimal, limit);
    TakeDigits(Radix::Decimal, limit);
    return m_number.size() < limit;
}

int QORVisCommonInput::CopyDigits(Radix radix, char* buffer) {
    m_number.clear();
    return TakeDigits(radix, kNumberBufferSize) ? static_cast<int>(m_number.copy(buffer, m_number.size())) : 0;
}

int QORVisCommonInput::_readDigits(char* buffer) {
    return CopyDigits(Radix::Decimal, buffer);
}

int QORVisCommonInput::_readHexDigits(char* buffer) {
    return CopyDigits(Radix::Hexadecimal, buffer);
}

int QORVisCommonInput::_readUnsignedIntegerString(char* buffer) {
    m_number.clear();
    if (!TakeUnsigned(kNumberBufferSize))
        return 0;
    // The terminator fits as well, since TakeUnsigned kept the number shorter than
    // kNumberBufferSize; the caller's buffer must have that size.
    std::copy_n(m_number.c_str(), m_number.size() + 1, buffer);
    return 1;
}

int QORVisCommonInput::_readInteger(long& value) {
    m_number.clear();
    TakeEither('-', '+');
    if (!TakeUnsigned())
        return 0;
    // Base 0 lets strtol read the prefix itself: 0x1F gives 31 and 017 gives 15. Beyond its range
    // it stops at LONG_MIN or LONG_MAX.
    value = std::strtol(m_number.c_str(), nullptr, kBaseFromPrefix);
    return 1;
}

int QORVisCommonInput::_readUnsignedInteger(unsigned long& value) {
    m_number.clear();
    if (!TakeUnsigned())
        return 0;
    value = std::strtoul(m_number.c_str(), nullptr, kBaseFromPrefix);
    return 1;
}

int QORVisCommonInput::_readReal(double& value) {
    m_number.clear();
    TakeEither('-', '+');
    const bool hasWholePart = TakeDigits(Radix::Decimal);
    const bool hasFraction = TakeEither('.', '.') && TakeDigits(Radix::Decimal);
    // Either side of the point may be missing: 5. and .5 are numbers, a lone point is not.
    if (!hasWholePart && !hasFraction)
        return 0;
    if (TakeEither('e', 'E')) {
        TakeEither('-', '+');
        if (!TakeDigits(Radix::Decimal))
            return 0;
    }
    value = ToReal(m_number);
    return 1;
}

int QORVisCommonInput::Read(int& value) {
    long wide = 0;
    if (!SkipWhiteSpace() || !_readInteger(wide))
        return 0;
    // With a 64-bit long, 3000000000 arrives whole here and is held to INT_MAX instead of
    // wrapping.
    value = static_cast<int>(std::clamp<long>(wide, INT_MIN, INT_MAX));
    return 1;
}

int QORVisCommonInput::Read(unsigned int& value) {
    unsigned long wide = 0;
    if (!SkipWhiteSpace() || !_readUnsignedInteger(wide))
        return 0;
    value = static_cast<unsigned>(std::min<unsigned long>(wide, UINT_MAX));
    return 1;
}

int QORVisCommonInput::Read(double& value) {
    return SkipWhiteSpace() && _readReal(value);
}
