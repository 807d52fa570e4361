#pragma once

#include "qor/contract/QORVisPropertiesPrivateValues.h"
#include "qor/contract/QORVisPropertyType.h"
#include "qor/scene/QORSceneTypes.h"

/// The record in which visual properties travel. Each property is either set or not; a new record has none.
///
/// Setters cut a value to its field and answer `S_OK`. Getters answer `E_FAIL` for a property that is not set, and
/// leave their argument alone unless said. A reset only unsets. An `inheritance` of 1 imposes the value on everything
/// below an assembly node.
class QOR_VIS_API QORVisPropertiesValues : public QORVisPropertiesPrivateValues {
public:
    HRESULT SetColor(unsigned red, unsigned green, unsigned blue, unsigned inheritance = 0);
    HRESULT GetColor(unsigned& red, unsigned& green, unsigned& blue) const;
    HRESULT ResetColor() { return Unset(kRed); }

    /// 0 is transparent and 255 opaque.
    HRESULT SetOpacity(unsigned opacity, unsigned inheritance = 0);
    HRESULT GetOpacity(unsigned& opacity) const { return Get(kOpacity, opacity); }
    HRESULT ResetOpacity() { return Unset(kOpacity); }

    HRESULT SetSymbol(unsigned symbol) { return Set(kSymbol, symbol); }
    HRESULT GetSymbol(unsigned& symbol) const { return Get(kSymbol, symbol); }
    HRESULT ResetSymbol() { return Unset(kSymbol); }
    HRESULT SetSymbolType(QORSymbolType symbol) { return SetSymbol(symbol); }
    /// Writes 0 when no symbol is set.
    HRESULT GetSymbolType(QORSymbolType& symbol) const { return Get(kSymbol, symbol = {}); }
    HRESULT ResetSymbolType() { return ResetSymbol(); }

    HRESULT SetLineType(unsigned lineType, unsigned inheritance = 0);
    HRESULT GetLineType(unsigned& lineType) const { return Get(kLineType, lineType); }
    HRESULT ResetLineType() { return Unset(kLineType); }

    HRESULT SetWidth(unsigned width, unsigned inheritance = 0);
    HRESULT GetWidth(unsigned& width) const { return Get(kWidth, width); }
    HRESULT ResetWidth() { return Unset(kWidth); }

    /// `type` is colour, opacity, line type, width or all four. Any other answers `E_FAIL`, yet marks inheritance as
    /// set.
    HRESULT SetInheritance(QORVisPropertyType type, unsigned inheritance);
    /// Leaves `inheritance` alone for a type that cannot be inherited.
    HRESULT GetInheritance(QORVisPropertyType type, unsigned& inheritance) const;
    /// Also clears every inheritance bit.
    HRESULT ResetInheritance();

    HRESULT SetShow(QORShowAttribut show) { return Set(kShow, show); }
    HRESULT GetShow(QORShowAttribut& show) const { return Get(kShow, show); }
    HRESULT ResetShow() { return Unset(kShow); }
    HRESULT SetShowAttr(QORShowAttribut show) { return SetShow(show); }
    HRESULT GetShowAttr(QORShowAttribut& show) const { return GetShow(show); }
    HRESULT ResetShowAttr() { return ResetShow(); }

    /// 1 is pickable.
    HRESULT SetPick(unsigned pick) { return Set(kPick, pick); }
    HRESULT GetPick(unsigned& pick) const { return Get(kPick, pick); }
    HRESULT ResetPick() { return Unset(kPick); }
    HRESULT SetPickAttr(QORPickAttribut pick) { return SetPick(pick); }
    /// Writes 0 when no pick value is set.
    HRESULT GetPickAttr(QORPickAttribut& pick) const { return Get(kPick, pick = {}); }
    HRESULT ResetPickAttr() { return ResetPick(); }

    HRESULT SetLowInt(unsigned lowIntensity) { return Set(kLowInt, lowIntensity); }
    HRESULT GetLowInt(unsigned& lowIntensity) const { return Get(kLowInt, lowIntensity); }
    HRESULT ResetLowInt() { return Unset(kLowInt); }

    HRESULT SetRenderingStyle(int style) { return Set(kRenderingStyle, static_cast<unsigned>(style)); }
    HRESULT GetRenderingStyle(int& style) const { return Get(kRenderingStyle, style); }
    HRESULT ResetRenderingStyle() { return Unset(kRenderingStyle); }

    /// 0 to 1023.
    HRESULT SetLayer(unsigned layer);
    HRESULT GetLayer(unsigned& layer) const;
    HRESULT ResetLayer() { return Unset(kLayerLow); }

    /// Takes over every property that is set in `source`. A property taken over is not inherited, unless `source` also
    /// has its inheritance set, which is then taken over whole.
    void operator+=(const QORVisPropertiesValues& source);

private:
    HRESULT Set(Field field, unsigned value) {
        Store(field, value);
        return S_OK;
    }
    template <class Value>
    HRESULT Get(Field field, Value& value) const {
        if (!IsSet(field))
            return E_FAIL;
        value = static_cast<Value>(Read(field.value));
        return S_OK;
    }
    HRESULT Unset(Field field) {
        Write(field.flag, 0);
        return S_OK;
    }
};
