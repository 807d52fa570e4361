#include "qor/panels/QORColorConversions.h"

#include <algorithm>

#include "qor/scene/QORColorSpaces.h"

namespace {

constexpr float kRGBScale = 255.f;
constexpr float kHSLScale = 240.f;
constexpr int kLastHue = 239;

int Scaled(float value, float scale) {
    return int(value * scale + 0.5f);
}

void ToIntHSL(const float (&hsl)[3], int* h, int* s, int* l) {
    *h = std::min(Scaled(hsl[0], kHSLScale), kLastHue);
    *s = Scaled(hsl[1], kHSLScale);
    *l = Scaled(hsl[2], kHSLScale);
}

}  // namespace

void ConvertFloatRGBToFloatHSL(float r, float g, float b, float* h, float* s, float* l) {
    QORConvertFloatRGBToFloatHSL(r, g, b, h, s, l);
}

void ConvertIntRGBToFloatHSL(int r, int g, int b, float* h, float* s, float* l) {
    QORConvertIntRGBToFloatHSL(r, g, b, h, s, l);
}

void ConvertFloatHSLToFloatRGB(float h, float s, float l, float* r, float* g, float* b) {
    QORConvertFloatHSLToFloatRGB(h, s, l, r, g, b);
}

void ConvertFloatHSLToIntRGB(float h, float s, float l, int* r, int* g, int* b) {
    QORConvertFloatHSLToIntRGB(h, s, l, r, g, b);
}

void ConvertIntRBGToFloatHSV(int r, int g, int b, float* h, float* s, float* v) {
    QORConvertIntRBGToFloatHSV(r, g, b, h, s, v);
}

void ConvertIntRGBToIntHSL(int r, int g, int b, int* h, int* s, int* l) {
    float hsl[3];
    QORConvertIntRGBToFloatHSL(r, g, b, &hsl[0], &hsl[1], &hsl[2]);
    ToIntHSL(hsl, h, s, l);
}

void ConvertFloatRGBToIntHSL(float r, float g, float b, int* h, int* s, int* l) {
    float hsl[3];
    QORConvertFloatRGBToFloatHSL(r, g, b, &hsl[0], &hsl[1], &hsl[2]);
    ToIntHSL(hsl, h, s, l);
}

void ConvertIntHSLToIntRGB(int h, int s, int l, int* r, int* g, int* b) {
    float rgb[3];
    ConvertIntHSLToFloatRGB(h, s, l, &rgb[0], &rgb[1], &rgb[2]);
    *r = Scaled(rgb[0], kRGBScale);
    *g = Scaled(rgb[1], kRGBScale);
    *b = Scaled(rgb[2], kRGBScale);
}

void ConvertIntHSLToFloatRGB(int h, int s, int l, float* r, float* g, float* b) {
    QORConvertFloatHSLToFloatRGB(float(h) / kHSLScale, float(s) / kHSLScale, float(l) / kHSLScale, r, g, b);
}
