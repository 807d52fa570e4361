/*
 * Commits a group of show changes and sends out the show notifications that follow from them. With
 * one viewpoint, the change at each index is committed for the cells found along the path at the
 * same index. With several, the paths are not used: one cell per distinct interface list commits,
 * m_deferringShowNotifications makes Dispatch store the show notifications raised meanwhile, and
 * these are then replayed to the cells that were listening at the start. Cells are watched through
 * weak references, because the loops must cope with one that dies during a commit.
 */
#include <algorithm>
#include <utility>

#include "manager/diagnostics/Traces.h"
#include "manager/queue/CommitQueue.h"
#include "qor/contract/QORModifications.h"
#include "qor/manager/QORFifoViewpoints.h"
#include "qor/manager/QORSOVisuEvents.h"
#include "qor/manager/QORShowNotif.h"
#include "qor/manager/QORVisManagerTable.h"
#include "qor/scene/QORPathElement.h"
#include "qor/scene/QORSetOfObject.h"
#include "qor/system/QORNotificationDispatcher.h"

namespace qor {

namespace {

using Cell = QORCellTableVisManager;

/// Cells with equal interface lists share their reps, so one of them can change those for all.
list<Cell> OneForEachVisuList(const list<Cell>& cells) {
    list<Cell> kept;
    // The first cell of each group is kept, in the original order: if a and c have equal lists,
    // the cells a, b, c give a, b.
    for (Cell* cell : cells)
        if (std::ranges::none_of(kept, [cell](const Cell* other) { return cell->HasSameVisuList(*other); }))
            kept.Append(cell);
    return kept;
}

}  // namespace

HRESULT CommitQueue::SearchAndCommit(QORModelNotification& notification, QORSetOfObject& paths,
                                     QORViewpoint* viewpoint) {
    const auto* changes = QORKindCast<QORSOVisuEvents>(&notification);
    if (!changes)
        return E_FAIL;
    EventRecord record("SearchAndCommit");
    record.SetNotification("notification", &notification).SetInt("objectsinset", paths.GetSize());
    record.SetObject("viewpoint", viewpoint).SetInt("severalviewpoints", m_manager.m_table->HasSeveralVpt());
    if (m_manager.m_table->HasSeveralVpt())
        CommitInEveryViewpoint(*changes, record);
    else
        CommitAlongPaths(*changes, paths, record);
    record.SetResult(S_OK);
    return S_OK;
}

void CommitQueue::CommitAlongPaths(const QORSOVisuEvents& changes, const QORSetOfObject& paths,
                                   QORChangeRecord& record) {
    // The loop ends at the first null in either set, so three changes with two paths commit two
    // pairs. This relies on both index operators giving null past the end.
    for (int index = 0; changes[index] && paths[index]; ++index) {
        const auto* path = QORKindCast<QORPathElement>(paths[index]);
        list<Cell> cells;
        // An element that is not a path leaves the list empty, so its change is skipped and the
        // loop goes on to the next pair.
        for (int level = 0; path && level < path->GetSize(); ++level)
            m_manager.m_table->SearchAll((*path)[level], cells);
        for (const QORWeakCell& cell : m_manager.Watch(&cells))
            CommitShowChange(*changes[index], cell, record);
    }
}

void CommitQueue::CommitInEveryViewpoint(const QORSOVisuEvents& changes, QORChangeRecord& record) {
    list<Cell> cells;
    m_manager.m_table->GiveAllListeningCells(cells);
    // Taken before the list is reduced, since notifications go to all these cells although fewer
    // of them commit.
    const auto listening = m_manager.Watch(&cells);
    cells = OneForEachVisuList(cells);
    const auto acting = m_manager.Watch(&cells);

    m_deferringShowNotifications = true;
    for (int index = 0; index < changes.GetSize(); ++index)
        if (QORKindCast<QORModifyShowAttribut>(changes[index]))
            for (const QORWeakCell& cell : acting)
                CommitShowChange(*changes[index], cell, record);
    m_deferringShowNotifications = false;

    // The member is emptied before the first dispatch, and the loop runs over its own copy of the
    // list.
    for (const auto& shown : std::exchange(m_deferredShowNotifications, {})) {
        record.SetText("info", "dispatching QORShowNotif");
        // The cell stays current afterwards, without its state being taken.
        for (const QORWeakCell& cell : listening) {
            m_manager.m_currentCell = cell.Get();
            Dispatch(cell.Get(), *shown);
        }
    }
    for (const QORWeakCell& cell : listening)
        if (cell)
            m_staleViewpoints += cell->GetViewpoint();
    RedrawStaledViewpoints();
}

void CommitQueue::CommitShowChange(QORModelNotification& change, const QORWeakCell& cell, QORChangeRecord& record) {
    if (!cell)
        return;
    // An object that was hidden may have no rep yet.
    const auto* show = QORKindCast<QORModifyShowAttribut>(&change);
    // This must come before Commit, and applies only when the change is to QORShowAttr. Hiding, or
    // any other current state, goes straight to the commit.
    if (m_manager.GetCurrentState() == QORCellShownOnly && show && show->GetShowAttribut() == QORShowAttr)
        m_manager.SwapToNoshowSpace(cell->GetViewpoint(), /*keepState=*/1);
    // The last cell committed for stays current afterwards, without its state being taken.
    m_manager.m_currentCell = cell.Get();
    record.SetObject("currentcell", cell.Get()).SetText("info", "calling Commit");
    Commit(&change, cell.Get());
}

void CommitQueue::Dispatch(const Cell* cell, QORNotification& notification) {
    if (!m_deferringShowNotifications) {
        if (cell && cell->GetDispatcher())
            cell->GetDispatcher()->Dispatch(notification);
    } else if (const auto* shown = QORKindCast<QORShowNotif>(&notification); shown && shown->GetObject()) {
        // A new notification is stored because the one passed in belongs to the caller. Other
        // kinds, and those without an object, are dropped while deferring.
        m_deferredShowNotifications.push_back(QORMake<QORShowNotif>(shown->GetObject(), shown->GetShowAttribut()));
    }
}

}  // namespace qor
