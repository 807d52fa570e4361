#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "qor/QORExport.h"
#include "qor/system/QORString.h"

namespace qor {
class CatalogTexts;
}

/// The texts that one class shows to users. The catalog `Name` is the UTF-8 resource "catalogs/Name.msg":
///
///     # A comment.
///     OkButton.Title = "OK"
///     Summary = "{1} triangles in {2} objects.\n"
///               "A line that starts with a quote continues the text."
///
/// A text may hold `\"`, `\\`, `\n`, `\r` and `\t`; `{1}` to `{9}` stand for the parameters of BuildMessage. Faulty
/// lines are skipped, and told in one message with their count; a file of more than 1 MiB is told of and not read.
/// Each file is read once, so a catalog is cheap to load and to copy.
class QOR_PLATFORM_API QORMsgCatalog {
public:
    QORMsgCatalog() = default;
    explicit QORMsgCatalog(std::string_view name) { Load(name); }

    /// False, and an empty catalog, when there is none of that name.
    bool Load(std::string_view name);
    bool IsLoaded() const { return m_messages != nullptr; }

    bool HasMessage(std::string_view key) const;

    /// The text of `key`, or `fallback` when that is missing or empty, with its parameters filled in.
    QORUnicodeString BuildMessage(std::string_view key, std::string_view fallback = {},
                                  std::initializer_list<std::string_view> parameters = {}) const;

private:
    const qor::CatalogTexts* m_messages = nullptr;
};
