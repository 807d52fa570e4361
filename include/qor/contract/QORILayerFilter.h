#pragma once

#include "qor/system/QORAdapter.h"
#include "qor/system/QORRef.h"

extern QOR_VIS_API const IID IID_QORILayerFilter;

/// Which layers are visible from an object, and which it is on.
class QOR_VIS_API QORILayerFilter : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(QORILayerFilter)

public:
    static constexpr int kLayerCount = 255;

    /// Fills `table`, `kLayerCount` bytes, with a non-zero one for each visible layer.
    virtual void GetLayerFilter(unsigned char* table) = 0;
    virtual void SetLayerFilter(const unsigned char* table) = 0;
    /// Anything but 0 to 254 means none.
    virtual int GetLayer() = 0;
};

using QORILayerFilter_var = QORHandle<QORILayerFilter>;

template <class Impl>
class QORILayerFilterAdapter : public QORAdapter<QORILayerFilter, Impl> {
    using Interface = QORILayerFilter;
    QOR_FORWARD(GetLayerFilter, 1)
    QOR_FORWARD(SetLayerFilter, 1)
    QOR_FORWARD(GetLayer, 0)
};
