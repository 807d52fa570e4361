#pragma once

// "DefaultColorsRepository": what new graphic attribute objects start with. The first getter or setter opens it.

#include "qor/QORExport.h"

/// Reads the repository again, completes it with the factory values and saves it.
QOR_VIS_API void QORInitializeDefaultColorsRepository();
/// Does nothing until a getter or a setter has been called.
QOR_VIS_API void QORSaveDefaultColorsRepository();
QOR_VIS_API void QORCommitDefaultColorsRepository();
QOR_VIS_API void QORRollbackDefaultColorsRepository();

/// Red, green, blue, line type and thickness.
QOR_VIS_API void QORGetEdgeValues(unsigned* five);
QOR_VIS_API void QORSetEdgeValues(const unsigned* five);
QOR_VIS_API void QORGetLineicValues(unsigned* five);
QOR_VIS_API void QORSetLineicValues(const unsigned* five);

/// Red, green, blue and opacity.
QOR_VIS_API void QORGetMeshValues(unsigned* four);
QOR_VIS_API void QORSetMeshValues(const unsigned* four);

/// Red, green, blue and point type.
QOR_VIS_API void QORGetPointValues(unsigned* four);
QOR_VIS_API void QORSetPointValues(const unsigned* four);
