#pragma once

#include "qor/input/QORDragManipulator.h"
#include "qor/input/QORTransformationNotification.h"
#include "qor/maths/QORMathPlane.h"

/// Turns drags on a 3D rep into moves of an axis system. A `QORTrackedHand` drags it too: a translation then copies
/// the hand's travel, and a rotation its turn. Any other event passes through to the father as it is.
class QOR_PLATFORM_API QOR3DManipulator : public QORDragManipulator {
    QOR_DECLARE_CLASS(QOR3DManipulator)

public:
    /// The styles are `QORManipulationStyle`s. The second, if there is one, serves for drags begun with Shift held.
    QOR3DManipulator(QORCommand* father, const QORString& name, QORRep* rep = nullptr, int style = QORNoManipulation,
                     int secondStyle = QORNoManipulation);

    void SetPosition(const QORMathAxis& position) { m_position = position; }
    QORMathAxis GetPosition() const { return m_position; }

    /// There is one direction, the x axis at first: the rotation line runs along it through the rotation point.
    void SetTranslationDirection(const QORMathVector& direction) { m_line.SetDirection(direction); }
    const QORMathDirection& GetTranslationDirection() const { return m_line.GetDirection(); }
    void SetRotationPoint(const QORMathPoint& point) { m_line.SetOrigin(point); }
    const QORMathPoint& GetRotationPoint() const { return m_line.GetOrigin(); }
    void SetRotationLine(const QORMathLine& line) { m_line = line; }
    const QORMathLine& GetRotationLine() const { return m_line; }

    /// Only its directions count; those of the xy plane at first.
    void SetTranslationPlane(const QORMathPlane& plane) { m_plane = plane; }
    const QORMathPlane& GetTranslationPlane() const { return m_plane; }

private:
    qor::DragConstraint GetConstraint(int style) const override;

    QORMathLine m_line;
    QORMathPlane m_plane;
};
