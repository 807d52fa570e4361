#include "manager/core/PathManipulators.h"
#include "manager/decoding/PickDecoder.h"
#include "manager/diagnostics/AttachmentTraces.h"
#include "manager/furtive/FurtiveDrawing.h"
#include "manager/highlight/Highlighting.h"
#include "qor/manager/QORFifoViewpoints.h"
#include "qor/manager/QORVisManagerTable.h"
#include "qor/manager/l_QORVisManager.h"
#include "qor/scene/QORModelForRep.h"
#include "qor/scene/QORRep.h"
#include "qor/scene/QORSceneSettings.h"
#include "qor/viewers/QORSelector.h"
#include "qor/viewers/QORViewer.h"

using qor::TraceEvent;

namespace {

using Cell = QORCellTableVisManager;

list<Cell> CellsOf(const QORVisManagerTable& table, QORViewpoint* viewpoint) {
    const list<Cell>* cells = table.SearchAll(viewpoint);
    return cells ? *cells : list<Cell>();
}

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

HRESULT l_QORVisManager::DetachFrom(QORViewpoint* viewpoint, int draw) {
    const auto cells = Watch(m_table->SearchAll(viewpoint));
    for (const QORWeakCell& cell : cells)
        DetachFrom(cell.Get(), draw);
    return cells.empty() ? E_FAIL : S_OK;
}

HRESULT l_QORVisManager::DetachFrom(QORPathElement* treeRoot, QORViewpoint* viewpoint, int draw) {
    if (viewpoint)
        return DetachFrom(m_table->Search(treeRoot, viewpoint), draw);
    for (const auto cells = m_table->SearchAll(treeRoot, nullptr, nullptr); const QORWeakCell& cell : Watch(&cells))
        DetachFrom(cell.Get(), draw);
    if (draw)
        m_staleViewpoints->Empty();
    return S_OK;
}

HRESULT l_QORVisManager::DetachFrom(QORPathElement* treeRoot, QORViewpoint* viewpoint, const list<_GUID>& visuList,
                                    int draw) {
    return DetachFrom(m_table->Search(treeRoot, viewpoint, &visuList), draw);
}

HRESULT l_QORVisManager::DetachFrom(Cell* cell, int draw) {
    if (!cell)
        return E_FAIL;
    if (cell->Has(Cell::Detaching))
        return S_OK;
    cell->Set(Cell::Detaching, true);
    qor::EventRecord record("DetachFrom");
    qor::TraceDetach(*cell, record);
    record.SetText("info", cell == m_currentCell ? "current cell set to NULL" : "current cell set to previous cell");

    const QORWeak<QORViewer> viewer = cell->GetViewer();
    DetachSelectionSets(*cell, record);
    if (FAILED(DisconnectFromModelDispatcher(cell)))
        record.SetText("warning", "DisconnectFromModelDispatcher FAILED");
    DestroyCell(*cell);
    if (viewer && draw)
        viewer->Draw();
    if (viewer)
        viewer->DoPickNextTime();

    qor::TraceOutcome("\nSUCCEEDED : detachement cellule %x OK", cell);
    record.SetResult(S_OK);
    RebuildTableRep();
    if (QORVisBaseEnv::HasRZLNoShow())
        m_currentState = QORCellShownOnly;
    return S_OK;
}

void l_QORVisManager::DetachSelectionSets(Cell& cell, QORChangeRecord& record) {
    if (cell.GetHSO()) {
        TraceEvent("\nWARNING : HSO n'a pas ete detache avant la cellule");
        record.SetText("warning", "HSO has not been detached before the cell, forcing HSO detachment");
        DetachHSOFrom(&cell);
    }
    if (cell.GetPSO()) {
        TraceEvent("\nWARNING : PSO n'a pas ete detache avant la cellule");
        record.SetText("warning", "PSO has not been detached before the cell, forcing PSO detachment");
        DetachPSOFrom(&cell);
    }
}

void l_QORVisManager::DestroyCell(Cell& cell) {
    // These go last: the end of a model may come back to the manager, which must be in order by then.
    const auto root = QORAdopt(cell.GetRootModel());
    const auto treeRoot = QORAdopt(cell.GetTreeRoot());

    // The dying reps find their models through the current cell.
    CellScope scope(*this, &cell);
    if (scope.Saved() && scope.Saved()->Has(Cell::Embedded) && !cell.Has(Cell::Embedded))
        scope.Forget();
    m_furtive->Remove(cell);
    DestroyReps(cell);
    if (QORSelector* selector = cell.GetSelector())
        selector->Destroy();

    m_decoder->ForgetCell(cell);
    QORViewpoint* viewpoint = cell.GetViewpoint();
    m_currentCell = nullptr;
    m_table->Remove(&cell);
    if (!m_table->Search(root.Get()))
        m_objectsInOwnVisuMode.erase(root.Get());
    if (!m_table->SearchFirst(viewpoint))
        m_pathManipulators->Forget(viewpoint);
}

HRESULT l_QORVisManager::SetConnected(const list<Cell>& cells, bool connected) {
    if (cells.IsEmpty())
        return E_FAIL;
    for (Cell* cell : cells)
        cell->Set(Cell::Connected, connected);
    RebuildTableRep();
    return S_OK;
}

HRESULT l_QORVisManager::SetVisuConnected(const list<Cell>& cells, bool connected, bool dropPendingRedraws) {
    const HRESULT result = SetConnected(cells, connected);
    for (const QORWeakCell& cell : Watch(&cells)) {
        if (!cell)
            continue;
        const CellScope scope(*this, cell.Get());
        if (connected)
            AddRep(cell->GetBagRep());
        else
            RemoveRep(cell->GetBagRep());
        if (QORViewer* viewer = cell->GetViewer())
            viewer->Draw();
    }
    if (dropPendingRedraws && !cells.IsEmpty())
        m_staleViewpoints->Empty();
    return result;
}

HRESULT l_QORVisManager::DisconnectFrom(QORViewpoint* viewpoint) {
    return SetConnected(CellsOf(*m_table, viewpoint), false);
}

HRESULT l_QORVisManager::DisconnectFrom(QORPathElement* treeRoot, QORViewpoint* viewpoint) {
    return SetConnected(m_table->SearchAll(treeRoot, viewpoint, nullptr), false);
}

HRESULT l_QORVisManager::DisconnectFrom(QORPathElement* treeRoot, QORViewpoint* viewpoint,
                                        const list<_GUID>& visuList) {
    return SetConnected(m_table->SearchAll(treeRoot, viewpoint, &visuList), false);
}

HRESULT l_QORVisManager::ReconnectTo(QORViewpoint* viewpoint) {
    return SetConnected(CellsOf(*m_table, viewpoint), true);
}

HRESULT l_QORVisManager::ReconnectTo(QORPathElement* treeRoot, QORViewpoint* viewpoint) {
    return SetConnected(m_table->SearchAll(treeRoot, viewpoint, nullptr), true);
}

HRESULT l_QORVisManager::ReconnectTo(QORPathElement* treeRoot, QORViewpoint* viewpoint, const list<_GUID>& visuList) {
    return SetConnected(m_table->SearchAll(treeRoot, viewpoint, &visuList), true);
}

HRESULT l_QORVisManager::DisconnectVisuFrom(QORViewpoint* viewpoint) {
    return SetVisuConnected(CellsOf(*m_table, viewpoint), false, /*dropPendingRedraws=*/true);
}

HRESULT l_QORVisManager::DisconnectVisuFrom(QORPathElement* treeRoot, QORViewpoint* viewpoint) {
    return SetVisuConnected(m_table->SearchAll(treeRoot, viewpoint, nullptr), false, /*dropPendingRedraws=*/!viewpoint);
}

HRESULT l_QORVisManager::DisconnectVisuFrom(QORPathElement* treeRoot, QORViewpoint* viewpoint,
                                            const list<_GUID>& visuList) {
    return SetVisuConnected(m_table->SearchAll(treeRoot, viewpoint, &visuList), false);
}

HRESULT l_QORVisManager::ReconnectVisuTo(QORViewpoint* viewpoint) {
    return SetVisuConnected(CellsOf(*m_table, viewpoint), true, /*dropPendingRedraws=*/true);
}

HRESULT l_QORVisManager::ReconnectVisuTo(QORPathElement* treeRoot, QORViewpoint* viewpoint) {
    return SetVisuConnected(m_table->SearchAll(treeRoot, viewpoint, nullptr), true, /*dropPendingRedraws=*/!viewpoint);
}

HRESULT l_QORVisManager::ReconnectVisuTo(QORPathElement* treeRoot, QORViewpoint* viewpoint,
                                         const list<_GUID>& visuList) {
    return SetVisuConnected(m_table->SearchAll(treeRoot, viewpoint, &visuList), true);
}
