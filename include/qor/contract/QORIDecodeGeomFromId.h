#pragma once

#include "qor/system/QORAdapter.h"
#include "qor/system/QORRef.h"

extern QOR_VIS_API const IID IID_QORIDecodeGeomFromId;

/// Finds the parts of an object again from stored identifiers.
class QOR_VIS_API QORIDecodeGeomFromId : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(QORIDecodeGeomFromId)

public:
    /// The object that bears `id`, with one reference; or null.
    virtual QORBaseUnknown* DecodeGeomFromId(unsigned id) = 0;
};

using QORIDecodeGeomFromId_var = QORHandle<QORIDecodeGeomFromId>;

template <class Impl>
class QORIDecodeGeomFromIdAdapter : public QORAdapter<QORIDecodeGeomFromId, Impl> {
    using Interface = QORIDecodeGeomFromId;
    QOR_FORWARD(DecodeGeomFromId, 1)
};
