/*
 * Turns device samples and viewpoints into the frames that calibrations multiply, and puts a
 * matrix back onto a camera. PoseOf lets a sample's pose out only when its axes span a volume, so
 * callers can invert it. The window functions describe what a viewpoint shows at its focus
 * distance, which is how tracker lengths get related to model lengths. No state is kept between
 * calls.
 */
#include "devices/calibration/Poses.h"

#include <cmath>

#include "devices/calibration/QORPositionCalibration.h"
#include "qor/devices/QORIncrementCalibration.h"
#include "qor/maths/QORMathConstants.h"
#include "qor/reps/QORPoseTools.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/vr/QORVRNotification.h"

namespace qor {

QORVRDeviceEvent* NewestSample(QORNotification* notification) {
    auto* samples = QORKindCast<QORVRNotification>(notification);
    return samples ? samples->Newest() : nullptr;
}

bool HasAxes(const QOR4x4Matrix& pose) {
    // One test turns away zero, subnormal, infinite and NaN determinants.
    return std::isnormal(pose.GetDeterminant());
}

std::optional<QOR4x4Matrix> PoseOf(const QORVRDeviceEvent* sample) {
    // The last double is never read.
    if (!sample || sample->GetDoubleCount() < kPoseDoubles - 1)
        return std::nullopt;
    // Groups start at doubles 0, 4, 8 and 12 and give three coordinates each, so 14 is the highest
    // index read.
    const auto group = [&](int index) { return QORMathVectorf(QORMathVector(sample->GetDoubleValue() + 4 * index)); };
    const QOR4x4Matrix pose(group(0), group(1), group(2), group(3));
    return HasAxes(pose) ? std::optional(pose) : std::nullopt;
}

QOR4x4Matrix Scaled(QOR4x4Matrix pose, float factor) {
    pose.SetTranslation(pose.GetTranslation() * factor);
    return pose;
}

void GetComputedFrames(const QORCalibration& calibration, QOR4x4Matrix& model, float& scale, QOR4x4Matrix& tracker) {
    if (const auto* position = QORKindCast<QORPositionCalibration>(&calibration)) {
        position->GetComputedFrames(model, scale, tracker);
    } else if (const auto* increment = QORKindCast<QORIncrementCalibration>(&calibration)) {
        // Only the x factor is reported; y and z both land here and are dropped.
        float otherFactor = 0;
        increment->GetComputedModelFrame(model);
        increment->GetScalingFactor(scale, otherFactor, otherFactor);
        increment->GetComputedTrackerFrame(tracker);
    }
}

QORMathPointf WindowCenter(const QOR3DViewpoint& viewpoint) {
    QORMathPointf center = viewpoint.GetTarget();
    // Begins as the target, which stays the answer if GetAssymTarget writes nothing.
    GetAssymTarget(viewpoint, center);
    return center;
}

QOR4x4Matrix WindowFrame(const QOR3DViewpoint& viewpoint) {
    QOR4x4Matrix frame = viewpoint.GetMatrix();
    frame.SetTranslation(WindowCenter(viewpoint).AsVector());
    return frame;
}

double HalfViewHeight(const QOR3DViewpoint& viewpoint) {
    // The angle is half the field of view, in degrees: distance 100 and angle 30 give 57.7, for a
    // full height of 115.5.
    return viewpoint.GetFocusDistance() * std::tan(viewpoint.GetAngle() * QORDegreeToRadian);
}

void PlaceCamera(QOR3DViewpoint& viewpoint, const QOR4x4Matrix& matrix) {
    // Must be taken before Set replaces the matrix: the line is held in the camera's own axes and
    // turned back with the new ones.
    const QORMathVectorf obliqueLine = viewpoint.GetInverseMatrix() * viewpoint.GetProjectionDirection();
    viewpoint.BeginModification();
    viewpoint.Set(matrix.GetOrigin(), -matrix.GetColumn(2), matrix.GetColumn(1));
    if (viewpoint.IsProjectionDirection())
        viewpoint.SetSightDirection(viewpoint.GetMatrix() * obliqueLine);
    viewpoint.EndModification();
}

}  // namespace qor
