#pragma once

// Reading and writing VRML 1.0 and 2.0. The work is done by the libraries QORVisVRML and QORVisVRML2, which are loaded
// on first use, with the options of QORVrmlSettings.h. Failures are told through `QORReportError`.

#include "qor/QORExport.h"
#include "qor/system/QORString.h"

class QOR3DRep;
class QOR3DViewer;
class QORRep;

/// The file's scene, in millimetres, for the caller to destroy. Null when it cannot be read.
QOR_VIS_API QOR3DRep* QORReadVrml(const char* path);

/// Writes what is shown of the reps, in metres, in the version that the settings ask for. `viewer` gives the first
/// viewpoint and the indexed colours, and may be null. `flag` is passed on to the library; ours ignore it. 1 on
/// success; on failure 0, and an existing file is left as it was.
QOR_VIS_API int QORWriteVrml(QORRep** reps, int count, QOR3DViewer* viewer, const QORUnicodeString& path, int flag = 0);
/// Always in version 2.0.
QOR_VIS_API int QORWriteVrml2(QORRep** reps, int count, QOR3DViewer* viewer, const QORUnicodeString& path,
                              int flag = 0);
