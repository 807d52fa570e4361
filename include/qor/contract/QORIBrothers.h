#pragma once

#include "qor/system/QORAdapter.h"
#include "qor/system/QORRef.h"

class QORSO;

extern QOR_VIS_API const IID IID_QORIBrothers;

/// An object that is always picked together with others.
class QOR_VIS_API QORIBrothers : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(QORIBrothers)

public:
    /// The objects added to a decoded pick as brothers of this one. The caller releases the set; it may be null.
    virtual QORSO* GetBrothers() = 0;
};

using QORIBrothers_var = QORHandle<QORIBrothers>;

template <class Impl>
class QORIBrothersAdapter : public QORAdapter<QORIBrothers, Impl> {
    using Interface = QORIBrothers;
    QOR_FORWARD(GetBrothers, 0)
};
