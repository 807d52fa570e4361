#pragma once

#include "qor/system/QORAdapter.h"
#include "qor/system/QORCollection.h"

extern QOR_VIS_API const IID IID_QORIObjectPath;

/// A `QORPathElement` for clients that know only interfaces. Indices count from 0, and what comes back through an out
/// argument has one reference. A null out argument answers `E_POINTER`, and what is not there `E_FAIL`.
class QOR_VIS_API QORIObjectPath : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(QORIObjectPath)

public:
    virtual HRESULT Count(unsigned* count) = 0;
    virtual HRESULT Item(unsigned index, IUnknown** object) = 0;
    virtual HRESULT CountBrothers(unsigned index, unsigned* count) = 0;
    virtual HRESULT BrotherItem(unsigned index, int brother, IUnknown** object) = 0;
    /// A new path that ends with the lowest element or brother that answers `id`. The levels above lose their brothers.
    virtual HRESULT SearchPath(const IID& id, QORIObjectPath** path) = 0;
    virtual HRESULT InsertItem(unsigned index, IUnknown* object) = 0;
    /// The element at `index` must have brothers already.
    virtual HRESULT InsertBrother(unsigned index, int brother, IUnknown* object) = 0;
};

using QORListPtrQORIObjectPath = QORCollection<QORIObjectPath*>;

template <class Impl>
class QORIObjectPathAdapter : public QORAdapter<QORIObjectPath, Impl> {
    using Interface = QORIObjectPath;
    QOR_FORWARD(Count, 1)
    QOR_FORWARD(Item, 2)
    QOR_FORWARD(CountBrothers, 2)
    QOR_FORWARD(BrotherItem, 3)
    QOR_FORWARD(SearchPath, 2)
    QOR_FORWARD(InsertItem, 2)
    QOR_FORWARD(InsertBrother, 3)
};
