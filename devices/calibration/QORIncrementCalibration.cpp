/*
 * Adds up relative motions of a device into a pose in the model. Calibrate refreshes the scale and
 * the model frame as the modes ask, applies the increment to the last model pose and derives the
 * tracker pose from the result, which is where the next call starts. The two setters of a frame to
 * increment replace that start, and the later one wins. A viewer has to be set before any
 * increment counts.
 */
#include "qor/devices/QORIncrementCalibration.h"

#include <utility>

#include "devices/calibration/Poses.h"
#include "qor/maths/QORMathAxis.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/viewers/QOR3DViewer.h"

QOR_IMPLEMENT_CLASS(QORCalibration, QORBaseUnknown)
QOR_IMPLEMENT_CLASS(QORIncrementCalibration, QORCalibration)

namespace {

// With automatic scaling, a motion of m_incrementSize crosses a tenth of the view's width.
constexpr double kIncrementsAcrossView = 10;

QOR4x4Matrix FrameOf(const QORMathDirectionf& up, const QORMathDirectionf& right) {
    // Right (1,0,0) and up (0,1,0) give (0,0,1) as third axis. Parallel directions leave no third
    // axis, and Calibrate needs the inverse of both frames.
    return {right, up, Cross(right, up).Normalized(), QORMathOf};
}

QOR4x4Matrix RotationOf(QOR4x4Matrix matrix) {
    matrix.SetTranslation(QORMathVectorf::Zero());
    return matrix;
}

}  // namespace

void QORIncrementCalibration::SetViewer(QOR3DViewer* viewer) {
    if (viewer)
        m_viewer = viewer;
}

void QORIncrementCalibration::SetMode(Mode mode) {
    m_mode = mode;
    // Runs on each call without automatic scaling, so a factor of the caller's own has to be set
    // after the modes.
    if (!ScalesAutomatically())
        SetScalingFactor(1);
}

void QORIncrementCalibration::SetScalingMode(ScalingMode mode) {
    m_scalingMode = mode;
    if (!ScalesAutomatically())
        SetScalingFactor(1);
}

void QORIncrementCalibration::GetScalingFactor(float& x, float& y, float& z) const {
    x = m_factors.x;
    y = m_factors.y;
    z = m_factors.z;
}

void QORIncrementCalibration::SetUpRightTrackerFrame(const QORMathDirectionf& up, const QORMathDirectionf& right) {
    m_trackerFrame = FrameOf(up, right);
}

void QORIncrementCalibration::GetUpRightTrackerFrame(QORMathDirectionf& up, QORMathDirectionf& right) const {
    right = m_trackerFrame.GetColumn(0);
    up = m_trackerFrame.GetColumn(1);
}

void QORIncrementCalibration::SetUpRightModelFrame(const QORMathDirectionf& up, const QORMathDirectionf& right) {
    m_modelFrame = FrameOf(up, right);
}

void QORIncrementCalibration::GetUpRightModelFrame(QORMathDirectionf& up, QORMathDirectionf& right) const {
    right = m_modelFrame.GetColumn(0);
    up = m_modelFrame.GetColumn(1);
}

void QORIncrementCalibration::SetTrackerFrameToIncrement(const QOR4x4Matrix& frame) {
    m_computedTracker = frame;
    // Makes the next Calibrate work out the model pose from this frame.
    m_modelFrameIsGiven = false;
}

void QORIncrementCalibration::SetModelFrameToIncrement(const QOR4x4Matrix& frame) {
    m_computedModel = frame;
    // Makes the next Calibrate start from this frame as it is; the flag holds for one call.
    m_modelFrameIsGiven = true;
}

void QORIncrementCalibration::ScaleMatrix(QOR4x4Matrix& matrix, float x, float y, float z) {
    const QORMathVectorf translation = matrix.GetTranslation();
    matrix.SetTranslation({translation.x * x, translation.y * y, translation.z * z});
}

QOR4x4Matrix QORIncrementCalibration::InModelUnits(QOR4x4Matrix matrix) const {
    ScaleMatrix(matrix, m_factors.x, m_factors.y, m_factors.z);
    return matrix;
}

QOR4x4Matrix QORIncrementCalibration::InTrackerUnits(QOR4x4Matrix matrix) const {
    QORMathVectorf translation = matrix.GetTranslation();
    // Undoes InModelUnits: with factor 4, 8 becomes 2. An axis with factor 0 gives 0 instead of a
    // division by zero.
    for (int axis = 0; axis < 3; ++axis)
        translation[axis] = m_factors[axis] == 0 ? 0 : translation[axis] / m_factors[axis];
    matrix.SetTranslation(translation);
    return matrix;
}

bool QORIncrementCalibration::ScaleToView() {
    float width = 0, height = 0;
    m_viewer->GetGraphicSize(&width, &height);
    // Each of these would end in a division by zero or a factor of 0; the former factor stays.
    if (m_incrementSize == 0 || width == 0 || height == 0)
        return false;
    // With a half height of 50, a graphic size of 1600 by 800 and a ratio of 1, the width is 200.
    // An increment size of 2 then gives the factor 200 / (2 * 10) = 10.
    const double viewWidth =
        2 * qor::HalfViewHeight(m_viewer->GetMain3DViewpoint()) * width / height * m_viewer->GetSupport().GetRatioWH();
    SetScalingFactor(static_cast<float>(viewWidth / (m_incrementSize * kIncrementsAcrossView)));
    return true;
}

int QORIncrementCalibration::Calibrate(QORVRDeviceEvent* sample) {
    const std::optional<QOR4x4Matrix> increment = qor::PoseOf(sample);
    return increment ? Calibrate(*increment) : 0;
}

int QORIncrementCalibration::Calibrate(const QOR4x4Matrix& increment) {
    // Gives up before any pose has changed, so the accumulated one survives.
    if (!m_viewer || (ScalesAutomatically() && !ScaleToView()))
        return 0;
    if (m_mode == FollowViewpoint)
        m_modelFrame = qor::WindowFrame(m_viewer->GetMain3DViewpoint());
    // Unless a model frame was just given, the start is rebuilt from the tracker pose, so that it
    // follows a viewpoint or a factor that changed since the last call.
    if (!std::exchange(m_modelFrameIsGiven, false))
        m_computedModel = InModelUnits(m_computedTracker) * m_modelFrame;

    // The increment moves the frame along the model frame's axes, and turns it about its own origin.
    const QOR4x4Matrix fromModel = m_modelFrame.GetInverse();
    // The increment changes its basis by the tracker frame first; only then do the factors apply
    // to its translation.
    const QOR4x4Matrix step = InModelUnits(m_trackerFrame.GetInverse() * increment * m_trackerFrame);
    const QOR4x4Matrix before = m_computedModel;
    // Products apply from left to right. The former translation is left out until the end, or the
    // step's rotation would swing the frame about a distant origin. With both frames unturned, a
    // step of 5 along x takes an origin at 100 to 105, however much it also turns.
    m_computedModel = RotationOf(before * fromModel) * step * RotationOf(m_modelFrame) *
                      QOR4x4Matrix::Translation(before.GetTranslation());
    m_lastMove = QORMathTransformation(before.GetAxis(), m_computedModel.GetAxis());
    // The exact reverse of the rebuild above, so the next call starts where this one ended if
    // frame and factors stay the same.
    m_computedTracker = InTrackerUnits(m_computedModel * fromModel);
    return 1;
}
