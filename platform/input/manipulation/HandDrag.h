#pragma once

#include "platform/input/manipulation/Drag.h"

class QOR4x4Matrix;

namespace qor {

/// Works out the rigid move that copies a tracked hand's as far as a constraint lets it: a translation takes the hand's
/// travel, a rotation its turn, and the free style both.
class HandDrag {
public:
    /// `frame` leads from the coordinates of the constraint and of the moves to the scene's, in which poses are given.
    HandDrag(const DragConstraint& constraint, const QORMathTransformation& frame, const QOR4x4Matrix& grip);

    /// Answers the step since the last call.
    QORMathTransformation MoveTo(const QOR4x4Matrix& pose);

    const QORMathTransformation& GetTotal() const { return m_total; }
    const QORMathTransformation& GetFrame() const { return m_frame; }

private:
    QORMathTransformation Constrain(const QORMathTransformation& move) const;

    DragConstraint m_constraint;
    QORMathTransformation m_frame;
    QORMathAxis m_grip;
    QORMathTransformation m_total;
};

}  // namespace qor
