#pragma once

#include <bit>
#include <cstdint>

#include "qor/QORExport.h"

/// The 128-bit identifier of an interface or a class.
struct _GUID {
    std::uint32_t Data1 = 0;
    std::uint16_t Data2 = 0;
    std::uint16_t Data3 = 0;
    std::uint8_t Data4[8] = {};

    /// As two words: identifiers are compared on every query, and member by member the bytes go one at a time.
    friend constexpr bool operator==(const _GUID& left, const _GUID& right) {
        struct Words {
            std::uint64_t first, second;
        };
        const auto a = std::bit_cast<Words>(left), b = std::bit_cast<Words>(right);
        return ((a.first ^ b.first) | (a.second ^ b.second)) == 0;
    }
};
static_assert(sizeof(_GUID) == 2 * sizeof(std::uint64_t), "an identifier has no padding");

using IID = _GUID;

/// The identifier written "8D29A9C5-C23C-0000-0280-020F32000000". Any other text does not compile.
consteval IID QORMakeIID(const char (&text)[37]) {
    const auto hex = [&](int first, int count) {
        std::uint32_t value = 0;
        for (int i = first; i < first + count; ++i) {
            const int digit = text[i] <= '9' ? text[i] - '0' : (text[i] | 0x20) - 'a' + 10;
            value = digit >= 0 && digit < 16 ? value * 16 + digit : throw "not a hexadecimal digit";
        }
        return value;
    };
    IID id{hex(0, 8), static_cast<std::uint16_t>(hex(9, 4)), static_cast<std::uint16_t>(hex(14, 4))};
    for (int i = 0; i < 8; ++i)
        id.Data4[i] = static_cast<std::uint8_t>(hex((i < 2 ? 19 : 20) + 2 * i, 2));
    return id;
}

/// An identifier that no other in the process has had, and its copies.
class QOR_PLATFORM_API QORUuid {
public:
    QORUuid();

    const _GUID& Value() const { return m_value; }
    friend bool operator==(const QORUuid&, const QORUuid&) = default;

private:
    _GUID m_value;
};
