#pragma once

#include "qor/contract/QORIVisuFilter.h"
#include "qor/manager/QORVisManager.h"

namespace qor {

/// The layer filter that the application has bound on the visualization manager, if any.
inline QORRef<QORIVisuFilter> VisuFilter() {
    return Query<QORIVisuFilter>(QORVisManager::GetVisManager());
}

}  // namespace qor
