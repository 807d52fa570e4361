#pragma once

#include "qor/manager/QORIConnectionPointContainerInit.h"
#include "qor/manager/QORIObjectPath.h"
#include "qor/manager/QORIObjectSet.h"

/// The code extension through which a `QORPathElement` answers `QORIObjectPath`.
class QORIObjectPathImpl : public QORBaseUnknown {
    QOR_DECLARE_CLASS(QORIObjectPathImpl)

public:
    HRESULT Count(unsigned* count);
    HRESULT Item(unsigned index, IUnknown** object);
    HRESULT CountBrothers(unsigned index, unsigned* count);
    HRESULT BrotherItem(unsigned index, int brother, IUnknown** object);
    HRESULT SearchPath(const IID& id, QORIObjectPath** found);
    HRESULT InsertItem(unsigned index, IUnknown* object);
    HRESULT InsertBrother(unsigned index, int brother, IUnknown* object);
};

/// The code extension through which a `QORXSO` answers `QORIObjectSet`.
class QORIObjectSetXSO : public QORBaseUnknown {
    QOR_DECLARE_CLASS(QORIObjectSetXSO)

public:
    HRESULT GetPaths(QORIObjectPathListImpl** paths);
    HRESULT AddPaths(QORIObjectPathListImpl* paths);
    HRESULT RemovePaths(QORIObjectPathListImpl* paths);
    HRESULT Empty();
};

/// The code extension through which a `QORXSO` answers `QORIConnectionPointContainerInit`.
class QORXSOEvents : public QORBaseUnknown {
    QOR_DECLARE_CLASS(QORXSOEvents)

public:
    HRESULT GetConnectionPointCount(int* count);
    HRESULT GetConnectionPointId(int index, _GUID* id);
};
