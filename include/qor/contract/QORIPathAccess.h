#pragma once

#include "qor/system/QORAdapter.h"
#include "qor/system/QORRef.h"

class QORPathElement;

extern QOR_VIS_API const IID IID_QORIPathAccess;

/// An object that knows its place in the model. The library leaves this interface to applications.
class QOR_VIS_API QORIPathAccess : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(QORIPathAccess)

public:
    /// The caller releases the path; it may be null.
    virtual QORPathElement* GetPath() = 0;
};

using QORIPathAccess_var = QORHandle<QORIPathAccess>;

template <class Impl>
class QORIPathAccessAdapter : public QORAdapter<QORIPathAccess, Impl> {
    using Interface = QORIPathAccess;
    QOR_FORWARD(GetPath, 0)
};
