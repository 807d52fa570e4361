#pragma once

#include "qor/scene/QORMbx.h"

// Levels of detail and sags of scenes, and of the MBX buffers that hold them. New buffers and arrays are the caller's,
// for `free`. Nothing is printed: a buffer that cannot be read answers 1 when it is rewritten, 0 when it is asked.

enum MBXSettingContext : int { MBXContextStorage = 0, MBXContextSession = 1, MBXContextPlain = 2 };

/// `MBXContextSession` follows the current lineic and level-of-detail modes. Unknown contexts are plain.
QOR_VIS_API QORSettingMbx QORGetVisuToolsMbxSettings(MBXSettingContext context);

/// Gives levels of detail to every surfacic rep at or below `rep` that has none.
QOR_VIS_API void QORVisGenerateLod(QORRep* rep);
/// Writes the buffer's scene again with up to seven new levels of detail. 0 on success.
QOR_VIS_API int QORVisGenerateLod(char* buffer, int size, char*& out, int& outSize);
/// Writes it again with other settings. 0 on success.
QOR_VIS_API int QORVisGenerateMbx(char* buffer, int size, char*& out, int& outSize, QORSettingMbx setting);

/// Whether some surfacic rep has levels of detail.
QOR_VIS_API int QORVisIsLod(QORRep* rep);
QOR_VIS_API int QORVisIsLod(char* buffer, int size);
/// The first sag above 0, depth first, or 0.
QOR_VIS_API float QORVisGetSag(QORRep* rep);
QOR_VIS_API float QORVisGetSag(char* buffer, int size);

/// One answer for each buffer; null without buffers. The caller guarantees of each buffer what the form of `QORReadMbx`
/// without sizes requires: a buffer cut short after "QMBX" is read beyond its end. Bytes from outside go to the forms
/// with a size.
QOR_VIS_API void QORVisIsLod(char** buffers, int count, int*& results);
QOR_VIS_API void QORVisGetSag(char** buffers, int count, float*& sags);

/// With context 1, `QORTransformMbxBufferForPart` accepts only buffers whose header says that they have levels.
QOR_VIS_API HRESULT QORVisSetTransformMBXContext(int context);

/// Rewrites a part's buffer with the current settings, which come back in `setting`. `E_FAIL` when the buffer cannot
/// be read or written, when its accuracy does not suit them, and while adhesion is requested.
///
/// In lineic mode without levels of detail `out` is `buffer` ITSELF, not a new one.
QOR_VIS_API HRESULT QORTransformMbxBufferForPart(char* buffer, int size, char*& out, int& outSize,
                                                 QORSettingMbx& setting);
