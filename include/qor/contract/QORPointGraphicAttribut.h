#pragma once

#include "qor/contract/QORIPointGraphicProperties.h"
#include "qor/contract/QORWireGraphicAttribut.h"

/// A QORIPointGraphicProperties in one word, with the point type in bits 2-7.
class QOR_VIS_API QORPointGraphicAttribut : public QORWireGraphicAttribut {
    QOR_DECLARE_CLASS(QORPointGraphicAttribut)

public:
    /// With the values of `QORGetPointValues`.
    QORPointGraphicAttribut();
    explicit QORPointGraphicAttribut(unsigned word) : QORWireGraphicAttribut(word) {}

    virtual void SetPointType(int symbol) { kPointType.Set(m_word, symbol); }
    virtual int GetPointType() { return kPointType.Get(m_word); }
    virtual void SetValue(QORIPointGraphicProperties_var& other);

private:
    static constexpr qor::BitField kPointType{2, 6};
};
