#pragma once

#include "qor/maths/QORMathAxis2D.h"
#include "qor/scene/QOR2DBagRep.h"
#include "qor/viewers/QORVisuHandle.h"

class QOR2DManipulator;

/// A handle in a 2D viewpoint; see QORVisuHandle. Without a rep it shows a marker. Positions and constraints are in the
/// coordinates in which its rep sits.
class QOR_VIS_API QOR2DVisuHandle : public QORVisuHandle {
    QOR_DECLARE_CLASS(QOR2DVisuHandle)

public:
    /// Moves its rep itself, and is nobody's child. Here there is a marker only with `childrenOnPreactivate`.
    QOR2DVisuHandle(QORCommand* father, const QORString& name, int updateOnManipulation, int updateOnSetPosition,
                    int childrenOnPreactivate, QOR2DRep* rep, ManipulationStyle style);
    /// `mode` is an UpdateFlag; but as a child, this one never follows drags and always follows `SetPosition`. In these
    /// forms a handle without a father stays empty, and the second rep is not used.
    QOR2DVisuHandle(QORCommand* father, const QORString& name, int mode, ManipulationStyle style, QOR2DRep* rep,
                    ManipulationStyle secondStyle = QORNoManipulation, QOR2DRep* secondRep = nullptr);
    QOR2DVisuHandle(QORCommand* father, const QORString& name, UpdateFlag flag, ManipulationStyle style,
                    QOR2DRep* rep = nullptr, ManipulationStyle secondStyle = QORNoManipulation,
                    QOR2DRep* secondRep = nullptr);
    /// With `directRep` the user drags `rep` where the caller shows it, and the handle shows nothing.
    QOR2DVisuHandle(QORCommand* father, const QORString& name, UpdateFlag flag, int directRep, ManipulationStyle style,
                    QOR2DRep* rep, ManipulationStyle secondStyle, QOR2DRep* secondRep);

    QOR2DBagRep* GetRep() const override { return static_cast<QOR2DBagRep*>(QORVisuHandle::GetRep()); }
    QOR2DBagRep* GetVisibleRep() const override { return static_cast<QOR2DBagRep*>(QORVisuHandle::GetVisibleRep()); }
    /// Changes nothing: the styles are those of the construction.
    virtual void SetStyle(RangeStyle /*range*/, ManipulationStyle /*style*/, int /*unused*/, QOR2DRep* /*rep*/) {}

    virtual void SetPosition(const QORMathAxis2D& position);
    virtual QORMathAxis2D GetPosition() const;

    // The manipulator's constraints; see QOR2DManipulator.
    virtual void SetTranslationDirection(const QORMathDirection2D& direction);
    virtual QORMathDirection2D GetTranslationDirection() const;
    virtual void SetRotationPoint(const QORMathPoint2D& point);
    virtual QORMathPoint2D GetRotationPoint() const;

protected:
    QORRep* BuildDefaultRepStyle(ManipulationStyle style) override;

private:
    /// Null when the handle has no manipulator of that class.
    QOR2DManipulator* Constrained() const;
};
