/*
 * Converts between matrices, quaternions and axis with angle, and finds the target of a viewpoint
 * that has a projection direction. A pose is seven floats: the translation, then the quaternion as
 * x, y, z, w. The overloads that take a whole pose split it and pass the parts on to the others.
 */
#include "qor/reps/QORPoseTools.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "qor/maths/QOR4x4Matrix.h"
#include "qor/scene/QOR3DViewpoint.h"

namespace {

using Quaternion = std::array<double, 4>;

constexpr int kW = 3;
constexpr int kQuaternionInPose = 3;
/// Near a half turn the trace is rounding noise, and w must not be divided by.
constexpr double kLeastTrace = 0.001;
constexpr double kLeastSine = 0.0005;

int LargestDiagonalTerm(const QOR4x4Matrix& m) {
    if (m(0, 0) > m(1, 1))
        return m(0, 0) > m(2, 2) ? 0 : 2;
    return m(1, 1) > m(2, 2) ? 1 : 2;
}

Quaternion QuaternionOf(const QOR4x4Matrix& matrix) {
    const auto m = [&](int row, int column) { return double(matrix(row, column)); };
    if (const double trace = m(0, 0) + m(1, 1) + m(2, 2) + 1; trace > kLeastTrace) {
        // The sum is 4 * w * w, which makes s equal to 4 * w: the identity gives a sum of 4, s = 4
        // and w = 1.
        const double s = 2 * std::sqrt(trace);
        return {(m(2, 1) - m(1, 2)) / s, (m(0, 2) - m(2, 0)) / s, (m(1, 0) - m(0, 1)) / s, s / 4};
    }

    const int i = LargestDiagonalTerm(matrix);
    const int j = (i + 1) % 3;
    const int k = (i + 2) % 3;
    // Starting from the largest of x, y and z keeps the divisor away from 0: a half turn about z
    // has i = 2, s = 4 and q[2] = 1. The max keeps a negative sum out of the square root.
    const double s = 2 * std::sqrt(std::max(1 + m(i, i) - m(j, j) - m(k, k), 0.));
    Quaternion q{};
    if (s > 0) {
        q[i] = s / 4;
        q[j] = (m(i, j) + m(j, i)) / s;
        q[k] = (m(i, k) + m(k, i)) / s;
        q[kW] = (m(k, j) - m(j, k)) / s;
    }
    return q;
}

}  // namespace

void QOR4x4MatrixToQuaternion(const QOR4x4Matrix& matrix, float* pose) {
    QORMathVectorf translation;
    QOR4x4MatrixToQuaternion(matrix, translation, pose + kQuaternionInPose);
    translation.GetCoord(pose);
}

void QOR4x4MatrixToQuaternion(const QOR4x4Matrix& matrix, QORMathVectorf& translation, float* quaternion) {
    translation = matrix.GetTranslation();
    const Quaternion q = QuaternionOf(matrix);
    // q and -q are the same rotation; the one whose w is not negative is given.
    std::ranges::transform(q, quaternion, [&](double term) { return float(q[kW] < 0 ? -term : term); });
}

void QuaternionToQOR4x4Matrix(const float* pose, QOR4x4Matrix& matrix) {
    QuaternionToQOR4x4Matrix(QORMathVectorf(pose), pose + kQuaternionInPose, matrix);
}

void QuaternionToQOR4x4Matrix(const QORMathVectorf& translation, const float* quaternion, QOR4x4Matrix& matrix) {
    const float x = quaternion[0], y = quaternion[1], z = quaternion[2], w = quaternion[kW];
    // Holds for a quaternion of length 1; it isn't normalised here.
    matrix.SetComponents({1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)},
                         {2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)},
                         {2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)}, translation);
}

unsigned char QuaternionToRotation(float* quaternion, QORMathVectorf& axis, float& angle) {
    const double norm = std::hypot(double(QORMathVectorf(quaternion).Norm()), double(quaternion[kW]));
    if (norm == 0)
        return 0;
    // Taken in double before the next line overwrites the caller's quaternion with its normalised
    // form.
    const double w = quaternion[kW] / norm;
    std::transform(quaternion, quaternion + kW + 1, quaternion, [&](float term) { return float(term / norm); });
    angle = float(2 * std::acos(w));
    const double sine = std::sqrt(1 - w * w);
    // Near no turn or a full turn the sine is too small to divide by; the axis then stays almost
    // null instead of having length 1.
    axis = QORMathVectorf(quaternion) / float(sine < kLeastSine ? 1 : sine);
    return 1;
}

void GetAssymTarget(const QOR3DViewpoint& viewpoint, QORMathPointf& target) {
    if (!viewpoint.IsProjectionDirection()) {
        target = viewpoint.GetTarget();
        return;
    }
    const QORMathVectorf& projection = viewpoint.GetProjectionDirection();
    // Stretches the step until its depth along the sight is the focus distance: cosine 0.5 and
    // distance 10 give a factor of 20. At cosine 0 target keeps its value.
    if (const float cosine = Dot(projection, viewpoint.GetSightDirection()); cosine != 0)
        target = viewpoint.GetOrigin() + projection * (viewpoint.GetFocusDistance() / cosine);
}
