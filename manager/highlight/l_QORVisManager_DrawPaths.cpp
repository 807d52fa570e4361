/*
 * Puts reps into a viewpoint and takes them out again, and rebuilds the two global views. `p_Draw`
 * sorts each rep into the furtive bag or the highlights, and `p_Undraw` asks that bag where the
 * rep went. Both work on `m_currentCell`, which the caller must have set, and both gather the reps
 * in one batch so that the viewer is called once, after the viewpoint is up to date.
 */
#include "manager/diagnostics/Traces.h"
#include "manager/selection/SelectionState.h"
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
    // The path is not asked for its length: a null rep marks its end.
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
    const QORMetaClass* kind = viewpoint.Is3D() ? QORPathElementRep::MetaObject() : QORPathElement2DRep::MetaObject();
    for (const QORRep* rep : viewpoint.GetRepList())
        if (rep->IsAKindOf(kind))
            qor::TracePath(HighlightTrace(), kTraceLevel, &qor::ModelPathOf(*rep));
}

/// Decides, and notes in `repPath`, whether its rep goes over the finished picture or among the highlights. A face
/// needs the depth of the scene, which only the highlights have.
bool SettleFurtive(QORRepPath& repPath, const Cell& cell) {
    // A mesh follows its cell, whatever the rep path said before. For the others the rep path
    // decides, except that a furtive one with `GetPSOFaceZ` set goes among the highlights in a 3D
    // cell and stays furtive in a 2D one.
    if (repPath.IsMesh()) {
        repPath.SetFurtive(cell.IsFurtive());
        return cell.IsFurtive();
    }
    return repPath.GetFurtive() && !(cell.Is3D() && repPath.GetPSOFaceZ());
}

}  // namespace

void l_QORVisManager::p_Draw(QORViewpoint* viewpoint, const list<QORRep>& reps, int drawMode) {
    if (drawMode)
        traprint(HighlightTrace(), qor::kDetailTraceLevel, "-> p_Draw, viewpoint=%x, draw mode=%1d \n", viewpoint,
                 drawMode);
    if (!viewpoint || !m_currentCell)
        return;

    // With draw mode 0 the viewer stays null: the bags are still updated, but nothing is batched
    // or drawn at once.
    QORViewer* viewer = drawMode ? viewpoint->GetViewer() : nullptr;
    QORRepPath batch(viewpoint);
    for (QORRep* rep : reps) {
        if (viewer)
            batch.AddRep(rep, 1);
        QORRepPath& repPath = qor::RepPathOf(*rep);
        repPath.SetViewpoint(viewpoint);
        TraceRepPath(repPath);
        if (SettleFurtive(repPath, *m_currentCell)) {
            batch.SetFurtive(1);
            viewpoint->AddFurtiveRep(rep);
            continue;
        }
        // Such a rep lies among the highlights, yet the batch is still marked furtive for the
        // viewer. The flags belong to the batch, so one such rep sets them for all the reps drawn
        // with it.
        if (m_currentCell->Is3D() && repPath.GetPSOFaceZ() && !repPath.IsMesh()) {
            batch.SetPSOFaceZ(1);
            batch.SetFurtive(1);
        }
        viewpoint->AddRepForHighlight(rep);
        TraceHighlights(m_selection->highlightRegistry, *viewpoint, viewpoint);
    }
    viewpoint->EndAddRepsForHighlight();
    if (viewer)
        viewer->DrawElement(batch);
}

void l_QORVisManager::p_Undraw(QORViewpoint* viewpoint, const list<QORRep>& reps, int drawMode) {
    if (!viewpoint || !m_currentCell)
        return;

    QORViewer* viewer = drawMode ? viewpoint->GetViewer() : nullptr;
    QORRepPath batch(viewpoint);
    for (QORRep* rep : reps) {
        if (viewer)
            batch.AddRep(rep, 1);
        // Its rep path may have been generated anew since it was drawn, so only its bag can tell where it lies.
        if (viewpoint->GetFurtiveBag()->HasChild(*rep)) {
            batch.SetFurtive(1);
            viewpoint->RemoveFurtiveReps(rep);
            continue;
        }
        // While highlights are being emptied, reps are not taken out singly; the bag is emptied in
        // one go after the loop. Furtive reps have left through the branch above, as their bag is
        // not emptied as a whole.
        if (!m_selection->emptyingHighlights)
            viewpoint->RemoveRepFromHighlight(rep);
        TraceHighlights(m_selection->highlightRegistry, *viewpoint, viewpoint);
    }
    viewpoint->EndRemoveRepsFromHighlight();
    viewpoint->EndRemoveReps();
    viewpoint->EndRemoveFurtiveReps();
    if (m_selection->emptyingHighlights)
        viewpoint->EmptyHighlightBag();
    if (viewer)
        viewer->UndrawElement(batch);
}

void l_QORVisManager::BuildGlobalHSO(QOR2DViewpoint* viewpoint, float x, float y) {
    // Only the place is new; `RebuildGlobalHSO` can then run again on its own, without a position,
    // whenever a set changes.
    m_selection->highlightView.MoveTo(viewpoint, x, y);
    RebuildGlobalHSO();
}

void l_QORVisManager::BuildGlobalPSO(QOR2DViewpoint* viewpoint, float x, float y) {
    m_selection->preselectionView.MoveTo(viewpoint, x, y);
    RebuildGlobalPSO();
}

void l_QORVisManager::RebuildGlobalHSO() {
    m_selection->highlightView.Rebuild([this](float x, float y) {
        for (const QORWeakCell& cell : Watch(m_selection->CellsOfCurrentSet(QORHighlightContext)))
            TraceHighlights(m_selection->highlightRegistry, *cell->GetViewpoint(), cell->GetViewer());
        return m_selection->highlightRegistry.BuildRep(x, y);
    });
}

void l_QORVisManager::RebuildGlobalPSO() {
    m_selection->preselectionView.Rebuild(
        [this](float x, float y) { return m_selection->preselectionRegistry.BuildRep(x, y); });
}
