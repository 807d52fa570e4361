#include <algorithm>

#include "devices/calibration/Poses.h"
#include "qor/devices/QOR3DPointerPosition.h"
#include "qor/input/QOR3DManipulator.h"
#include "qor/maths/QORMathConstants.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/system/QORICreateInstance.h"
#include "qor/viewers/QORViewer.h"

namespace {

/// What each event of a hat that is pushed all the way does.
constexpr double kHatTurn = 2 * QORDegreeToRadian;
constexpr float kHatShareOfFocus = 0.02f;

/// The tracker's pose in model units, without any stretch.
QORMathTransformation ScaledPose(const QOR3DPointerPosition& pointer) {
    QORMathTransformation pose(pointer.rawPosition.GetAxis());
    pose.SetVector(pose.GetVector() * double{pointer.scale});
    return pose;
}

}  // namespace

/// Lets a tracked hand move the view: the model sticks to the hand, and the hat turns about it and goes nearer.
class QORVRExamine : public QOR3DManipulator {
    QOR_DECLARE_CLASS(QORVRExamine)

public:
    QORVRExamine() : QOR3DManipulator(nullptr, "QORVRExamine") {}

    MInfo BeginManipulate(QORNotification* event, QORManipulator* other) override {
        const auto* pointer = QORKindCast<QOR3DPointerPosition>(event);
        // A viewer makes itself current before it hands an event to a device.
        QORViewer* viewer = QORViewer::GetCurrentViewer();
        if (!pointer || !viewer)
            return MInfoRefused;
        m_viewpoint = &viewer->GetMain3DViewpoint();
        m_grip = QORMathTransformation(pointer->position.GetAxis());
        m_lastPose = ScaledPose(*pointer);
        return Manipulate(event, other);
    }

    MInfo Manipulate(QORNotification* event, QORManipulator*) override {
        const auto* pointer = QORKindCast<QOR3DPointerPosition>(event);
        if (!pointer || !m_viewpoint)
            return MInfoRefused;
        pointer->hatIndices.IsZero() ? FollowHand(*m_viewpoint.Get(), *pointer)
                                     : FollowHat(*m_viewpoint.Get(), pointer->hatIndices);
        return MInfoAccepted;
    }

    MInfo EndManipulate(QORNotification*, QORManipulator*) override {
        m_viewpoint = nullptr;
        return MInfoAccepted;
    }

private:
    /// Undoes the hand's step with the camera. The pose in the model is of no use here, as it moves with the camera.
    void FollowHand(QOR3DViewpoint& viewpoint, const QOR3DPointerPosition& pointer) {
        const QORMathTransformation pose = ScaledPose(pointer);
        if (pose == m_lastPose)
            return;
        const QORMathTransformation move = m_grip.GetInverse() * m_lastPose * pose.GetInverse() * m_grip;
        m_lastPose = pose;
        qor::PlaceCamera(viewpoint, QOR4x4Matrix(viewpoint.GetMatrix().GetTransformation() * move));
    }

    static void FollowHat(QOR3DViewpoint& viewpoint, const QORMathVectorf& hat) {
        const float advance = viewpoint.GetFocusDistance() * kHatShareOfFocus * std::clamp(hat.y, -1.f, 1.f);
        const QOR4x4Matrix turn = QOR4x4Matrix::Rotation(kHatTurn * std::clamp(hat.x, -1.f, 1.f),
                                                         viewpoint.GetUpDirection(), qor::WindowCenter(viewpoint));
        viewpoint.BeginModification();
        qor::PlaceCamera(viewpoint, QOR4x4Matrix::Translation({0, 0, -advance}) * viewpoint.GetMatrix() * turn);
        viewpoint.SetFocus(viewpoint.GetFocusDistance() - advance);
        viewpoint.EndModification();
    }

    QORWeak<QOR3DViewpoint> m_viewpoint;
    QORMathTransformation m_grip;  ///< Where the hand took hold of the model.
    QORMathTransformation m_lastPose;
};

class QORVRExamineFactory : public QORInstanceFactory<QORVRExamine> {
    QOR_DECLARE_CLASS(QORVRExamineFactory)
};

QOR_IMPLEMENT_CLASS(QORVRExamine, QOR3DManipulator)
QOR_IMPLEMENT_CODE_EXTENSION(QORVRExamineFactory, QORBaseUnknown, QORVRExamine)
QOR_BIND(QORICreateInstance, QORVRExamineFactory)
