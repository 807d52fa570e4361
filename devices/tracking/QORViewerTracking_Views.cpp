#include <algorithm>
#include <array>
#include <cmath>

#include "devices/calibration/Poses.h"
#include "devices/calibration/Screen.h"
#include "qor/devices/QORViewerTracking.h"
#include "qor/maths/QORMathConstants.h"
#include "qor/maths/QORMathTransformation.h"
#include "qor/scene/QOR3DViewpoint.h"

// Each view is worked out from the one before it, so rounding must not add up while the head is still: the chains of
// matrices here are multiplied in double precision.

namespace {

// In the tracker's units.
constexpr float kLeastScreenHeight = 1e-8f;
constexpr float kLeastScreenEyeDistance = 1e-4f;
constexpr float kLeastHeadMountedEyeDistance = 1e-5f;
/// A head that looks more steeply up or down than this has no horizon to be levelled on.
constexpr float kSteepestLevelledSine = 0.999f;
/// From an eye that sees the window more nearly edge on, the next sample could not find its centre again.
constexpr float kLeastWindowSine = 1e-3f;

class Raised {
public:
    explicit Raised(bool& flag) : m_flag(flag) { m_flag = true; }
    ~Raised() { m_flag = false; }

private:
    bool& m_flag;
};

QORMathPoint Times(const QORMathPointf& point, double factor) {
    return QORMathPoint(QORMathVector(point.AsVector()) * factor);
}

/// Makes the two stereo viewpoints copies of `main`, and answers them: left, then right.
std::array<QORRef<QOR3DViewpoint>, 2> RefreshStereoViewpoints(QOR3DViewpoint& main) {
    QOR3DViewpoint *left = nullptr, *right = nullptr;
    main.GetStereoViewpoint(left, right);
    std::array eyes{QORRef(left), QORRef(right)};
    for (QORRef<QOR3DViewpoint>& eye : eyes) {
        if (eye)
            *eye = main;
        else
            eye = QORMake<QOR3DViewpoint>(main);
    }
    main.SetStereoViewpoint(eyes[0].Get(), eyes[1].Get());
    return eyes;
}

/// Puts the eye there, and keeps the window where it is. False, and nothing done, unless the eye is in front of it.
bool LookThroughWindow(QOR3DViewpoint& viewpoint, const QORMathPointf& eye, const QORMathPointf& center,
                       float halfHeight) {
    const QORMathDirectionf normal = viewpoint.GetSightDirection();
    const float focus = Dot(normal, center - eye);
    if (!(focus > kLeastWindowSine * std::max(eye.DistanceTo(center), halfHeight)))
        return false;
    viewpoint.BeginModification();
    viewpoint.SetOrigin(eye);
    viewpoint.SetAngle(static_cast<float>(std::atan2(halfHeight, focus) * QORRadianToDegree));
    viewpoint.SetFocus(focus);
    viewpoint.SetProjectionDirection(normal);
    viewpoint.SetSightDirection(center - eye);
    viewpoint.EndModification();
    return true;
}

}  // namespace

void QORViewerTracking::ScreenTracking(const qor::Screen& screen, const Eyes& eyes) {
    const Raised updating(m_updating);
    const QORRef<QOR3DViewpoint> viewpoint(m_viewpoint.Get());
    if (!m_halfViewHeight)
        InitTracking();
    const float halfHeight = *m_halfViewHeight;
    const float screenHeight = screen.upperRight.DistanceTo(screen.lowerRight);
    m_scale = screenHeight > kLeastScreenHeight ? 2 * halfHeight / screenHeight : 1;

    const QORMathDirectionf right = screen.upperRight - screen.upperLeft, up = screen.upperLeft - screen.lowerLeft;
    const QORMathTransformation screenFrame(right, up, Cross(right, up).Normalized(),
                                            Times(Midpoint(screen.upperLeft, screen.lowerRight), m_scale).AsVector());
    const QOR4x4Matrix window = qor::WindowFrame(*viewpoint);
    const QORMathTransformation toModel = screenFrame.GetInverse() * window.GetTransformation();
    const auto lookFrom = [&](QOR3DViewpoint& view, const QORMathPointf& eye) {
        return LookThroughWindow(view, QORMathPointf(toModel * Times(eye, m_scale)), window.GetOrigin(), halfHeight);
    };

    if (!lookFrom(*viewpoint, eyes.middle))
        return;
    if (eyes.left.DistanceTo(eyes.right) <= kLeastScreenEyeDistance)
        return viewpoint->SetStereoViewpoint(nullptr, nullptr);
    const auto stereo = RefreshStereoViewpoints(*viewpoint);
    lookFrom(*stereo[0], eyes.left);
    lookFrom(*stereo[1], eyes.right);
}

void QORViewerTracking::HMDTracking(QOR4x4Matrix head, Eyes eyes, float angle) {
    const Raised updating(m_updating);
    const QORRef<QOR3DViewpoint> viewpoint(m_viewpoint.Get());
    if (viewpoint->GetGravityMode())
        KeepLevel(head, eyes);

    // The foot is wherever the viewpoint says it is, so the user can still be moved through the model.
    const QORMathTransformation footToModel =
        m_stance.headToFoot.GetTransformation().GetInverse() * viewpoint->GetMatrix().GetTransformation();
    const QORMathTransformation toModel = m_stance.foot.GetTransformation() * footToModel;
    m_stance.headToFoot = qor::Scaled(head, m_scale) * m_stance.foot;

    viewpoint->BeginModification();
    qor::PlaceCamera(*viewpoint, QOR4x4Matrix(m_stance.headToFoot.GetTransformation() * footToModel));
    viewpoint->SetAngle(angle);
    viewpoint->EndModification();
    SetHeadInModel(viewpoint->GetMatrix());

    if (eyes.left.DistanceTo(eyes.right) <= kLeastHeadMountedEyeDistance)
        return viewpoint->SetStereoViewpoint(nullptr, nullptr);
    const auto stereo = RefreshStereoViewpoints(*viewpoint);
    stereo[0]->SetOrigin(QORMathPointf(toModel * Times(eyes.left, m_scale)));
    stereo[1]->SetOrigin(QORMathPointf(toModel * Times(eyes.right, m_scale)));
}

/// Takes out the head's roll since the first pose.
void QORViewerTracking::KeepLevel(QOR4x4Matrix& head, Eyes& eyes) {
    if (!m_stance.levelHead)
        m_stance.levelHead = head;
    const QOR4x4Matrix relative = head * m_stance.levelHead->GetInverse();
    const QORMathVectorf back = relative.GetColumn(2);
    if (std::abs(back.y) >= kSteepestLevelledSine)
        return;
    const QORMathDirectionf right = Cross(QORMathVectorf(0, 1, 0), back), up = Cross(back, right);
    const QOR4x4Matrix levelled = QOR4x4Matrix(right, up, back, relative.GetOrigin()) * *m_stance.levelHead;
    const QOR4x4Matrix correction = head.GetInverse() * levelled;
    eyes.left = QORMathPointf(correction * eyes.left.AsVector());
    eyes.right = QORMathPointf(correction * eyes.right.AsVector());
    head = levelled;
}
