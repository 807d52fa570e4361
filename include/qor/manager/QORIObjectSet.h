#pragma once

#include "qor/system/QORAdapter.h"

class QORIObjectPathListImpl;

extern QOR_VIS_API const IID IID_QORIObjectSet;

/// A `QORXSO` for clients that know only interfaces.
class QOR_VIS_API QORIObjectSet : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(QORIObjectSet)

public:
    /// A new list, for the caller to release.
    virtual HRESULT GetPaths(QORIObjectPathListImpl** paths) = 0;
    /// Each is one batch. A null or empty list does nothing.
    virtual HRESULT AddPaths(QORIObjectPathListImpl* paths) = 0;
    virtual HRESULT RemovePaths(QORIObjectPathListImpl* paths) = 0;
    virtual HRESULT Empty() = 0;
};

template <class Impl>
class QORIObjectSetAdapter : public QORAdapter<QORIObjectSet, Impl> {
    using Interface = QORIObjectSet;
    QOR_FORWARD(GetPaths, 1)
    QOR_FORWARD(AddPaths, 1)
    QOR_FORWARD(RemovePaths, 1)
    QOR_FORWARD(Empty, 0)
};
