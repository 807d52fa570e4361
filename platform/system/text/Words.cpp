#include "platform/system/text/Words.h"

#include <algorithm>
#include <utility>

namespace qor {
namespace {

constexpr auto kNone = std::string_view::npos;
constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kWordEnds = " \t\r=\"#";

// Each character of the first is written as a backslash and the character at the same place in the second.
constexpr std::string_view kEscaped = "\"\\\n\r\t";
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
        const std::size_t escape = ++i < line.size() ? kEscapeLetters.find(line[i]) : kNone;
        if (escape == kNone)
            break;
        word.text += kEscaped[escape];
    }
    return std::nullopt;
}

Word TakeBare(std::string_view& line) {
    const std::string_view text = line.substr(0, line.front() == '=' ? 1 : line.find_first_of(kWordEnds));
    line.remove_prefix(text.size());
    return {std::string(text), false};
}

}  // namespace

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

std::vector<std::string_view> SplitLines(std::string_view content) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (content.starts_with(kByteOrderMark))
        content.remove_prefix(kByteOrderMark.size());
    return Split(content, "\n");
}

std::optional<std::vector<Word>> ReadWords(std::string_view line) {
    std::vector<Word> words;
    for (;;) {
        line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
        if (line.empty() || line.front() == '#')
            return words;
        std::optional<Word> word = line.front() == '"' ? TakeQuoted(line) : TakeBare(line);
        if (!word)
            return std::nullopt;
        words.push_back(std::move(*word));
    }
}

std::string Quote(std::string_view text) {
    std::string quoted = "\"";
    for (const char character : text) {
        const std::size_t escape = kEscaped.find(character);
        if (escape != kNone)
            quoted += '\\';
        quoted += escape != kNone ? kEscapeLetters[escape] : character;
    }
    return quoted + '"';
}

bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name.front() != '.' && name.find_first_of("/\\") == kNone;
}

}  // namespace qor
