/*
 * Keeps the colour, opacity, line type and thickness of an assembly, together with whether the
 * first, third and fourth are inherited. These calls first try AssemblyProperties on the attribute
 * and fall back on the bits of m_words when it yields nothing, so a value lives in one of two
 * places and is not mirrored in the other. Show and pick modes bypass that choice and stay in
 * m_words.modes.
 */
#include "qor/contract/QORAsmGraphicAttribut.h"

#include "contract/properties/CopyProperties.h"
#include "contract/properties/GeometryProperties.h"

QOR_IMPLEMENT_CLASS(QORAsmGraphicAttribut, QORBaseUnknown)

using qor::AssemblyProperties;
using qor::BitField;

namespace {

constexpr int kNotInherited = QORIAsmGraphicProperties::kNotInherited;
// These fields and the two strokes below share the modes word and must not overlap: show takes
// bits 0 and 1, pick bit 2, the colour flag bit 4, thickness bits 8 to 10 with its flag in 11,
// line type bits 12 to 14 with its flag in 15.
constexpr BitField kShow{0, 2}, kPick{2, 1}, kColorInherited{4, 1};

// The word keeps one bit of inheritance, so whatever was set other than kNotInherited reads back
// as 1.
int InheritanceOf(BitField inherited, std::uint32_t modes) {
    return inherited.Get(modes) ? 1 : kNotInherited;
}

// In the word this clears the flag alone; the colour, line type or thickness stored beside it
// stays readable.
void StopInheriting(const QORBaseUnknown* attribute, QORVisPropertyType type, BitField inherited,
                    std::uint32_t& modes) {
    if (const AssemblyProperties properties{attribute})
        properties.StopInheriting(type);
    else
        inherited.Set(modes, 0);
}

/// The line type or the thickness: in the attribute's QORIVisProperties if it has them, else in its first word.
struct Stroke {
    QORVisPropertyType type;
    // Places in the modes word, used when the attribute has no properties. Three bits of value
    // hold 0 to 7.
    BitField value, inherited;

    void Set(const QORBaseUnknown* attribute, std::uint32_t& modes, int number, int inheritance) const {
        // Returning here leaves the word untouched, so it may hold an older value than the
        // properties do.
        if (const AssemblyProperties properties{attribute})
            return properties.SetInheritable(type, number, inheritance);
        value.Set(modes, number);
        inherited.Set(modes, inheritance != kNotInherited);
    }

    // The value comes back through `number`, and the result is its inheritance.
    int Get(const QORBaseUnknown* attribute, std::uint32_t modes, int& number) const {
        if (const AssemblyProperties properties{attribute})
            return properties.GetInheritable(type, number);
        number = value.Get(modes);
        return InheritanceOf(inherited, modes);
    }
};

constexpr Stroke kThickness{QORVPWidth, {8, 3}, {11, 1}};
constexpr Stroke kLineType{QORVPLineType, {12, 3}, {15, 1}};

}  // namespace

void QORAsmGraphicAttribut::SetColor(int red, int green, int blue, int inheritance) {
    if (const AssemblyProperties properties{this})
        return properties.SetColor(red, green, blue, inheritance);
    qor::PackColor(m_words.rgba, red, green, blue);
    // The colour and its flag live in different words, so both must be written here.
    kColorInherited.Set(m_words.modes, inheritance != kNotInherited);
}

void QORAsmGraphicAttribut::ResetColor() {
    StopInheriting(this, QORVPColor, kColorInherited, m_words.modes);
}

int QORAsmGraphicAttribut::GetColor(int& red, int& green, int& blue) {
    if (const AssemblyProperties properties{this})
        return properties.GetColor(red, green, blue);
    qor::UnpackColor(m_words.rgba, red, green, blue);
    return InheritanceOf(kColorInherited, m_words.modes);
}

// The properties receive an inheritance of 1, while the packed word has no inheritance flag for
// the opacity, and GetOpacity reports none.
void QORAsmGraphicAttribut::SetOpacity(int opacity) {
    if (const AssemblyProperties properties{this})
        properties.SetInheritable(QORVPOpacity, opacity, /*inheritance=*/1);
    else
        qor::kPackedOpacity.Set(m_words.rgba, opacity);
}

int QORAsmGraphicAttribut::GetOpacity() {
    const AssemblyProperties properties{this};
    return properties ? properties.GetNumber(QORVPOpacity) : qor::kPackedOpacity.Get(m_words.rgba);
}

void QORAsmGraphicAttribut::SetLineType(int lineType, int inheritance) {
    kLineType.Set(this, m_words.modes, lineType, inheritance);
}

void QORAsmGraphicAttribut::ResetLineType() {
    StopInheriting(this, kLineType.type, kLineType.inherited, m_words.modes);
}

int QORAsmGraphicAttribut::GetLineType(int& lineType) {
    return kLineType.Get(this, m_words.modes, lineType);
}

void QORAsmGraphicAttribut::SetThickness(int thickness, int inheritance) {
    kThickness.Set(this, m_words.modes, thickness, inheritance);
}

void QORAsmGraphicAttribut::ResetThickness() {
    StopInheriting(this, kThickness.type, kThickness.inherited, m_words.modes);
}

int QORAsmGraphicAttribut::GetThickness(int& thickness) {
    return kThickness.Get(this, m_words.modes, thickness);
}

void QORAsmGraphicAttribut::SetShowMode(QORShowMode mode) {
    kShow.Set(m_words.modes, mode);
}

QORShowMode QORAsmGraphicAttribut::GetShowMode() {
    return static_cast<QORShowMode>(kShow.Get(m_words.modes));
}

void QORAsmGraphicAttribut::SetPickMode(QORPickMode mode) {
    kPick.Set(m_words.modes, mode);
}

QORPickMode QORAsmGraphicAttribut::GetPickMode() {
    return static_cast<QORPickMode>(kPick.Get(m_words.modes));
}

void QORAsmGraphicAttribut::SetValue(QORIAsmGraphicProperties_var& other) {
    if (other)
        qor::CopyAssemblyProperties(*other, *this, qor::Opacity::Keep);
}
