/*
 * Splits text into the lines and words that settings files and message catalogs are made of, and
 * quotes text so that it reads back unchanged. LineReader hands out lines, and WordReader takes
 * words off the front of one, the first character choosing between TakeQuoted and TakeBare. Lines
 * and the pieces from Split are views, so the text must outlive them, whereas a Word owns its
 * text.
 */
#include "platform/system/text/Words.h"

#include <algorithm>
#include <utility>

namespace qor {
namespace {

constexpr auto kNone = std::string_view::npos;
// The carriage return counts as a blank, so that lines ending in CR LF give the same words as
// lines ending in LF.
constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kWordEnds = " \t\r=\"#";

// Each character of the first is written as a backslash and the character at the same place in the second.
constexpr std::string_view kEscaped = "\"\\\n\r\t";
// TakeQuoted goes from letter to character and Quote the other way, so both strings must grow
// together.
constexpr std::string_view kEscapeLetters = "\"\\nrt";

std::optional<Word> TakeQuoted(std::string_view& line) {
    Word word{{}, true};
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '"') {
            line.remove_prefix(i + 1);
            return word;
        }
        if (line[i] != '\\') {
            word.text += line[i];
            continue;
        }
        // Steps onto the letter after the backslash. A line that ends in the backslash has none
        // and fails like an unknown letter.
        const std::size_t escape = ++i < line.size() ? kEscapeLetters.find(line[i]) : kNone;
        if (escape == kNone)
            break;
        word.text += kEscaped[escape];
    }
    return std::nullopt;
}

// An equals sign is a word by itself, so `a=b` gives three. The line must not start with a blank,
// a quote or `#`, or the word would be empty and the line no shorter; Next sees to that.
Word TakeBare(std::string_view& line) {
    const std::string_view text = line.substr(0, line.front() == '=' ? 1 : line.find_first_of(kWordEnds));
    line.remove_prefix(text.size());
    return {std::string(text), false};
}

}  // namespace

// `a,,b` split at commas gives `a`, an empty piece and `b`; an empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (;;) {
        const std::size_t end = text.find_first_of(separators);
        pieces.push_back(text.substr(0, end));
        if (end == kNone)
            return pieces;
        text.remove_prefix(end + 1);
    }
}

LineReader::LineReader(std::string_view content) : m_rest(content) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (m_rest.starts_with(kByteOrderMark))
        m_rest.remove_prefix(kByteOrderMark.size());
}

bool LineReader::Next(std::string_view& line) {
    if (m_ended)
        return false;
    const std::size_t end = m_rest.find('\n');
    line = m_rest.substr(0, end);
    // Content that ends in a newline has one more line, an empty one: `a\n` gives `a`, then
    // nothing but an empty view.
    m_ended = end == kNone;
    m_rest.remove_prefix(m_ended ? m_rest.size() : end + 1);
    ++m_number;
    return true;
}

std::optional<Word> WordReader::Next() {
    m_rest.remove_prefix(std::min(m_rest.find_first_not_of(kBlanks), m_rest.size()));
    if (m_failed || m_rest.empty() || m_rest.front() == '#')
        return std::nullopt;
    std::optional<Word> word = m_rest.front() == '"' ? TakeQuoted(m_rest) : TakeBare(m_rest);
    m_failed = !word;
    return word;
}

std::optional<std::size_t> WordReader::Remaining() const {
    // Counts on a copy, so this reader stays where it is. `a = "x` gives nothing, `a = "x" # note`
    // gives 3.
    WordReader rest = *this;
    std::size_t count = 0;
    while (rest.Next())
        ++count;
    return rest.m_failed ? std::nullopt : std::optional(count);
}

std::string Quote(std::string_view text) {
    std::string quoted = "\"";
    // The quotes are put on whatever the text holds, so blanks, `=`, `#` and an empty text
    // survive. A newline becomes `\n`, which keeps a setting on one line.
    for (const char character : text) {
        const std::size_t escape = kEscaped.find(character);
        if (escape != kNone)
            quoted += '\\';
        quoted += escape != kNone ? kEscapeLetters[escape] : character;
    }
    return quoted + '"';
}

// Refusing a leading dot rules out `.` and `..` along with hidden names; `a..b` passes.
bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name.front() != '.' && name.find_first_of("/\\") == kNone;
}

}  // namespace qor
