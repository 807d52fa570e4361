/*
 * Works out how many model units the view shows for each unit of height on the real screen or
 * window. GetImmersiveScale picks the height from the configuration, the picking settings or the
 * window, and divides the view's height by it. GetTrackingHeadMatrixInModel prefers the viewer's
 * tracking and falls back to the camera's matrix and that scale.
 */
#include "qor/devices/QORImmersiveScale.h"

#include "devices/calibration/Poses.h"
#include "devices/calibration/Screen.h"
#include "qor/devices/QOR3DPicking.h"
#include "qor/devices/QORVRSettings.h"
#include "qor/devices/QORViewerTracking.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/viewers/QORNavigation3DViewer.h"

namespace {

/// 0 when it gives no screen.
float ScreenHeightOf(QORIVrcInfo& configuration) {
    if (!configuration.IsActive() || !qor::HasDisplay(configuration, QORIVrcInfo::kScreen))
        return 0;
    const std::optional<qor::Screen> screen = qor::ConfiguredScreen(configuration);
    return screen ? screen->upperLeft.DistanceTo(screen->lowerLeft) : 0;
}

float PickingScreenHeight() {
    if (QORGet3DPickingCalibrationMode() != kManualCalibration)
        return QORGet3DPickingScreenHeight();
    const qor::Screen screen = qor::ScreenFromSettings();
    return screen.upperRight.DistanceTo(screen.lowerRight);
}

float WindowHeightInMM(const QORSupport& support) {
    float width = 0, height = 0;
    support.GetWidthAndHeight(width, height);
    // The divisor is the number of support units in a millimetre: 800 units at 4 to the millimetre
    // give 200 mm.
    return height / support.GetMMInSupportUnit();
}

}  // namespace

HRESULT GetImmersiveScale(QOR3DViewer* viewer, float& scale) {
    if (!viewer)
        return E_FAIL;
    // Set before the other checks, so failures past this point leave 1, except with viewpoint
    // tracking, which hands out its own scale along with E_FAIL.
    scale = 1;
    const QOR3DViewpoint& viewpoint = viewer->GetMain3DViewpoint();
    if (viewpoint.GetProjectionType() == QOR3DViewpoint::Parallel)
        return E_FAIL;

    float height = WindowHeightInMM(viewer->GetSupport());
    const auto* navigation = QORKindCast<QORNavigation3DViewer>(viewer);
    if (const QORRef<QORIVrcInfo> configuration = QORIVrcInfo::Instantiate()) {
        // A configuration replaces the window's height even when it gives no screen; the height is
        // then 0 and the call fails below.
        height = ScreenHeightOf(*configuration);
    } else if (navigation && navigation->Get3DPicking()->IsRunning()) {
        height = PickingScreenHeight();
    } else if (navigation && viewer->IsViewpointTracking()) {
        scale = viewer->IsViewpointTracking()->GetModelUnitPerTrackerUnit();
        return E_FAIL;
    }
    if (height == 0)
        return E_FAIL;
    // A half view height of 150 on a screen 600 high gives 2 * 150 / 600 = 0.5.
    scale = static_cast<float>(2 * qor::HalfViewHeight(viewpoint) / height);
    return S_OK;
}

HRESULT GetTrackingHeadMatrixInModel(QOR3DViewer* viewer, QOR4x4Matrix& head, float& scale) {
    if (!viewer)
        return E_FAIL;
    if (const QORViewerTracking* tracking = viewer->IsViewpointTracking()) {
        tracking->GetTrackingHeadMatrixInModel(head, scale);
        return S_OK;
    }
    // Without tracking the camera stands in for the head, and head is set even if the scale then
    // fails.
    head = viewer->GetMain3DViewpoint().GetMatrix();
    return GetImmersiveScale(viewer, scale);
}
