#pragma once

#include <optional>

#include "qor/QORExport.h"
#include "qor/system/QORList.h"
#include "qor/system/QORResult.h"

class QORRepPath;

/// The rep paths that a trap selection has picked, which the next highlight takes in place of building its own.
/// The key is their viewpoint.
class QOR_VIS_API QORMultiSelRepPathCache {
public:
    /// Becomes the one that `Get` answers.
    QORMultiSelRepPathCache();
    QORMultiSelRepPathCache(const QORMultiSelRepPathCache&) = delete;
    QORMultiSelRepPathCache& operator=(const QORMultiSelRepPathCache&) = delete;
    ~QORMultiSelRepPathCache();

    /// Null before the library's load and after its unload.
    static QORMultiSelRepPathCache* Get();

    /// References the paths up to the first null and clears `repPaths`. Those stored earlier stay, under the new key.
    void Add(list<QORRepPath>& repPaths, const void* key);
    const void* GetKey() const { return m_key; }
    /// Null for another key, and before the first `Add`.
    list<QORRepPath>* GetIfKey(const void* key);
    /// `E_FAIL` for another key.
    HRESULT ReleaseIfKey(const void* key);

private:
    std::optional<list<QORRepPath>> m_repPaths;
    const void* m_key = nullptr;
};
