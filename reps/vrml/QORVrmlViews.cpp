/*
 * Computes the sight and up directions of the standard views from the "NamedViews" settings, and
 * turns a camera's sight and up into a rotation axis and angle. The rotation is built from two
 * quaternions: the first aims the default sight, -z, along the wanted one, and the second rolls
 * about that sight until the up directions agree.
 */
#include "qor/reps/QORVrmlViews.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "qor/maths/QORMathConstants.h"
#include "qor/maths/QORMathDirection.h"
#include "qor/system/QORSettingRepository.h"

namespace {

// Aim and Roll compare it with squares, where it means a sine of 1e-4; QORVrmlConvertCameraModel
// compares it with a plain sine.
constexpr double kTiny = 1e-8;

// A rotation held as a unit quaternion; the default is no turn.
struct Quaternion {
    QORMathVector v = QORMathVector::Zero();
    double w = 1;

    // `axis` must have length 1. A half turn about z gives v = (0, 0, 1) and w = 0.
    static Quaternion Turn(const QORMathVector& axis, double angle) {
        return {axis * std::sin(angle / 2), std::cos(angle / 2)};
    }
    // The product applies `b` first and then this turn.
    Quaternion operator*(const Quaternion& b) const {
        return {Cross(v, b.v) + b.w * v + w * b.v, w * b.w - Dot(v, b.v)};
    }
    QORMathVector Apply(const QORMathVector& vector) const {
        // The conjugate {-v, w} is the inverse only at unit length, so a quaternion of another
        // length would also scale the vector.
        return (*this * Quaternion{vector, 0} * Quaternion{-v, w}).v;
    }
};

/// The shortest turn from -z to `sight`.
Quaternion Aim(const QORMathVector& sight) {
    // The cross product of -z and `sight`, which is perpendicular to both.
    const QORMathVector axis(sight.y, -sight.x, 0);
    if (axis.SquareNorm() >= kTiny)
        return Quaternion::Turn(axis.Normalized(), std::acos(std::clamp(-sight.z, -1.0, 1.0)));
    // Along the z axis the cross product vanishes. Looking along +z takes a half turn about y,
    // looking along -z none.
    return sight.z > 0 ? Quaternion{{0, 1, 0}, 0} : Quaternion{};
}

/// The turn about `sight` from one up direction to the other.
Quaternion Roll(const QORMathVector& sight, const QORMathVector& from, const QORMathVector& to) {
    const double sine = Dot(Cross(from, to), sight), cosine = Dot(from, to);
    // For nearly opposite directions the sign of a tiny sine would switch atan2 between a half
    // turn one way and the other; a fixed angle avoids that.
    return Quaternion::Turn(sight, sine * sine < kTiny && cosine < 0 ? QORPI : std::atan2(sine, cosine));
}

QORMathDirection ReadAxis(const QORSettingRepository& settings, const std::array<const char*, 3>& keys,
                          QORMathVector axis) {
    // `axis` arrives holding the default, which a coordinate keeps if its read writes nothing.
    for (int coordinate = 0; coordinate < 3; ++coordinate)
        settings.ReadSetting(keys[coordinate], &axis[coordinate]);
    return axis;
}

}  // namespace

int QORVrmlComputeViewpoints(QORMathDirectionf (*const views)[2]) {
    const QORSettingRepository* const settings = QORSettingRepository::GetRepository("NamedViews");
    if (!settings || !views)
        return 0;
    const QORMathDirection first = ReadAxis(*settings, {"X_FirstAxis", "Y_FirstAxis", "Z_FirstAxis"}, {1, 0, 0});
    const QORMathDirection second = ReadAxis(*settings, {"X_SecondAxis", "Y_SecondAxis", "Z_SecondAxis"}, {0, 1, 0});
    const std::array<QORMathVector, 3> axes{first, second, QORMathDirection(Cross(first, second))};

    // A setting counts the directions: each axis, then its opposite.
    const std::array keys{"FrontView_Sight", "FrontView_Right", "FrontView_Up"};
    std::array<QORMathVectorf, 3> front;
    for (int role = 0; role < 3; ++role) {
        // The defaults 0, 2 and 4 pick the three axes themselves. An index of 3 means the opposite
        // of the second axis: 3 / 2 is 1, and the odd number flips the sign.
        int index = 2 * role;
        settings->ReadSetting(keys[role], &index);
        // Returns before anything has been written to `views`.
        if (index < 0 || index >= 2 * std::ssize(axes))
            return 0;
        front[role] = QORMathDirectionf(index % 2 ? -axes[index / 2] : axes[index / 2]);
    }

    // The front view looks along -sight. The last two views look along the up axis, so up cannot
    // be their up direction and the sight axis takes its place.
    const auto [sight, right, up] = front;
    const QORMathVectorf pairs[QORVrmlViewCount][2] = {
        {-(sight + right + up), up}, {-sight, up}, {sight, up}, {right, up}, {-right, up}, {-up, -sight}, {up, sight}};
    for (int view = 0; view < QORVrmlViewCount; ++view)
        std::ranges::transform(pairs[view], views[view], QORMathDirectionf::Unnormalized);
    return 1;
}

void QORVrmlConvertCameraModel(QORMathVectorf sight, QORMathVectorf up, float* const orientation) {
    if (!orientation)
        return;
    const QORMathVector ahead = QORMathVector(sight).Normalized();
    // Takes out the part of `up` that lies along the sight. For sight (0, 0, -1) and up (0, 1, -1)
    // the dot product is 1, which leaves (0, 1, 0). An up parallel to the sight would leave
    // nothing to normalise.
    const QORMathVector above = (QORMathVector(up) - Dot(QORMathVector(up), ahead) * ahead).Normalized();
    const Quaternion aim = Aim(ahead);
    const Quaternion turn = Roll(ahead, aim.Apply({0, 1, 0}), above) * aim;

    // The length of v is the sine of half the angle. No turn gives 0, and so the axis (1, 0, 0)
    // with angle 0, which avoids dividing by zero; a half turn gives 1 with w = 0, and so the
    // angle pi.
    const double sine = turn.v.Norm();
    QORMathVectorf(sine < kTiny ? QORMathVector(1, 0, 0) : turn.v / sine).GetCoord(orientation);
    orientation[3] = static_cast<float>(2 * std::atan2(sine, turn.w));
}
