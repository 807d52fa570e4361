#pragma once

#include "qor/QORExport.h"
#include "qor/maths/QOR2DBoundingBox.h"
#include "qor/maths/QOR3DBoundingSphere.h"

class QOR2DViewer;
class QOR3DViewer;
class QORHSO;
class QORViewpoint;
class QORXSO;

// The room that the paths of a selection set take, in the coordinates of their roots. A path counts with the lowest of
// its objects that has a finite volume; members that are no paths do not count. Empty when nothing does.

/// Through the objects' QORI3DGeoVisu; or, given a viewpoint, as Get3DBoundingSphereOnXSO.
QOR_VIS_API QOR3DBoundingSphere Get3DBoundingSphereOn(QORXSO& set, QORViewpoint* viewpoint = nullptr);
/// Through the reps, 2D or 3D, that show the paths in `viewpoint`.
QOR_VIS_API QOR3DBoundingSphere Get3DBoundingSphereOnXSO(QORXSO& set, QORViewpoint* viewpoint);
/// Through the objects' QORI2DGeoVisu.
QOR_VIS_API QOR2DBoundingBox Get2DBoundingBoxOn(QORXSO& set);

/// Makes the selection fill the view. Nothing happens without a viewer or a volume.
QOR_VIS_API void QORReframeOn(QORHSO& set, QOR3DViewer* viewer);
QOR_VIS_API void QORReframeOn(QORHSO& set, QOR2DViewer* viewer);
