#pragma once

#include "qor/QORExport.h"
#include "qor/system/QORResult.h"

class QORBaseUnknown;
class QORPathElement;
class QORPickPath;
class QORRep;
class QORRepPath;

// Paths for scenes of ready-made reps. A rep that has no model object gets a new `QORModelForRep3D`, and a primitive a
// `QORModelForSubElement`.

/// Appends `root`, the reps of `pick` after its cursor, and the primitive that was hit.
QOR_VIS_API HRESULT GenerateModelPathFromRepPath(QORBaseUnknown* root, const QORPickPath& pick, QORPathElement& path);
/// The way back: appends `root` (may be null), then the reps and sub-elements of `path` after its cursor. Other objects
/// are passed over.
QOR_VIS_API HRESULT GenerateRepPathFromModelPath(QORRep* root, const QORPathElement& path, QORRepPath& repPath);

/// The two steps below; the second only when there are primitive identifiers.
QOR_VIS_API HRESULT QORCreatePathElementFromIDs(QORPathElement& path, QORRep& rep, const unsigned long* repIds,
                                                unsigned int repCount, const unsigned long* primitiveIds,
                                                unsigned int primitiveCount);
/// Appends the reps, from `rep` down, whose `GetTKQId` are the `ids` from `level` on. Reps without an identifier are
/// passed through. Finding only the first of them is a success too.
QOR_VIS_API HRESULT QORAppendElementsFromIDs(QORPathElement& path, QORRep& rep, unsigned int count,
                                             const unsigned long* ids, unsigned int level);
/// Puts right below `object` each primitive of its 3D rep that has one of the `ids`. `E_FAIL` when some are missing;
/// the others are in the path all the same.
QOR_VIS_API HRESULT QORAppendSubElementsFromIDs(QORPathElement& path, QORBaseUnknown* object, unsigned int count,
                                                const unsigned long* ids);
