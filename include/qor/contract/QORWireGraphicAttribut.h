/*
 * Keeps a look packed in a single word that the virtual setters and getters edit in place, so
 * copying the word through GetValue carries show, pick and colour together.
 */
#pragma once

#include "qor/contract/QORPackedAttribute.h"
#include "qor/scene/QORSceneTypes.h"
#include "qor/system/QORBaseUnknown.h"

/// What the attributes of lines and of points share: one word with show (bit 0), pick (1), blue, green and red (8-31).
class QOR_VIS_API QORWireGraphicAttribut : public QORBaseUnknown {
public:
    unsigned GetValue() const { return m_word; }

    virtual void SetColor(int red, int green, int blue) { qor::PackColor(m_word, red, green, blue); }
    virtual int GetColor(int& red, int& green, int& blue) {
        qor::UnpackColor(m_word, red, green, blue);
        return 1;
    }
    // Every mode other than QORNoShow is stored as 1, so GetShowMode can't tell such modes apart.
    virtual void SetShowMode(QORShowMode mode) { kShow.Set(m_word, mode != QORNoShow); }
    virtual QORShowMode GetShowMode() { return static_cast<QORShowMode>(kShow.Get(m_word)); }
    virtual void SetPickMode(QORPickMode mode) { kPick.Set(m_word, mode); }
    virtual QORPickMode GetPickMode() { return static_cast<QORPickMode>(kPick.Get(m_word)); }
    // Does nothing here, so S_OK is no proof that anything was migrated.
    virtual HRESULT MigrateToVisProperties(int /*geometryType*/) { return S_OK; }

protected:
    static constexpr qor::BitField kShow{0, 1}, kPick{1, 1};

    // Takes the word unchanged, so the derived class must supply the starting bits.
    explicit QORWireGraphicAttribut(unsigned word) : m_word(word) {}

    std::uint32_t m_word;
};
