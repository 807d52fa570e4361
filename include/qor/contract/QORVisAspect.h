#pragma once

#include "qor/scene/QORVizBaseIUnknown.h"

/// A base for applications' own descriptions of a look. The library does not read it.
class QOR_VIS_API QORVisAspect : public QORVizBaseIUnknown {
    QOR_DECLARE_CLASS(QORVisAspect)
};
