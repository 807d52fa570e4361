#pragma once

#include "qor/contract/QORWireGraphicAttribut.h"

/// The look of a line in one word, with thickness in bits 2-4 and line type in 5-7.
class QOR_VIS_API QORLineGraphicAttribut : public QORWireGraphicAttribut {
    QOR_DECLARE_CLASS(QORLineGraphicAttribut)

public:
    /// White, solid, thin, shown and pickable.
    QORLineGraphicAttribut() : QORLineGraphicAttribut(0xFFFFFF27) {}
    explicit QORLineGraphicAttribut(unsigned word) : QORWireGraphicAttribut(word) {}

    virtual void SetLineType(int lineType) { kLineType.Set(m_word, lineType); }
    virtual int GetLineType() { return kLineType.Get(m_word); }
    virtual void SetThickness(int thickness) { kThickness.Set(m_word, thickness); }
    virtual int GetThickness() { return kThickness.Get(m_word); }

protected:
    /// Takes colour, line type and thickness from a getter of QORDefaultColors.h.
    void LoadDefaults(void (*get)(unsigned* five));

private:
    static constexpr qor::BitField kThickness{2, 3}, kLineType{5, 3};
};
