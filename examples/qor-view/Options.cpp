/*
 * Turns the command line into Options, or prints one line on standard error and returns nothing.
 * Parse goes through the arguments once: flags stand alone, a word without a dash is the file, and
 * anything else is an option that takes the next argument as its value. TakeValue checks and
 * stores that value, and RefuseValue explains a failure, which ends the parsing at once.
 */
#include "Options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <string_view>

#include "Dialogs.h"

const char* const Options::kUsage = R"(Usage: qor-view [OPTION]... [FILE.wrl]
Shows a VRML file, or else a sample assembly.

  --picture OUT.png  write a picture; needs no display and opens no window
  --export OUT.wrl   write the scene as VRML; needs no display and opens no window
  --size WxH         the size of the view, in pixels
  --pick X,Y         click that pixel, print the model path and highlight it; may be repeated
  --dialog NAME      open that dialog too; with --picture, the picture is of the dialog
  --list-dialogs     print the names of the dialogs
  --help             print this text
)";

namespace {

// Bounds both numbers of a pair, so it limits --pick as well as --size. Whether a pick lies within
// the chosen size is not checked here.
constexpr int kLargestSide = 8192;

std::optional<Options::Pair> ParsePair(std::string_view text, char separator, int least) {
    Options::Pair pair;
    const char* end = text.data() + text.size();
    // For "1024x640" this reads 1024 and stops at the x. The end is tested before the separator is
    // looked at, so "1024" alone is refused without reading past it.
    const auto first = std::from_chars(text.data(), end, pair.x);
    if (first.ec != std::errc() || first.ptr == end || *first.ptr != separator)
        return std::nullopt;
    const auto second = std::from_chars(first.ptr + 1, end, pair.y);
    const auto fits = [least](int value) { return value >= least && value <= kLargestSide; };
    // The second number must use up the text, so "640x480px" is refused, as is "640x", where no
    // number follows.
    return second.ec == std::errc() && second.ptr == end && fits(pair.x) && fits(pair.y) ? std::optional(pair)
                                                                                         : std::nullopt;
}

/// Pictures are written as PNG, so another name would say what the file is not.
bool IsPictureName(std::string_view file) {
    constexpr std::string_view kExtension = ".png";
    // A bare ".png" is refused too, as it has no name before the extension.
    if (file.size() <= kExtension.size())
        return false;
    const std::string_view extension = file.substr(file.size() - kExtension.size());
    // Only the file's side is lowered, so "A.PNG" passes. The unsigned char matters, because
    // tolower is undefined for negative values.
    return std::ranges::equal(extension, kExtension, [](unsigned char a, char b) { return std::tolower(a) == b; });
}

// A repeated option overwrites the earlier value, except --pick, which adds to the list in the
// order given.
bool TakeValue(Options& options, std::string_view name, std::string_view value) {
    if (name == "--picture" && IsPictureName(value))
        options.picture = value;
    else if (name == "--export")
        options.exportTo = value;
    else if (name == "--dialog" && Dialog::Find(value))
        options.dialog = value;
    else if (const auto size = ParsePair(value, 'x', 1); size && name == "--size")
        options.size = *size;
    else if (const auto pixel = ParsePair(value, ',', 0); pixel && name == "--pick")
        options.picks.push_back(*pixel);
    else
        return false;
    // --export takes any text above, so an empty name is turned down here.
    return !value.empty();
}

void Refuse(const char* format, std::string_view value) {
    // A string_view need not end in a null, so the length goes along; the format must hold exactly
    // one %.*s.
    std::fprintf(stderr, format, static_cast<int>(value.size()), value.data());
}

/// Says what is wrong with an option's value, where more can be said than that it is wrong.
void RefuseValue(std::string_view name, std::string_view value) {
    if (name == "--picture" && !value.empty())
        Refuse("qor-view: pictures are PNG files, so '%.*s' should end in .png\n", value);
    else if (name == "--dialog" && !value.empty())
        Refuse("qor-view: there is no dialog '%.*s'; --list-dialogs lists them\n", value);
    else
        Refuse("qor-view: '%.*s' is unknown, or its value is wrong; try --help\n", name);
}

}  // namespace

std::optional<Options> Options::Parse(std::span<char*> arguments) {
    Options options;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        if (name == "--help") {
            options.help = true;
        } else if (name == "--list-dialogs") {
            // An empty argument is not taken for a file; it falls to the last branch, which
            // refuses it.
            options.listDialogs = true;
        } else if (!name.empty() && !name.starts_with('-')) {
            if (!options.file.empty()) {
                Refuse("qor-view: one file at most; '%.*s' is a second\n", name);
                return std::nullopt;
            }
            // The next argument is the value even if it starts with a dash. When there is none, i
            // equals the size, and RefuseValue gets an empty value.
            options.file = name;
        } else if (++i == arguments.size() || !TakeValue(options, name, arguments[i])) {
            RefuseValue(name, i < arguments.size() ? arguments[i] : "");
            return std::nullopt;
        }
    }
    return options;
}
