/*
 * Turns changes of a set into reps in the cells that show it. `i_PutInHighLight` goes through the
 * cells, has the model build a rep path for each path, files the reps per cell and context in
 * `m_selection`, then draws them; `i_RemoveHighLight` and `i_Empty` take them out of there, undraw
 * and destroy them. The helpers act on `m_currentCell`, so it must be set before they are called.
 * Unless a cell is given, the cells are those of the registry's current set, which must therefore
 * be selected first.
 */
#include <utility>
#include <vector>

#include "manager/decoding/PickDecoder.h"
#include "manager/diagnostics/Traces.h"
#include "manager/highlight/PathBatch.h"
#include "manager/highlight/PreselectionLook.h"
#include "manager/selection/SelectionState.h"
#include "qor/manager/QORMultiSelRepPathCache.h"
#include "qor/manager/QORVisManager.h"
#include "qor/manager/QORXSO.h"
#include "qor/manager/l_QORVisManager.h"
#include "qor/reps/QORPathElementRep.h"
#include "qor/scene/QORRepPath.h"
#include "qor/scene/QORSceneSettings.h"

namespace {

using Cell = QORCellTableVisManager;

bool IsShown(QORInteractiveContext context) {
    return context != QORPreselectionContext || QORGetPreSelectionMode();
}

template <class Rep>
QORRep* MakeOperationRep(const QORPathElement& path, QORRepPath& repPath) {
    auto* rep = new Rep(path, repPath);
    rep->SetCSOOperationRep(1);
    return rep;
}

void AppendRep(list<QORRep>& reps, const Cell& cell, const QORPathElement& path, QORRepPath* repPath) {
    // A path without graphics in this cell gives no rep, so `reps` can end up shorter than the
    // list of paths.
    if (!repPath || repPath->Size() == 0)
        return;
    repPath->SetViewpoint(cell.GetViewpoint());
    reps.Append(cell.Is3D() ? MakeOperationRep<QORPathElementRep>(path, *repPath)
                            : MakeOperationRep<QORPathElement2DRep>(path, *repPath));
}

void DestroyAll(const list<QORRep>& reps) {
    // From the last, which a bag lets go of most cheaply.
    for (int index = reps.Size() - 1; index >= 0; --index)
        reps[index]->Destroy();
}

/// The rep paths that a large trap selection has picked in the viewpoint of `cell`, one for each path; or null.
const list<QORRepPath>* PickedRepPaths(const list<QORPathElement>& paths, QORInteractiveContext context,
                                       const Cell& cell) {
    // Reads `paths[0]`, so `paths` must not be empty; `i_PutInHighLight` returns early in that
    // case. The size must exceed the limit: with a limit of 100, 100 paths are built the usual way
    // and 101 may use the cache.
    auto* cache = QORMultiSelRepPathCache::Get();
    if (!cache || context != QORHighlightContext || paths[0]->GetInteractiveContext() != QORIndicationContext ||
        paths.Size() <= QORGetMaxSelectionMove() || cell.GetCrossHighlight() == QORAlwaysCallHighlight)
        return nullptr;
    // They pair up by index, which holds only if every picked path was new to the set.
    const list<QORRepPath>* repPaths = cache->GetIfKey(cell.GetViewpoint());
    return repPaths && repPaths->Size() == paths.Size() ? repPaths : nullptr;
}

void TraceSetWithoutCell(const QORXSO* set, QORInteractiveContext context) {
    const bool preselection = context == QORPreselectionContext;
    traprint(preselection ? qor::PreselectionTrace() : qor::HighlightTrace(), qor::kTraceLevel,
             ":-< i_PutInHighLight KO, no cell associated to the %s (%x) \n", preselection ? "PSO" : "HSO", set);
}

/// Calls `visit` with each set of `registry` current in turn.
template <class Visit>
void ForEachSet(QORGlobalXSO& registry, Visit visit) {
    QORXSO* current = registry.GetCurrentXSO();
    // The loop ends at the first index whose set cannot be made current. The former set is
    // selected again afterwards, so that the caller finds the registry as it was.
    for (int index = 0; SUCCEEDED(registry.SetCurrentXSO(registry[index])); ++index)
        visit();
    registry.SetCurrentXSO(current);
}

}  // namespace

void l_QORVisManager::i_PutInHighLight(const list<QORPathElement>& paths, QORInteractiveContext context, Cell* cell) {
    if (paths.IsEmpty())
        return;
    // Cells are watched, since building reps calls the model, which may destroy some of them;
    // those are skipped below.
    const auto cells = cell ? std::vector<QORWeakCell>{cell} : Watch(m_selection->CellsOfCurrentSet(context));
    m_decoder->ForgetPicks();
    if (cells.empty())
        return TraceSetWithoutCell(m_selection->Registry(context).GetCurrentXSO(), context);

    const CellScope scope(*this);
    const qor::PathBatch batch(paths, cells.size());
    bool pickedAreServed = false;
    for (const QORWeakCell& each : cells) {
        if (!each)
            continue;
        MakeCurrent(each.Get());
        const bool connected = each->Has(Cell::HighlightConnected) ||
                               (context == QORPreselectionContext && each->Has(Cell::PreselectionConnected));
        if (const list<QORRepPath>* picked = PickedRepPaths(paths, context, *each.Get())) {
            // They cover the whole viewpoint, so its first cell shows them all.
            if (!std::exchange(pickedAreServed, true) && connected)
                i_DrawRepPath(i_BuildRepPathMultiSel(paths, *picked), QORIndicationContext);
        } else if (connected) {
            i_DrawRepPath(i_BuildGraphicalRepFromModel(batch.For(*each.Get()), context), context);
        }
    }
    // Released after the loop, because each cell may still look up its rep paths in the cache.
    if (auto* cache = QORMultiSelRepPathCache::Get())
        cache->ReleaseIfKey(cache->GetKey());
}

list<QORRep> l_QORVisManager::i_BuildGraphicalRepFromModel(const list<QORPathElement>& paths,
                                                           QORInteractiveContext context) {
    const QORWeakCell cell = m_currentCell;
    const QORXSO* set = qor::SelectionState::SetOf(*m_currentCell, context);
    list<QORRep> reps;
    for (QORPathElement* path : paths) {
        const auto repPath = QORAdopt(CreateOperationElementRepresentation(path, context, QORGenerateHighlightLook));
        // The model has been called, and may have detached the cell or the set.
        if (!cell || !set || qor::SelectionState::SetOf(*cell.Get(), context) != set) {
            // These reps are not filed in `m_selection` yet, so nobody else would destroy them.
            DestroyAll(reps);
            return {};
        }
        AppendRep(reps, *cell.Get(), *path, repPath.Get());
    }
    // Filed before they are drawn, so that a later removal finds them. The returned list names the
    // same reps: the caller may draw them but must not destroy them.
    if (!reps.IsEmpty())
        m_selection->Reps(context)[cell.Get()].Add(reps);
    return reps;
}

list<QORRep> l_QORVisManager::i_BuildRepPathMultiSel(const list<QORPathElement>& paths,
                                                     const list<QORRepPath>& repPaths) {
    list<QORRep> reps;
    for (int index = 0; index < paths.Size(); ++index)
        AppendRep(reps, *m_currentCell, *paths[index], repPaths[index]);
    // Marked as picked, because a rep filed under this cell may show a path that does not contain
    // its root model; `i_SearchRepPath` then has to try all paths.
    m_selection->highlightReps[m_currentCell].AddPicked(reps);
    return reps;
}

void l_QORVisManager::i_DrawRepPath(const list<QORRep>& reps, QORInteractiveContext context) {
    if (reps.IsEmpty() || !m_currentCell || !IsShown(context))
        return;
    for (QORRep* rep : reps) {
        if (context == QORPreselectionContext)
            qor::GivePreselectionLook(*rep);
        else
            rep->SetHighlightMode(1, 0);
    }
    p_Draw(m_currentCell->GetViewpoint(), reps, DrawMode());
}

void l_QORVisManager::i_UndrawRepPath(const list<QORRep>& reps, QORInteractiveContext context) {
    // The reps are destroyed even when they are not undrawn, so they must already have been taken
    // out of `m_selection`.
    if (!reps.IsEmpty() && m_currentCell && IsShown(context))
        p_Undraw(m_currentCell->GetViewpoint(), reps, DrawMode());
    DestroyAll(reps);
}

int l_QORVisManager::DrawMode() const {
    // Zero makes `p_Draw` and `p_Undraw` update the viewpoint without calling the viewer.
    return !m_selection->repWillDie && !CurrentCellHas(Cell::FurtiveDrawInhibited);
}

void l_QORVisManager::i_RemoveHighLight(const list<QORPathElement>& paths, QORInteractiveContext context) {
    const CellScope scope(*this);
    const auto cells = Watch(m_selection->CellsOfCurrentSet(context));
    const qor::PathBatch batch(paths, cells.size());
    for (const QORWeakCell& cell : cells) {
        MakeCurrent(cell.Get());
        i_UndrawRepPath(i_SearchRepPath(batch, context), context);
    }
}

list<QORRep> l_QORVisManager::i_SearchRepPath(const qor::PathBatch& paths, QORInteractiveContext context) {
    auto& repsByCell = m_selection->Reps(context);
    const auto entry = repsByCell.find(m_currentCell);
    if (entry == repsByCell.end() || !IsShown(context))
        return {};
    qor::PathReps& reps = entry->second;
    return reps.Take(reps.HasPicked() ? paths.All() : paths.For(*m_currentCell));
}

void l_QORVisManager::i_Empty(QORInteractiveContext context) {
    // Preselection reps lie in the same highlight bag as the others, so emptying it for them would
    // take the highlights too; they are removed one by one. The former flag comes back at the end,
    // in case this runs inside another emptying.
    const bool wasEmptying = std::exchange(m_selection->emptyingHighlights, context != QORPreselectionContext);
    for (const QORWeakCell& cell : Watch(m_selection->CellsOfCurrentSet(context)))
        if (cell)
            DestroyRepsOfSet(*cell.Get(), context);
    m_selection->emptyingHighlights = wasEmptying;
}

void l_QORVisManager::DestroyRepsOfSet(Cell& cell, QORInteractiveContext context) {
    // The entry leaves the map before its reps are destroyed, so a lookup of the cell in the
    // meantime finds none of them.
    if (auto entry = m_selection->Reps(context).extract(&cell)) {
        const CellScope scope(*this, &cell);
        i_UndrawRepPath(entry.mapped().TakeAll(), context);
    }
}

QORSO* l_QORVisManager::i_CheckIntoXSO(QORBaseUnknown* object, QORGlobalXSO* registry, QORInteractiveContext context) {
    if (!object || !registry)
        return nullptr;
    // Collects what all the sets give up. The caller gets the object with its reference, or null
    // if nothing was extracted.
    auto withdrawn = QORMake<QORSO>();
    ForEachSet(*registry, [&] {
        const auto extracted = QORAdopt(registry->Extract(object));
        if (!extracted)
            return;
        withdrawn->Gather(*extracted);
        list<QORPathElement> paths;
        for (QORBaseUnknown* path : *extracted)
            paths.Append(static_cast<QORPathElement*>(path));
        // Still inside the visit, while the set that lost these paths is current, so only its
        // cells are searched.
        i_RemoveHighLight(paths, context);
    });
    return withdrawn->GetSize() > 0 ? withdrawn.Detach() : nullptr;
}

void l_QORVisManager::i_UnCheckIntoXSO(QORSO* paths, QORGlobalXSO* registry, QORInteractiveContext context) {
    if (!paths || !registry)
        return;
    ForEachSet(*registry, [&] {
        list<QORPathElement> stillHeld;
        for (QORBaseUnknown* member : *paths)
            if (auto* path = QORKindCast<QORPathElement>(member); path && registry->GetStoredPath(*path))
                stillHeld.Append(path);
        // A path may be lit again already: added anew, or put back by a transaction on another of its objects.
        QORXSO* set = registry->GetCurrentXSO();
        i_RemoveHighLight(stillHeld, context);
        // Removal calls into viewpoints and may leave another set current, or none; the set is
        // selected anew, and if that fails nothing is lit.
        if (SUCCEEDED(registry->SetCurrentXSO(set)))
            i_PutInHighLight(stillHeld, context, nullptr);
    });
}
