#pragma once

#include "qor/maths/QORMathAxis.h"
#include "qor/maths/QORMathLine.h"
#include "qor/maths/QORMathPlane.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/viewers/QORVisuHandle.h"

class QOR3DManipulator;

/// A handle in a 3D viewpoint; see QORVisuHandle. Without a rep it shows a marker. Positions and constraints are in the
/// coordinates in which its rep sits. Given a `manipulator`, it takes that one over in place of making its own.
class QOR_VIS_API QOR3DVisuHandle : public QORVisuHandle {
    QOR_DECLARE_CLASS(QOR3DVisuHandle)

public:
    /// Moves its rep itself, and is nobody's child. Here there is a marker only with `childrenOnPreactivate`.
    QOR3DVisuHandle(QORCommand* father, const QORString& name, int updateOnManipulation, int updateOnSetPosition,
                    int childrenOnPreactivate, QOR3DRep* rep, ManipulationStyle style,
                    QORManipulator* manipulator = nullptr);
    /// `mode` is an UpdateFlag; but as a child, this one never follows drags and always follows `SetPosition`. In these
    /// forms a handle without a father stays empty, and the second rep is not used.
    QOR3DVisuHandle(QORCommand* father, const QORString& name, int mode, ManipulationStyle style, QOR3DRep* rep,
                    ManipulationStyle secondStyle = QORNoManipulation, QOR3DRep* secondRep = nullptr,
                    QORManipulator* manipulator = nullptr);
    QOR3DVisuHandle(QORCommand* father, const QORString& name, UpdateFlag flag, ManipulationStyle style,
                    QOR3DRep* rep = nullptr, ManipulationStyle secondStyle = QORNoManipulation,
                    QOR3DRep* secondRep = nullptr, QORManipulator* manipulator = nullptr);
    /// With `directRep` the user drags `rep` where the caller shows it, and the handle shows nothing.
    QOR3DVisuHandle(QORCommand* father, const QORString& name, UpdateFlag flag, int directRep, ManipulationStyle style,
                    QOR3DRep* rep, ManipulationStyle secondStyle, QOR3DRep* secondRep,
                    QORManipulator* manipulator = nullptr);

    QOR3DBagRep* GetRep() const override { return static_cast<QOR3DBagRep*>(QORVisuHandle::GetRep()); }
    QOR3DBagRep* GetVisibleRep() const override { return static_cast<QOR3DBagRep*>(QORVisuHandle::GetVisibleRep()); }
    /// Changes nothing: the styles are those of the construction.
    virtual void SetStyle(RangeStyle /*range*/, ManipulationStyle /*style*/, int /*unused*/, QOR3DRep* /*rep*/) {}

    virtual void SetPosition(const QORMathAxis& position);
    virtual QORMathAxis GetPosition() const;

    // The manipulator's constraints; see QOR3DManipulator.
    virtual void SetRotationPoint(const QORMathPoint& point);
    virtual QORMathPoint GetRotationPoint() const;
    virtual void SetTranslationDirection(const QORMathDirection& direction);
    virtual QORMathDirection GetTranslationDirection() const;
    virtual void SetRotationLine(const QORMathLine& line);
    virtual QORMathLine GetRotationLine() const;
    virtual void SetTranslationPlane(const QORMathPlane& plane);
    virtual QORMathPlane GetTranslationPlane() const;

protected:
    QORRep* BuildDefaultRepStyle(ManipulationStyle style) override;

private:
    /// Null when the handle has no manipulator of that class.
    QOR3DManipulator* Constrained() const;
};
