#pragma once

#include "qor/system/QORAdapter.h"
#include "qor/system/QORRef.h"

extern QOR_VIS_API const IID IID_QORIVisuFilter;

/// Decides which layers are shown. The library asks QORVisManager for it and binds none itself: layers, and hiding
/// objects that only have QORIGraphicProperties, work once the application has bound one on that class.
class QOR_VIS_API QORIVisuFilter : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(QORIVisuFilter)

public:
    /// The layer of an object that has none.
    static constexpr unsigned kNoLayer = 0xFFFFFFFF;

    /// `S_OK` when `object`, which is on `layer`, is to be shown; a failure when it is filtered out.
    virtual HRESULT FilterLayer(QORBaseUnknown* object, unsigned layer) = 0;
    /// Non-zero when the filter keeps the current layer; else the default repository does.
    virtual int SetCurrentLayer(unsigned layer) = 0;
    /// Non-zero when `layer` has been written.
    virtual int GetCurrentLayer(unsigned& layer) = 0;
    virtual HRESULT SetLayerVisible(unsigned layer, int visible) = 0;
    virtual int IsLayerVisible(unsigned layer) = 0;
};

template <class Impl>
class QORIVisuFilterAdapter : public QORAdapter<QORIVisuFilter, Impl> {
    using Interface = QORIVisuFilter;
    QOR_FORWARD(FilterLayer, 2)
    QOR_FORWARD(SetCurrentLayer, 1)
    QOR_FORWARD(GetCurrentLayer, 1)
    QOR_FORWARD(SetLayerVisible, 2)
    QOR_FORWARD(IsLayerVisible, 1)
};
