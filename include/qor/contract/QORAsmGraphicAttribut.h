#pragma once

#include "qor/contract/QORIAsmGraphicProperties.h"
#include "qor/contract/QORPackedAttribute.h"

/// A QORIAsmGraphicProperties in two words. The first has show (bits 0-1), pick (2), colour inherited (4), thickness
/// (8-10, inherited 11) and line type (12-14, inherited 15); the second, colour and opacity.
///
/// An attribute that answers QORIVisProperties keeps its colour, opacity, line type and thickness there instead.
class QOR_VIS_API QORAsmGraphicAttribut : public QORBaseUnknown {
    QOR_DECLARE_CLASS(QORAsmGraphicAttribut)

public:
    /// White, opaque, solid, thin, shown and pickable, with nothing inherited.
    QORAsmGraphicAttribut() = default;
    explicit QORAsmGraphicAttribut(double words) : m_words(qor::PackedWords::From(words)) {}

    double GetValue() const { return m_words.AsDouble(); }
    DOULL GetDULLValue() const { return {.words = {m_words.modes, m_words.rgba}}; }

    virtual void SetColor(int red, int green, int blue, int inheritance);
    virtual void ResetColor();
    virtual int GetColor(int& red, int& green, int& blue);
    virtual void SetOpacity(int opacity);
    virtual int GetOpacity();
    virtual void SetLineType(int lineType, int inheritance);
    virtual void ResetLineType();
    virtual int GetLineType(int& lineType);
    virtual void SetThickness(int thickness, int inheritance);
    virtual void ResetThickness();
    virtual int GetThickness(int& thickness);
    virtual void SetShowMode(QORShowMode mode);
    virtual QORShowMode GetShowMode();
    virtual void SetPickMode(QORPickMode mode);
    virtual QORPickMode GetPickMode();
    /// Keeps its own opacity.
    virtual void SetValue(QORIAsmGraphicProperties_var& other);
    virtual int IsAssociatedToShape() { return 1; }
    virtual HRESULT MigrateToVisProperties(int /*geometryType*/) { return S_OK; }

private:
    qor::PackedWords m_words{0x1105, 0xFFFFFFFF};
};
