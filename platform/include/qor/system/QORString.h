#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <utility>

#include "qor/QORExport.h"
#include "qor/system/QORCollection.h"

/// A text, in UTF-8. Null makes an empty one.
class QOR_PLATFORM_API QORUnicodeString {
public:
    QORUnicodeString() = default;
    QORUnicodeString(const char* text) : m_text(text ? text : "") {}
    QORUnicodeString(std::string text) : m_text(std::move(text)) {}
    explicit QORUnicodeString(std::string_view text) : m_text(text) {}

    const std::string& Str() const { return m_text; }
    const char* CStr() const { return m_text.c_str(); }
    bool IsEmpty() const { return m_text.empty(); }

    /// Lengths and positions count characters, not bytes.
    int GetLengthInChar() const;
    /// As much of that range as there is.
    QORUnicodeString SubString(int first, int count) const;

    /// Replaces the text by the number, as `printf` writes it in the "C" locale.
    QORUnicodeString& BuildFromNum(int value, const char* format = "%d");
    QORUnicodeString& BuildFromNum(double value, const char* format = "%g");

    QORUnicodeString& operator+=(const QORUnicodeString& other) {
        m_text += other.m_text;
        return *this;
    }
    friend QORUnicodeString operator+(QORUnicodeString a, const QORUnicodeString& b) { return a += b; }
    friend bool operator==(const QORUnicodeString&, const QORUnicodeString&) = default;
    friend auto operator<=>(const QORUnicodeString&, const QORUnicodeString&) = default;

private:
    std::string m_text;
};

/// A name or a key rather than a text for people. Both are UTF-8 here, so one class serves.
using QORString = QORUnicodeString;

using QORListValQORString = QORCollection<QORString>;
using QORListValQORUnicodeString = QORCollection<QORUnicodeString>;

/// What `printf` would write in the "C" locale, whatever the process's own is.
QOR_PLATFORM_API std::string QORFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
