#pragma once

#include <array>

#include "qor/QORExport.h"

/// The twelve octets of a visual-properties record, for implementations that store records.
///
///     0      which of colour, opacity, symbol, line type, width and inheritance are set (bits 0 to 5)
///     1-7    red, green, blue, opacity, symbol, line type, width
///     8      inherited: colour (bit 0), opacity (1), line type (3), width (4)
///     9      show, pick, layer set (bits 0 to 2); show (3-4); pick (5); the layer's two high bits (6-7)
///     10     the layer's low bits
///     11     low intensity set (bit 0) and its value (1); rendering style set (2) and its value (3-6)
///
/// The octet setters mark their property as set and leave the inheritance bits alone. The octet getters read whether or
/// not it is set.
class QOR_VIS_API QORVisPropertiesPrivateValues {
public:
    void ResetAllValues() { m_octets = {}; }

    void SetSetOctet(unsigned char flags) { m_octets[kFlagsOctet] = flags; }
    unsigned char GetSetOctet() const { return m_octets[kFlagsOctet]; }

    void SetColorOctet(unsigned char red, unsigned char green, unsigned char blue) {
        Store(kRed, red);
        Store(kGreen, green);
        Store(kBlue, blue);
    }
    void SetOpacityOctet(unsigned char opacity) { Store(kOpacity, opacity); }
    void SetSymbolOctet(unsigned char symbol) { Store(kSymbol, symbol); }
    void SetLineTypeOctet(unsigned char lineType) { Store(kLineType, lineType); }
    void SetWidthOctet(unsigned char width) { Store(kWidth, width); }
    void SetInheritanceOctet(unsigned char inheritance) { Store(kInheritance, inheritance); }

    unsigned char GetRedOctet() const { return m_octets[kRed.value.octet]; }
    unsigned char GetGreenOctet() const { return m_octets[kGreen.value.octet]; }
    unsigned char GetBlueOctet() const { return m_octets[kBlue.value.octet]; }
    unsigned char GetOpacityOctet() const { return m_octets[kOpacity.value.octet]; }
    unsigned char GetSymbolOctet() const { return m_octets[kSymbol.value.octet]; }
    unsigned char GetLineTypeOctet() const { return m_octets[kLineType.value.octet]; }
    unsigned char GetWidthOctet() const { return m_octets[kWidth.value.octet]; }
    unsigned char GetInheritanceOctet() const { return m_octets[kInheritance.value.octet]; }

    int IsColorOctetSet() const { return IsSet(kRed); }
    int IsOpacityOctetSet() const { return IsSet(kOpacity); }
    int IsSymbolOctetSet() const { return IsSet(kSymbol); }
    int IsLineTypeOctetSet() const { return IsSet(kLineType); }
    int IsWidthOctetSet() const { return IsSet(kWidth); }
    int IsInheritanceOctetSet() const { return IsSet(kInheritance); }
    int IsShowOctetSet() const { return IsSet(kShow); }
    int IsPickOctetSet() const { return IsSet(kPick); }
    int IsLayerOctetSet() const { return IsSet(kLayerLow); }
    int IsLowIntOctetSet() const { return IsSet(kLowInt); }

    /// `index` 1, 2, 3 addresses octet 9, 10, 11. Any other index writes nothing and reads 0.
    void SetGlobalOctet(int index, unsigned char value);
    unsigned char GetGlobalOctet(int index) const;

protected:
    struct Bits {
        unsigned char octet, shift, count;
        constexpr unsigned Mask() const { return ((1u << count) - 1) << shift; }
    };
    struct Field {
        Bits flag, value;
    };

    static constexpr unsigned char kFlagsOctet = 0;
    static constexpr Field kRed{{0, 0, 1}, {1, 0, 8}};
    static constexpr Field kGreen{{0, 0, 1}, {2, 0, 8}};
    static constexpr Field kBlue{{0, 0, 1}, {3, 0, 8}};
    static constexpr Field kOpacity{{0, 1, 1}, {4, 0, 8}};
    static constexpr Field kSymbol{{0, 2, 1}, {5, 0, 8}};
    static constexpr Field kLineType{{0, 3, 1}, {6, 0, 8}};
    static constexpr Field kWidth{{0, 4, 1}, {7, 0, 8}};
    static constexpr Field kInheritance{{0, 5, 1}, {8, 0, 8}};
    static constexpr Field kShow{{9, 0, 1}, {9, 3, 2}};
    static constexpr Field kPick{{9, 1, 1}, {9, 5, 1}};
    static constexpr Field kLayerHigh{{9, 2, 1}, {9, 6, 2}};
    static constexpr Field kLayerLow{{9, 2, 1}, {10, 0, 8}};
    static constexpr Field kLowInt{{11, 0, 1}, {11, 1, 1}};
    static constexpr Field kRenderingStyle{{11, 2, 1}, {11, 3, 4}};

    unsigned Read(Bits bits) const { return (m_octets[bits.octet] & bits.Mask()) >> bits.shift; }
    void Write(Bits bits, unsigned value) {
        auto& octet = m_octets[bits.octet];
        octet = static_cast<unsigned char>((octet & ~bits.Mask()) | ((value << bits.shift) & bits.Mask()));
    }
    bool IsSet(Field field) const { return Read(field.flag) != 0; }
    void Store(Field field, unsigned value) {
        Write(field.value, value);
        Write(field.flag, 1);
    }

private:
    std::array<unsigned char, 12> m_octets{};
};
