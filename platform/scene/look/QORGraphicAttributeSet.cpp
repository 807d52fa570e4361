/*
 * Keeps the drawing attributes of an object and merges in those imposed from above. The colour is
 * packed into one number with red in the highest byte and alpha in the lowest. SetInheritanceMode
 * chooses which attributes a set imposes, and TakeImposedValues lets the set below copy just
 * those.
 */
#include "qor/scene/QORGraphicAttributeSet.h"

#include <algorithm>

namespace {

constexpr unsigned kAlphaMask = 0xFF;

// Takes a long long so that large unsigned values end at 255 instead of turning negative.
unsigned ToByte(long long value) {
    return static_cast<unsigned>(std::clamp(value, 0LL, 255LL));
}

}  // namespace

void QORGraphicAttributeSet::GetColorRGBA(int& red, int& green, int& blue, int& alpha) const {
    red = m_rgba >> 24;
    green = m_rgba >> 16 & 0xFF;
    blue = m_rgba >> 8 & 0xFF;
    alpha = GetAlpha();
}

void QORGraphicAttributeSet::SetColorRGBA(int red, int green, int blue, int alpha) {
    // Each part is clamped first, or it would spill into its neighbour. (300, 128, -5, 255) is
    // stored as 0xFF8000FF.
    m_rgba = ToByte(red) << 24 | ToByte(green) << 16 | ToByte(blue) << 8 | ToByte(alpha);
}

void QORGraphicAttributeSet::SetThickness(unsigned thickness) {
    m_thickness = ToByte(thickness);
    // Both kinds of thickness share one field, and this flag tells them apart, so the two must
    // change together.
    Set(kFixedThickness, false);
}

void QORGraphicAttributeSet::SetFixedThickness(unsigned pixels) {
    m_thickness = ToByte(pixels);
    Set(kFixedThickness, true);
}

void QORGraphicAttributeSet::IncreasePriority(int steps) {
    m_priority = ToByte(static_cast<long long>(m_priority) + steps);
}

void QORGraphicAttributeSet::SetInheritanceMode(int mode) {
    using enum QORInheritance::Code;
    constexpr int kImposable = Color | Width | LineType | Opacity;
    // The stop codes 1 to 3 are a number in the two lowest bits, not flags.
    constexpr int kStopped[] = {None, Color, Width, LineType};

    const int stopped = kStopped[mode & 3] | (mode & StopOpacity ? Opacity : None);
    // Flags add to those set earlier, and a stop wins over a flag in the same call. With Color and
    // Width set, the stop code 2 leaves Color; None clears them all.
    m_inheritance = mode == None ? 0 : (m_inheritance | (mode & kImposable)) & ~stopped;
}

void QORGraphicAttributeSet::TakeImposedValues(const QORGraphicAttributeSet& above) {
    if (above.m_inheritance & QORInheritance::Color) {
        m_color = above.m_color;
        // Colour and opacity are imposed separately, so our alpha must survive: 0x11223344 under
        // 0xAABBCCDD becomes 0xAABBCC44.
        m_rgba = (above.m_rgba & ~kAlphaMask) | GetAlpha();
    }
    if (above.m_inheritance & QORInheritance::Opacity) {
        m_rgba = (m_rgba & ~kAlphaMask) | above.GetAlpha();
        Set(kTransparent, above.Has(kTransparent));
    }
    if (above.m_inheritance & QORInheritance::Width) {
        m_thickness = above.m_thickness;
        Set(kFixedThickness, above.Has(kFixedThickness));
    }
    if (above.m_inheritance & QORInheritance::LineType)
        m_lineType = above.m_lineType;
    // What was imposed on us is passed on to the sets below, as if it were our own choice.
    m_inheritance |= above.m_inheritance;
    m_priority = std::max(m_priority, above.m_priority);
}
