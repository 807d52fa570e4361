/*
 * Converts colours between RGB and the HSL and HSV spaces, with hue, saturation, lightness and
 * value as fractions of 1. Both directions pass through a Spread: SpreadOf finds the hue and the
 * outer components of a colour, and ToRGB rebuilds the colour from them. The two spaces differ
 * only in how they derive saturation and brightness from low and high. The integer versions scale
 * by 255 and call the float ones. Result pointers must not be null.
 */
#include "qor/scene/QORColorSpaces.h"

#include <algorithm>
#include <cmath>

#include "qor/scene/QORRgba.h"

namespace {

constexpr float kByte = 255.f;

/// Both cylindrical spaces describe a colour by its hue and by its lowest and highest component.
struct Spread {
    float hue;
    float low;
    float high;
};

Spread SpreadOf(float r, float g, float b) {
    const auto [low, high] = std::minmax({r, g, b});
    // Greys have no hue and get 0; going on would divide by zero.
    if (high == low)
        return {0.f, low, high};

    const float chroma = high - low;
    // Red, green and blue sit at 0, 2 and 4 on a circle of 6. For (1, 0, 0.5) this gives -0.5,
    // which becomes 5.5 below and a hue of about 0.917.
    const float sextant = high == r ? (g - b) / chroma : high == g ? 2.f + (b - r) / chroma : 4.f + (r - g) / chroma;
    return {(sextant < 0.f ? sextant + 6.f : sextant) / 6.f, low, high};
}

void ToRGB(const Spread& spread, float* r, float* g, float* b) {
    // A component is highest within a sextant of its own hue, and falls to the lowest over the next one.
    auto component = [&](float ownSextant) {
        // The remainder gives the shorter way round the circle, at most 3, so hues outside 0 to 1
        // wrap. For a hue of 1/12 the distances are 0.5, 1.5 and 2.5, which makes red highest,
        // green halfway and blue lowest.
        const float distance = std::abs(std::remainder(spread.hue * 6.f - ownSextant, 6.f));
        return std::lerp(spread.high, spread.low, std::clamp(distance - 1.f, 0.f, 1.f));
    };
    *r = component(0.f);
    *g = component(2.f);
    *b = component(4.f);
}

void ToBytes(const float (&rgb)[3], int* r, int* g, int* b) {
    const QORRgba bytes = QORRgba::FromFloats(rgb[0], rgb[1], rgb[2]);
    *r = bytes.r;
    *g = bytes.g;
    *b = bytes.b;
}

}  // namespace

void QORConvertFloatRGBToFloatHSL(float r, float g, float b, float* h, float* s, float* l) {
    const auto [hue, low, high] = SpreadOf(r, g, b);
    // The widest spread possible at this lightness. It is zero for black and white, whose
    // saturation is then set to 0 without a division. Components of 0.75 and 0.25 give 0.5 / 1 =
    // 0.5.
    const float widest = std::min(high + low, (1.f - high) + (1.f - low));
    *h = hue;
    *s = widest > 0.f ? (high - low) / widest : 0.f;
    *l = (high + low) / 2.f;
}

void QORConvertIntRGBToFloatHSL(int r, int g, int b, float* h, float* s, float* l) {
    QORConvertFloatRGBToFloatHSL(float(r) / kByte, float(g) / kByte, float(b) / kByte, h, s, l);
}

void QORConvertFloatHSLToFloatRGB(float h, float s, float l, float* r, float* g, float* b) {
    // Half the spread, the inverse of the saturation above: 0.5 * min(0.5, 0.5) = 0.25 leads back
    // to 0.25 and 0.75.
    const float reach = s * std::min(l, 1.f - l);
    ToRGB({h, l - reach, l + reach}, r, g, b);
}

void QORConvertFloatHSLToIntRGB(float h, float s, float l, int* r, int* g, int* b) {
    float rgb[3];
    QORConvertFloatHSLToFloatRGB(h, s, l, &rgb[0], &rgb[1], &rgb[2]);
    ToBytes(rgb, r, g, b);
}

void QORConvertFloatRGBToFloatHSV(float r, float g, float b, float* h, float* s, float* v) {
    const auto [hue, low, high] = SpreadOf(r, g, b);
    *h = hue;
    *s = high > 0.f ? (high - low) / high : 0.f;
    *v = high;
}

// The components are taken in the order red, green, blue.
void QORConvertIntRBGToFloatHSV(int r, int g, int b, float* h, float* s, float* v) {
    QORConvertFloatRGBToFloatHSV(float(r) / kByte, float(g) / kByte, float(b) / kByte, h, s, v);
}

void QORConvertFloatHSVToFloatRGB(float h, float s, float v, float* r, float* g, float* b) {
    // The value is the highest component itself, and the saturation says how far the lowest falls
    // below it: 0.8 with 0.25 gives 0.6.
    ToRGB({h, v * (1.f - s), v}, r, g, b);
}

void QORConvertFloatHSVToIntRGB(float h, float s, float v, int* r, int* g, int* b) {
    float rgb[3];
    QORConvertFloatHSVToFloatRGB(h, s, v, &rgb[0], &rgb[1], &rgb[2]);
    ToBytes(rgb, r, g, b);
}
