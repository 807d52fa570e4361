#pragma once

#include <optional>

#include "qor/maths/QOR4x4Matrix.h"

class QOR3DViewpoint;
class QORCalibration;
class QORNotification;
class QORVRDeviceEvent;

// What hand and head tracking both need of samples and of cameras.
namespace qor {

inline constexpr int kPoseDoubles = 16;

/// Null unless `notification` is a dispatcher's and has a sample.
QORVRDeviceEvent* NewestSample(QORNotification* notification);
/// False for the zeros of a tracker that has no reading. Such a pose would flatten every frame built on it for good.
bool HasAxes(const QOR4x4Matrix& pose);
/// Nothing for null, and for a sample with too few doubles or without axes.
std::optional<QOR4x4Matrix> PoseOf(const QORVRDeviceEvent* sample);
/// `pose` with its translation multiplied.
QOR4x4Matrix Scaled(QOR4x4Matrix pose, float factor);

/// The last results of a position or an increment calibration. Any other kind leaves the arguments alone.
void GetComputedFrames(const QORCalibration& calibration, QOR4x4Matrix& model, float& scale, QOR4x4Matrix& tracker);

// The window is the rectangle that a viewpoint shows at its focus distance. Off axis, its centre is not the target.
QORMathPointf WindowCenter(const QOR3DViewpoint& viewpoint);
/// The viewpoint's axes at that centre.
QOR4x4Matrix WindowFrame(const QOR3DViewpoint& viewpoint);
double HalfViewHeight(const QOR3DViewpoint& viewpoint);

/// Gives the viewpoint that matrix, in one modification. An oblique line of sight goes along with it.
void PlaceCamera(QOR3DViewpoint& viewpoint, const QOR4x4Matrix& matrix);

}  // namespace qor
