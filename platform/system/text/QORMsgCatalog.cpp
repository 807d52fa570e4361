/*
 * Loads message catalogs and builds messages from them, with parameters filled in. Load turns a
 * name into a path and takes the catalog from a cache shared by the whole process, so that a path
 * is parsed once. BuildMessage looks the key up there, falls back on the caller's text and has
 * FillIn put in the parameters. Faulty lines are gathered and reported together, while the other
 * lines stay usable.
 */
#include "qor/system/QORMsgCatalog.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <mutex>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/system/text/CatalogFile.h"
#include "platform/system/text/Words.h"
#include "qor/os/QORFiles.h"
#include "qor/system/QORErrorReport.h"
#include "qor/system/QORPaths.h"

namespace {

using Messages = qor::CatalogTexts;

/// Starts a message or continues the last. False when the line does neither.
bool ReadLine(qor::WordReader words, Messages& messages, bool& continues) {
    const std::optional<std::size_t> count = words.Remaining();
    if (!count || *count == 0)
        return count.has_value();
    // This copy still has the first word ahead of it: a line that continues a message has no key,
    // so its first word is already text.
    qor::WordReader texts = words;
    const qor::Word key = *words.Next();
    const bool startsMessage = *count > 2 && words.Next()->Is("=");
    if (startsMessage)
        texts = words;
    else if (!continues)
        return false;

    // Gathered before `messages` is touched, so a line with a bare word near its end adds nothing.
    // Texts join without a blank: `k = "a" "b"` gives `ab`.
    std::string text;
    while (const std::optional<qor::Word> word = texts.Next()) {
        if (!word->quoted)
            return false;
        text += word->text;
    }
    if (startsMessage)
        messages.Start(key.text);
    messages.Continue(text);
    continues = true;
    return true;
}

std::string CannotRead(const std::string& path, const std::error_code& error) {
    const std::string why = error == std::errc::file_too_large
                                ? "it is larger than " + std::string(qor::kLargestWordFileText)
                                : error.message();
    return "Cannot read the message catalog " + path + ": " + why + '.';
}

/// The faulty lines of a catalog, told in one message: a file that went wrong throughout would bury the user in them.
struct Faults {
    void Add(int line) { first = count++ ? first : line; }

    std::string Text(const std::string& path) const {
        const std::string lines = count > 1 ? " (" + std::to_string(count) + " faulty lines)" : "";
        return path + ':' + std::to_string(first) + ": expected key = \"text\"" + lines + '.';
    }

    int first = 0;
    int count = 0;
};

}  // namespace

Messages qor::ReadCatalog(const std::string& path) {
    std::string content;
    if (const auto error = QORReadFile(path, content, qor::kLargestWordFile))
        QORReportError(CannotRead(path, error));

    Messages messages;
    bool continues = false;
    Faults faults;
    qor::LineReader lines(content);
    for (std::string_view line; lines.Next(line);) {
        if (ReadLine(qor::WordReader(line), messages, continues))
            continue;
        faults.Add(lines.Number());
        // Makes a continuation right after a faulty line a fault as well; it would otherwise be
        // added to the message before that line.
        continues = false;
    }
    messages.Seal();
    if (faults.count)
        QORReportError(faults.Text(path));
    return messages;
}

namespace {

const Messages& CatalogAt(const std::string& path) {
    struct Cache {
        std::recursive_mutex mutex;  // An error sink may load a catalog of its own.
        std::unordered_map<std::string, Messages> byPath;
    };
    // Never freed, so pointers to its catalogs stay valid even while static objects are destroyed
    // at exit.
    static auto* cache = new Cache;

    const std::lock_guard lock(cache->mutex);
    // The entry goes in before the file is read: an error sink that asks for the same path
    // meanwhile finds it and gets a still empty catalog, instead of reading without end. An
    // unreadable file keeps its entry and is not tried again.
    const auto [entry, isNew] = cache->byPath.try_emplace(path);
    // A nested load may rehash the map, which a reference survives but the iterator `entry` does
    // not.
    Messages& messages = entry->second;
    if (isNew)
        messages = qor::ReadCatalog(path);
    return messages;
}

std::string FillIn(std::string_view text, std::span<const std::string_view> parameters) {
    std::string result;
    while (!text.empty()) {
        const bool isMark = text.size() >= 3 && text[0] == '{' && text[1] >= '1' && text[1] <= '9' && text[2] == '}';
        // `{1}` has index 0. With two parameters `{3}` has index 2, so its `{` is copied and the
        // rest follows as plain text. What is filled in is not scanned again, so a `{2}` inside a
        // parameter stays as it is.
        const std::size_t index = isMark ? text[1] - '1' : parameters.size();
        const bool isFilled = index < parameters.size();
        result += isFilled ? parameters[index] : text.substr(0, 1);
        text.remove_prefix(isFilled ? 3 : 1);
    }
    return result;
}

}  // namespace

bool QORMsgCatalog::Load(std::string_view name) {
    const std::string path =
        qor::IsPlainFileName(name) ? QORFindResource("catalogs/" + std::string(name) + ".msg") : std::string();
    m_messages = path.empty() ? nullptr : &CatalogAt(path);
    return IsLoaded();
}

bool QORMsgCatalog::HasMessage(std::string_view key) const {
    return m_messages && m_messages->Find(key);
}

QORUnicodeString QORMsgCatalog::BuildMessage(std::string_view key, std::string_view fallback,
                                             std::initializer_list<std::string_view> parameters) const {
    // A message with an empty text counts as missing here, although HasMessage finds it.
    const std::string_view text = m_messages ? m_messages->Find(key).value_or(std::string_view()) : std::string_view();
    return FillIn(text.empty() ? fallback : text, parameters);
}
