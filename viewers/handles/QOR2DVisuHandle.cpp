/*
 * Gives a handle its 2D manipulator, marker and placement, and leaves the rest to QORVisuHandle.
 * Each constructor ends up in Start and then in one of the Build methods. Positions are axes here
 * and 4x4 matrices in the base. The constraints are kept by the manipulator and not by the handle.
 */
#include "qor/viewers/QOR2DVisuHandle.h"

#include "qor/input/QOR2DManipulator.h"
#include "qor/maths/QOR4x4Matrix.h"
#include "qor/scene/QOR2DCustomRep.h"
#include "qor/scene/QOR2DMarkerGP.h"
#include "viewers/handles/HandleMarker.h"

QOR_IMPLEMENT_CLASS(QOR2DVisuHandle, QORVisuHandle)

QOR2DVisuHandle::QOR2DVisuHandle(QORCommand* father, const QORString& name, int updateOnManipulation,
                                 int updateOnSetPosition, int childrenOnPreactivate, QOR2DRep* rep,
                                 ManipulationStyle style)
    : QORVisuHandle(father, name) {
    // The flags are, in order, followsDrags, followsSetPosition, throughModelEvents and
    // hidesChildren. The third is false, so this handle moves its own bag directly.
    Start(Dimension::Two, {updateOnManipulation != 0, updateOnSetPosition != 0, false, childrenOnPreactivate != 0},
          new QOR2DManipulator(this, "HPERE", nullptr, style));
    // Called from this body and not from the base constructor, where the virtual
    // BuildDefaultRepStyle would still be the base version that returns null.
    BuildAlone(rep);
}

QOR2DVisuHandle::QOR2DVisuHandle(QORCommand* father, const QORString& name, int mode, ManipulationStyle style,
                                 QOR2DRep* rep, ManipulationStyle secondStyle, QOR2DRep* secondRep)
    : QOR2DVisuHandle(father, name, static_cast<UpdateFlag>(mode), style, rep, secondStyle, secondRep) {
    // Must follow the delegated constructor, because Start sets the whole behaviour and would undo
    // this change.
    LeaveDragsToFather();
}

QOR2DVisuHandle::QOR2DVisuHandle(QORCommand* father, const QORString& name, UpdateFlag flag, ManipulationStyle style,
                                 QOR2DRep* rep, ManipulationStyle secondStyle, QOR2DRep* secondRep)
    : QOR2DVisuHandle(father, name, flag, 0, style, rep, secondStyle, secondRep) {}

QOR2DVisuHandle::QOR2DVisuHandle(QORCommand* father, const QORString& name, UpdateFlag flag, int directRep,
                                 ManipulationStyle style, QOR2DRep* rep, ManipulationStyle secondStyle, QOR2DRep*)
    : QORVisuHandle(father, name) {
    Start(Dimension::Two, Behaviour::Of(flag), new QOR2DManipulator(this, "Handle", nullptr, style, secondStyle));
    // With directRep the caller's rep is manipulated but not placed in the handle's own bag.
    directRep ? BuildOnForeignRep(rep) : BuildStyled(style, rep);
}

QORRep* QOR2DVisuHandle::BuildDefaultRepStyle(ManipulationStyle style) {
    // In 2D, free manipulation is the style that gets the ring.
    return qor::NewHandleMarker<QOR2DCustomRep, QOR2DMarkerGP>(style, style == QORFreeManipulation);
}

void QOR2DVisuHandle::SetPosition(const QORMathAxis2D& position) {
    // The matrix is widened to 4x4 for the base, which flattens it again when it sets the 2D bag.
    // The call has no effect on a handle that does not follow set positions.
    SetMatrix(QOR3x3Matrix(position).To4x4());
}

QORMathAxis2D QOR2DVisuHandle::GetPosition() const {
    const QOR2DBagRep* bag = GetRep();
    // A default axis stands in when the bag or its matrix is absent.
    return bag && bag->GetMatrix() ? bag->GetMatrix()->GetAxis() : QORMathAxis2D();
}

QOR2DManipulator* QOR2DVisuHandle::Constrained() const {
    // Null once the manipulator is gone or when it is of another class. The setters below then do
    // nothing and the getters return default values.
    return QORKindCast<QOR2DManipulator>(GetManipulator());
}

void QOR2DVisuHandle::SetTranslationDirection(const QORMathDirection2D& direction) {
    if (Constrained())
        Constrained()->SetTranslationDirection(direction);
}

QORMathDirection2D QOR2DVisuHandle::GetTranslationDirection() const {
    return Constrained() ? Constrained()->GetTranslationDirection() : QORMathDirection2D();
}

void QOR2DVisuHandle::SetRotationPoint(const QORMathPoint2D& point) {
    if (Constrained())
        Constrained()->SetRotationPoint(point);
}

QORMathPoint2D QOR2DVisuHandle::GetRotationPoint() const {
    return Constrained() ? Constrained()->GetRotationPoint() : QORMathPoint2D();
}
