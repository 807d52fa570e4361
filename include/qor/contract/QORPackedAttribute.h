#pragma once

// The bit fields that the graphic attribute objects are packed in. Applications store these words, so their layouts are
// fixed.

#include <bit>
#include <cstdint>

/// Two words, the first in the low half. As a `double` they are usually a NaN: copy it, and never compare it.
union DOULL {
    double value;
    std::uint32_t words[2];
};
using DULL = DOULL;

namespace qor {

/// Some bits of a word. A value is cut to fit.
struct BitField {
    unsigned first, count;

    constexpr int Get(std::uint32_t word) const { return static_cast<int>((word & Mask()) >> first); }
    constexpr void Set(std::uint32_t& word, unsigned value) const {
        word = (word & ~Mask()) | (value << first & Mask());
    }
    constexpr std::uint32_t Mask() const { return ((1u << count) - 1) << first; }
};

/// Every attribute keeps its colour in the three high bytes of a word, and its opacity, if it has one, in the lowest.
inline constexpr BitField kPackedRed{24, 8}, kPackedGreen{16, 8}, kPackedBlue{8, 8}, kPackedOpacity{0, 8};

constexpr void PackColor(std::uint32_t& word, int red, int green, int blue) {
    kPackedRed.Set(word, red);
    kPackedGreen.Set(word, green);
    kPackedBlue.Set(word, blue);
}

constexpr void UnpackColor(std::uint32_t word, int& red, int& green, int& blue) {
    red = kPackedRed.Get(word);
    green = kPackedGreen.Get(word);
    blue = kPackedBlue.Get(word);
}

/// The words of a two-word attribute.
struct PackedWords {
    std::uint32_t modes;
    std::uint32_t rgba;

    static PackedWords From(double value) { return std::bit_cast<PackedWords>(value); }
    double AsDouble() const { return std::bit_cast<double>(*this); }
};

}  // namespace qor
