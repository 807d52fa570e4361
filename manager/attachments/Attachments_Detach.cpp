/*
 * Takes cells apart and out of the manager's table, and switches their connections on and off. The
 * overloads that name a viewpoint, a tree or the whole table come down to the one that takes a
 * single cell, which releases selection sets, the dispatcher, the reps and then the table entry,
 * in that order. Loops walk weak cells, because work on one cell may end another before its turn.
 * The two connection setters destroy nothing: one changes a flag of the cells, the other also
 * moves their bag reps and draws.
 */
#include "manager/attachments/Attachments.h"
#include "manager/decoding/PickDecoder.h"
#include "manager/diagnostics/AttachmentTraces.h"
#include "manager/furtive/FurtiveDrawing.h"
#include "manager/highlight/Highlighting.h"
#include "manager/queue/CommitQueue.h"
#include "qor/manager/QORFifoViewpoints.h"
#include "qor/manager/QORVisManagerTable.h"
#include "qor/scene/QORModelForRep.h"
#include "qor/scene/QORRep.h"
#include "qor/scene/QORSceneSettings.h"
#include "qor/viewers/QORSelector.h"
#include "qor/viewers/QORViewer.h"

namespace qor {
namespace {

using Cell = QORCellTableVisManager;

// Must run with the cell current, as DestroyCell arranges. A cell without a bag rep has nothing to
// destroy here.
void DestroyReps(const Cell& cell) {
    QORRep* bag = cell.GetBagRep();
    if (!bag)
        return;
    // A ready-made rep stays its maker's.
    if (QORKindCast<QORModelForRep>(cell.GetRootModel()))
        bag->RemoveAllChildren();
    bag->Destroy();
}

}  // namespace

HRESULT Attachments::Detach(QORViewpoint* viewpoint, bool draw) {
    const auto cells = l_QORVisManager::Watch(m_manager.m_table->SearchAll(viewpoint));
    // A cell that ended during an earlier turn gives null, which the single-cell overload refuses.
    // That refusal is dropped, so the result tells only whether the viewpoint had cells.
    for (const QORWeakCell& cell : cells)
        Detach(cell.Get(), draw);
    return cells.empty() ? E_FAIL : S_OK;
}

HRESULT Attachments::Detach(QORPathElement* treeRoot, QORViewpoint* viewpoint, bool draw) {
    if (viewpoint)
        return Detach(m_manager.m_table->Search(treeRoot, viewpoint), draw);
    // The list is declared in the loop's head because Watch takes its address. Unlike the branch
    // above, this one returns S_OK even when the tree has no cell.
    for (const auto cells = m_manager.m_table->SearchAll(treeRoot, nullptr, nullptr);
         const QORWeakCell& cell : l_QORVisManager::Watch(&cells))
        Detach(cell.Get(), draw);
    if (draw)
        m_manager.m_commit->ForgetStaledViewpoints();
    return S_OK;
}

void Attachments::DetachAll() {
    for (const list<Cell> cells = m_manager.m_table->GetCells();
         const QORWeakCell& cell : l_QORVisManager::Watch(&cells))
        Detach(cell.Get(), false);
}

HRESULT Attachments::Detach(Cell* cell, bool draw) {
    if (!cell)
        return E_FAIL;
    // The end of a model or of a rep may lead back here for the same cell. The flag makes that
    // inner call a successful no-op and leaves the work to the outer one.
    if (cell->Has(Cell::Detaching))
        return S_OK;
    cell->Set(Cell::Detaching, true);
    EventRecord record("DetachFrom");
    TraceDetach(*cell, record);
    record.SetText("info",
                   cell == m_manager.m_currentCell ? "current cell set to NULL" : "current cell set to previous cell");

    // Read now because the cell is gone after DestroyCell, and held weakly because the viewer may
    // end in the meantime.
    const QORWeak<QORViewer> viewer = cell->GetViewer();
    DetachSelectionSets(*cell, record);
    // A failure is only recorded. The cell is destroyed all the same.
    if (FAILED(DisconnectFromModelDispatcher(*cell)))
        record.SetText("warning", "DisconnectFromModelDispatcher FAILED");
    DestroyCell(*cell);
    if (viewer && draw)
        viewer->Draw();
    if (viewer)
        viewer->DoPickNextTime();

    // Only the address is printed. The cell must not be read from here on.
    TraceOutcome("\nSUCCEEDED : detachement cellule %x OK", cell);
    record.SetResult(S_OK);
    m_manager.RebuildTableRep();
    if (QORVisBaseEnv::HasRZLNoShow())
        m_manager.m_currentState = QORCellShownOnly;
    return S_OK;
}

void Attachments::DetachSelectionSets(Cell& cell, QORChangeRecord& record) {
    if (cell.GetHSO()) {
        TraceEvent("\nWARNING : HSO n'a pas ete detache avant la cellule");
        record.SetText("warning", "HSO has not been detached before the cell, forcing HSO detachment");
        m_manager.DetachHSOFrom(&cell);
    }
    if (cell.GetPSO()) {
        TraceEvent("\nWARNING : PSO n'a pas ete detache avant la cellule");
        record.SetText("warning", "PSO has not been detached before the cell, forcing PSO detachment");
        m_manager.DetachPSOFrom(&cell);
    }
}

void Attachments::DestroyCell(Cell& cell) {
    // These go last: the end of a model may come back to the manager, which must be in order by then.
    const auto root = QORAdopt(cell.GetRootModel());
    // Locals end in reverse order of declaration, so both roots outlive the two scopes below.
    const auto treeRoot = QORAdopt(cell.GetTreeRoot());

    // The dying reps find their models through the current cell. An embedded cell that is current does not stay so
    // past the detachment of a cell that is not embedded.
    CellScope scope(m_manager, &cell);
    // With embedded cell A current, detaching a plain cell B leaves A forgotten, while detaching
    // another embedded cell lets A become current again.
    if (scope.Saved() && scope.Saved()->Has(Cell::Embedded) && !cell.Has(Cell::Embedded))
        scope.Forget();
    m_manager.m_furtive->Remove(cell);
    DestroyReps(cell);
    if (QORSelector* selector = cell.GetSelector())
        selector->Destroy();

    m_manager.m_decoder->ForgetCell(cell);
    // Read before the removal, since the last test below needs it once the cell is gone.
    QORViewpoint* viewpoint = cell.GetViewpoint();
    // No cell is current while the cell ends.
    const CellScope none(m_manager, nullptr);
    m_manager.m_table->Remove(&cell);
    // A root shown in two viewpoints keeps its own mode when the first cell goes and loses it with
    // the second.
    if (!m_manager.m_table->Search(root.Get()))
        m_manager.m_commit->ForgetOwnVisuMode(root.Get());
    if (!m_manager.m_table->SearchFirst(viewpoint))
        m_manager.m_commit->Manipulators().Forget(viewpoint);
}

// Changes the flag alone: the subscriptions to the dispatchers and the bag reps stay as they are.
HRESULT Attachments::SetConnected(const list<Cell>& cells, bool connected) {
    if (cells.IsEmpty())
        return E_FAIL;
    for (Cell* cell : cells)
        cell->Set(Cell::Connected, connected);
    m_manager.RebuildTableRep();
    return S_OK;
}

HRESULT Attachments::SetVisuConnected(const list<Cell>& cells, bool connected, bool dropPendingRedraws) {
    const HRESULT result = SetConnected(cells, connected);
    for (const QORWeakCell& cell : l_QORVisManager::Watch(&cells)) {
        // Drawing for one cell may end a later one of the list.
        if (!cell)
            continue;
        // The viewpoint takes the bag rep, and the viewer draws, on behalf of the cell.
        const CellScope scope(m_manager, cell.Get());
        if (connected)
            AddRep(cell.Get(), cell->GetBagRep());
        else
            RemoveRep(cell.Get(), cell->GetBagRep());
        if (QORViewer* viewer = cell->GetViewer())
            viewer->Draw();
    }
    if (dropPendingRedraws && !cells.IsEmpty())
        m_manager.m_commit->ForgetStaledViewpoints();
    return result;
}

}  // namespace qor
