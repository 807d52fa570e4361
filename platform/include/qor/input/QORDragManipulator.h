#pragma once

#include <memory>

#include "qor/input/QORManipulator.h"
#include "qor/maths/QORMathTransformation.h"

namespace qor {
class Drag;
class HandDrag;
struct DragConstraint;
}  // namespace qor

/// How a drag moves a `QOR2DManipulator` or a `QOR3DManipulator`.
enum QORManipulationStyle : int {
    QORNoManipulation = 0,
    QORLineTranslation = 1,   ///< Along the translation direction.
    QORPlaneTranslation = 2,  ///< In the translation plane; in 2D, freely.
    QORFreeManipulation = 3,  ///< Across the line of sight, or wholly with a tracked hand; in 2D a rotation.
    QORLineRotation = 4,      ///< About the rotation line; in 2D, the rotation point.
    QORPointRotation = 5,     ///< About the rotation point.
};

/// What the 2D and the 3D manipulator share. A drag moves their position and never a rep.
///
/// Positions, constraints and moves are in the coordinates in which the manipulated rep sits, those of its parent; when
/// a pick path holds several of the manipulator's reps, the highest counts. In a drag the position is the one at its
/// beginning, moved by the whole drag so far, whatever has been set meanwhile.
class QOR_PLATFORM_API QORDragManipulator : public QORManipulator {
    QOR_DECLARE_CLASS(QORDragManipulator)

public:
    using ManipulationStyle = QORManipulationStyle;

    ~QORDragManipulator() override;

    int GetStyle() const { return m_style; }

    MInfo BeginManipulate(QORNotification* event, QORManipulator* other = nullptr) override;
    /// The data of its notification is a `QORTransformationNotification` or a `QORTransformation2DNotification`.
    MInfo Manipulate(QORNotification* event, QORManipulator* other = nullptr) override;
    MInfo EndManipulate(QORNotification* event, QORManipulator* other = nullptr) override;

    /// Asked for the class of that data, it answers the step of the drag that `notification` tells of, which may be
    /// another manipulator's, in its own coordinates; with one reference, and null for any other notification.
    void* SendCommandSpecificObject(const char* key, QORNotification* notification) override;

protected:
    QORDragManipulator(QORCommand* father, const QORString& name, QORRep* rep, int style, int secondStyle, bool is3D);

    /// A 2D position lies in the plane z = 0.
    QORMathAxis m_position;

private:
    /// Each kind of manipulator says how it moves in a style.
    virtual qor::DragConstraint GetConstraint(int style) const = 0;

    std::unique_ptr<qor::Drag> m_drag;
    std::unique_ptr<qor::HandDrag> m_handDrag;
    QORMathAxis m_startPosition;
    int m_style;
    int m_secondStyle;
    bool m_is3D;
};
