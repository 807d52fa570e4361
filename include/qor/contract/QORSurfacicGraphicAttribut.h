#pragma once

#include <algorithm>

#include "qor/contract/QORISurfacicGraphicProperties.h"
#include "qor/contract/QORPackedAttribute.h"

/// A QORISurfacicGraphicProperties in one word: a byte each for the mode and the two counts, which are at least 1.
class QOR_VIS_API QORSurfacicGraphicAttribut : public QORBaseUnknown {
    QOR_DECLARE_CLASS(QORSurfacicGraphicAttribut)

public:
    QORSurfacicGraphicAttribut() = default;
    explicit QORSurfacicGraphicAttribut(unsigned word) : m_word(word) {}

    unsigned GetValue() const { return m_word; }

    virtual void SetVisualizationMode(int mode) { kMode.Set(m_word, mode); }
    virtual int GetVisualizationMode() { return kMode.Get(m_word); }
    virtual void SetIsoparsNumberInU(int count) { kCountInU.Set(m_word, std::max(count, 1)); }
    virtual int GetIsoparsNumberInU() { return kCountInU.Get(m_word); }
    virtual void SetIsoparsNumberInV(int count) { kCountInV.Set(m_word, std::max(count, 1)); }
    virtual int GetIsoparsNumberInV() { return kCountInV.Get(m_word); }
    virtual void SetValue(QORISurfacicGraphicProperties_var& other);

private:
    static constexpr qor::BitField kMode{0, 8}, kCountInU{8, 8}, kCountInV{16, 8};

    std::uint32_t m_word = 0x01010101;
};
