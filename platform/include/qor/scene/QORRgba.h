#pragma once

#include <algorithm>
#include <cstdint>

/// A colour as it lies in an image: four bytes, red first.
struct QORRgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    /// From the word of an attribute set, which has red in its top byte.
    static constexpr QORRgba FromWord(std::uint32_t word) {
        return {std::uint8_t(word >> 24), std::uint8_t(word >> 16), std::uint8_t(word >> 8), std::uint8_t(word)};
    }

    /// From components between 0 and 1; others are clamped.
    static constexpr QORRgba FromFloats(float red, float green, float blue, float alpha = 1.f) {
        auto byte = [](float value) { return std::uint8_t(value > 0.f ? std::min(value, 1.f) * 255.f + 0.5f : 0.f); };
        return {byte(red), byte(green), byte(blue), byte(alpha)};
    }

    /// As 0xRRGGBB.
    constexpr unsigned ToRgb() const { return unsigned(r << 16 | g << 8 | b); }

    friend constexpr bool operator==(const QORRgba&, const QORRgba&) = default;
};
