/*
 * Puts reps into a viewpoint's bags and takes them out again, and rebuilds the diagnostic views of
 * the two registries. p_Draw sorts each rep into the furtive or the highlight bag, while p_Undraw
 * finds out from the furtive bag where a rep went. Both gather the reps in a ViewerBatch, which
 * passes them to the viewer in one call after the bags are up to date, or not at all when the draw
 * mode is 0.
 */
#include "manager/diagnostics/Traces.h"
#include "manager/highlight/Highlighting.h"
#include "qor/manager/l_QORVisManager.h"
#include "qor/reps/QORPathElementRep.h"
#include "qor/scene/QOR2DViewpoint.h"
#include "qor/scene/QORRepPath.h"
#include "qor/viewers/QORViewer.h"

using qor::HighlightTrace;
using qor::kTraceLevel;

namespace {

using Cell = QORCellTableVisManager;

void TraceRepPath(const QORRepPath& repPath) {
    if (!HighlightTrace()->IsActive())
        return;
    traprint(HighlightTrace(), 1, "dump du reppath a dessiner : ");
    // A rep path answers null past its last level, which ends both walks.
    for (int level = 0; const QORRep* rep = repPath[level]; ++level)
        traprint(HighlightTrace(), kTraceLevel, "/%s", qor::ClassOf{rep->GetIdentificator()->GetId(), "0"});
    traprint(HighlightTrace(), kTraceLevel, "\n");
    for (int level = 0; const QORRep* rep = repPath[level]; ++level)
        traprint(HighlightTrace(), kTraceLevel, "/%x", rep);
    traprint(HighlightTrace(), kTraceLevel, "\n");
}

void TraceHighlights(const QORGlobalXSO& registry, const QORViewpoint& viewpoint, const void* shownBy) {
    if (!HighlightTrace()->IsActive(kTraceLevel))
        return;
    traprint(HighlightTrace(), kTraceLevel, "-> liste des reppaths associes au  HSO %x du viewer=%x\n", &registry,
             shownBy);
    // The rep list holds reps of other kinds too. ModelPathOf is applied to those of the kind that
    // the highlighting makes for this viewpoint, 3D or 2D.
    const QORMetaClass* kind = viewpoint.Is3D() ? QORPathElementRep::MetaObject() : QORPathElement2DRep::MetaObject();
    for (const QORRep* rep : viewpoint.GetRepList())
        if (rep->IsAKindOf(kind))
            qor::TracePath(HighlightTrace(), kTraceLevel, &qor::ModelPathOf(*rep));
}

/// Decides, and notes in `repPath`, whether its rep goes over the finished picture or among the highlights. A face
/// needs the depth of the scene, which only the highlights have.
bool SettleFurtive(QORRepPath& repPath, const Cell& cell) {
    // For a mesh the cell decides, and the flag that the rep path carried is overwritten. For
    // anything else the path's own flag counts, except that a face in a 3D cell goes among the
    // highlights.
    if (repPath.IsMesh()) {
        repPath.SetFurtive(cell.IsFurtive());
        return cell.IsFurtive();
    }
    return repPath.GetFurtive() && !(cell.Is3D() && repPath.GetPSOFaceZ());
}

/// The reps of one drawing or undrawing in a viewpoint, gathered for its viewer when the draw mode asks for it to
/// draw them at once.
class ViewerBatch {
public:
    // A draw mode of 0 leaves the viewer null, which turns Add, Draw and Undraw into no-ops. Flags
    // may still be set on the batch then, without effect.
    ViewerBatch(QORViewpoint& viewpoint, int drawMode)
        : m_viewer(drawMode ? viewpoint.GetViewer() : nullptr), m_reps(&viewpoint) {}

    void Add(QORRep* rep) {
        // The batch collects the reps in a path of its own, apart from the rep path that belongs
        // to each rep.
        if (m_viewer)
            m_reps.AddRep(rep, 1);
    }
    QORRepPath& Reps() { return m_reps; }
    void Draw() {
        if (m_viewer)
            m_viewer->DrawElement(m_reps);
    }
    void Undraw() {
        if (m_viewer)
            m_viewer->UndrawElement(m_reps);
    }

private:
    QORViewer* m_viewer;
    QORRepPath m_reps;
};

}  // namespace

namespace qor {

void Highlighting::p_Draw(QORViewpoint* viewpoint, const list<QORRep>& reps, const Cell& cell, int drawMode) {
    if (drawMode)
        traprint(HighlightTrace(), kDetailTraceLevel, "-> p_Draw, viewpoint=%x, draw mode=%1d \n", viewpoint, drawMode);
    if (!viewpoint)
        return;

    ViewerBatch batch(*viewpoint, drawMode);
    for (QORRep* rep : reps) {
        // Added before the rep is sorted, so the batch holds furtive and highlight reps together.
        batch.Add(rep);
        QORRepPath& repPath = RepPathOf(*rep);
        repPath.SetViewpoint(viewpoint);
        TraceRepPath(repPath);
        if (SettleFurtive(repPath, cell)) {
            // The flag belongs to the whole batch: if one rep of three is furtive, the viewer gets
            // all three in a batch marked furtive.
            batch.Reps().SetFurtive(1);
            viewpoint->AddFurtiveRep(rep);
            continue;
        }
        // Such a face lies in the highlight bag, yet the batch is marked furtive as well, so the
        // bag and the way of drawing at once are chosen separately.
        if (cell.Is3D() && repPath.GetPSOFaceZ() && !repPath.IsMesh()) {
            batch.Reps().SetPSOFaceZ(1);
            batch.Reps().SetFurtive(1);
        }
        viewpoint->AddRepForHighlight(rep);
        TraceHighlights(m_highlightRegistry, *viewpoint, viewpoint);
    }
    // Closes the additions once for the whole list, before the viewer is asked to draw.
    viewpoint->EndAddRepsForHighlight();
    batch.Draw();
}

void Highlighting::p_Undraw(QORViewpoint* viewpoint, const list<QORRep>& reps, int drawMode, bool emptying) {
    if (!viewpoint)
        return;

    ViewerBatch batch(*viewpoint, drawMode);
    for (QORRep* rep : reps) {
        batch.Add(rep);
        // Its rep path may have been generated anew since it was drawn, so only its bag can tell where it lies.
        if (viewpoint->GetFurtiveBag()->HasChild(*rep)) {
            // Set here because the batch starts without the mark that p_Draw gave to its own
            // batch.
            batch.Reps().SetFurtive(1);
            viewpoint->RemoveFurtiveReps(rep);
            continue;
        }
        // When emptying, the highlight reps go together after the loop, which spares a removal for
        // each. Furtive reps lie in another bag and are still removed one by one.
        if (!emptying)
            viewpoint->RemoveRepFromHighlight(rep);
        TraceHighlights(m_highlightRegistry, *viewpoint, viewpoint);
    }
    // The three calls close the removals of all kinds, whichever of them the loop has made.
    viewpoint->EndRemoveRepsFromHighlight();
    viewpoint->EndRemoveReps();
    viewpoint->EndRemoveFurtiveReps();
    if (emptying)
        viewpoint->EmptyHighlightBag();
    // Comes last, when the bags no longer hold the reps, but before the caller destroys them.
    batch.Undraw();
}

// The view is rebuilt straight away, so it follows the move without waiting for a change of set.
void Highlighting::ShowRegistry(QORInteractiveContext context, QOR2DViewpoint* viewpoint, float x, float y) {
    if (context == QORPreselectionContext) {
        m_preselectionView.MoveTo(viewpoint, x, y);
        RebuildGlobalPSO();
    } else {
        m_highlightView.MoveTo(viewpoint, x, y);
        RebuildGlobalHSO();
    }
}

void Highlighting::RebuildGlobalHSO() {
    // DiagnosticView supplies the position, and the registry builds the rep for it. The traces of
    // the cells that show the current set are written along the way.
    m_highlightView.Rebuild([this](float x, float y) {
        for (const QORWeakCell& cell : CellsShowing(m_highlightRegistry.GetCurrentXSO(), QORHighlightContext))
            TraceHighlights(m_highlightRegistry, *cell->GetViewpoint(), cell->GetViewer());
        return m_highlightRegistry.BuildRep(x, y);
    });
}

void Highlighting::RebuildGlobalPSO() {
    m_preselectionView.Rebuild([this](float x, float y) { return m_preselectionRegistry.BuildRep(x, y); });
}

}  // namespace qor
