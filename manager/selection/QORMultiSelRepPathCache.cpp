/*
 * Holds referenced rep paths under one key and makes the cache reachable through `Get`. The
 * instance constructed last is the one returned.
 */
#include "qor/manager/QORMultiSelRepPathCache.h"

#include "qor/scene/QORRepPath.h"

namespace {

QORMultiSelRepPathCache* instance = nullptr;

}  // namespace

QORMultiSelRepPathCache::QORMultiSelRepPathCache() {
    instance = this;
}

QORMultiSelRepPathCache::~QORMultiSelRepPathCache() {
    ReleaseIfKey(m_key);
    // A newer cache may have taken the place, and must stay reachable.
    if (instance == this)
        instance = nullptr;
}

QORMultiSelRepPathCache* QORMultiSelRepPathCache::Get() {
    return instance;
}

void QORMultiSelRepPathCache::Add(list<QORRepPath>& repPaths, const void* key) {
    if (!m_repPaths)
        m_repPaths.emplace();
    for (int index = 0; QORRepPath* repPath = repPaths[index]; ++index) {
        // `ReleaseIfKey` gives this reference back.
        repPath->AddRef();
        m_repPaths->Append(repPath);
    }
    m_key = key;
    repPaths.Clear();
}

// Null before the first `Add`; after a release the same key gives an empty list, because the key
// stays.
list<QORRepPath>* QORMultiSelRepPathCache::GetIfKey(const void* key) {
    return key == m_key && m_repPaths ? &*m_repPaths : nullptr;
}

HRESULT QORMultiSelRepPathCache::ReleaseIfKey(const void* key) {
    if (key != m_key)
        return E_FAIL;
    if (m_repPaths) {
        for (QORRepPath* repPath : *m_repPaths)
            repPath->Release();
        m_repPaths->Clear();
    }
    return S_OK;
}
