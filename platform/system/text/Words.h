#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

/// The pieces of `text` between any of `separators`, empty ones included.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);

/// The most that a settings file or a message catalog may hold. The largest catalog that we ship holds 2 kB, and a
/// settings file takes some tens of bytes for each value kept, so this leaves room for tens of thousands.
constexpr std::size_t kLargestWordFile = 1 << 20;
constexpr std::string_view kLargestWordFileText = "1 MiB";

/// The lines of a text file in turn, without the byte-order mark that some editors put first. Only the line at hand is
/// looked at, so that a file of many lines costs no more than one of a few.
class LineReader {
public:
    explicit LineReader(std::string_view content);

    /// False after the last line.
    bool Next(std::string_view& line);

    /// Of the line that Next gave last, counting from 1.
    int Number() const { return m_number; }

private:
    std::string_view m_rest;
    bool m_ended = false;
    int m_number = 0;
};

/// A word of a catalog or settings file: a run of characters without blanks, an equals sign, or a text in quotes.
struct Word {
    std::string text;
    bool quoted = false;

    bool Is(std::string_view keyword) const { return !quoted && text == keyword; }
};

/// The words of a line in turn, up to a '#' outside quotes. A copy reads on from where the original stands.
class WordReader {
public:
    explicit WordReader(std::string_view line) : m_rest(line) {}

    /// Nothing at the end of the line, and from a quote left open or an unknown escape on.
    std::optional<Word> Next();

    /// How many words are left; nothing when the line goes wrong on the way.
    std::optional<std::size_t> Remaining() const;

private:
    std::string_view m_rest;
    bool m_failed = false;
};

/// `text` as a word that WordReader gives back unchanged.
std::string Quote(std::string_view text);

/// Whether `name` can only mean a file directly inside the folder it is appended to.
bool IsPlainFileName(std::string_view name);

}  // namespace qor
