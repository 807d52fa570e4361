#pragma once

#include "qor/system/QORAdapter.h"
#include "qor/system/QORRef.h"

extern QOR_VIS_API const IID IID_QORIModelUnit;

/// A model's unit of length. The library leaves this interface to applications.
class QOR_VIS_API QORIModelUnit : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(QORIModelUnit)

public:
    /// In millimetres.
    virtual double GetModelUnit() = 0;
};

using QORIModelUnit_var = QORHandle<QORIModelUnit>;

template <class Impl>
class QORIModelUnitAdapter : public QORAdapter<QORIModelUnit, Impl> {
    using Interface = QORIModelUnit;
    QOR_FORWARD(GetModelUnit, 0)
};
