/*
 * Builds rep paths from paths of model objects inside the manager itself, with the cell passed
 * along as `m_currentCell` instead of as an argument. `GenerateRepPathFromPathElement` traces and
 * calls `Generate`, which makes a cell current before `CreateOperationElementRepresentation` looks
 * for the first rep and lets the model's QORIVisu fill the path. The helpers below it read the
 * current cell or the cursor inside the path, so they depend on what ran before them.
 */
#include "manager/diagnostics/Traces.h"
#include "manager/selection/SelectionState.h"
#include "qor/contract/QORIVisu.h"
#include "qor/manager/QORVisManager.h"
#include "qor/manager/QORVisManagerTable.h"
#include "qor/manager/l_QORVisManager.h"
#include "qor/scene/QORPathElement.h"
#include "qor/scene/QORRep.h"
#include "qor/scene/QORRepPath.h"

using qor::TraceEvent;

namespace {

using Cell = QORCellTableVisManager;

// The loop asks for no size: it ends at the first level for which the path answers null.
void TraceRepPath(const QORRepPath& repPath) {
    if (!qor::EventTrace()->IsActive())
        return;
    TraceEvent("RepPath (0x%x) : ", &repPath);
    for (int level = 0; const QORRep* rep = repPath[level]; ++level)
        TraceEvent("/%s %s (0x%x)", qor::ClassOf{rep->GetIdentificator()->GetId(), "???"},
                   rep->IsA3DRep() ? "3D" : "2D", rep);
    TraceEvent("\n");
}

// Answers null only after both searches have failed. The second may find several cells, of which
// the first in the list is used.
Cell* FindCellShowing(const QORVisManagerTable& table, const QORPathElement& path, QORViewpoint* viewpoint) {
    if (Cell* cell = table.SearchGenerate(&path, viewpoint))
        return cell;
    TraceEvent("SearchGenerate FAILED: trying SearchCellsWithTreeRootInPath\n");
    list<Cell> cells;
    if (FAILED(table.SearchCellsWithTreeRootInPath(&path, viewpoint, cells)) || cells.IsEmpty())
        return nullptr;
    TraceEvent("SearchCellsWithTreeRootInPath SUCCEEDED: found %d cell(s)\n", cells.Size());
    return cells[0];
}

// An empty tree root lets any path through, since there is no object to miss. Order is not
// compared: tree root A/B accepts a path in which B stands above A.
bool LeadsThrough(const Cell& cell, const QORPathElement& path) {
    if (!(cell.GetCrossHighlight() & QORTestTreeRoot))
        return path.FindElement(cell.GetRootModel());
    const QORPathElement& treeRoot = *cell.GetTreeRoot();
    for (int level = 0; level < treeRoot.GetSize(); ++level)
        if (!path.FindElement(treeRoot[level]))
            return false;
    return true;
}

}  // namespace

// The closing traces run on failure too, because `Generate` returns its result here instead of
// leaving early. `repPath` then still holds the caller's content.
HRESULT l_QORVisManager::GenerateRepPathFromPathElement(QORPathElement& path, QORViewpoint* viewpoint,
                                                        QORRepPath& repPath, QORInteractiveContext context,
                                                        QORGenerativeAttribute attribute, int prepare) {
    TraceEvent("\nQORVisManager::GenerateRepPathFromPathElement IN\n");
    qor::TracePath(qor::EventTrace(), qor::kTraceLevel, &path);
    const HRESULT result = Generate(path, viewpoint, repPath, context, attribute, prepare);
    TraceEvent(FAILED(result) ? "GenerateRepPathFromPathElement FAILED\n"
                              : "GenerateRepPathFromPathElement SUCCEEDED\n");
    TraceRepPath(repPath);
    TraceEvent("QORVisManager::GenerateRepPathFromPathElement OUT\n\n");
    return result;
}

HRESULT l_QORVisManager::Generate(QORPathElement& path, QORViewpoint* viewpoint, QORRepPath& repPath,
                                  QORInteractiveContext context, QORGenerativeAttribute attribute, bool prepare) {
    Cell* cell = viewpoint && path.GetSize() > 0 ? FindCellShowing(*m_table, path, viewpoint) : nullptr;
    if (!cell)
        return E_FAIL;
    // Must come before the two calls below, which take no cell and work on the current one. No
    // scope surrounds it here, so the choice also outlasts a failure further down.
    MakeCurrent(cell);
    if (prepare && !IsHighlightValid(path))
        return E_FAIL;
    const auto built = QORAdopt(CreateOperationElementRepresentation(&path, context, attribute));
    if (!built)
        return E_FAIL;
    built->SetViewpoint(viewpoint);
    // The content is copied into the caller's object, and the path built here is let go on return.
    repPath = *built;
    return S_OK;
}

// Asks one object at most: the first from the top that has a QORIVisu. It gets the copy with the
// cursor just behind itself, and its answer holds for the whole path.
bool l_QORVisManager::IsHighlightValid(const QORPathElement& path) {
    const CellScope scope(*this);
    QORPathElement copy(path);
    copy.InitToTopElement();
    while (QORBaseUnknown* object = copy.NextChildElement())
        if (const auto visu = FindQORIVisu(object))
            return SUCCEEDED(visu->IsHighlightValid(copy));
    return true;
}

QORRepPath* l_QORVisManager::CreateOperationElementRepresentation(QORPathElement* path, QORInteractiveContext context,
                                                                  QORGenerativeAttribute attribute) {
    if (!path || !m_currentCell)
        return nullptr;
    const CellScope scope(*this);
    QORRep* start = FindStartRep(*path, attribute);
    // Read from the scope after `FindStartRep`, not before, and tested again: looking for a rep
    // may run model code, after which the cell may be gone.
    const Cell* cell = scope.Saved();
    if (!start || !cell)
        return nullptr;

    auto repPath = QORMake<QORRepPath>();
    // For highlighting, the bag rep of a cell that is not embedded must be the first element, so
    // it is added before the model appends its own reps.
    if (attribute != QORGenerateRepPath && !cell->Has(Cell::Embedded))
        repPath->AddRep(cell->GetBagRep());
    repPath->SetInteractiveContext(context);
    // The model continues from where `FindStartRep` left the path's cursor. If it fails, the
    // half-built path is dropped and null is returned.
    if (FAILED(attribute == QORGenerateHighlightLook ? BuildHighlightLook(*start, *path, *repPath)
                                                     : BuildRepPath(*start, *path, *repPath)))
        return nullptr;
    repPath->SetFurtive(context == QORPreselectionContext);
    if (m_selection->preselectionFaceZ)
        repPath->SetPSOFaceZ(1);
    return repPath.Detach();
}

// Needs a current cell, which the caller has checked. The path is const, yet its cursor moves, and
// its final place is part of the result.
QORRep* l_QORVisManager::FindStartRep(const QORPathElement& path, QORGenerativeAttribute attribute) {
    QORBaseUnknown* root = m_currentCell->GetRootModel();
    path.InitToTopElement();
    if (m_currentCell->GetCrossHighlight() & QORAlwaysCallHighlight)
        return RepOf(root);
    if (!LeadsThrough(*m_currentCell, path))
        return nullptr;

    // Highlighting skips the objects above the root: in P/Q/R with root Q one step is taken, so
    // the search begins at Q. With `QORGenerateRepPath` it begins at P.
    if (attribute != QORGenerateRepPath)
        for (int level = 0; level < path.GetSize() && path[level] != root; ++level)
            path.NextChildElement();
    while (QORBaseUnknown* object = path.NextChildElement())
        if (QORRep* rep = RepOf(object))
            return rep;
    return nullptr;
}

// The QORIVisu is that of the object the rep stands for, not of the object at the path's cursor.
// Without one the result is E_FAIL and `repPath` is left alone.
HRESULT l_QORVisManager::BuildRepPath(QORRep& rep, const QORPathElement& path, QORRepPath& repPath) {
    const auto visu = FindQORIVisu(rep.GetIdentificator()->GetId());
    return visu ? visu->BuildRepPath(path, repPath) : E_FAIL;
}

HRESULT l_QORVisManager::BuildHighlightLook(QORRep& rep, const QORPathElement& path, QORRepPath& repPath) {
    const auto visu = FindQORIVisu(rep.GetIdentificator()->GetId());
    return visu ? visu->BuildHighlightLook(path, repPath) : E_FAIL;
}

QORRep* l_QORVisManager::FindNextRep(const QORPathElement& path, int& ok) {
    QORBaseUnknown* object = path.NextChildElement();
    // Set before the early return, so that null with 1 says the path has ended. An object without
    // a QORIVisu gives null with 0.
    ok = !object;
    const auto visu = object ? FindQORIVisu(object) : nullptr;
    if (!visu)
        return nullptr;
    // `GetRep` is the second choice, called only when `GiveRep` has nothing to give.
    QORRep* rep = visu->GiveRep();
    if (!rep)
        rep = visu->GetRep();
    ok = rep != nullptr;
    return rep;
}
