#pragma once

#include <vector>

#include "qor/manager/QORIObjectPath.h"
#include "qor/system/QORRef.h"

extern QOR_VIS_API const IID IID_QORIObjectPathList;

/// A counted list of object paths, with one reference on each. Indices count from 0.
class QOR_VIS_API QORIObjectPathListImpl : public IUnknown {
public:
    QORIObjectPathListImpl() = default;
    explicit QORIObjectPathListImpl(const QORListPtrQORIObjectPath& paths);
    QORIObjectPathListImpl(const QORIObjectPathListImpl& other) : m_paths(other.m_paths) {}
    QORIObjectPathListImpl& operator=(const QORIObjectPathListImpl&) = delete;

    HRESULT QueryInterface(const IID& id, void** object) override;
    unsigned AddRef() override { return ++m_count; }
    unsigned Release() override;

    virtual HRESULT Count(unsigned* count);
    /// The caller releases `*path`, which is null for a null entry.
    virtual HRESULT Item(unsigned index, QORIObjectPath** path);
    /// Inserts before `index`, which may be the count.
    virtual HRESULT Add(unsigned index, QORIObjectPath* path);
    virtual HRESULT Remove(QORIObjectPath* path);

    virtual ~QORIObjectPathListImpl() = default;

private:
    unsigned m_count = 1;
    std::vector<QORRef<QORIObjectPath>> m_paths;
};
