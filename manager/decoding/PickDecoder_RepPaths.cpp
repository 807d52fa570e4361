/*
 * Turns a path of model objects into a path of reps for one viewpoint. `Generate` puts traces
 * around the work; `GenerateInCellShowing` chooses the cell, asks the model for its consent if
 * told to, and lets `CreateRepPath` find a first rep and hand over to the model through `Extend`.
 * The path element carries its own cursor, which `FindStartRep` and `FindNextRep` move on, so the
 * order of the calls matters. Cells are held weakly across calls that may reach the model.
 */
#include "manager/decoding/PickDecoder.h"
#include "manager/diagnostics/Traces.h"
#include "qor/contract/QORIVisu.h"
#include "qor/manager/QORVisManager.h"
#include "qor/manager/QORVisManagerTable.h"
#include "qor/scene/QORPathElement.h"
#include "qor/scene/QORRep.h"
#include "qor/scene/QORRepPath.h"

namespace qor {

namespace {

using Cell = QORCellTableVisManager;

void TraceRepPath(const QORRepPath& repPath) {
    if (!EventTrace()->IsActive())
        return;
    TraceEvent("RepPath (0x%x) : ", &repPath);
    for (int level = 0; const QORRep* rep = repPath[level]; ++level)
        TraceEvent("/%s %s (0x%x)", ClassOf{rep->GetIdentificator()->GetId(), "???"}, rep->IsA3DRep() ? "3D" : "2D",
                   rep);
    TraceEvent("\n");
}

// The direct search comes first, and the search by tree root runs only when it finds nothing. If
// that one finds three cells, the first is taken and the other two are ignored.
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

// Without the `QORTestTreeRoot` bit, the root model alone has to be in the path. With it, every
// object of the tree root must be there, whatever lies between them: tree root A/B accepts A/X/B
// but refuses A/X.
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

HRESULT PickDecoder::Generate(QORPathElement& path, QORViewpoint* viewpoint, QORRepPath& repPath,
                              const RepPathOptions& options, bool prepare) {
    TraceEvent("\nQORVisManager::GenerateRepPathFromPathElement IN\n");
    TracePath(EventTrace(), kTraceLevel, &path);
    const HRESULT result = GenerateInCellShowing(path, viewpoint, repPath, options, prepare);
    TraceEvent(FAILED(result) ? "GenerateRepPathFromPathElement FAILED\n"
                              : "GenerateRepPathFromPathElement SUCCEEDED\n");
    // `repPath` is assigned only on success, so after a failure this prints what the caller passed
    // in.
    TraceRepPath(repPath);
    TraceEvent("QORVisManager::GenerateRepPathFromPathElement OUT\n\n");
    return result;
}

/// The cell found stays current.
HRESULT PickDecoder::GenerateInCellShowing(QORPathElement& path, QORViewpoint* viewpoint, QORRepPath& repPath,
                                           const RepPathOptions& options, bool prepare) {
    // A null viewpoint or an empty path counts as no cell and ends in E_FAIL without a search.
    const QORWeakCell cell =
        viewpoint && path.GetSize() > 0 ? FindCellShowing(*m_manager.m_table, path, viewpoint) : nullptr;
    if (!cell)
        return E_FAIL;
    CellScope current(m_manager, cell.Get());
    current.Keep();
    if (prepare && !IsHighlightValid(*cell.Get(), path))
        return E_FAIL;
    // The model has been asked, and may have detached the cell.
    const auto built = QORAdopt(cell ? CreateRepPath(*cell.Get(), path, options) : nullptr);
    if (!built)
        return E_FAIL;
    built->SetViewpoint(viewpoint);
    repPath = *built;
    return S_OK;
}

// The first object from the top that has a QORIVisu decides alone, and a path without one is
// valid. In A/B/C where B is the first to have one, B is asked with the cursor standing before C.
// The walk uses a copy, so the caller's cursor does not move.
bool PickDecoder::IsHighlightValid(Cell& cell, const QORPathElement& path) {
    const CellScope scope(m_manager, &cell);
    QORPathElement copy(path);
    copy.InitToTopElement();
    while (QORBaseUnknown* object = copy.NextChildElement())
        if (const auto visu = m_manager.FindQORIVisu(object))
            return SUCCEEDED(visu->IsHighlightValid(copy));
    return true;
}

QORRepPath* PickDecoder::CreateRepPath(Cell& cell, QORPathElement& path, const RepPathOptions& options) {
    const CellScope scope(m_manager, &cell);
    // `FindStartRep` may run model code that detaches the cell, so the cell is tested again before
    // its bag rep is read.
    const QORWeakCell alive = &cell;
    QORRep* start = FindStartRep(cell, path, options.attribute);
    if (!start || !alive)
        return nullptr;

    auto repPath = QORMake<QORRepPath>();
    // A path for highlighting starts at the bag rep unless the cell is embedded. With
    // `QORGenerateRepPath` it holds only what the model's objects add.
    if (options.attribute != QORGenerateRepPath && !cell.Has(Cell::Embedded))
        repPath->AddRep(cell.GetBagRep());
    repPath->SetInteractiveContext(options.context);
    if (FAILED(Extend(&cell, *start, path, *repPath, options.attribute)))
        return nullptr;
    repPath->SetFurtive(options.context == QORPreselectionContext);
    if (m_preselectionFaceZ)
        repPath->SetPSOFaceZ(1);
    return repPath.Detach();
}

/// Runs with `cell` current, since the reps of the path's objects may have to be built.
QORRep* PickDecoder::FindStartRep(const Cell& cell, const QORPathElement& path, QORGenerativeAttribute attribute) {
    QORBaseUnknown* root = cell.GetRootModel();
    path.InitToTopElement();
    // Here the root's rep is the answer whatever the path holds, and the cursor stays at the top.
    if (cell.GetCrossHighlight() & QORAlwaysCallHighlight)
        return m_manager.RepOf(root);
    if (!LeadsThrough(cell, path))
        return nullptr;

    // Moves the cursor to just before the root: in P/Q/R with root R it takes two steps, and the
    // next object read is R. If the root is not in the path, the cursor runs to the end and no rep
    // is found.
    if (attribute != QORGenerateRepPath)
        for (int level = 0; level < path.GetSize() && path[level] != root; ++level)
            path.NextChildElement();
    // Stops at the first object with a rep and leaves the cursor just behind it, which is where
    // `Extend` passes the path on.
    while (QORBaseUnknown* object = path.NextChildElement())
        if (QORRep* rep = m_manager.RepOf(object))
            return rep;
    return nullptr;
}

HRESULT PickDecoder::Extend(Cell* cell, QORRep& rep, const QORPathElement& path, QORRepPath& repPath,
                            QORGenerativeAttribute attribute) {
    const CellScope scope(m_manager, cell);
    const auto visu = m_manager.FindQORIVisu(rep.GetIdentificator()->GetId());
    if (!visu)
        return E_FAIL;
    return attribute == QORGenerateHighlightLook ? visu->BuildHighlightLook(path, repPath)
                                                 : visu->BuildRepPath(path, repPath);
}

// `ok` tells two null answers apart: 1 means that the path has ended, 0 that the next object has
// no QORIVisu or no rep. The cursor moves on even when the step fails.
QORRep* PickDecoder::FindNextRep(Cell* cell, const QORPathElement& path, int& ok) {
    QORBaseUnknown* object = path.NextChildElement();
    ok = !object;
    const CellScope scope(m_manager, cell);
    const auto visu = object ? m_manager.FindQORIVisu(object) : nullptr;
    if (!visu)
        return nullptr;
    QORRep* rep = visu->GiveRep();
    if (!rep)
        rep = visu->GetRep();
    ok = rep != nullptr;
    return rep;
}

}  // namespace qor
