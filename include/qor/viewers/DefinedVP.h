#pragma once

#include "qor/system/QORString.h"

class QORIndicator;
class QORViewConfig;
class QORViewpoint;
class QORViewpointEditor;

/// One cell of a multi-viewpoint layout. The layout owns the record, and what it points to unless it is `shared`.
struct DefinedVP {
    int reserved0 = 0;
    int shared = 0;  ///< The cell is for the viewer's own main viewpoint.
    int lockA = 0;   ///< Set before the cell gets its viewpoint, the user cannot rotate it.
    int lockB = 0;   ///< Likewise, cannot translate it.
    QORUnicodeString name = "default name";
    QORViewpoint* viewpoint = nullptr;  ///< Null while the cell is empty.
    void* reserved1 = nullptr;
    QORViewpointEditor* editor = nullptr;
    QORViewConfig* config = nullptr;
    QORIndicator* indicator = nullptr;
};
