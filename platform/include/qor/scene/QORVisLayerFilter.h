#pragma once

#include <bitset>

#include "qor/scene/QORSceneTypes.h"
#include "qor/scene/QORVizBaseIUnknown.h"

/// Which layers show. At first all do; a rep that is on no layer always does.
class QOR_PLATFORM_API QORVisLayerFilter : public QORVizBaseIUnknown {
    QOR_DECLARE_CLASS(QORVisLayerFilter)

public:
    bool IsVisible(unsigned layer) const { return !IsLayer(layer) || !m_hidden[layer]; }
    void SetVisible(unsigned layer, bool visible) {
        if (IsLayer(layer))
            m_hidden[layer] = !visible;
    }

private:
    static bool IsLayer(unsigned layer) { return layer < QORLayerNumber::GetNoneLayerNumber(); }

    std::bitset<QORLayerNumber::kCount> m_hidden;
};
