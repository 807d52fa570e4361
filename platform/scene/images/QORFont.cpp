/*
 * Measures UTF-8 text and places its glyphs. A font index is the line height in whole pixels, with
 * 0 for no text at all. Measure and LayOut both walk the text with TakeCharacter and start a new
 * line at each newline, so they must treat characters alike for the extent to fit the layout. Both
 * count the lines first, because the walk uses up the view.
 */
#include "qor/scene/QORFont.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

constexpr float kLargestLineHeight = 512;
constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Takes one character off the front of `text`, which is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length of the sequence. A single one marks a
    // continuation byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacementCharacter;

    // Keeps the payload of the lead byte. For C3 A9 the length is 2, the mask 1F leaves 3, and 3
    // << 6 | 29 makes E9, all in hexadecimal.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in the text and is read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return kReplacementCharacter;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

int CountLines(std::string_view text) {
    // A newline at the end opens one more, empty line.
    return int(std::ranges::count(text, '\n')) + 1;
}

}  // namespace

int QORFont::GetFontIndex(float pixels) {
    // 0.3 becomes 1, 12.5 becomes 13 and 1000 becomes 512. Zero, negative sizes and NaN fail the
    // comparison and give 0.
    return pixels > 0 ? int(std::lround(std::clamp(pixels, 1.f, kLargestLineHeight))) : 0;
}

QORTextExtent QORFont::Measure(std::string_view text, int fontIndex) const {
    if (fontIndex <= 0 || text.empty())
        return {};
    QORTextExtent extent{0, float(CountLines(text)) * float(fontIndex), float(GetDescent(fontIndex))};
    for (float pen = 0; !text.empty();) {
        const char32_t character = TakeCharacter(text);
        pen = character == '\n' ? 0 : pen + float(GetGlyph(character, fontIndex).advance);
        extent.width = std::max(extent.width, pen);
    }
    return extent;
}

std::vector<QORFont::PlacedGlyph> QORFont::LayOut(std::string_view text, int fontIndex) const {
    std::vector<PlacedGlyph> placed;
    if (fontIndex <= 0)
        return placed;
    // Heights count upwards from the bottom of the text. With two lines of 10 pixels and a descent
    // of 3, the base lines lie at 13 and then 3.
    int baseLine = (CountLines(text) - 1) * fontIndex + GetDescent(fontIndex);
    for (int pen = 0; !text.empty();) {
        const char32_t character = TakeCharacter(text);
        if (character == '\n') {
            pen = 0;
            baseLine -= fontIndex;
            continue;
        }
        const Glyph& glyph = GetGlyph(character, fontIndex);
        // A glyph without coverage, such as a blank, is not placed but still moves the pen. The
        // result keeps pointers, so glyphs must stay where they are during later GetGlyph calls
        // and while the result is in use.
        if (!glyph.coverage.empty())
            placed.push_back({&glyph, pen + glyph.left, baseLine + glyph.top - glyph.height});
        pen += glyph.advance;
    }
    return placed;
}

QORTextExtent QORMeasureText(std::string_view text, float pixelHeight) {
    const QORFont* font = QORFont::GetDefault();
    return font ? font->Measure(text, QORFont::GetFontIndex(pixelHeight)) : QORTextExtent{};
}
