#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

/// The pieces of `text` between any of `separators`, empty ones included.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);

/// The lines of a text file, without the byte-order mark that some editors put first.
std::vector<std::string_view> SplitLines(std::string_view content);

/// A word of a catalog or settings file: a run of characters without blanks, an equals sign, or a text in quotes.
struct Word {
    std::string text;
    bool quoted = false;

    bool Is(std::string_view keyword) const { return !quoted && text == keyword; }
};

/// The words of a line, up to a '#' outside quotes. Nothing when a quote is left open or an escape is unknown.
std::optional<std::vector<Word>> ReadWords(std::string_view line);

/// `text` as a word that ReadWords gives back unchanged.
std::string Quote(std::string_view text);

/// Whether `name` can only mean a file directly inside the folder it is appended to.
bool IsPlainFileName(std::string_view name);

}  // namespace qor
