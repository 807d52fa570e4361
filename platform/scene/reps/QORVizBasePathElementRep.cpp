#include "qor/scene/QORVizBasePathElementRep.h"

#include "qor/maths/QOR4x4Matrix.h"
#include "qor/scene/QORRender.h"
#include "qor/scene/QORRepPath.h"

QOR_IMPLEMENT_CLASS(QORVizBasePathElementRep, QOR3DRep)
QOR_IMPLEMENT_CLASS(QORVizBasePathElement2DRep, QOR2DRep)

namespace {

void DrawLeaf(QORRender& render, const QORRepPath& path, int inside) {
    QORRep& leaf = *path.GetLeafRep();
    if (!path.HasSubElement() || !leaf.GetGeomElement(0)) {
        leaf.Draw(render, inside);
    } else {
        render.PushReference(leaf);
        if (leaf.OkToDraw(render, &inside)) {
            for (const int index : path.GetSubElementList())
                leaf.DrawGeomElement(render, index);
        }
        render.PopReference();
    }
    for (QORRep* brother : path.GetBrotherReps())
        brother->Draw(render, inside);
}

void DrawFromLevel(QORRender& render, const QORRepPath& path, int level, int inside) {
    if (level == path.Size() - 1)
        return DrawLeaf(render, path, inside);

    render.PushReference(*path[level]);
    if (QOR4x4Matrix placement; path[level]->GetPlacement(placement)) {
        DrawFromLevel(*render.PushMatrix(placement), path, level + 1, inside);
        render.PopMatrix();
    } else {
        DrawFromLevel(render, path, level + 1, inside);
    }
    render.PopReference();
}

}  // namespace

template <class Rep>
QORRepOnPath<Rep>::QORRepOnPath(QORRepPath* repPath) : m_repPath(repPath) {}

template <class Rep>
QORRepOnPath<Rep>::QORRepOnPath(const QORRepOnPath& other) : Rep(other), m_repPath(other.m_repPath) {
    this->SetManipulator(other.GetManipulator());
}

template <class Rep>
QORRepOnPath<Rep>::~QORRepOnPath() = default;

template <class Rep>
QORRepPath* QORRepOnPath<Rep>::GetRepPath() const {
    return m_repPath.Get();
}

template <class Rep>
QORRepPath* QORRepOnPath<Rep>::GetCurrentRepPath() {
    if (m_repPath && m_repPath->HasDeadRep())
        UpdateRepPath();
    return m_repPath && m_repPath->Size() > 0 && !m_repPath->HasDeadRep() ? m_repPath.Get() : nullptr;
}

template <class Rep>
void QORRepOnPath<Rep>::SetRepPath(QORRepPath* repPath) {
    m_repPath = QORRef(repPath);
}

template <class Rep>
void QORRepOnPath<Rep>::DrawShading(QORRender& render, int inside) {
    if (!this->OkToDraw(render, &inside))
        return;
    if (const QORRepPath* path = GetCurrentRepPath())
        DrawFromLevel(render, *path, 0, inside);
}

template class QORRepOnPath<QOR2DRep>;
template class QORRepOnPath<QOR3DRep>;

QORVizBasePathElementRep::QORVizBasePathElementRep(QORRepPath& repPath, int share)
    : QORRepOnPath(share ? &repPath : QORMake<QORRepPath>(repPath).Get()) {}
