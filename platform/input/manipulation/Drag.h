#pragma once

#include <optional>

#include "qor/maths/QORMathTransformation.h"
#include "qor/scene/QORProjection.h"

class QORMouseEvent;

namespace qor {

/// How the grabbed point may move.
struct DragConstraint {
    enum Kind { Fixed, AlongLine, InPlane, AcrossSight, AboutLine, AboutPoint };

    Kind kind = Fixed;
    /// The centre of a rotation, and the direction of the line or the normal of the plane.
    QORMathLine line;
};

/// Works out the rigid move that keeps a grabbed point under the pointer as far as a constraint lets it. The camera and
/// the frame stay as they were at the press, since the drag itself may move them.
class Drag {
public:
    /// `frame` leads from the coordinates of the constraint and of the moves to the scene's, in which `grabbed` lies.
    Drag(const DragConstraint& constraint, const QORProjection& projection, const QORMathTransformation& frame,
         const QORMathPoint& grabbed, const QORMouseEvent& press);

    /// Answers the step since the last call; none where the pointer gives no usable place.
    QORMathTransformation MoveTo(const QORMouseEvent& pointer);

    const QORMathTransformation& GetTotal() const { return m_total; }
    const QORMathTransformation& GetFrame() const { return m_frame; }

private:
    QORMathLine RayThrough(const QORMouseEvent& pointer) const;
    std::optional<QORMathPoint> Follow(const QORMathLine& ray) const;
    std::optional<QORMathPoint> OnLine(const QORMathLine& ray) const;
    std::optional<QORMathPoint> OnPlane(const QORMathLine& ray, const QORMathVector& normal) const;
    QORMathPoint OnSphere(const QORMathLine& ray, const QORMathPoint& center) const;
    QORMathTransformation MoveBetween(const QORMathPoint& from, const QORMathPoint& to) const;

    DragConstraint m_constraint;
    QORProjection m_projection;
    QORMathTransformation m_frame;
    QORMathTransformation m_fromScene;
    QORMathPoint m_grabbed;
    QORMathVector m_sight;
    std::optional<QORMathPoint> m_start;
    QORMathTransformation m_total;
};

}  // namespace qor
