#pragma once

#include <cstdio>

#include "qor/QORExport.h"
#include "qor/system/QORResult.h"

class QORRep;

enum QORVisCheckUpValue : int { QORVisCheckUpTessellation = 0 };

/// Checks the indices and the shared arrays of every surfacic rep at or below `rep`, in both edit modes, and leaves the
/// reps as they were. Findings go to the standard output, never to `file`, and do not change the answer: `E_FAIL` for
/// null, else `S_OK`.
QOR_VIS_API HRESULT QORVisCheckUp(const QORRep* rep, QORVisCheckUpValue value, FILE* file);
