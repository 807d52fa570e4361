/*
 * Declares how an object's layer number is set, read and cleared, together with an adapter
 * template that passes each of these calls on to an implementation class.
 */
#pragma once

#include "qor/system/QORAdapter.h"
#include "qor/system/QORRef.h"

extern QOR_VIS_API const IID IID_QORILayer;

/// An object's layer. The library leaves this interface to applications.
class QOR_VIS_API QORILayer : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(QORILayer)

public:
    virtual void SetLayer(unsigned layer) = 0;
    virtual unsigned GetLayer() = 0;
    virtual void ResetLayer() = 0;
};

using QORILayer_var = QORHandle<QORILayer>;

template <class Impl>
class QORILayerAdapter : public QORAdapter<QORILayer, Impl> {
    using Interface = QORILayer;
    // The second argument is the method's parameter count.
    QOR_FORWARD(SetLayer, 1)
    QOR_FORWARD(GetLayer, 0)
    QOR_FORWARD(ResetLayer, 0)
};
