/*
 * Maps a manipulation style to a constraint built from m_line or m_plane; an unknown style gives
 * the default, Fixed, which moves nothing.
 */
#include "qor/input/QOR3DManipulator.h"

#include "platform/input/manipulation/Drag.h"

QOR_IMPLEMENT_CLASS(QOR3DManipulator, QORDragManipulator)

QOR3DManipulator::QOR3DManipulator(QORCommand* father, const QORString& name, QORRep* rep, int style, int secondStyle)
    : QORDragManipulator(father, name, rep, style, secondStyle, true) {}

qor::DragConstraint QOR3DManipulator::GetConstraint(int style) const {
    switch (style) {
        case QORLineTranslation: return {qor::DragConstraint::AlongLine, m_line};
        case QORPlaneTranslation: return {qor::DragConstraint::InPlane, {{}, m_plane.GetNormal()}};
        // Needs no line: a pointer drag takes its plane's normal from the projection, and a hand
        // drag copies the whole move.
        case QORFreeManipulation: return {qor::DragConstraint::AcrossSight, {}};
        case QORLineRotation: return {qor::DragConstraint::AboutLine, m_line};
        case QORPointRotation: return {qor::DragConstraint::AboutPoint, m_line};
        default: return {};
    }
}
