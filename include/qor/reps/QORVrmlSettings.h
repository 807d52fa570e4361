#pragma once

// The options of VRML import and export, in the repository "VrmlFormat". Setting a locked one does nothing.

#include "qor/QORExport.h"

enum QORVrmlInitialization : int { QORVrmlKeepValues = 0, QORVrmlDefaultValues = 1, QORVrmlAdminValues = 2 };
enum QORVrmlUnit : int { QORVrmlMillimetre = 0, QORVrmlCentimetre = 1, QORVrmlMetre = 2 };

/// `mode` is a `QORVrmlInitialization`; each ends with a commit. The first getter or setter calls this by itself.
QOR_VIS_API void QORInitializeVrmlRepository(int mode);
QOR_VIS_API void QORSaveVrmlRepository();
QOR_VIS_API void QORCommitVrmlRepository();
QOR_VIS_API void QORRollbackVrmlRepository();

/// The `QORVrmlUnit` of the files that are read; at first, and for an unknown code, the metre.
QOR_VIS_API int QORGetVrmlImportUnit();
QOR_VIS_API void QORSetVrmlImportUnit(int unit);

/// In radians, for the faces of a file that has neither normals nor a crease angle for them; at first 0.5.
QOR_VIS_API float QORGetVrmlImportCreaseAngle();
QOR_VIS_API void QORSetVrmlImportCreaseAngle(float angle);

/// 2, as at first, writes VRML 2.0; anything else 1.0.
QOR_VIS_API int QORGetVrmlExportVersion();
QOR_VIS_API void QORSetVrmlExportVersion(int version);

/// Both are on at first.
QOR_VIS_API int QORGetVrmlSaveNormals();
QOR_VIS_API void QORSetVrmlSaveNormals(int on);
QOR_VIS_API int QORGetVrmlSaveEdges();
QOR_VIS_API void QORSetVrmlSaveEdges(int on);

/// For writers that exchange textures, which ours do not. All are 0 at first.
QOR_VIS_API int QORGetVrmlSaveTexture();
QOR_VIS_API void QORSetVrmlSaveTexture(int on);
QOR_VIS_API int QORGetVrmlSaveTextureFile();
QOR_VIS_API void QORSetVrmlSaveTextureFile(int choice);
QOR_VIS_API int QORGetVrmlSaveTextureFormat();
QOR_VIS_API void QORSetVrmlSaveTextureFormat(int format);

/// From 0 to 255, at first black. A colour with a larger component is refused.
QOR_VIS_API void QORGetVrmlBackgroundColor(unsigned int* red, unsigned int* green, unsigned int* blue);
QOR_VIS_API void QORSetVrmlBackgroundColor(unsigned int red, unsigned int green, unsigned int blue);
