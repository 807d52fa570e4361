/*
 * Carries an absolute tracker pose into the model by matching two frames, one on the physical
 * screen and one on the viewer's window. CalibrateScreen has to come first and stores the screen's
 * frame and height. Calibrate then builds the window's frame afresh for each sample, so it follows
 * the camera. When a viewer, a usable pose or that first call is lacking, it returns 0 and the
 * last results stay.
 */
#include "devices/calibration/QORPositionCalibration.h"

#include "devices/calibration/Poses.h"
#include "devices/calibration/Screen.h"
#include "qor/devices/QORVRSettings.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/viewers/QOR3DViewer.h"

QOR_IMPLEMENT_CLASS(QORPositionCalibration, QORCalibration)

void QORPositionCalibration::SetViewer(QORSupport* support, QOR3DViewer* viewer) {
    // Unlike the viewer, a null support is taken over; Calibrate then keeps its last scale.
    m_support = support;
    if (viewer)
        m_viewer = viewer;
}

void QORPositionCalibration::CalibrateScreen(const QORVRDeviceEvent* sample, Tracker tracker) {
    m_screenCalibrated = true;
    const QORRef<QORIVrcInfo> configuration = QORIVrcInfo::InstantiateIfActive();
    if (!configuration)
        return ReadScreenFromSettings(sample);
    if (!qor::HasDisplay(*configuration, QORIVrcInfo::kScreen))
        return;
    const auto placement =
        tracker == HandTracker ? &QORIVrcInfo::GetHandTransformation : &QORIVrcInfo::GetHeadTransformation;
    if (const auto screen = qor::ConfiguredScreen(*configuration, placement))
        SetScreen(screen->lowerRight - screen->lowerLeft, screen->lowerLeft - screen->upperLeft, screen->lowerRight);
}

void QORPositionCalibration::ReadScreenFromSettings(const QORVRDeviceEvent* sample) {
    const int mode = QORGet3DPickingCalibrationMode();
    if (mode == kManualCalibration) {
        const qor::Screen screen = qor::ScreenFromSettings();
        SetScreen(screen.upperRight - screen.upperLeft, screen.lowerRight - screen.upperRight, screen.lowerRight);
    } else if (const auto pose = qor::PoseOf(sample); pose && mode == kAutomaticCalibration) {
        // An unturned tracker gives right (1,0,0), normal (0,0,1) and down (0,-1,0), as SetScreen
        // does for an upright screen.
        m_screen = {pose->GetColumn(0), pose->GetColumn(2), -pose->GetColumn(1), pose->GetTranslation()};
        // A single pose tells no size, so the height comes from the settings.
        m_screenHeight = QORGet3DPickingScreenHeight();
    }
}

void QORPositionCalibration::SetScreen(const QORMathVectorf& across, const QORMathVectorf& downwards,
                                       const QORMathPointf& lowerRight) {
    const QORMathVectorf right = across.Normalized(), down = downwards.Normalized();
    // Across (400,0,0), downwards (0,-300,0) and lower right (400,0,0) put the origin at
    // (200,0,0), with a height of 300.
    m_screen = {right, Cross(down, right), down, lowerRight - across / 2};
    m_screenHeight = downwards.Norm();
}

int QORPositionCalibration::Calibrate(QORVRDeviceEvent* sample) {
    const std::optional<QOR4x4Matrix> pose = qor::PoseOf(sample);
    if (!m_viewer || !pose || !m_screenCalibrated)
        return 0;

    const QOR3DViewpoint& viewpoint = m_viewer->GetMain3DViewpoint();
    const double halfHeight = qor::HalfViewHeight(viewpoint);
    const QORMathVectorf& up = viewpoint.GetUpDirection();
    // Axes and origin must match m_screen in meaning and order: right, normal, down, at the middle
    // of the lower edge.
    const QOR4x4Matrix window(viewpoint.GetRightDirection(), -viewpoint.GetSightDirection(), -up,
                              qor::WindowCenter(viewpoint) - up * static_cast<float>(halfHeight));
    // A window 600 high on a screen 300 high gives 2.
    if (m_support && m_screenHeight != 0)
        m_scale = static_cast<float>(2 * halfHeight / m_screenHeight);

    m_computedTracker = *pose;
    // Both translations are scaled before the inverse, so the offset from the screen is in model
    // units. At scale 2, a tracker 100 in front of the screen's lower edge lands 200 in front of
    // the window's.
    m_computedModel = qor::Scaled(*pose, m_scale) * qor::Scaled(m_screen, m_scale).GetInverse() * window;
    return 1;
}

void QORPositionCalibration::GetComputedFrames(QOR4x4Matrix& model, float& scale, QOR4x4Matrix& tracker) const {
    model = m_computedModel;
    scale = m_scale;
    tracker = m_computedTracker;
}
