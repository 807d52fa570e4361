/*
 * Reads a VR configuration line by line into a VRConfiguration. ParseLine splits a line into
 * words, looks up the first in kKeywords and gives the rest to that entry's parse function, which
 * stores them or answers false. A fault travels back as text, to which Parse adds the line number;
 * an empty string means success throughout.
 */
#include "platform/vr/Configuration.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <span>
#include <sstream>
#include <vector>

namespace qor {

namespace {

using Words = std::span<const std::string>;

/// Up to a '#' that starts a word. Nothing for a quotation that does not end.
std::optional<std::vector<std::string>> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    // The '#' is looked for at the start of a word only, so a#b stays one word. A line such as
    // hand "my wand" pose # left gives three words: hand, my wand and pose.
    while (!(stream >> std::ws).eof() && stream.peek() != '#') {
        if (!(stream >> std::quoted(words.emplace_back())))
            return std::nullopt;
    }
    return words;
}

template <class Number>
bool ParseNumber(const std::string& word, Number& number) {
    // The whole word must be used up: 12x stops at the x and is refused. The check for finite
    // numbers is needed because from_chars accepts inf and nan for doubles.
    const char* const end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, number);
    return result.ec == std::errc() && result.ptr == end && std::isfinite(number);
}

template <std::size_t count>
bool ParseNumbers(Words words, std::array<double, count>& numbers) {
    // Both ranges know their sizes, so a wrong number of words fails before any is parsed. The
    // predicate does the storing, and the walk ends at the first bad word.
    return std::ranges::equal(words, numbers, [](const std::string& word, double& n) { return ParseNumber(word, n); });
}

bool ParseEvent(Words words, std::optional<QORVREventEntry>& entry) {
    if (words.size() != 2 && words.size() != 3)
        return false;
    // Replaces an earlier entry whole, so the last line with a keyword counts. Without a third
    // word the index keeps its default.
    entry = {words[0], words[1]};
    return words.size() == 2 || (ParseNumber(words[2], entry->index) && entry->index >= 1);
}

bool ParseFrame(Words words, QORMathTransformation& frame) {
    std::array<double, QORMathTransformation::kCoefCount> n{};
    if (!ParseNumbers(words, n))
        return false;
    frame = QORMathTransformation({n[0], n[1], n[2]}, {n[3], n[4], n[5]}, {n[6], n[7], n[8]}, {n[9], n[10], n[11]});
    // Axes that depend on each other have no inverse: (1,0,0), (2,0,0) and (0,0,1) are refused.
    return frame.TryInverse().has_value();
}

struct Keyword {
    std::string_view name;
    const char* expects;
    bool (*parse)(Words words, VRConfiguration& configuration);
};

constexpr const char* kEvent = "a driver, an event and perhaps an index from 1";
constexpr const char* kFrame = "three independent axes and an origin, which are twelve numbers";

// Lines with daemon add up, while a second screen or camera is refused, whichever came first. The
// lambdas capture nothing, so they convert to plain function pointers.
constexpr Keyword kKeywords[] = {
    {"daemon", "one name",
     [](Words w, VRConfiguration& c) {
         if (w.size() == 1)
             c.daemons.Append(w[0]);
         return w.size() == 1;
     }},
    {"hand", kEvent, [](Words w, VRConfiguration& c) { return ParseEvent(w, c.hand); }},
    {"head", kEvent, [](Words w, VRConfiguration& c) { return ParseEvent(w, c.head); }},
    {"buttons", kEvent, [](Words w, VRConfiguration& c) { return ParseEvent(w, c.buttons); }},
    {"screen", "nine numbers, and to be the only display",
     [](Words w, VRConfiguration& c) { return !c.screen && !c.camera && ParseNumbers(w, c.screen.emplace()); }},
    {"camera", "four numbers, and to be the only display",
     [](Words w, VRConfiguration& c) { return !c.screen && !c.camera && ParseNumbers(w, c.camera.emplace()); }},
    {"head-frame", kFrame, [](Words w, VRConfiguration& c) { return ParseFrame(w, c.headFrame); }},
    {"hand-frame", kFrame, [](Words w, VRConfiguration& c) { return ParseFrame(w, c.handFrame); }},
    {"fixed-stereo", "nothing after it",
     [](Words w, VRConfiguration& c) {
         c.fixedStereo = true;
         return w.empty();
     }},
};

std::string ParseLine(const std::string& line, VRConfiguration& configuration) {
    const auto words = SplitWords(line);
    if (!words)
        return "a quotation does not end";
    // Blank lines and lines with only a remark have no words and are sound.
    if (words->empty())
        return {};
    const std::string& first = words->front();
    const auto* keyword = std::ranges::find(kKeywords, first, &Keyword::name);
    if (keyword == std::end(kKeywords))
        return '"' + first + "\" is not a keyword";
    if (!keyword->parse(Words(*words).subspan(1), configuration))
        return '"' + first + "\" needs " + keyword->expects;
    return {};
}

}  // namespace

// Starts from what the configuration already holds and does not undo the lines before a bad one.
// Blank lines count in the numbering.
std::string VRConfiguration::Parse(std::string_view text) {
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (const std::string fault = ParseLine(line, *this); !fault.empty())
            return "line " + std::to_string(number) + ": " + fault;
    }
    return {};
}

}  // namespace qor
