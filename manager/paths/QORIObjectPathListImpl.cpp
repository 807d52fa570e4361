/*
 * Keeps an ordered, reference-counted list of paths that can be read and edited by index, and
 * deletes itself when its last reference is released.
 */
#include "qor/manager/QORIObjectPathListImpl.h"

#include <algorithm>

extern const IID IID_QORIObjectPathList = QORMakeIID("8D29A0AE-6925-0000-0280-020F32000000");

QORIObjectPathListImpl::QORIObjectPathListImpl(const QORListPtrQORIObjectPath& paths)
    : m_paths(paths.begin(), paths.end()) {}

HRESULT QORIObjectPathListImpl::QueryInterface(const IID& id, void** object) {
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (id != IID_IUnknown && id != IID_QORIObjectPathList)
        return E_NOINTERFACE;
    *object = this;
    AddRef();
    return S_OK;
}

unsigned QORIObjectPathListImpl::Release() {
    // The count is kept in a local because the member is gone after the delete.
    const unsigned count = --m_count;
    if (count == 0)
        delete this;
    return count;
}

HRESULT QORIObjectPathListImpl::Count(unsigned* count) {
    if (!count)
        return E_POINTER;
    *count = m_paths.size();
    return S_OK;
}

HRESULT QORIObjectPathListImpl::Item(unsigned index, QORIObjectPath** path) {
    if (!path)
        return E_POINTER;
    // The last valid index is one below the size; Add also takes the size itself, which appends.
    // On success the caller gets a reference of its own to release.
    if (index >= m_paths.size())
        return E_FAIL;
    *path = QORRef(m_paths[index]).Detach();
    return S_OK;
}

HRESULT QORIObjectPathListImpl::Add(unsigned index, QORIObjectPath* path) {
    if (index > m_paths.size())
        return E_FAIL;
    m_paths.emplace(m_paths.begin() + index, path);
    return S_OK;
}

HRESULT QORIObjectPathListImpl::Remove(QORIObjectPath* path) {
    // Compares pointers, not the contents of paths, and takes out the first match only, so a path
    // added twice must be removed twice.
    const auto found = std::ranges::find(m_paths, path, &QORRef<QORIObjectPath>::Get);
    if (found == m_paths.end())
        return E_FAIL;
    m_paths.erase(found);
    return S_OK;
}
