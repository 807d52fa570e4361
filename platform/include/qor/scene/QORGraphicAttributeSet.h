#pragma once

#include <cstdint>

#include "qor/QORExport.h"
#include "qor/scene/QORSceneTypes.h"

/// How a rep or a primitive looks: a small value. A set may be edited in place; the next frame shows the change.
class QOR_PLATFORM_API QORGraphicAttributeSet {
public:
    /// Colour 253, thickness 1, solid line, shown and pickable.
    static constexpr unsigned kDefaultWord = 0xFD040400;
    static constexpr unsigned kOpaqueBlack = 255;
    /// The colour index which says that the set's own RGBA holds, not an entry of the viewer's colour map.
    static constexpr unsigned kTrueColor = 255;

    /// What the set is meant for. Skins and volumes are solid: they hide what lies behind them.
    enum Type : unsigned { LineType = 0, EdgeType = 1, SkinType = 2, VolumeType = 3 };

    /// `word` packs the colour index (bits 24-31), thickness (18-23), type (16-17) and line type (10-15).
    constexpr explicit QORGraphicAttributeSet(unsigned word, unsigned rgba = kOpaqueBlack)
        : m_rgba(rgba),
          m_color(word >> 24),
          m_thickness(word >> 18 & 0x3F),
          m_lineType(word >> 10 & 0x3F),
          m_type(word >> 16 & 0x3) {}
    constexpr QORGraphicAttributeSet() : QORGraphicAttributeSet(kDefaultWord) {}

    bool operator==(const QORGraphicAttributeSet&) const = default;

    unsigned GetColor() const { return m_color; }
    void SetColor(unsigned index) { m_color = index; }

    /// Red is the top byte, alpha the lowest.
    unsigned GetColorRGBA() const { return m_rgba; }
    void GetColorRGBA(int& red, int& green, int& blue, int& alpha) const;
    unsigned GetAlpha() const { return m_rgba & 0xFF; }
    /// Components are clamped to 0..255. The colour shows once the index is `kTrueColor`.
    void SetColorRGBA(int red, int green, int blue, int alpha = 255);
    void SetColorRGBA(unsigned rgba) { m_rgba = rgba; }

    /// Alpha counts only in transparent mode.
    int GetTransparentMode() const { return Has(kTransparent); }
    void SetTransparentMode(int on) { Set(kTransparent, on); }

    unsigned GetLineType() const { return m_lineType; }
    void SetLineType(unsigned lineType) { m_lineType = lineType; }

    /// An index into the viewer's table of line widths; in the set of a point, its symbol.
    unsigned GetThickness() const { return m_thickness; }
    void SetThickness(unsigned thickness);
    /// A width in pixels, whatever the viewer's table says.
    void SetFixedThickness(unsigned pixels);
    bool IsThicknessFixed() const { return Has(kFixedThickness); }

    unsigned GetType() const { return m_type; }
    void SetType(unsigned type) { m_type = type; }
    bool IsSolid() const { return m_type == SkinType || m_type == VolumeType; }

    /// 1 is hidden. What is hidden shows in the viewpoint's other space.
    int GetShowMode() const { return Has(kHidden); }
    void SetShowMode(int hidden) { Set(kHidden, hidden); }
    bool IsHidden() const { return Has(kHidden); }

    /// Show-free is seen in both spaces; show-free and hidden in neither.
    void SetShowFreeMode(int on) { Set(kShowFree, on); }
    bool IsShowFree() const { return Has(kShowFree); }
    bool IsVisibleIn(bool showSpace) const { return IsShowFree() ? !IsHidden() : IsHidden() != showSpace; }

    /// 1 (`QORRepUnpickable`) keeps it out of picks.
    int GetPickMode() const { return Has(kUnpickable); }
    void SetPickMode(int unpickable) { Set(kUnpickable, unpickable); }
    bool IsPickable() const { return !Has(kUnpickable); }

    int GetHighlightMode() const { return Has(kHighlight); }
    void SetHighlightMode(int on) { Set(kHighlight, on); }

    int GetLowlightMode() const { return Has(kLowlight); }
    void SetLowlightMode(int on) { Set(kLowlight, on); }

    /// Of two flat things at one place, that of the higher priority is on top.
    unsigned GetPriority() const { return m_priority; }
    void IncreasePriority(int steps);

    /// The `QORInheritance` bits of the values that this set imposes.
    int GetInheritanceMode() const { return m_inheritance; }
    /// Cumulative: see `QORInheritance`.
    void SetInheritanceMode(int mode);

    /// This set as it shows below `above`. Values that `above` imposes replace this set's, and stay imposed; being
    /// hidden, show-free, unpickable, highlighted or low-lit is passed down; the higher priority holds.
    QORGraphicAttributeSet Under(const QORGraphicAttributeSet& above) const {
        QORGraphicAttributeSet result = *this;
        result.m_flags |= above.m_flags & kPassedDown;
        if (above.m_inheritance | above.m_priority)
            result.TakeImposedValues(above);
        return result;
    }

private:
    enum Flag : std::uint8_t {
        kHidden = 1,
        kShowFree = 2,
        kUnpickable = 4,
        kHighlight = 8,
        kLowlight = 16,
        kTransparent = 32,
        kFixedThickness = 64,
        kPassedDown = kHidden | kShowFree | kUnpickable | kHighlight | kLowlight,
    };

    bool Has(Flag flag) const { return m_flags & flag; }
    void Set(Flag flag, bool on) { m_flags = on ? m_flags | flag : m_flags & ~flag; }
    void TakeImposedValues(const QORGraphicAttributeSet& above);

    std::uint32_t m_rgba;
    std::uint8_t m_color;
    std::uint8_t m_thickness;
    std::uint8_t m_lineType;
    std::uint8_t m_type;
    std::uint8_t m_priority = 0;
    std::uint8_t m_flags = 0;
    std::uint16_t m_inheritance = 0;
};
