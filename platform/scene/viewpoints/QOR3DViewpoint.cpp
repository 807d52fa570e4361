/*
 * Moves a camera through space, described by an origin, sight and up directions, a focus distance
 * and an angle. The setters that turn the camera go through Orient, which keeps sight and up at
 * right angles. Zoom is not stored but follows from focus and angle, so SetZoom moves the eye
 * along the sight while the target stays put. An accepted change to the camera ends in
 * CameraChanged, directly or through another setter.
 */
#include "qor/scene/QOR3DViewpoint.h"

#include <cmath>

#include "qor/maths/QORMathFunctions.h"
#include "qor/scene/QOR3DBagRep.h"

QOR_IMPLEMENT_CLASS(QOR3DViewpoint, QORViewpoint)

namespace {

bool IsDirection(const QORMathVectorf& vector) {
    return vector.IsFinite() && !vector.IsZero();
}

}  // namespace

QOR3DViewpoint::QOR3DViewpoint() : QORViewpoint(true) {}

QOR3DViewpoint::QOR3DViewpoint(const QOR3DViewpoint& other) : QORViewpoint(other), m_camera(other.m_camera) {}

QOR3DViewpoint& QOR3DViewpoint::operator=(const QOR3DViewpoint& other) {
    // Worked out before m_camera is overwritten: a viewpoint with a locked projection keeps its
    // own kind and takes over the rest of the camera.
    const bool perspective = m_projectionLocked ? m_camera.perspective : other.m_camera.perspective;
    QORViewpoint::operator=(other);
    m_camera = other.m_camera;
    m_camera.perspective = perspective;
    CameraChanged();
    return *this;
}

QOR3DViewpoint::~QOR3DViewpoint() {
    Retire();
}

QOR3DViewpoint* QOR3DViewpoint::Clone() const {
    return new QOR3DViewpoint(*this);
}

QOR3DBagRep* QOR3DViewpoint::GetBag() const {
    return static_cast<QOR3DBagRep*>(QORViewpoint::GetBag());
}

QOR3DBagRep* QOR3DViewpoint::GetFurtiveBag() const {
    return static_cast<QOR3DBagRep*>(QORViewpoint::GetFurtiveBag());
}

QOR3DBoundingSphere QOR3DViewpoint::GetBoundingSphere() const {
    return GetBag()->GetVisibleSphere(IsShowSpace());
}

void QOR3DViewpoint::Orient(const QORMathVectorf& sight, const QORMathVectorf& up) {
    constexpr float kLeastSine = 1e-5f;
    const QORMathDirectionf newSight = IsDirection(sight) ? QORMathDirectionf(sight) : m_camera.sight;
    // Looking along `up`, the camera keeps its right side, as if it had been tilted there.
    QORMathVectorf right = Cross(newSight, up.Normalized());
    // Between unit vectors the length of the cross product is the sine of their angle. The negated
    // test catches NaN too. GetRightDirection still reads the old sight and up here, so neither
    // may be stored earlier.
    if (!(right.Norm() > kLeastSine))
        right = GetRightDirection();
    // The caller's `up` is only a hint and is straightened against the sight: a sight along x with
    // an up of (1, 0, 1) ends with up along z.
    const QORMathVectorf newUp = Cross(right.Normalized(), newSight);
    // If the camera now looks along its old right side as well, nothing is left to derive an up
    // from, and some perpendicular has to do.
    m_camera.up = newUp.Norm() > kLeastSine ? newUp : newSight.Perpendicular();
    m_camera.sight = newSight;
}

void QOR3DViewpoint::Set(const QORMathPointf& origin, const QORMathVectorf& sight, const QORMathVectorf& up) {
    if (origin.IsFinite())
        m_camera.origin = origin;
    Orient(sight, up);
    CameraChanged();
}

void QOR3DViewpoint::SetOrigin(const QORMathPointf& origin) {
    if (!origin.IsFinite())
        return;
    m_camera.origin = origin;
    CameraChanged();
}

void QOR3DViewpoint::SetSightDirection(const QORMathVectorf& sight) {
    if (!IsDirection(sight))
        return;
    // Once the line of projection is separate, a new sight moves that line and leaves the
    // orientation of the camera alone.
    if (m_camera.obliqueLine)
        m_camera.obliqueLine = sight;
    else
        Orient(sight, m_camera.up);
    CameraChanged();
}

void QOR3DViewpoint::SetUpDirection(const QORMathVectorf& up) {
    Set(m_camera.origin, m_camera.sight, up);
}

void QOR3DViewpoint::SetTarget(const QORMathPointf& target) {
    const QORMathVectorf line = target - m_camera.origin;
    // A target at the eye itself gives no direction, and the camera stays as it was.
    if (!IsDirection(line))
        return;
    Orient(line, m_camera.up);
    SetFocus(line.Norm());
}

void QOR3DViewpoint::SetFocus(float distance) {
    if (!(distance > 0) || std::isinf(distance))
        return;
    m_camera.focus = distance;
    // Sides imposed by SetFrustum are dropped, so that they do not outlast the focus they were
    // given with.
    m_camera.imposedSides.reset();
    CameraChanged();
}

void QOR3DViewpoint::SetAngle(float degrees) {
    // The open range keeps the slope, by which the zoom divides, positive and finite; in this form
    // the test refuses NaN too.
    if (!(degrees > 0 && degrees < 90))
        return;
    m_camera.angle = degrees;
    m_camera.imposedSides.reset();
    CameraChanged();
}

QORMathDirectionf QOR3DViewpoint::GetRightDirection() const {
    return Cross(m_camera.sight, m_camera.up);
}

QORMathPointf QOR3DViewpoint::GetTarget() const {
    return m_camera.origin + m_camera.sight * m_camera.focus;
}

QOR4x4Matrix QOR3DViewpoint::GetMatrix() const {
    // The camera looks along its negative third axis, which makes right, up and backwards a
    // right-handed frame.
    return {GetRightDirection(), m_camera.up, -m_camera.sight, m_camera.origin};
}

QOR4x4Matrix QOR3DViewpoint::GetInverseMatrix() const {
    return GetMatrix().GetInverse();
}

float QOR3DViewpoint::GetCape(const QORMathVectorf& vertical, const QORMathVectorf& north) const {
    constexpr double kLeastLength = 1e-6;
    const QORMathVector axis = vertical.Normalized();
    // Takes away the part along the axis, so that how far the view is tilted does not affect the
    // heading.
    auto levelled = [&axis](const QORMathVector& vector) { return vector - axis * Dot(vector, axis); };
    QORMathVector heading = levelled(m_camera.sight);
    // Looking straight down, one heads where the top of the view points; looking straight up, the other way.
    if (heading.Norm() < kLeastLength)
        heading = levelled(m_camera.up) * -Dot(QORMathVector(m_camera.sight), axis);
    return float(Value_angle(heading, levelled(north), axis));
}

double QOR3DViewpoint::GetSlope() const {
    return std::tan(m_camera.angle * QORDegreeToRadian);
}

void QOR3DViewpoint::MoveEye(const QORMathPointf& target, double focus) {
    const QORMathPointf origin = target - m_camera.sight * float(focus);
    // The focus is tested as a float, the type it is stored in, because a tiny double can become
    // 0. Both tests precede the first change, so a refused move leaves eye and focus matching.
    if (!(float(focus) > 0) || !origin.IsFinite())
        return;
    m_camera.origin = origin;
    SetFocus(float(focus));
}

void QOR3DViewpoint::SetZoom(float zoom) {
    // Solves the formula in GetZoom for the focus. At 45 degrees the slope is 1, so a zoom of 0.5
    // puts the eye 2 away from the target, unless BoundedZoom limits it.
    if (zoom > 0)
        MoveEye(GetTarget(), 1 / (BoundedZoom(zoom) * GetSlope()));
}

float QOR3DViewpoint::GetZoom() const {
    return float(1 / (m_camera.focus * GetSlope()));
}

void QOR3DViewpoint::SetProjectionType(int type) {
    if (m_projectionLocked)
        return;
    m_camera.perspective = type == Perspective;
    CameraChanged();
}

void QOR3DViewpoint::SetProjectionDirection(const QORMathVectorf& normal) {
    Orient(normal, m_camera.up);
    // A line already set is kept. Otherwise the sight that Orient has just stored becomes the
    // line, so the order of the two steps matters.
    m_camera.obliqueLine = m_camera.obliqueLine.value_or(m_camera.sight);
    CameraChanged();
}

const QORMathDirectionf& QOR3DViewpoint::GetProjectionDirection() const {
    return m_camera.obliqueLine ? *m_camera.obliqueLine : m_camera.sight;
}

void QOR3DViewpoint::ResetProjectionDirection() {
    m_camera.obliqueLine.reset();
    CameraChanged();
}

void QOR3DViewpoint::SetFrustum(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    // The near plane must be positive in perspective because the sides are divided by it; NaN
    // among the sides fails the comparisons.
    if (!(left < right && bottom < top) || (m_camera.perspective && !(nearPlane > 0)))
        return;
    // Perspective sides are stored as at distance 1 from the eye: a left side of -2 on a near
    // plane at 4 is kept as -0.5. Parallel sides are the same at every depth and stay as given.
    const float depth = m_camera.perspective ? nearPlane : 1;
    m_camera.imposedSides = {left / depth, right / depth, bottom / depth, top / depth};
    m_camera.clippingMode = NearFixed | FarFixed;
    SetClippingValue(nearPlane, farPlane);
}

void QOR3DViewpoint::SetClippingMode(int mode) {
    m_camera.clippingMode = mode;
    CameraChanged();
}

void QOR3DViewpoint::SetClippingValue(float nearPlane, float farPlane) {
    if (!std::isfinite(nearPlane) || !std::isfinite(farPlane))
        return;
    m_camera.fixedNear = nearPlane;
    m_camera.fixedFar = farPlane;
    CameraChanged();
}

void QOR3DViewpoint::GetClippingValue(float& nearPlane, float& farPlane) const {
    nearPlane = m_camera.fixedNear;
    farPlane = m_camera.fixedFar;
}

void QOR3DViewpoint::SetBoundedNear(float depth) {
    m_camera.boundedNear = depth;
    CameraChanged();
}

void QOR3DViewpoint::SetStereoViewpoint(QOR3DViewpoint* first, QOR3DViewpoint* second) {
    // The new references come first, since the eyes may only be changing sides.
    QORRef<QOR3DViewpoint> left(first);
    QORRef<QOR3DViewpoint> right(second);
    m_leftEye = left;
    m_rightEye = right;
}

void QOR3DViewpoint::GetStereoViewpoint(QOR3DViewpoint*& first, QOR3DViewpoint*& second) const {
    first = m_leftEye.Get();
    second = m_rightEye.Get();
}
