#pragma once

#include "qor/manager/QORMultiSelRepPathCache.h"
#include "qor/manager/QORVisManager.h"

/// Keeps the manager from the library's load to its unload.
class QORVisManagerHolder {
private:
    mutable QORMultiSelRepPathCache m_multiSelectionCache;
    QORRef<QORVisManager> m_facade = QORAdopt(new QORVisManager);
};
