/*
 * Builds, draws, records and takes down the reps that light a set's paths in the cells that show
 * the set, for highlight and preselection alike. Lighting runs from i_PutInHighLight through
 * PutInCells, which for a cell builds reps from the models or from picked rep paths, puts them on
 * the cell's record and then draws them. Removal takes reps off the record, undraws them and
 * destroys them. The context picks which registry, attachment map and record a step uses.
 * i_CheckIntoXSO and i_UnCheckIntoXSO bracket a transaction, the second taking what the first
 * returned.
 */
#include "manager/highlight/Highlighting.h"

#include <utility>

#include "manager/decoding/PickDecoder.h"
#include "manager/diagnostics/Traces.h"
#include "manager/highlight/PathBatch.h"
#include "manager/highlight/PreselectionLook.h"
#include "qor/manager/QORMultiSelRepPathCache.h"
#include "qor/manager/QORVisManager.h"
#include "qor/manager/QORXSO.h"
#include "qor/manager/l_QORVisManager.h"
#include "qor/reps/QORPathElementRep.h"
#include "qor/scene/QORRepPath.h"
#include "qor/scene/QORSceneSettings.h"

namespace {

using Cell = QORCellTableVisManager;

// Preselection is drawn only while the preselection mode is on; the other contexts do not depend
// on that mode.
bool IsShown(QORInteractiveContext context) {
    return context != QORPreselectionContext || QORGetPreSelectionMode();
}

// HighlightConnected lets a cell show both kinds, whereas PreselectionConnected counts for
// preselection alone.
bool IsConnected(const Cell& cell, QORInteractiveContext context) {
    return cell.Has(Cell::HighlightConnected) ||
           (context == QORPreselectionContext && cell.Has(Cell::PreselectionConnected));
}

template <class Rep>
QORRep* MakeOperationRep(const QORPathElement& path, QORRepPath& repPath) {
    auto* rep = new Rep(path, repPath);
    rep->SetCSOOperationRep(1);
    return rep;
}

void AppendRep(list<QORRep>& reps, const Cell& cell, const QORPathElement& path, QORRepPath* repPath) {
    // A path without a usable rep path gets no rep, so `reps` can end up shorter than the list of
    // paths and must not be matched to it by index.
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
    auto* cache = QORMultiSelRepPathCache::Get();
    // `paths` must not be empty, since its first path is read here; both callers of PutInCells see
    // to that. With a maximum of 50, say, 50 paths go to the models, while 51 may be served from
    // the cache.
    if (!cache || context != QORHighlightContext || paths[0]->GetInteractiveContext() != QORIndicationContext ||
        paths.Size() <= QORGetMaxSelectionMove() || cell.GetCrossHighlight() == QORAlwaysCallHighlight)
        return nullptr;
    // They pair up by index, which holds only if every picked path was new to the set.
    const list<QORRepPath>* repPaths = cache->GetIfKey(cell.GetViewpoint());
    // If 200 paths were picked and 3 of them were in the set before, 197 paths face 200 rep paths;
    // the answer is then null and the models build the reps.
    return repPaths && repPaths->Size() == paths.Size() ? repPaths : nullptr;
}

void TraceSetWithoutCell(const QORXSO* set, QORInteractiveContext context) {
    const bool preselection = context == QORPreselectionContext;
    traprint(preselection ? qor::PreselectionTrace() : qor::HighlightTrace(), qor::kTraceLevel,
             ":-< i_PutInHighLight KO, no cell associated to the %s (%x) \n", preselection ? "PSO" : "HSO", set);
}

/// The paths of `registry` through `object` in `set`, which it takes out of the set's tree; or null.
QORRef<QORSO> ExtractFrom(QORGlobalXSO& registry, QORXSO* set, const QORBaseUnknown& object) {
    // Extract works on the registry's current set, so `set` is made current first. It stays
    // current afterwards, and the caller has to restore the former one.
    return SUCCEEDED(registry.SetCurrentXSO(set)) ? QORAdopt(registry.Extract(&object)) : nullptr;
}

/// Those of `paths` that the tree of `set` still holds.
list<QORPathElement> StillHeld(QORGlobalXSO& registry, QORXSO* set, const QORSO& paths) {
    list<QORPathElement> held;
    // A set that cannot be made current yields an empty list, which turns the undrawing and
    // lighting that follow into no-ops.
    if (FAILED(registry.SetCurrentXSO(set)))
        return held;
    for (QORBaseUnknown* member : paths)
        if (auto* path = QORKindCast<QORPathElement>(member); path && registry.GetStoredPath(*path))
            held.Append(path);
    return held;
}

/// The sets of `registry`, taken before any of them changes.
std::vector<QORXSO*> SetsOf(const QORGlobalXSO& registry) {
    std::vector<QORXSO*> sets;
    // The index operator answers null past the last set, which ends the walk.
    for (int index = 0; QORXSO* set = registry[index]; ++index)
        sets.push_back(set);
    return sets;
}

}  // namespace

namespace qor {

Highlighting::Highlighting(l_QORVisManager& manager) : m_manager(manager) {}

Highlighting::~Highlighting() = default;

const QORSortedPtrMap<QORXSO, Cell>& Highlighting::Attachments(QORInteractiveContext context) const {
    return context == QORPreselectionContext ? m_preselectionAttachments : m_highlightAttachments;
}

QORSortedPtrMap<QORXSO, Cell>& Highlighting::CellsBySet(QORInteractiveContext context) {
    return context == QORPreselectionContext ? m_preselectionAttachments : m_highlightAttachments;
}

QORGlobalXSO& Highlighting::Registry(QORInteractiveContext context) {
    return context == QORPreselectionContext ? *PreselectionRegistry() : *HighlightRegistry();
}

QORXSO* Highlighting::SetOf(const Cell& cell, QORInteractiveContext context) {
    return context == QORPreselectionContext ? cell.GetPSO() : cell.GetHSO();
}

Highlighting::RepsByCell& Highlighting::Reps(QORInteractiveContext context) {
    return context == QORPreselectionContext ? m_preselectionReps : m_highlightReps;
}

Highlighting::Cells Highlighting::CellsShowing(QORXSO* set, QORInteractiveContext context) const {
    // The answer holds weak references, so a cell that dies while a caller walks the list tests
    // false instead of dangling.
    return l_QORVisManager::Watch(Attachments(context).Find(set));
}

void Highlighting::i_PutInHighLight(const list<QORPathElement>& paths, QORXSO* set, const Options& options) {
    if (!paths.IsEmpty() && !PutInCells(paths, CellsShowing(set, options.context), options))
        TraceSetWithoutCell(set, options.context);
}

bool Highlighting::PutInCells(const list<QORPathElement>& paths, const Cells& cells, const Options& options) {
    // Done before the test for cells, so the picks are forgotten even when nothing shows the set.
    m_manager.m_decoder->ForgetPicks();
    if (cells.empty())
        return false;

    const PathBatch batch(paths, cells.size());
    // Used for picked reps alone. They are drawn as indication but go on the highlight record,
    // where a later removal finds them.
    const Options indication{QORIndicationContext, options.repsWillDie};
    // Set by the first live cell for which picks are found. With cells A and B on one viewpoint,
    // only A can draw the picked reps, and B does not build any from the models either.
    bool pickedAreServed = false;
    for (const QORWeakCell& cell : cells) {
        if (!cell)
            continue;
        const bool connected = IsConnected(*cell.Get(), options.context);
        if (const list<QORRepPath>* picked = PickedRepPaths(paths, options.context, *cell.Get())) {
            // They cover the whole viewpoint, so its first cell shows them all.
            if (!std::exchange(pickedAreServed, true) && connected)
                i_DrawRepPath(i_BuildRepPathMultiSel(paths, *picked, *cell.Get()), cell, indication);
        } else if (connected) {
            // The reps are on the cell's record before they are drawn. The cell is handed on as a
            // weak reference because the models called during the build may destroy it.
            i_DrawRepPath(i_BuildGraphicalRepFromModel(batch.For(*cell.Get()), cell, options.context), cell, options);
        }
    }
    // Released after the loop, since PickedRepPaths consults the cache again for each live cell.
    if (auto* cache = QORMultiSelRepPathCache::Get())
        cache->ReleaseIfKey(cache->GetKey());
    return true;
}

list<QORRep> Highlighting::i_BuildGraphicalRepFromModel(const list<QORPathElement>& paths, const QORWeakCell& cell,
                                                        QORInteractiveContext context) {
    // Remembered before any model is called, to be compared with the cell's set after each call.
    // It serves for comparison and is not dereferenced, as the set may be gone by then.
    const QORXSO* set = SetOf(*cell.Get(), context);
    // The models build the rep paths for the current cell.
    const l_QORVisManager::CellScope scope(m_manager, cell.Get());
    list<QORRep> reps;
    for (QORPathElement* path : paths) {
        const auto repPath =
            QORAdopt(m_manager.CreateOperationElementRepresentation(path, context, QORGenerateHighlightLook));
        // A model has been called, and may have detached the cell or the set.
        if (!cell || !set || SetOf(*cell.Get(), context) != set) {
            // These reps are not on any record yet, so nothing else would destroy them if they
            // were left here.
            DestroyAll(reps);
            return {};
        }
        AppendRep(reps, *cell.Get(), *path, repPath.Get());
    }
    // The test keeps operator[] from creating an empty record for a cell that got no reps.
    if (!reps.IsEmpty())
        Reps(context)[cell.Get()].Add(reps);
    return reps;
}

list<QORRep> Highlighting::i_BuildRepPathMultiSel(const list<QORPathElement>& paths, const list<QORRepPath>& repPaths,
                                                  Cell& cell) {
    list<QORRep> reps;
    // Walks both lists by one index, relying on PickedRepPaths having checked that their sizes are
    // equal.
    for (int index = 0; index < paths.Size(); ++index)
        AppendRep(reps, cell, *paths[index], repPaths[index]);
    // Recorded as picked, which i_SearchRepPath asks about when it decides which paths to look
    // for.
    m_highlightReps[&cell].AddPicked(reps);
    return reps;
}

void Highlighting::i_DrawRepPath(const list<QORRep>& reps, const QORWeakCell& cell, const Options& options) {
    // Reps that are not drawn here, for instance because the preselection mode is off, still stay
    // on the cell's record and are destroyed from there.
    if (reps.IsEmpty() || !cell || !IsShown(options.context))
        return;
    for (QORRep* rep : reps) {
        if (options.context == QORPreselectionContext)
            GivePreselectionLook(*rep);
        else
            rep->SetHighlightMode(1, 0);
    }
    p_Draw(cell->GetViewpoint(), reps, *cell.Get(), DrawMode(*cell.Get(), options));
}

// Undraws before destroying, because the viewpoint and the viewer still need the reps to take them
// out. The reps are destroyed even when their context is not shown, so the caller must already
// have taken them off the record.
void Highlighting::i_UndrawRepPath(const list<QORRep>& reps, const Cell& cell, const Options& options) {
    if (!reps.IsEmpty() && IsShown(options.context))
        p_Undraw(cell.GetViewpoint(), reps, DrawMode(cell, options), options.emptying);
    DestroyAll(reps);
}

int Highlighting::DrawMode(const Cell& cell, const Options& options) {
    // Gives 1 only if no full redraw is announced and the cell does not inhibit furtive drawing;
    // either condition alone makes it 0, and the viewer is then left alone while the viewpoint's
    // bags still change.
    return !options.repsWillDie && !cell.Has(Cell::FurtiveDrawInhibited);
}

void Highlighting::i_RemoveHighLight(const list<QORPathElement>& paths, QORXSO* set, const Options& options) {
    const Cells cells = CellsShowing(set, options.context);
    const PathBatch batch(paths, cells.size());
    for (const QORWeakCell& cell : cells)
        if (cell)
            i_UndrawRepPath(i_SearchRepPath(batch, *cell.Get(), options.context), *cell.Get(), options);
}

list<QORRep> Highlighting::i_SearchRepPath(const PathBatch& paths, const Cell& cell, QORInteractiveContext context) {
    auto& repsByCell = Reps(context);
    const auto entry = repsByCell.find(&cell);
    // While the preselection mode is off, nothing is taken off the preselection record. Its reps
    // remain there for a later search or for DestroyRepsOfSet, which does not ask about the mode.
    if (entry == repsByCell.end() || !IsShown(context))
        return {};
    PathReps& reps = entry->second;
    // Picked reps lie on the record of one cell but stand for paths of the whole viewpoint, so the
    // search must cover all paths and not just those meant for this cell.
    return reps.Take(reps.HasPicked() ? paths.All() : paths.For(cell));
}

void Highlighting::i_Empty(QORXSO* set, const Options& options) {
    Options emptying = options;
    // Emptying in one go clears the viewpoint's highlight bag. Preselection reps are added to that
    // same bag, so emptying it for preselection would drop the highlights too; they are removed
    // one by one instead.
    emptying.emptying = options.context != QORPreselectionContext;
    for (const QORWeakCell& cell : CellsShowing(set, options.context))
        if (cell)
            DestroyRepsOfSet(*cell.Get(), emptying);
}

void Highlighting::DestroyRepsOfSet(Cell& cell, const Options& options) {
    // The record leaves the map before anything is undrawn, so no entry keyed by this cell's
    // address is left behind. A cell without a record gives an empty handle, and nothing happens.
    if (auto entry = Reps(options.context).extract(&cell))
        i_UndrawRepPath(entry.mapped().TakeAll(), cell, options);
}

QORSO* Highlighting::i_CheckIntoXSO(QORBaseUnknown* object, QORGlobalXSO* registry, QORInteractiveContext context) {
    if (!object || !registry)
        return nullptr;
    // ExtractFrom moves the current set, which SomethingHappensInSO later reads to learn what
    // changed, so it is put back at the end.
    QORXSO* current = registry->GetCurrentXSO();
    auto withdrawn = QORMake<QORSO>();
    // Walks a copy of the sets, so that changes to the registry during the loop cannot shift the
    // index.
    for (QORXSO* set : SetsOf(*registry)) {
        const QORRef<QORSO> extracted = ExtractFrom(*registry, set, *object);
        if (!extracted)
            continue;
        withdrawn->Gather(*extracted);
        list<QORPathElement> paths;
        // The cast is unchecked and relies on the registry extracting nothing but QORPathElement
        // objects.
        for (QORBaseUnknown* path : *extracted)
            paths.Append(static_cast<QORPathElement*>(path));
        i_RemoveHighLight(paths, set, OptionsFor(context));
    }
    registry->SetCurrentXSO(current);
    // Detach hands the reference to the caller. When no set had a path through the object the
    // answer is null, on which i_UnCheckIntoXSO returns at once.
    return withdrawn->GetSize() > 0 ? withdrawn.Detach() : nullptr;
}

void Highlighting::i_UnCheckIntoXSO(QORSO* paths, QORGlobalXSO* registry, QORInteractiveContext context) {
    if (!paths || !registry)
        return;
    QORXSO* current = registry->GetCurrentXSO();
    for (QORXSO* set : SetsOf(*registry)) {
        // A path may be lit again already: added anew, or put back by a transaction on another of its objects.
        const list<QORPathElement> stillHeld = StillHeld(*registry, set, *paths);
        // Undrawn first so that a path lit again already does not show twice: its one rep is
        // destroyed here and one new rep is built below, where otherwise there would be two.
        i_RemoveHighLight(stillHeld, set, OptionsFor(context));
        // The set is made current once more before lighting, and one that the registry refuses is
        // not lit.
        if (SUCCEEDED(registry->SetCurrentXSO(set)))
            i_PutInHighLight(stillHeld, set, OptionsFor(context));
    }
    registry->SetCurrentXSO(current);
}

}  // namespace qor
