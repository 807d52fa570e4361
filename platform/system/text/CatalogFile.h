#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

/// The messages of one file. Keys and texts lie end to end in one string, so that a catalog of many short messages
/// costs little more than its file.
class CatalogTexts {
public:
    /// Starts the message of `key`. Of two messages of one key, the later counts.
    void Start(std::string_view key) { m_entries.push_back({Append(key), Append({})}); }

    /// Adds to the message started last.
    void Continue(std::string_view text) {
        m_entries.back().text.size += std::uint32_t(text.size());
        m_bytes += text;
    }

    /// Readies the messages for Find once all are in. They stay for the life of the process, so they give back what
    /// they took ahead.
    void Seal() {
        m_bytes.shrink_to_fit();
        m_entries.shrink_to_fit();
        std::ranges::stable_sort(m_entries, std::less(), [this](const Entry& entry) { return View(entry.key); });
    }

    /// Every message, by its key, in the order of the keys.
    template <class Visit>
    void ForEach(Visit visit) const {
        for (const Entry& entry : m_entries)
            visit(View(entry.key), View(entry.text));
    }

    std::optional<std::string_view> Find(std::string_view key) const {
        const auto after = std::ranges::upper_bound(m_entries, key, std::less(),
                                                    [this](const Entry& entry) { return View(entry.key); });
        if (after == m_entries.begin() || View(std::prev(after)->key) != key)
            return std::nullopt;
        return View(std::prev(after)->text);
    }

private:
    /// A file holds less than 4 GiB, and so do its keys and texts.
    struct Piece {
        std::uint32_t start;
        std::uint32_t size;
    };
    struct Entry {
        Piece key;
        Piece text;
    };

    Piece Append(std::string_view text) {
        const Piece piece{std::uint32_t(m_bytes.size()), std::uint32_t(text.size())};
        m_bytes += text;
        return piece;
    }

    std::string_view View(Piece piece) const { return std::string_view(m_bytes).substr(piece.start, piece.size); }

    std::string m_bytes;
    std::vector<Entry> m_entries;
};

/// The messages of a catalog file. A file that cannot be read, and its faulty lines, which are skipped, are reported.
CatalogTexts ReadCatalog(const std::string& path);

}  // namespace qor
