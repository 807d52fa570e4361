/*
 * Reads and writes the text files that hold the user's and the administrator's settings. Loading
 * goes from Load through ReadLine to the reader that kValueKinds holds for the line's kind word;
 * saving goes the opposite way through SettingLine, with the same table. A fault travels up from
 * Load as a sentence, empty when all went well, and the two public loaders decide what becomes of
 * the file. Nothing is kept between calls, and the path functions look at the environment anew
 * each time.
 */
#include "platform/system/settings/SettingsFile.h"

#include <array>
#include <charconv>
#include <filesystem>
#include <utility>

#include "platform/system/text/Words.h"
#include "qor/os/QORFiles.h"
#include "qor/system/QOREnvironment.h"
#include "qor/system/QORErrorReport.h"

namespace qor {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLockWord = "lock";

bool ReadValue(const Word& word, std::string& value) {
    value = word.text;
    return word.quoted;
}

// The whole word must be a number in range: `12x` stops at the `x` and is refused, and so is a
// quoted "12".
bool ReadValue(const Word& word, auto& number) {
    const char* end = word.text.data() + word.text.size();
    const auto [stop, error] = std::from_chars(word.text.data(), end, number);
    return !word.quoted && error == std::errc() && stop == end;
}

// 32 characters are enough: a 64-bit integer takes at most 20 with its sign, the shortest form of
// a double at most 24.
std::string Digits(auto number) {
    std::array<char, 32> digits;
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr};
}

std::string Written(const std::string& text) {
    return Quote(text);
}

/// The values fill a vector of the exact size, so that they take no more than their count asks.
template <class T>
bool ReadValues(WordReader words, std::size_t count, SettingValues& result) {
    // Replaces what the key held before, so of two lines with one key the later counts, even when
    // their kinds differ.
    auto& values = result.emplace<std::vector<T>>();
    values.reserve(count);
    while (const std::optional<Word> word = words.Next())
        if (!ReadValue(*word, values.emplace_back()))
            return false;
    return true;
}

// A new kind takes more than a row in the table: ReadValues needs a ReadValue overload for its
// element type, and SettingLine a Written overload.
struct ValueKind {
    std::string_view word;
    bool (*read)(WordReader, std::size_t, SettingValues&);
};

/// In the order of the alternatives of SettingValues.
constexpr std::array kValueKinds{
    ValueKind{"integer", ReadValues<std::int64_t>},
    ValueKind{"real", ReadValues<double>},
    ValueKind{"text", ReadValues<std::string>},
};

/// A line is empty, `lock KEY`, or `KEY = KIND VALUE...`.
bool ReadLine(WordReader words, Settings& settings) {
    // Counting first proves that the whole line can be split into words, which lets the code below
    // dereference Next without a check.
    const std::optional<std::size_t> count = words.Remaining();
    if (!count || *count == 0)
        return count.has_value();
    const Word key = *words.Next();
    // `lock = integer 1` has four words, so it passes by here and sets a key called lock.
    if (*count == 2 && key.Is(kLockWord)) {
        settings.locks.insert(words.Next()->text);
        return true;
    }
    if (*count < 3 || !words.Next()->Is("="))
        return false;
    const Word kind = *words.Next();
    // Key, equals sign and kind are used up by now. `size = integer 3 4` has five words, which
    // leaves two values; `size = integer` is valid and stores an empty list.
    for (const ValueKind& valueKind : kValueKinds)
        if (kind.Is(valueKind.word))
            return valueKind.read(words, *count - 3, settings.values[key.text]);
    return false;
}

std::string Describe(const std::string& path, const std::error_code& error) {
    if (error == std::errc::file_too_large)
        return "The settings file " + path + " is larger than " + std::string(kLargestWordFileText) + '.';
    return "The settings file " + path + " cannot be read: " + error.message() + '.';
}

/// Answers what is wrong with the file, or nothing. `settings` gets all of it or none.
std::string Load(const std::string& path, Settings& settings) {
    std::string content;
    const std::error_code error = QORReadFile(path, content, kLargestWordFile);
    // A file that does not exist is no fault: `settings` stays as it came and nothing is reported.
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
        return {};
    if (error)
        return Describe(path, error);

    Settings loaded;
    LineReader lines(content);
    for (std::string_view line; lines.Next(line);)
        if (!ReadLine(WordReader(line), loaded))
            return "The settings file " + path + " is damaged at line " + std::to_string(lines.Number()) + '.';
    settings = std::move(loaded);
    return {};
}

/// Answers the file's new name, or nothing when it cannot be moved. An earlier file that was set aside is spared.
std::string SetAside(const std::string& path) {
    std::error_code error;
    std::string aside = path + ".damaged";
    // Tries `.damaged`, then `.damaged2`, `.damaged3` and so on. When `exists` itself fails it
    // answers false, which ends the loop and leaves the verdict to the rename.
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = path + ".damaged" + std::to_string(number);
    fs::rename(path, aside, error);
    return error ? std::string() : aside;
}

fs::path FolderNamedBy(const char* variable) {
    const char* value = QORGetEnv(variable);
    return value ? value : "";
}

// QOR_SETTINGS_DIR wins and may be relative, whereas the other two are passed over unless
// absolute. With only HOME=/home/u set, the folder is /home/u/.config/qor.
fs::path UserFolder() {
    if (fs::path folder = FolderNamedBy("QOR_SETTINGS_DIR"); !folder.empty())
        return folder;
    if (const fs::path config = FolderNamedBy("XDG_CONFIG_HOME"); config.is_absolute())
        return config / "qor";
    if (const fs::path home = FolderNamedBy("HOME"); home.is_absolute())
        return home / ".config/qor";
    return {};
}

}  // namespace

std::string UserSettingsPath(const std::string& fileName) {
    const fs::path folder = UserFolder();
    std::error_code ignored;
    // Made absolute so that a later change of the working directory does not lead to another file.
    return folder.empty() ? std::string() : fs::absolute(folder / fileName, ignored).string();
}

Settings LoadUserSettings(const std::string& path) {
    Settings settings;
    if (const std::string fault = Load(path, settings); !fault.empty()) {
        const std::string aside = SetAside(path);
        QORReportError(fault + " The defaults are used" + (aside.empty() ? "" : "; the file is kept as " + aside) +
                       '.');
    }
    return settings;
}

std::string AdminSettingsPath(const std::string& fileName) {
    const fs::path folder = FolderNamedBy("QOR_ADMIN_SETTINGS_DIR");
    return (folder.empty() ? fs::path("/etc/xdg/qor") : folder) / fileName;
}

Settings LoadAdminSettings(const std::string& path) {
    Settings settings;
    const std::string fault = Load(path, settings);
    if (!fault.empty())
        QORReportError(fault + " The administrator's values are not used.");
    return settings;
}

bool SaveSettings(const std::string& path, const Settings& settings) {
    if (path.empty()) {
        QORReportError("Settings cannot be saved: none of QOR_SETTINGS_DIR, XDG_CONFIG_HOME and HOME names a folder.");
        return false;
    }
    std::string content;
    // Map and set are sorted, so the same settings give the same text each time. The text is built
    // from `settings` alone: comments that someone wrote into the file do not survive a save.
    for (const auto& [key, values] : settings.values)
        content += SettingLine(key, values);
    for (const std::string& key : settings.locks)
        content += std::string(kLockWord) + ' ' + Quote(key) + '\n';

    const std::error_code error = QORReplaceFile(path, content);
    if (error)
        QORReportError("The settings file " + path + " cannot be written: " + error.message() + '.');
    return !error;
}

std::string Written(std::int64_t number) {
    return Digits(number);
}

std::string Written(double number) {
    return Digits(number);
}

// The key `size` with the integers 3 and -4 gives `"size" = integer 3 -4`. An empty list ends
// after the kind word, which ReadLine accepts.
std::string SettingLine(std::string_view key, const SettingValues& values) {
    std::string line = Quote(key) + " = " + std::string(kValueKinds[values.index()].word);
    std::visit(
        [&](const auto& array) {
            for (const auto& value : array)
                line += ' ' + Written(value);
        },
        values);
    return line + '\n';
}

}  // namespace qor
