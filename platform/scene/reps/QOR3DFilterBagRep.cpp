#include "qor/scene/QOR3DFilterBagRep.h"

QOR_IMPLEMENT_CLASS(QORVisLayerFilter, QORVizBaseIUnknown)
QOR_IMPLEMENT_CLASS(QOR3DFilterBagRep, QOR3DBagRep)

void QOR3DFilterBagRep::SetLayerFilter(QORVisLayerFilter* filter) {
    m_filter = QORRef(filter);
}

const QORVisLayerFilter* QOR3DFilterBagRep::GetVisLayerFilter() const {
    return m_filter.Get();
}

HRESULT QOR3DFilterBagRep::GetLayerFilter(unsigned char* table) const {
    if (!m_filter || !table)
        return E_FAIL;
    for (unsigned layer = 0; layer < QORLayerNumber::kCount; ++layer)
        table[layer] = m_filter->IsVisible(layer);
    return S_OK;
}
