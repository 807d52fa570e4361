/*
 * Fills a table of colours and converts its entries to and from separate red, green and blue
 * numbers. A computed palette goes in first and the named colours are laid over it. The integer
 * overloads count from 0 to 255 and the float ones from 0 to 1, but both work on the same stored
 * colours.
 */
#include "qor/scene/QORColorMap.h"

#include <utility>

namespace {

constexpr std::pair<int, QORRgba> kNamedEntries[] = {
    {QORColorMap::Highlight, {255, 140, 0}},  {QORColorMap::Preselection, {255, 200, 60}},
    {QORColorMap::Lowlight, {70, 110, 90}},   {QORColorMap::Edge, {20, 20, 25}},
    {QORColorMap::Grey, {128, 128, 128}},     {QORColorMap::Cyan, {0, 220, 220}},
    {QORColorMap::Magenta, {220, 0, 220}},    {QORColorMap::Blue, {40, 90, 255}},
    {QORColorMap::Yellow, {255, 235, 0}},     {QORColorMap::Green, {0, 200, 60}},
    {QORColorMap::Background, {51, 51, 102}}, {QORColorMap::Red, {235, 30, 30}},
    {QORColorMap::Black, {0, 0, 0}},          {QORColorMap::Foreground, {225, 225, 235}},
    {QORColorMap::White, {255, 255, 255}},
};

/// A colour cube of six levels, followed by a ramp of greys.
QORRgba PaletteColour(int index) {
    constexpr int kLevels = 6;
    constexpr int kCubeSize = kLevels * kLevels * kLevels;
    if (index >= kCubeSize) {
        // The ramp starts just above black and stops just short of white, because the cube already
        // holds both, at 0 and 215.
        const float grey = float(index - kCubeSize + 1) / (QORColorMap::Highlight - kCubeSize + 1);
        return QORRgba::FromFloats(grey, grey, grey);
    }
    // The index is read as three digits in base 6, red first: 47 is 1, 1, 5, which gives 0.2, 0.2
    // and 1.
    auto level = [](int digits) { return float(digits % kLevels) / (kLevels - 1); };
    return QORRgba::FromFloats(level(index / kLevels / kLevels), level(index / kLevels), level(index));
}

}  // namespace

QORColorMap::QORColorMap() {
    for (int index = 0; index < Highlight; ++index)
        m_entries[index] = PaletteColour(index);
    for (const auto& [index, colour] : kNamedEntries)
        m_entries[index] = colour;
}

void QORColorMap::SetColor(int index, int red, int green, int blue) {
    SetColor(index, float(red) / 255, float(green) / 255, float(blue) / 255);
}

void QORColorMap::SetColor(int index, float red, float green, float blue) {
    // An index that IsEntry turns down leaves the map unchanged, for the integer overload as well.
    if (IsEntry(index))
        m_entries[index] = QORRgba::FromFloats(red, green, blue);
}

void QORColorMap::GetColor(int index, int& red, int& green, int& blue) const {
    const QORRgba colour = GetColor(index);
    red = colour.r;
    green = colour.g;
    blue = colour.b;
}

void QORColorMap::GetColor(int index, float& red, float& green, float& blue) const {
    const QORRgba colour = GetColor(index);
    red = colour.r / 255.f;
    green = colour.g / 255.f;
    blue = colour.b / 255.f;
}
