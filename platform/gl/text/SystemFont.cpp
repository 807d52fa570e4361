/*
 * Supplies the default font: fontconfig picks a sans-serif file, FreeType opens it, and glyphs are
 * rendered on first use and kept by character and size. GetDefault opens the font once, and a
 * failure lasts for the life of the process.
 */
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "qor/scene/QORFont.h"
#include "qor/system/QORErrorReport.h"

namespace {

/// Empty when the machine has no scalable font.
std::string FindSansSerifFile() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config)
        return {};
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:scalable=true"));
    // Both substitutions must be done before FcFontMatch, which expects a completed pattern.
    FcConfigSubstitute(config, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);

    std::string path;
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, wanted, &result)) {
        FcChar8* file = nullptr;
        // The name belongs to the match, so it is copied before the match is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
            path = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(wanted);
    FcConfigDestroy(config);
    return path;
}

class SystemFont final : public QORFont {
public:
    /// The font is never freed: reps that die at exit may still measure their texts.
    static const SystemFont* Open() {
        FT_Library library = nullptr;
        FT_Face face = nullptr;
        // An empty path makes FT_New_Face fail. The last condition keeps Scale from dividing by
        // zero.
        if (FT_Init_FreeType(&library) == 0 && FT_New_Face(library, FindSansSerifFile().c_str(), 0, &face) == 0 &&
            face->ascender > face->descender)
            return new SystemFont(face);
        // Also frees a face that was opened but refused.
        FT_Done_FreeType(library);
        QORReportError("No font was found, so texts are not drawn.");
        return nullptr;
    }

private:
    explicit SystemFont(FT_Face face) : m_face(face) {}

    const Glyph& GetGlyph(char32_t character, int fontIndex) const override {
        // References into a std::map stay valid as it grows, so callers may hold several glyphs at
        // once. A failed glyph is kept too, as an empty one.
        const auto [entry, isNew] = m_glyphs.try_emplace({character, fontIndex});
        if (isNew)
            entry->second = Rasterize(character, fontIndex);
        return entry->second;
    }

    // The descender is negative below the baseline: with 1500 and -500 units, index 20 gives a
    // scale of 0.01 and a descent of 5.
    int GetDescent(int fontIndex) const override { return int(std::lround(-m_face->descender * Scale(fontIndex))); }

    /// From font units to pixels.
    double Scale(int fontIndex) const { return double(fontIndex) / (m_face->ascender - m_face->descender); }

    Glyph Rasterize(char32_t character, int fontIndex) const {
        // The index is the height from descender to ascender, but FreeType wants the em: 2048
        // units at a scale of 0.01 give 20 pixels.
        const auto em = FT_UInt(std::max(1L, std::lround(m_face->units_per_EM * Scale(fontIndex))));
        if (FT_Set_Pixel_Sizes(m_face, 0, em) != 0 ||
            FT_Load_Char(m_face, character, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
            return {};

        const FT_GlyphSlotRec& slot = *m_face->glyph;
        // FreeType advances are in 64ths of a pixel; adding 32 rounds to the nearest: 600 gives 9.
        const int advance = int((slot.advance.x + 32) >> 6);
        Glyph glyph{int(slot.bitmap.width), int(slot.bitmap.rows), slot.bitmap_left, slot.bitmap_top, advance, {}};
        for (int row = 0; row < glyph.height; ++row) {
            // Rows are copied singly because the pitch may exceed the width. The next load reuses
            // the slot, so the pixels cannot stay there.
            const unsigned char* first = slot.bitmap.buffer + row * slot.bitmap.pitch;
            glyph.coverage.insert(glyph.coverage.end(), first, first + glyph.width);
        }
        return glyph;
    }

    FT_Face m_face;
    mutable std::map<std::pair<char32_t, int>, Glyph> m_glyphs;
};

}  // namespace

const QORFont* QORFont::GetDefault() {
    static const QORFont* const font = SystemFont::Open();
    return font;
}
