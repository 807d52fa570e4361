/*
 * Turns a pick, a chain of reps, into the path of model objects those reps show. Decode finds the
 * cell the pick starts in, then DecodeNext and DecodeFrom walk down rep by rep, leaving the rest
 * of the way to any object that has an interface of its own. Such an object can come back in
 * through the manager, so the walk is recursive and relies on the right cell being current.
 * Interfaces met under the moving pointer are kept in `m_cache`.
 */
#include "manager/decoding/PickDecoder.h"

#include "qor/contract/QORModelForRep2D.h"
#include "qor/contract/QORModelForRep3D.h"
#include "qor/input/QORPickPath.h"
#include "qor/manager/QORVisManager.h"
#include "qor/manager/QORVisManagerTable.h"
#include "qor/manager/QORVisSwitches.h"
#include "qor/scene/QORPathElement.h"
#include "qor/scene/QORRep.h"

namespace qor {

namespace {

bool UsesCache(const QORPickPath& pick) {
    return QORVisTrapSelectionHLOptim && pick.GetInteractiveContext() == QORIndicationContext;
}

template <class Model>
QORRef<QORBaseUnknown> MakeModelFor(QORRep& rep) {
    auto model = QORMake<Model>();
    model->SetRep(&rep);
    return model;
}

}  // namespace

// The tree-root path ends with the root, which the root's own decoding adds too; a path ignores such a repeat.
HRESULT PickDecoder::Decode(const QORPickPath& pick, QORPathElement& path) {
    const QORInteractiveContext context = pick.GetInteractiveContext();
    // A context outside this range leaves the one already in `path` untouched.
    if (context >= QORPreselectionContext && context <= QORIndicationContext)
        path.SetInteractiveContext(context);

    const QORWeakCell cell = pick.HasDeadRep() ? nullptr : FindPickedCell(pick);
    if (!cell)
        return E_FAIL;
    CellScope current(m_manager, cell.Get());
    current.Keep();
    // The tree root and both flags are taken before decoding, since model code may detach the cell
    // and turn `cell` null.
    const QORRef<QORPathElement> treeRoot(cell->GetTreeRoot());
    const bool startsWithTreeRoot = cell->Has(Cell::VisuMode);
    const bool needsTreeRoot = !startsWithTreeRoot && (cell->GetCrossHighlight() & QORAddTreeRoot);

    if (startsWithTreeRoot)
        for (int level = 0; level < treeRoot->GetSize(); ++level)
            path.AddChildElement((*treeRoot)[level]);
    const HRESULT result = DecodeNext(cell, pick, path);
    // Fathers are put on top one by one, so the loop runs from the bottom up: with tree root [A,
    // B, C] and path [C, D], C is ignored as a repeat, then B and A give [A, B, C, D].
    if (needsTreeRoot)
        for (int level = treeRoot->GetSize() - 1; level >= 0; --level)
            path.AddFatherElement((*treeRoot)[level]);
    return result;
}

/// A pick starts at a cell's bag rep or, where the root's rep hangs in the viewpoint by itself, at that.
PickDecoder::Cell* PickDecoder::FindPickedCell(const QORPickPath& pick) {
    QORRep* top = pick.GetTopRep();
    if (!top || !pick.GetViewpoint())
        return nullptr;
    const QORVisManagerTable& table = *m_manager.m_table;
    if (Cell* cell = table.SearchByBagRep(top); cell && cell->GetViewpoint() == pick.GetViewpoint())
        return cell;
    // Trying a cell calls model code that may detach others in the list, hence the weak references
    // and the test on each turn.
    for (const QORWeakCell& cell : l_QORVisManager::Watch(table.SearchAll(pick.GetViewpoint())))
        if (cell && StartsAtRootOf(cell, pick, *top))
            return cell.Get();
    return nullptr;
}

/// Each cell tried stays current, so that a pick that starts in none leaves the last one current.
bool PickDecoder::StartsAtRootOf(const QORWeakCell& cell, const QORPickPath& pick, const QORRep& top) {
    CellScope current(m_manager, cell.Get());
    current.Keep();
    QORBaseUnknown& root = *cell->GetRootModel();
    QORRef<QORIVisu> visu = UsesCache(pick) ? m_cache.Find(cell.Get(), 0, root) : nullptr;
    if (!visu)
        visu = m_manager.FindQORIVisu(&root);
    if (!visu || visu->GiveRep() != &top)
        return false;
    // Stored only on a match: storing for another cell empties the cache, so cells tried in vain
    // would throw away what the right one had kept.
    if (UsesCache(pick))
        m_cache.Store(cell.Get(), 0, root, visu);
    return true;
}

HRESULT PickDecoder::DecodeNext(const QORWeakCell& cell, const QORPickPath& pick, QORPathElement& path) {
    // The end of the pick is a success, and this is where the recursion stops.
    return pick.NextChildRep() ? DecodeFrom(cell, pick, path) : S_OK;
}

HRESULT PickDecoder::DecodeFrom(const QORWeakCell& cell, const QORPickPath& pick, QORPathElement& path) {
    QORRep* rep = pick.GetCurrentRep();
    if (!rep || rep->GetRefNbr() < 1)
        return E_FAIL;
    // A rep without a model object adds nothing to the path and is stepped over.
    QORRef<QORBaseUnknown> object(rep->GetIdentificator()->GetId());
    if (!object)
        return DecodeNext(cell, pick, path);

    // Here the rep is identified by a rep instead of a model object, so a model is made to stand
    // for it in the path.
    if (const auto* readyMade = QORKindCast<QORRep>(object.Get()); readyMade && cell) {
        object = readyMade->IsA3DRep() ? MakeModelFor<QORModelForRep3D>(*rep) : MakeModelFor<QORModelForRep2D>(*rep);
        path.AddChildElement(object.Get());
    }
    // An object that decodes itself may start a decoding of its own, whose cell then stays current.
    CellScope current(m_manager, cell.Get());
    current.Keep();
    // The object takes over from here, adding itself and decoding the rest, so nothing may be
    // added after it.
    if (const QORRef<QORIVisu> visu = VisuForPick(cell, pick, *object))
        return visu->DecodeGraphic(pick, path);
    path.AddChildElement(object.Get());
    return DecodeNext(cell, pick, path);
}

QORRef<QORIVisu> PickDecoder::VisuForPick(const QORWeakCell& cell, const QORPickPath& pick, QORBaseUnknown& object) {
    if (!UsesCache(pick))
        return m_manager.FindQORIVisu(&object);
    // Position 1 is slot 0, shared with StartsAtRootOf. Position 8 gives level 7, beyond the last
    // slot, so deeper objects are asked for their interface each time.
    const int level = pick.GetCursorPosition() - 1;
    QORRef<QORIVisu> visu = m_cache.Find(cell.Get(), level, object);
    if (!visu) {
        visu = m_manager.FindQORIVisu(&object);
        m_cache.Store(cell.Get(), level, object, visu);
    }
    return visu;
}

}  // namespace qor
