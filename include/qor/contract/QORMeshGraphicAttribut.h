#pragma once

#include "qor/contract/QORIMeshGraphicProperties.h"
#include "qor/contract/QORPackedAttribute.h"

/// A QORIMeshGraphicProperties in two words: show (bit 1) and pick (17), then colour and opacity.
class QOR_VIS_API QORMeshGraphicAttribut : public QORBaseUnknown {
    QOR_DECLARE_CLASS(QORMeshGraphicAttribut)

public:
    /// With the values of `QORGetMeshValues`.
    QORMeshGraphicAttribut();
    explicit QORMeshGraphicAttribut(double words) : m_words(qor::PackedWords::From(words)) {}

    double GetValue() const { return m_words.AsDouble(); }
    DULL GetDULLValue() const { return {.words = {m_words.modes, m_words.rgba}}; }

    virtual void SetColor(int red, int green, int blue) { qor::PackColor(m_words.rgba, red, green, blue); }
    virtual int GetColor(int& red, int& green, int& blue) {
        qor::UnpackColor(m_words.rgba, red, green, blue);
        return 1;
    }
    virtual void SetOpacity(int opacity) { qor::kPackedOpacity.Set(m_words.rgba, opacity); }
    virtual int GetOpacity() { return qor::kPackedOpacity.Get(m_words.rgba); }
    virtual void SetShowMode(QORShowMode mode) { kShow.Set(m_words.modes, mode); }
    virtual QORShowMode GetShowMode() { return static_cast<QORShowMode>(kShow.Get(m_words.modes)); }
    virtual void SetPickMode(QORPickMode mode) { kPick.Set(m_words.modes, mode); }
    virtual QORPickMode GetPickMode() { return static_cast<QORPickMode>(kPick.Get(m_words.modes)); }
    virtual void SetValue(QORIMeshGraphicProperties_var& other);
    virtual HRESULT MigrateToVisProperties(int /*geometryType*/) { return S_OK; }

private:
    static constexpr qor::BitField kShow{1, 1}, kPick{17, 1};

    qor::PackedWords m_words{kShow.Mask() | kPick.Mask(), 0};
};
