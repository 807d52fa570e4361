#pragma once

#include "qor/system/QORBaseUnknown.h"

/// The base of the scene graph's counted objects.
class QOR_PLATFORM_API QORVizBaseIUnknown : public QORBaseUnknown {
    QOR_DECLARE_CLASS(QORVizBaseIUnknown)
};
