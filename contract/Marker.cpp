#include "qor/QORExport.h"

/// Marks the library as open to internal access. Only its presence among the exports means anything.
extern "C" QOR_VIS_API void BELMONDE_ARKIVORE_KXB2_INTERNAL_QORVisualization() {}
