#pragma once

#include <functional>

#include "qor/QORExport.h"

class QORRep;
class QORSurfacicRep;

/// The first surfacic rep at or below `root`, depth first in child order, that `accepts`; null when there is none. A
/// rep is asked once however often it is shared, hidden or not. `accepts` must not add or remove reps.
QOR_PLATFORM_API QORSurfacicRep* QORFindSurfacicRep(QORRep* root, const std::function<bool(QORSurfacicRep&)>& accepts);

/// Likewise, to the end.
QOR_PLATFORM_API void QORForEachSurfacicRep(QORRep* root, const std::function<void(QORSurfacicRep&)>& visit);
