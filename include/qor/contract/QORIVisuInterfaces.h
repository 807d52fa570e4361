#pragma once

#include "qor/system/QORAdapter.h"
#include "qor/system/QORList.h"
#include "qor/system/QORRef.h"

extern QOR_VIS_API const IID IID_QORIVisuInterfaces;

/// A list of visualization interfaces. The library leaves this interface to applications.
class QOR_VIS_API QORIVisuInterfaces : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(QORIVisuInterfaces)

public:
    virtual HRESULT AddInterface(const IID& id) = 0;
    virtual HRESULT RemoveInterface(const IID& id) = 0;
    virtual int HasInterface(const IID& id) = 0;
    virtual HRESULT GetInterfaces(list<IID>& ids) = 0;
};

template <class Impl>
class QORIVisuInterfacesAdapter : public QORAdapter<QORIVisuInterfaces, Impl> {
    using Interface = QORIVisuInterfaces;
    QOR_FORWARD(AddInterface, 1)
    QOR_FORWARD(RemoveInterface, 1)
    QOR_FORWARD(HasInterface, 1)
    QOR_FORWARD(GetInterfaces, 1)
};
