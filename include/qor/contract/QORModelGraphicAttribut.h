#pragma once

#include "qor/QORExport.h"
#include "qor/contract/QORPackedAttribute.h"
#include "qor/scene/QORSceneTypes.h"

/// The look of any kind of element in two words, with no interface. The three low bytes of the first hold line type,
/// thickness and point type, or for a surface its visualization mode and isoparametric counts; then come show (bits
/// 24-25), not pickable (26-27) and colour set (28-31). The second has colour and opacity.
class QOR_VIS_API QORModelGraphicAttribut {
public:
    QORModelGraphicAttribut() = default;
    explicit QORModelGraphicAttribut(double words) : m_words(qor::PackedWords::From(words)) {}
    QORModelGraphicAttribut(const QORModelGraphicAttribut&) = default;
    QORModelGraphicAttribut& operator=(const QORModelGraphicAttribut&) = default;
    virtual ~QORModelGraphicAttribut() = default;

    double GetValue() const { return m_words.AsDouble(); }

    void SetColor(int red, int green, int blue) {
        qor::PackColor(m_words.rgba, red, green, blue);
        kColorSet.Set(m_words.modes, 1);
    }
    void ResetColor() { kColorSet.Set(m_words.modes, 0); }
    /// Always writes the colour, and answers whether it is set.
    int GetColor(int& red, int& green, int& blue) const {
        qor::UnpackColor(m_words.rgba, red, green, blue);
        return kColorSet.Get(m_words.modes);
    }
    void SetOpacity(int opacity) { qor::kPackedOpacity.Set(m_words.rgba, opacity); }
    int GetOpacity() const { return qor::kPackedOpacity.Get(m_words.rgba); }

    void SetLineType(int lineType) { kLineType.Set(m_words.modes, lineType); }
    int GetLineType() const { return kLineType.Get(m_words.modes); }
    void SetThickness(int thickness) { kThickness.Set(m_words.modes, thickness); }
    int GetThickness() const { return kThickness.Get(m_words.modes); }
    void SetPointType(int symbol) { kPointType.Set(m_words.modes, symbol); }
    int GetPointType() const { return kPointType.Get(m_words.modes); }

    void SetVisualizationMode(int mode) { SetLineType(mode); }
    int GetVisualizationMode() const { return GetLineType(); }
    void SetIsoparsNumberInU(int count) { SetThickness(count); }
    int GetIsoparsNumberInU() const { return GetThickness(); }
    void SetIsoparsNumberInV(int count) { SetPointType(count); }
    int GetIsoparsNumberInV() const { return GetPointType(); }

    void SetShowMode(QORShowMode mode) { kShow.Set(m_words.modes, mode); }
    QORShowMode GetShowMode() const { return static_cast<QORShowMode>(kShow.Get(m_words.modes)); }
    void SetPickMode(QORPickMode mode) { kNotPickable.Set(m_words.modes, mode != QORPick); }
    QORPickMode GetPickMode() const { return kNotPickable.Get(m_words.modes) ? QORNoPick : QORPick; }

private:
    static constexpr qor::BitField kLineType{0, 8}, kThickness{8, 8}, kPointType{16, 8};
    static constexpr qor::BitField kShow{24, 2}, kNotPickable{26, 2}, kColorSet{28, 4};

    qor::PackedWords m_words{0x01010101, 0xFFFFFFFF};
};
