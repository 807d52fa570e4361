#pragma once

#include "qor/system/QORAdapter.h"
#include "qor/system/QORRef.h"

class QORPathElement;

extern QOR_VIS_API const IID IID_QORISelectShow;

/// Decides which element of a path carries its show, layer and pick properties.
class QOR_VIS_API QORISelectShow : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(QORISelectShow)

public:
    /// The element that carries them, with one reference; or null.
    virtual QORBaseUnknown* GetShowOwner(QORPathElement& path) = 0;
    /// Non-zero lets the visual-properties extension that asks treat them as its own.
    virtual int IsShowOwner(QORPathElement& path) = 0;
    virtual HRESULT Show(QORPathElement& path) = 0;
    virtual HRESULT Hide(QORPathElement& path) = 0;
};

using QORISelectShow_var = QORHandle<QORISelectShow>;

template <class Impl>
class QORISelectShowAdapter : public QORAdapter<QORISelectShow, Impl> {
    using Interface = QORISelectShow;
    QOR_FORWARD(GetShowOwner, 1)
    QOR_FORWARD(IsShowOwner, 1)
    QOR_FORWARD(Show, 1)
    QOR_FORWARD(Hide, 1)
};
