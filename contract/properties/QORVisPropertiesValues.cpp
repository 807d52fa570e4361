/*
 * Holds visual properties as octets, each field with a mark that tells whether it is set. Setting
 * color, opacity, line type or width also writes that property's bit in the shared inheritance
 * octet, so the order of writes matters when records are merged. Getters report an unset field as
 * a failure.
 */
#include "qor/contract/QORVisPropertiesValues.h"

namespace {

constexpr int kGlobalOctetCount = 3;
// Indexes 1 to 3 land in octets 9 to 11. Other indexes are ignored on writing and read as 0.
constexpr int kOctetBeforeGlobals = 8;
constexpr unsigned kLayerLowBits = 8;

bool IsGlobalIndex(int index) {
    return index >= 1 && index <= kGlobalOctetCount;
}

/// The bits of the inheritance octet that `type` stands for; none when it cannot be inherited.
unsigned InheritanceMask(QORVisPropertyType type) {
    constexpr unsigned kInheritable = 1u << QORVPColor | 1u << QORVPOpacity | 1u << QORVPLineType | 1u << QORVPWidth;
    if (type == QORVPAllPropertyType)
        return kInheritable;
    // A symbol lies within the range but has no bit in kInheritable, so its mask is 0.
    return type >= QORVPColor && type <= QORVPWidth ? kInheritable & 1u << type : 0;
}

}  // namespace

void QORVisPropertiesPrivateValues::SetGlobalOctet(int index, unsigned char value) {
    if (IsGlobalIndex(index))
        m_octets[kOctetBeforeGlobals + index] = value;
}

unsigned char QORVisPropertiesPrivateValues::GetGlobalOctet(int index) const {
    return IsGlobalIndex(index) ? m_octets[kOctetBeforeGlobals + index] : 0;
}

HRESULT QORVisPropertiesValues::SetColor(unsigned red, unsigned green, unsigned blue, unsigned inheritance) {
    Store(kRed, red);
    Store(kGreen, green);
    Store(kBlue, blue);
    return SetInheritance(QORVPColor, inheritance);
}

HRESULT QORVisPropertiesValues::GetColor(unsigned& red, unsigned& green, unsigned& blue) const {
    Get(kRed, red);
    Get(kGreen, green);
    // The three octets are set together, so the result for blue speaks for all.
    return Get(kBlue, blue);
}

HRESULT QORVisPropertiesValues::SetOpacity(unsigned opacity, unsigned inheritance) {
    Store(kOpacity, opacity);
    return SetInheritance(QORVPOpacity, inheritance);
}

HRESULT QORVisPropertiesValues::SetLineType(unsigned lineType, unsigned inheritance) {
    Store(kLineType, lineType);
    return SetInheritance(QORVPLineType, inheritance);
}

HRESULT QORVisPropertiesValues::SetWidth(unsigned width, unsigned inheritance) {
    Store(kWidth, width);
    return SetInheritance(QORVPWidth, inheritance);
}

HRESULT QORVisPropertiesValues::SetInheritance(QORVisPropertyType type, unsigned inheritance) {
    const unsigned mask = InheritanceMask(type);
    // Only the bits of `type` change: with octet 3, turning on width (bit 4) gives 19, and turning
    // it off again gives 3. Only the lowest bit of `inheritance` counts, so 2 means off.
    const unsigned others = GetInheritanceOctet() & ~mask;
    Store(kInheritance, inheritance & 1 ? others | mask : others);
    return mask ? S_OK : E_FAIL;
}

HRESULT QORVisPropertiesValues::GetInheritance(QORVisPropertyType type, unsigned& inheritance) const {
    if (!IsSet(kInheritance))
        return E_FAIL;
    const unsigned mask = InheritanceMask(type);
    // For all types together, or one that cannot be inherited, `inheritance` keeps the caller's
    // value despite S_OK.
    if (mask && type != QORVPAllPropertyType)
        inheritance = (GetInheritanceOctet() & mask) != 0;
    return S_OK;
}

HRESULT QORVisPropertiesValues::ResetInheritance() {
    // Zeroed as well as unset, because SetInheritance reads the octet to keep the other bits and
    // would bring old ones back.
    Write(kInheritance.value, 0);
    return Unset(kInheritance);
}

HRESULT QORVisPropertiesValues::SetLayer(unsigned layer) {
    // Layer 300 is kept as 44 in the low octet and 1 in the high one; GetLayer computes 1 * 256 +
    // 44.
    Store(kLayerLow, layer);
    return Set(kLayerHigh, layer >> kLayerLowBits);
}

HRESULT QORVisPropertiesValues::GetLayer(unsigned& layer) const {
    if (!IsSet(kLayerLow))
        return E_FAIL;
    layer = Read(kLayerHigh.value) << kLayerLowBits | Read(kLayerLow.value);
    return S_OK;
}

void QORVisPropertiesValues::operator+=(const QORVisPropertiesValues& source) {
    const QORVisPropertiesValues from = source;  // `source` may be this record
    if (from.IsSet(kRed))
        SetColor(from.GetRedOctet(), from.GetGreenOctet(), from.GetBlueOctet());
    if (from.IsSet(kOpacity))
        SetOpacity(from.GetOpacityOctet());
    if (from.IsSet(kLineType))
        SetLineType(from.GetLineTypeOctet());
    if (from.IsSet(kWidth))
        SetWidth(from.GetWidthOctet());
    // Inheritance has to come after the setters above, as each rewrites its own bit; the source's
    // octet then replaces the whole.
    for (Field field : {kSymbol, kInheritance, kShow, kPick, kRenderingStyle, kLayerLow, kLayerHigh, kLowInt})
        if (from.IsSet(field))
            Store(field, from.Read(field.value));
}
