#include "platform/input/manipulation/Drag.h"

#include <algorithm>
#include <cmath>

#include "qor/input/QORDeviceEvent.h"
#include "qor/maths/QORMathFunctions.h"
#include "qor/maths/QORMathPlane.h"

namespace qor {
namespace {

/// Below this sine, a line seen end on or a plane seen edge on would throw the point far away.
constexpr double kLeastSine = 0.01;
/// Below this sine, the circle of a rotation is too flat on the screen to be followed, and its sphere serves.
constexpr double kFlatCircleSine = 0.3;

}  // namespace

Drag::Drag(const DragConstraint& constraint, const QORProjection& projection, const QORMathTransformation& frame,
           const QORMathPoint& grabbed, const QORMouseEvent& press)
    : m_constraint(constraint),
      m_projection(projection),
      m_frame(frame),
      m_fromScene(frame.GetInverse()),
      m_grabbed(m_fromScene * grabbed),
      m_sight(RayThrough(press).GetDirection()),
      m_start(Follow(RayThrough(press))) {}

QORMathTransformation Drag::MoveTo(const QORMouseEvent& pointer) {
    const std::optional<QORMathPoint> place = Follow(RayThrough(pointer));
    if (!m_start || !place)
        return {};
    const QORMathTransformation undo = m_total.GetInverse();
    m_total = MoveBetween(*m_start, *place);
    return undo * m_total;
}

QORMathLine Drag::RayThrough(const QORMouseEvent& pointer) const {
    const QORProjection::Ray ray = m_projection.RayThrough(pointer.GetX(), pointer.GetY());
    return {m_fromScene * ray.origin, m_fromScene * ray.direction};
}

std::optional<QORMathPoint> Drag::Follow(const QORMathLine& ray) const {
    const QORMathLine& line = m_constraint.line;
    switch (m_constraint.kind) {
        case DragConstraint::AlongLine: return OnLine(ray);
        case DragConstraint::InPlane: return OnPlane(ray, line.GetDirection());
        case DragConstraint::AcrossSight: return OnPlane(ray, m_fromScene * m_projection.zAxis);
        case DragConstraint::AboutLine:
            if (std::abs(Dot(m_sight, line.GetDirection())) < kFlatCircleSine)
                return OnSphere(ray, line.Project(m_grabbed));
            return OnPlane(ray, line.GetDirection());
        case DragConstraint::AboutPoint: return OnSphere(ray, line.GetOrigin());
        default: return std::nullopt;
    }
}

/// The point of the line through the grabbed point that is nearest to the ray.
std::optional<QORMathPoint> Drag::OnLine(const QORMathLine& ray) const {
    const QORMathVector& along = m_constraint.line.GetDirection();
    const QORMathVector across = along - ray.GetDirection() * Dot(along, ray.GetDirection());
    if (across.Norm() < kLeastSine)
        return std::nullopt;
    return m_grabbed + along * (Dot(ray.GetOrigin() - m_grabbed, across) / across.SquareNorm());
}

std::optional<QORMathPoint> Drag::OnPlane(const QORMathLine& ray, const QORMathVector& normal) const {
    if (std::abs(Dot(ray.GetDirection(), normal.Normalized())) < kLeastSine)
        return std::nullopt;
    const std::optional<QORMathPoint> point = QORMathPlane(m_grabbed, normal).Intersect(ray);
    const bool behindEye = point && m_projection.perspective && Dot(*point - ray.GetOrigin(), ray.GetDirection()) <= 0;
    return behindEye ? std::nullopt : point;
}

/// On the side of the sphere that was grabbed; beside the sphere, the point of the ray nearest to it.
QORMathPoint Drag::OnSphere(const QORMathLine& ray, const QORMathPoint& center) const {
    const QORMathPoint nearest = ray.Project(center);
    const double halfChord =
        std::sqrt(std::max(m_grabbed.SquareDistanceTo(center) - nearest.SquareDistanceTo(center), 0.0));
    return nearest + ray.GetDirection() * (Dot(m_grabbed - center, m_sight) > 0 ? halfChord : -halfChord);
}

QORMathTransformation Drag::MoveBetween(const QORMathPoint& from, const QORMathPoint& to) const {
    const QORMathLine& line = m_constraint.line;
    if (m_constraint.kind == DragConstraint::AboutLine)
        return {Value_angle(from - line.Project(from), to - line.Project(to), line.GetDirection()), line};
    if (m_constraint.kind != DragConstraint::AboutPoint)
        return QORMathTransformation(to - from);

    const QORMathVector before = from - line.GetOrigin(), after = to - line.GetOrigin();
    const QORMathVector normal = Cross(before, after);
    const QORMathVector axis = normal.IsZero() ? before.Perpendicular() : normal;
    return {Value_angle(before, after, axis), {line.GetOrigin(), axis}};
}

}  // namespace qor
