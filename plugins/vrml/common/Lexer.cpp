/*
 * Splits the text into numbers, words, names and punctuation. The reading methods start with Peek,
 * which skips through AtEnd and leaves the first character of the token in place. Next turns each
 * kind of line end into a line feed and counts it, which gives Fail the line for its Error.
 */
#include "plugins/vrml/common/Lexer.h"

#include <algorithm>
#include <cfloat>
#include <charconv>

#include "plugins/vrml/common/Node.h"

namespace qor::vrml {

namespace {

constexpr const char* kCutShort = "the file ends too soon";
constexpr const char* kStrayByte = "a control character is out of place";

bool IsBlank(char character) {
    return character == ' ' || character == ',' || (character >= '\t' && character <= '\r');
}

/// Neither version has a use for these outside comments; where they stand, the file has been damaged.
bool IsStray(char character) {
    // Unsigned, so that bytes from 0x80 on, as in UTF-8, do not come out below a blank.
    const auto byte = static_cast<unsigned char>(character);
    return (byte < ' ' && !IsBlank(character)) || byte == 0x7F || character == QORVisCommonInput::kEndOfInput;
}

}  // namespace

// An empty view may hold a null pointer, so an empty literal takes its place.
Lexer::Lexer(std::string_view text)
    : QORVisStringInput(text.empty() ? "" : text.data(), static_cast<int>(text.size())) {}

void Lexer::Fail(const std::string& reason) const {
    throw Error(GetLine(), reason);
}

char Lexer::Next() {
    char character;
    if (!Get(character))
        Fail(kCutShort);
    // A carriage return ends a line, with a line feed after it or alone.
    if (character == '\r' && !_readChar(&character, '\n'))
        character = '\n';
    CountLine(character);
    return character;
}

bool Lexer::AtEnd() {
    for (bool inComment = false; !IsEof();) {
        const char character = Next();
        inComment = character == '#' || (inComment && character != '\n');
        if (!inComment && IsStray(character))
            Fail(kStrayByte);
        if (!inComment && !IsBlank(character)) {
            PutBack(character);
            return false;
        }
    }
    return true;
}

char Lexer::Peek() {
    if (AtEnd())
        Fail(kCutShort);
    const char character = Next();
    PutBack(character);
    return character;
}

bool Lexer::AtNumber() {
    const char first = Peek();
    return (first >= '0' && first <= '9') || first == '-' || first == '+' || first == '.';
}

bool Lexer::Take(char punctuation) {
    // Peek fails on a null byte, so the character from Next counts as true here.
    return Peek() == punctuation && Next();
}

void Lexer::Expect(char punctuation) {
    if (!Take(punctuation))
        Fail(std::string("'") + punctuation + "' is missing");
}

double Lexer::ReadNumber() {
    double value = 0;
    if (!AtNumber() || !_readReal(value))
        Fail(IsEof() ? kCutShort : "a number is malformed");
    // In 0x1F the 0 is read as a real and the x is taken here; the digits 1F then give 31.
    if (char mark; value == 0 && (_readChar(&mark, 'x') || _readChar(&mark, 'X'))) {
        char digits[kNumberBufferSize];
        const int count = _readHexDigits(digits);
        if (std::from_chars(digits, digits + count, value, std::chars_format::hex).ec != std::errc())
            Fail("a hexadecimal number is malformed");
    }
    // Keeps a later cast to float finite: 1e300 becomes FLT_MAX.
    return std::clamp<double>(value, -FLT_MAX, FLT_MAX);
}

std::string Lexer::ReadWord() {
    return ReadUpTo("{}[]\"#()|");
}

std::string Lexer::ReadName() {
    return ReadUpTo("{}[]\"");
}

std::string Lexer::ReadUpTo(std::string_view delimiters) {
    const char first = Peek();
    std::string word;
    // Uses Get and not Next, so that a line end that is put back is counted once, by the Next that
    // later skips it. The end of the file also ends a word.
    for (char character; Get(character); word += character) {
        if (IsStray(character))
            Fail(kStrayByte);
        if (IsBlank(character) || delimiters.find(character) != std::string_view::npos) {
            PutBack(character);
            break;
        }
    }
    // Happens when the first character is itself a delimiter, such as a closing brace.
    if (word.empty())
        Fail(std::string("'") + first + "' is out of place");
    return word;
}

void Lexer::SkipText() {
    Expect('"');
    for (char character; (character = Next()) != '"';) {
        if (character == '\0')
            Fail(kStrayByte);
        // The character after a backslash cannot end the text, so an escaped quote stays inside
        // it.
        if (character == '\\')
            Next();
    }
}

// Brackets in comments and texts do not count, as Peek and SkipText pass over them. In { a { } }
// the depth goes 1, 2, 1, 0. The two characters must differ, or the depth would never change.
void Lexer::SkipBlock(char open, char close) {
    Expect(open);
    for (int depth = 1; depth > 0;) {
        if (Peek() == '"') {
            SkipText();
        } else {
            const char character = Next();
            depth += (character == open) - (character == close);
        }
    }
}

}  // namespace qor::vrml
