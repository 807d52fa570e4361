#pragma once

#include "qor/scene/QOR2DRep.h"
#include "qor/scene/QOR3DRep.h"
#include "qor/system/QORRef.h"

/// What the 2D and the 3D path-element rep share. Such a rep draws the end of a rep path where the path puts it, with
/// the look that its own attribute set imposes. It is not a parent of those reps, and reframing ignores it.
template <class Rep>
class QOR_PLATFORM_API QORRepOnPath : public Rep {
public:
    ~QORRepOnPath() override;

    /// May be null. No reference is added.
    QORRepPath* GetRepPath() const;
    /// The same, after `UpdateRepPath` if one of its reps has died; null when it is empty or stays stale.
    QORRepPath* GetCurrentRepPath();

    /// Calls `UpdateRepPath` first if a rep of the path has died; a path that stays so is not drawn.
    void DrawShading(QORRender& render, int inside) override;
    bool HasParts() const override { return true; }

protected:
    /// Keeps a reference on `repPath`, which must be on the heap or outlive this rep.
    explicit QORRepOnPath(QORRepPath* repPath);
    /// Shares the rep path and keeps the manipulator.
    QORRepOnPath(const QORRepOnPath& other);

    /// Keeps a reference on `repPath` and releases the former one.
    void SetRepPath(QORRepPath* repPath);
    virtual HRESULT UpdateRepPath() { return E_FAIL; }

private:
    QORRef<QORRepPath> m_repPath;
};

extern template class QORRepOnPath<QOR2DRep>;
extern template class QORRepOnPath<QOR3DRep>;

class QOR_PLATFORM_API QORVizBasePathElementRep : public QORRepOnPath<QOR3DRep> {
    QOR_DECLARE_CLASS(QORVizBasePathElementRep)

public:
    /// With `share` the rep keeps a reference on `repPath`; without, it keeps a copy.
    explicit QORVizBasePathElementRep(QORRepPath& repPath, int share = 1);
};

class QOR_PLATFORM_API QORVizBasePathElement2DRep : public QORRepOnPath<QOR2DRep> {
    QOR_DECLARE_CLASS(QORVizBasePathElement2DRep)

public:
    explicit QORVizBasePathElement2DRep(QORRepPath& repPath) : QORRepOnPath(&repPath) {}
};
