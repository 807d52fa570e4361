/*
 * Confines manipulation to directions within the plane z = 0. Positions and directions given in
 * two dimensions are stored with a zero z and handed back without it, and a style becomes a
 * constraint in space, so the drag code needs no planar variant.
 */
#include "qor/input/QOR2DManipulator.h"

#include "platform/input/manipulation/Drag.h"

QOR_IMPLEMENT_CLASS(QOR2DManipulator, QORDragManipulator)

namespace {

constexpr QORMathVector kPlaneNormal(0, 0, 1);

QORMathVector InSpace(const QORMathVector2D& v) {
    return {v.x, v.y, 0};
}

QORMathPoint InSpace(const QORMathPoint2D& p) {
    return {p.x, p.y, 0};
}

QORMathVector2D InPlane(const QORMathVector& v) {
    return {v.x, v.y};
}

}  // namespace

QOR2DManipulator::QOR2DManipulator(QORCommand* father, const QORString& name, QORRep* rep, int style, int secondStyle)
    : QORDragManipulator(father, name, rep, style, secondStyle, false) {}

void QOR2DManipulator::SetPosition(const QORMathAxis2D& position) {
    m_position = {InSpace(position.GetOrigin()), InSpace(position.GetFirstDirection()),
                  InSpace(position.GetSecondDirection()), kPlaneNormal};
}

QORMathAxis2D QOR2DManipulator::GetPosition() const {
    const QORMathPoint& origin = m_position.GetOrigin();
    return {{origin.x, origin.y}, InPlane(m_position.GetFirstDirection()), InPlane(m_position.GetSecondDirection())};
}

qor::DragConstraint QOR2DManipulator::GetConstraint(int style) const {
    switch (style) {
        // The line's origin stays at its default, since the drag uses the direction alone and
        // starts from the grabbed point.
        case QORLineTranslation: return {qor::DragConstraint::AlongLine, {{}, InSpace(m_direction)}};
        case QORPlaneTranslation: return {qor::DragConstraint::InPlane, {{}, kPlaneNormal}};
        // Within a plane these three styles come down to one turn, about the normal through
        // m_rotationPoint.
        case QORFreeManipulation:
        case QORLineRotation:
        case QORPointRotation: return {qor::DragConstraint::AboutLine, {InSpace(m_rotationPoint), kPlaneNormal}};
        default: return {};
    }
}
