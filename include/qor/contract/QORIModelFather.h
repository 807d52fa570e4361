#pragma once

#include "qor/system/QORAdapter.h"
#include "qor/system/QORList.h"
#include "qor/system/QORRef.h"

extern QOR_VIS_API const IID IID_QORIModelFather;

/// The objects that an object's notifications climb to. Every object answers this; `QORIModelEvents::ConnectTo` fills
/// it.
class QOR_VIS_API QORIModelFather : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(QORIModelFather)

public:
    /// Pointers are compared as given, and the list holds implementations.
    virtual int IsFather(QORBaseUnknown* object) = 0;
    /// Keeps a reference on `father`. Null and repeated fathers are ignored.
    virtual void AddFather(QORBaseUnknown* father) = 0;
    virtual void RemoveFather(QORBaseUnknown* father) = 0;
    /// The live list, to be read only.
    virtual list<QORBaseUnknown>* GetFatherList() = 0;
};

using QORIModelFather_var = QORHandle<QORIModelFather>;

template <class Impl>
class QORIModelFatherAdapter : public QORAdapter<QORIModelFather, Impl> {
    using Interface = QORIModelFather;
    QOR_FORWARD(IsFather, 1)
    QOR_FORWARD(AddFather, 1)
    QOR_FORWARD(RemoveFather, 1)
    QOR_FORWARD(GetFatherList, 0)
};
