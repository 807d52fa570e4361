#pragma once

#include "qor/QORExport.h"

/// The width that lines of the thickness `index` have in the current viewer; without one, `index` pixels.
QOR_PLATFORM_API float QORGetMMThickness(int index, int unused = 1);
QOR_PLATFORM_API int QORGetPixelThickness(int index, int unused = 1);
