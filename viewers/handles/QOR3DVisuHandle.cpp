/*
 * Gives a handle its 3D manipulator, marker and placement on top of QORVisuHandle. The caller may
 * bring a manipulator; otherwise one is made from the styles. Each constructor ends up in Start,
 * which sets the behaviour and the main bag, and then in one Build method, which relies on both.
 * The constraints live in the manipulator, so they have an effect only while it exists and is a
 * QOR3DManipulator.
 */
#include "qor/viewers/QOR3DVisuHandle.h"

#include "qor/input/QOR3DManipulator.h"
#include "qor/maths/QOR4x4Matrix.h"
#include "qor/scene/QOR3DCustomRep.h"
#include "qor/scene/QOR3DMarkerGP.h"
#include "viewers/handles/HandleMarker.h"

QOR_IMPLEMENT_CLASS(QOR3DVisuHandle, QORVisuHandle)

QOR3DVisuHandle::QOR3DVisuHandle(QORCommand* father, const QORString& name, int updateOnManipulation,
                                 int updateOnSetPosition, int childrenOnPreactivate, QOR3DRep* rep,
                                 ManipulationStyle style, QORManipulator* manipulator)
    : QORVisuHandle(father, name) {
    // The first two flags and the last come from the arguments; the third is fixed to false, so
    // moves do not go through model events.
    Start(Dimension::Three, {updateOnManipulation != 0, updateOnSetPosition != 0, false, childrenOnPreactivate != 0},
          manipulator ? manipulator : new QOR3DManipulator(this, "HPERE", nullptr, style));
    // Needs the manipulator and the main bag that Start has just set. It may call the virtual
    // BuildDefaultRepStyle, which resolves to this class only from this constructor on.
    BuildAlone(rep);
}

QOR3DVisuHandle::QOR3DVisuHandle(QORCommand* father, const QORString& name, int mode, ManipulationStyle style,
                                 QOR3DRep* rep, ManipulationStyle secondStyle, QOR3DRep* secondRep,
                                 QORManipulator* manipulator)
    : QOR3DVisuHandle(father, name, static_cast<UpdateFlag>(mode), style, rep, secondStyle, secondRep, manipulator) {
    // Adjusts the behaviour that Start derived from the mode, so it has to come last.
    LeaveDragsToFather();
}

QOR3DVisuHandle::QOR3DVisuHandle(QORCommand* father, const QORString& name, UpdateFlag flag, ManipulationStyle style,
                                 QOR3DRep* rep, ManipulationStyle secondStyle, QOR3DRep* secondRep,
                                 QORManipulator* manipulator)
    : QOR3DVisuHandle(father, name, flag, 0, style, rep, secondStyle, secondRep, manipulator) {}

QOR3DVisuHandle::QOR3DVisuHandle(QORCommand* father, const QORString& name, UpdateFlag flag, int directRep,
                                 ManipulationStyle style, QOR3DRep* rep, ManipulationStyle secondStyle, QOR3DRep*,
                                 QORManipulator* manipulator)
    : QORVisuHandle(father, name) {
    // A manipulator from the caller is taken as it is, and `style` then serves only to choose the
    // default marker. Either way the handle becomes its father and destroys it when it dies.
    Start(Dimension::Three, Behaviour::Of(flag),
          manipulator ? manipulator : new QOR3DManipulator(this, "Handle", nullptr, style, secondStyle));
    // BuildOnForeignRep leaves the main bag empty; BuildStyled wraps the rep, or a default marker,
    // in a bag of its own.
    directRep ? BuildOnForeignRep(rep) : BuildStyled(style, rep);
}

QORRep* QOR3DVisuHandle::BuildDefaultRepStyle(ManipulationStyle style) {
    // Rotation about a line or a point gets a ring, QORPlaneTranslation a square.
    // QORFreeManipulation, a ring in 2D, gets no marker here.
    return qor::NewHandleMarker<QOR3DCustomRep, QOR3DMarkerGP>(style,
                                                               style == QORLineRotation || style == QORPointRotation);
}

void QOR3DVisuHandle::SetPosition(const QORMathAxis& position) {
    // Ignored by a handle whose behaviour does not follow set positions.
    SetMatrix(QOR4x4Matrix(position));
}

QORMathAxis QOR3DVisuHandle::GetPosition() const {
    // Once the main bag is gone this is the axis of a default matrix.
    return GetMatrix().GetAxis();
}

QOR3DManipulator* QOR3DVisuHandle::Constrained() const {
    // A manipulator supplied by the caller may be of another class. This is then null, the setters
    // have no effect and the getters return default values.
    return QORKindCast<QOR3DManipulator>(GetManipulator());
}

void QOR3DVisuHandle::SetRotationPoint(const QORMathPoint& point) {
    if (Constrained())
        Constrained()->SetRotationPoint(point);
}

QORMathPoint QOR3DVisuHandle::GetRotationPoint() const {
    return Constrained() ? Constrained()->GetRotationPoint() : QORMathPoint();
}

void QOR3DVisuHandle::SetTranslationDirection(const QORMathDirection& direction) {
    if (Constrained())
        Constrained()->SetTranslationDirection(direction);
}

QORMathDirection QOR3DVisuHandle::GetTranslationDirection() const {
    return Constrained() ? Constrained()->GetTranslationDirection() : QORMathDirection();
}

void QOR3DVisuHandle::SetRotationLine(const QORMathLine& line) {
    if (Constrained())
        Constrained()->SetRotationLine(line);
}

QORMathLine QOR3DVisuHandle::GetRotationLine() const {
    return Constrained() ? Constrained()->GetRotationLine() : QORMathLine();
}

void QOR3DVisuHandle::SetTranslationPlane(const QORMathPlane& plane) {
    if (Constrained())
        Constrained()->SetTranslationPlane(plane);
}

QORMathPlane QOR3DVisuHandle::GetTranslationPlane() const {
    // Returned with its default directions when there is no 3D manipulator to ask.
    QORMathPlane plane;
    if (const QOR3DManipulator* manipulator = Constrained())
        plane.SetDirections(manipulator->GetTranslationPlane().GetFirstDirection(),
                            manipulator->GetTranslationPlane().GetSecondDirection());
    return plane;
}
