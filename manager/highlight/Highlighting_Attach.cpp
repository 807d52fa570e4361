/*
 * Ties sets to cells and unties them, keeping three things in step: the set noted in the cell, the
 * attachment map and the registry. The public methods look up their cells and leave the work to
 * Attach and Detach, which also build or destroy the reps concerned. Cells are walked through weak
 * references because one step may remove others.
 */
#include <vector>

#include "manager/highlight/Highlighting.h"
#include "qor/manager/QORVisManagerTable.h"
#include "qor/manager/QORXSO.h"
#include "qor/manager/l_QORVisManager.h"
#include "qor/scene/QORPathElement.h"

namespace {

using Cell = QORCellTableVisManager;

void GiveSet(Cell& cell, QORXSO* set, QORInteractiveContext context) {
    if (context == QORPreselectionContext)
        cell.SetPSO(set);
    else
        cell.SetHSO(set);
}

}  // namespace

namespace qor {

HRESULT Highlighting::AttachSet(QORXSO* set, QORViewpoint* viewpoint, QORInteractiveContext context) {
    // Stays E_FAIL when the viewpoint has no live cell; otherwise the last cell decides.
    HRESULT result = E_FAIL;
    for (const QORWeakCell& cell : l_QORVisManager::Watch(m_manager.GetTable().SearchAll(viewpoint)))
        if (cell)
            result = Attach(*cell.Get(), set, context);
    m_manager.RebuildTableRep();
    return result;
}

HRESULT Highlighting::AttachSet(Cell* cell, QORXSO* set, QORInteractiveContext context) {
    const HRESULT result = cell ? Attach(*cell, set, context) : E_FAIL;
    m_manager.RebuildTableRep();
    return result;
}

HRESULT Highlighting::Attach(Cell& cell, QORXSO* set, QORInteractiveContext context) {
    if (!set)
        return E_FAIL;
    // A set that the cell shows already stays registered, with its tree.
    const QORWeakCell alive = &cell;
    if (QORXSO* former = SetOf(cell, context); former == set)
        DestroyRepsOfSet(cell, OptionsFor(context));
    else if (former)
        Detach(cell, context);
    // `cell` is a plain reference, so only `alive` can tell whether it outlived the detaching
    // above.
    if (!alive)
        return E_FAIL;
    Registry(context).AddXSO(set);
    CellsBySet(context).Add(set, &cell);
    // Must come before the lighting below: i_BuildGraphicalRepFromModel reads the set from the
    // cell and gives up if there is none.
    GiveSet(cell, set, context);
    if (context == QORPreselectionContext)
        return S_OK;

    list<QORPathElement> paths;
    for (QORBaseUnknown* member : *set)
        if (auto* path = QORKindCast<QORPathElement>(member))
            paths.Append(path);
    // Keeps the paths alive while the models are called, as these may change the set that holds
    // them.
    const std::vector<QORRef<QORPathElement>> held(paths.begin(), paths.end());
    // Lights this one cell; other cells of the set have their reps already.
    if (!paths.IsEmpty())
        PutInCells(paths, {alive}, OptionsFor(context));
    return S_OK;
}

HRESULT Highlighting::DetachSet(QORViewpoint* viewpoint, QORInteractiveContext context) {
    HRESULT result = E_FAIL;
    for (const QORWeakCell& cell : l_QORVisManager::Watch(m_manager.GetTable().SearchAll(viewpoint)))
        if (cell)
            result = Detach(*cell.Get(), context);
    return result;
}

HRESULT Highlighting::DetachSet(Cell* cell, QORInteractiveContext context) {
    return cell ? Detach(*cell, context) : E_FAIL;
}

HRESULT Highlighting::Detach(Cell& cell, QORInteractiveContext context) {
    QORXSO* set = SetOf(cell, context);
    auto& attachments = CellsBySet(context);
    const HRESULT result = attachments.Remove(set, &cell) ? S_OK : E_FAIL;
    GiveSet(cell, nullptr, context);
    // The set stays registered while another cell shows it. With two cells, the first detach
    // leaves it in the registry and the second removes it.
    if (!attachments.Contains(set))
        Registry(context).RemXSO(set);
    DestroyRepsOfSet(cell, OptionsFor(context));
    m_manager.RebuildTableRep();
    return result;
}

void Highlighting::ForgetSet(QORXSO& set) {
    // The inner loop ends because Detach takes the found cell out of the attachments, so First
    // moves on until there is none.
    for (const QORInteractiveContext context : {QORHighlightContext, QORPreselectionContext})
        while (Cell* cell = CellsBySet(context).First(&set))
            Detach(*cell, context);
}

HRESULT Highlighting::ConnectHighlight(QORViewpoint* viewpoint, const QORBaseUnknown* root, bool connected) {
    HRESULT result = E_FAIL;
    for (const QORWeakCell& cell : l_QORVisManager::Watch(m_manager.GetTable().SearchAll(viewpoint))) {
        if (root && cell->GetRootModel() != root)
            continue;
        cell->Set(Cell::HighlightConnected, connected);
        // One matching cell is enough for success.
        result = S_OK;
    }
    m_manager.RebuildTableRep();
    return result;
}

}  // namespace qor
