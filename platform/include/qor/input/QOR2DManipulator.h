#pragma once

#include "qor/input/QORDragManipulator.h"
#include "qor/input/QORTransformationNotification.h"
#include "qor/maths/QORMathAxis2D.h"

/// Turns drags on a 2D rep into moves of an axis system.
class QOR_PLATFORM_API QOR2DManipulator : public QORDragManipulator {
    QOR_DECLARE_CLASS(QOR2DManipulator)

public:
    /// The styles are `QORManipulationStyle`s. The second, if there is one, serves for drags begun with Shift held.
    QOR2DManipulator(QORCommand* father, const QORString& name, QORRep* rep = nullptr, int style = QORNoManipulation,
                     int secondStyle = QORNoManipulation);

    void SetPosition(const QORMathAxis2D& position);
    QORMathAxis2D GetPosition() const;

    /// The x axis at first.
    void SetTranslationDirection(const QORMathVector2D& direction) { m_direction = direction; }
    const QORMathDirection2D& GetTranslationDirection() const { return m_direction; }
    void SetRotationPoint(const QORMathPoint2D& point) { m_rotationPoint = point; }
    const QORMathPoint2D& GetRotationPoint() const { return m_rotationPoint; }

private:
    qor::DragConstraint GetConstraint(int style) const override;

    QORMathDirection2D m_direction;
    QORMathPoint2D m_rotationPoint;
};
