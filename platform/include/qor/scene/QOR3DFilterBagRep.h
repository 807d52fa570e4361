#pragma once

#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QORVisLayerFilter.h"
#include "qor/system/QORRef.h"

/// A bag below which only the reps of some layers show. The nearest filter above a rep decides.
class QOR_PLATFORM_API QOR3DFilterBagRep : public QOR3DBagRep {
    QOR_DECLARE_CLASS(QOR3DFilterBagRep)

public:
    using QOR3DBagRep::QOR3DBagRep;

    /// Keeps a reference on `filter`; null removes it.
    void SetLayerFilter(QORVisLayerFilter* filter);
    const QORVisLayerFilter* GetVisLayerFilter() const override;
    /// Writes `QORLayerNumber::kCount` bytes, 1 for each layer that shows. `E_FAIL` without a filter or a table.
    HRESULT GetLayerFilter(unsigned char* table) const;

private:
    QORRef<QORVisLayerFilter> m_filter;
};
