#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "qor/QORExport.h"

/// The room that a text takes, in pixels.
struct QORTextExtent {
    float width = 0.f;
    float height = 0.f;   ///< Of all its lines.
    float descent = 0.f;  ///< From the last base line down to the bottom.
};

/// The typeface of annotations. A font index is the height of a line in pixels; 0 stands for no font.
/// Texts are UTF-8, and a line feed starts a new line.
class QOR_PLATFORM_API QORFont {
public:
    struct Glyph {
        int width = 0;
        int height = 0;
        int left = 0;  ///< From the pen to the left side of the bitmap.
        int top = 0;   ///< From the base line up to the top of the bitmap.
        int advance = 0;
        std::vector<std::uint8_t> coverage;  ///< Top row first.
    };

    /// A glyph with the bottom left corner of its bitmap, from the bottom left corner of the text.
    struct PlacedGlyph {
        const Glyph* glyph;
        int x;
        int y;
    };

    /// The system's sans-serif face. Null, after one message, on a machine without fonts.
    static const QORFont* GetDefault();

    /// The index for lines `pixels` high; 0 unless that is positive.
    static int GetFontIndex(float pixels);
    QORTextExtent Measure(std::string_view text, int fontIndex) const;
    /// The glyphs live as long as the font.
    std::vector<PlacedGlyph> LayOut(std::string_view text, int fontIndex) const;

protected:
    ~QORFont() = default;

    virtual const Glyph& GetGlyph(char32_t character, int fontIndex) const = 0;
    virtual int GetDescent(int fontIndex) const = 0;
};

/// Measures with the default font; without one, or for a height that is not positive, the extent is empty.
QOR_PLATFORM_API QORTextExtent QORMeasureText(std::string_view text, float pixelHeight);
