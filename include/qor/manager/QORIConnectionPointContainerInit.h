#pragma once

#include "qor/system/QORAdapter.h"

extern QOR_VIS_API const IID IID_QORIConnectionPointContainerInit;

/// Names the outgoing interfaces through which an object calls its clients.
class QOR_VIS_API QORIConnectionPointContainerInit : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(QORIConnectionPointContainerInit)

public:
    virtual HRESULT GetConnectionPointCount(int* count) = 0;
    /// `index` counts from 0.
    virtual HRESULT GetConnectionPointId(int index, _GUID* id) = 0;
};

template <class Impl>
class QORIConnectionPointContainerInitAdapter : public QORAdapter<QORIConnectionPointContainerInit, Impl> {
    using Interface = QORIConnectionPointContainerInit;
    QOR_FORWARD(GetConnectionPointCount, 1)
    QOR_FORWARD(GetConnectionPointId, 2)
};
