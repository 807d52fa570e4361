/*
 * Keeps the hand's first pose as the grip and, for each new pose, works out the whole constrained
 * move from that grip, answering the difference from the last total. Errors therefore do not add
 * up over many steps.
 */
#include "platform/input/manipulation/HandDrag.h"

#include <cmath>

#include "qor/maths/QOR4x4Matrix.h"

namespace qor {
namespace {

/// The part of a rotation that is about `axis`, in radians.
double TwistAbout(const QORMathVector& axis, const QORMathTransformation& rotation) {
    const QORMathVector &u = rotation.GetU(), &v = rotation.GetV(), &w = rotation.GetW();
    const QORMathVector skew(v.z - w.y, w.x - u.z, u.y - v.x);
    // For a turn by t about the unit axis the arguments are 2 sin t and 2 + 2 cos t, whose angle
    // is t / 2: a quarter turn gives atan2(2, 2), doubled to a right angle.
    return 2 * std::atan2(Dot(skew, axis), 1 + u.x + v.y + w.z);
}

}  // namespace

HandDrag::HandDrag(const DragConstraint& constraint, const QORMathTransformation& frame, const QOR4x4Matrix& grip)
    : m_constraint(constraint), m_frame(frame), m_grip(frame.GetInverse() * grip.GetAxis()) {}

QORMathTransformation HandDrag::MoveTo(const QOR4x4Matrix& pose) {
    const QORMathTransformation undo = m_total.GetInverse();
    m_total = Constrain({m_grip, m_frame.GetInverse() * pose.GetAxis()});
    return undo * m_total;
}

QORMathTransformation HandDrag::Constrain(const QORMathTransformation& move) const {
    const QORMathLine& line = m_constraint.line;
    // Travel is measured at the grip, so turning the hand on the spot translates nothing.
    const QORMathVector travel = move * m_grip.GetOrigin() - m_grip.GetOrigin();
    const QORMathVector along = line.GetDirection() * Dot(travel, line.GetDirection());
    switch (m_constraint.kind) {
        case DragConstraint::AlongLine: return QORMathTransformation(along);
        case DragConstraint::InPlane: return QORMathTransformation(travel - along);
        case DragConstraint::AcrossSight: return move;
        case DragConstraint::AboutLine: return {TwistAbout(line.GetDirection(), move), line};
        case DragConstraint::AboutPoint:
            // The added translation takes back the centre's own travel, leaving the turn.
            return move * QORMathTransformation(line.GetOrigin() - move * line.GetOrigin());
        default: return {};
    }
}

}  // namespace qor
