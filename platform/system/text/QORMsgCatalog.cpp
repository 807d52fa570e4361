#include "qor/system/QORMsgCatalog.h"

#include <algorithm>
#include <mutex>
#include <span>

#include "platform/system/text/CatalogFile.h"
#include "platform/system/text/Words.h"
#include "qor/os/QORFiles.h"
#include "qor/system/QORErrorReport.h"
#include "qor/system/QORPaths.h"

using Messages = std::unordered_map<std::string, std::string>;

namespace {

/// Starts a message or continues `current`. False when the line does neither.
bool ReadLine(std::span<const qor::Word> words, Messages& messages, std::string*& current) {
    if (words.empty())
        return true;
    const bool startsMessage = words.size() > 2 && words[1].Is("=");
    const auto texts = startsMessage ? words.subspan(2) : words;
    if (!std::ranges::all_of(texts, &qor::Word::quoted))
        return false;

    if (startsMessage)
        current = &messages.insert_or_assign(words[0].text, "").first->second;
    if (!current)
        return false;
    for (const qor::Word& word : texts)
        *current += word.text;
    return true;
}

}  // namespace

Messages qor::ReadCatalog(const std::string& path) {
    std::string content;
    if (const auto error = QORReadFile(path, content))
        QORReportError("Cannot read the message catalog " + path + ": " + error.message() + '.');

    Messages messages;
    std::string* current = nullptr;
    int number = 0;
    for (const std::string_view line : qor::SplitLines(content)) {
        ++number;
        if (const auto words = qor::ReadWords(line); words && ReadLine(*words, messages, current))
            continue;
        QORReportError(path + ':' + std::to_string(number) + ": expected key = \"text\".");
        current = nullptr;
    }
    return messages;
}

namespace {

const Messages& CatalogAt(const std::string& path) {
    struct Cache {
        std::recursive_mutex mutex;  // An error sink may load a catalog of its own.
        std::unordered_map<std::string, Messages> byPath;
    };
    static auto* cache = new Cache;

    const std::lock_guard lock(cache->mutex);
    const auto [entry, isNew] = cache->byPath.try_emplace(path);
    Messages& messages = entry->second;
    if (isNew)
        messages = qor::ReadCatalog(path);
    return messages;
}

std::string FillIn(std::string_view text, std::span<const std::string_view> parameters) {
    std::string result;
    while (!text.empty()) {
        const bool isMark = text.size() >= 3 && text[0] == '{' && text[1] >= '1' && text[1] <= '9' && text[2] == '}';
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
    return m_messages && m_messages->contains(std::string(key));
}

QORUnicodeString QORMsgCatalog::BuildMessage(std::string_view key, std::string_view fallback,
                                             std::initializer_list<std::string_view> parameters) const {
    const std::string_view text = HasMessage(key) ? m_messages->at(std::string(key)) : std::string_view();
    return FillIn(text.empty() ? fallback : text, parameters);
}
