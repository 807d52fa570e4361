#pragma once

#include "qor/QORExport.h"
#include "qor/system/QORResult.h"

class QOR3DViewer;
class QOR4x4Matrix;

/// Model units for one millimetre of the real screen: that of the VR configuration, else the one that 3D picking is
/// calibrated on, else the window. `E_FAIL` and a scale of 1 in a parallel view, or when a configuration is named but
/// gives no screen. While a navigation viewer tracks the head with no configuration and no 3D picking, the scale is the
/// tracking's own, and the answer is `E_FAIL` too.
QOR_VIS_API HRESULT GetImmersiveScale(QOR3DViewer* viewer, float& scale);

/// The tracked head in the model, and model units for one of the tracker. Without tracking, the camera and
/// `GetImmersiveScale`.
QOR_VIS_API HRESULT GetTrackingHeadMatrixInModel(QOR3DViewer* viewer, QOR4x4Matrix& head, float& scale);
