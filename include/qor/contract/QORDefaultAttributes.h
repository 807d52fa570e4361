#pragma once

// "DefaultAttributesRepository", the standard look of each QORVisGeomType, and "DefaultCreationAttributesPreference",
// the look proposed for new elements. The first getter or setter opens both. Setters do not save.

#include "qor/QORExport.h"

/// Reads both again. Where standard values are missing, it writes the factory ones and saves.
QOR_VIS_API void QORInitializeDefaultAttributesRepository();
QOR_VIS_API void QORSaveDefaultAttributesRepository();
/// These two concern the standard look only.
QOR_VIS_API void QORCommitDefaultAttributesRepository();
QOR_VIS_API void QORRollbackDefaultAttributesRepository();

// A getter answers 0, and gives the value of the first type named, for a geometry type that lacks the property. Except
// for the colour, a setter then changes that value too.

/// Mesh, edge, line, point and assembly.
QOR_VIS_API int QORGetColor(int geometryType, unsigned* red, unsigned* green, unsigned* blue);
QOR_VIS_API void QORSetColor(int geometryType, unsigned red, unsigned green, unsigned blue);
/// Mesh and assembly.
QOR_VIS_API int QORGetOpacity(int geometryType, unsigned* opacity);
QOR_VIS_API void QORSetOpacity(int geometryType, unsigned opacity);
/// The line type and the width: one for edge and assembly, another for line.
QOR_VIS_API int QORGetDashed(int geometryType, unsigned* lineType);
QOR_VIS_API void QORSetDashed(int geometryType, unsigned lineType);
QOR_VIS_API int QORGetWeight(int geometryType, unsigned* width);
QOR_VIS_API void QORSetWeight(int geometryType, unsigned width);
/// Point.
QOR_VIS_API int QORGetSymbol(int geometryType, unsigned* symbol);
QOR_VIS_API void QORSetSymbol(int geometryType, unsigned symbol);

/// The layer of objects that have none of their own. It is the none layer unless the environment variable
/// `QORVizLayerAction` is defined; then the manager's QORIVisuFilter keeps it, or else the repository.
QOR_VIS_API unsigned QORGetLayer();
QOR_VIS_API void QORSetLayer(unsigned layer, int unused = 0);

/// Whether the application should give its new elements the creation attributes below; the library only keeps them.
QOR_VIS_API int QORGetDefaultVPActivation();
QOR_VIS_API void QORSetDefaultVPActivation(unsigned active);

// With a non-zero `automatic` a new element keeps the standard value.

QOR_VIS_API void QORGetDefaultCreationColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& automatic);
QOR_VIS_API void QORSetDefaultCreationColor(unsigned red, unsigned green, unsigned blue, unsigned automatic);
QOR_VIS_API void QORGetDefaultCreationOpacity(unsigned& opacity, unsigned& automatic);
QOR_VIS_API void QORSetDefaultCreationOpacity(unsigned opacity, unsigned automatic);
QOR_VIS_API void QORGetDefaultCreationLineType(unsigned& lineType, unsigned& automatic);
QOR_VIS_API void QORSetDefaultCreationLineType(unsigned lineType, unsigned automatic);
QOR_VIS_API void QORGetDefaultCreationWidth(unsigned& width, unsigned& automatic);
QOR_VIS_API void QORSetDefaultCreationWidth(unsigned width, unsigned automatic);
QOR_VIS_API void QORGetDefaultCreationSymbolType(unsigned& symbol, unsigned& automatic);
QOR_VIS_API void QORSetDefaultCreationSymbolType(unsigned symbol, unsigned automatic);
/// The rendering style.
QOR_VIS_API void QORGetDefaultCreationRS(int& style, unsigned& automatic);
QOR_VIS_API void QORSetDefaultCreationRS(int style, unsigned automatic);
