/*
 * Connects sets to cells and takes them apart again. The viewpoint overloads run through the cells
 * that the table finds for a viewpoint and end in the `AttachSet` and `DetachSet` for one cell,
 * which keep four things in step: the registry, the attachments, the cell's own pointer to the set
 * and the reps drawn for it. `ConnectHighlight` leaves these alone and only switches whether a
 * cell takes new highlights.
 */
#include <vector>

#include "manager/selection/SelectionState.h"
#include "qor/manager/QORVisManagerTable.h"
#include "qor/manager/QORXSO.h"
#include "qor/manager/l_QORVisManager.h"
#include "qor/scene/QORPathElement.h"

namespace {

void GiveSet(QORCellTableVisManager& cell, QORXSO* set, QORInteractiveContext context) {
    if (context == QORPreselectionContext)
        cell.SetPSO(set);
    else
        cell.SetHSO(set);
}

}  // namespace

HRESULT l_QORVisManager::AttachHSOTo(QORXSO* set, QORViewpoint* viewpoint) {
    return AttachSet(set, viewpoint, QORHighlightContext);
}

HRESULT l_QORVisManager::AttachPSOTo(QORXSO* set, QORViewpoint* viewpoint) {
    return AttachSet(set, viewpoint, QORPreselectionContext);
}

HRESULT l_QORVisManager::AttachHSOTo(Cell* cell, QORXSO* set, QORViewpoint* /*viewpoint*/) {
    const HRESULT result = AttachSet(cell, set, QORHighlightContext);
    RebuildTableRep();
    return result;
}

HRESULT l_QORVisManager::AttachPSOTo(Cell* cell, QORXSO* set, QORViewpoint* /*viewpoint*/) {
    const HRESULT result = AttachSet(cell, set, QORPreselectionContext);
    RebuildTableRep();
    return result;
}

HRESULT l_QORVisManager::AttachSet(QORXSO* set, QORViewpoint* viewpoint, QORInteractiveContext context) {
    HRESULT result = E_FAIL;
    // The result is that of the last live cell, and `E_FAIL` if there was none.
    for (const QORWeakCell& cell : Watch(m_table->SearchAll(viewpoint)))
        if (cell)
            result = AttachSet(cell.Get(), set, context);
    RebuildTableRep();
    return result;
}

HRESULT l_QORVisManager::AttachSet(Cell* cell, QORXSO* set, QORInteractiveContext context) {
    if (!cell || !set)
        return E_FAIL;
    // A set that the cell shows already stays registered, with its tree.
    const QORWeakCell alive = cell;
    // The old reps go in either case. With another set in place the cell is detached in full,
    // which also unregisters that set if no other cell shows it.
    if (QORXSO* former = qor::SelectionState::SetOf(*cell, context); former == set)
        DestroyRepsOfSet(*cell, context);
    else if (former)
        DetachSet(cell, context);
    // Destroying reps may have ended the cell, and the pointer must not be used then.
    if (!alive)
        return E_FAIL;
    m_selection->Registry(context).AddXSO(set);
    m_selection->Attachments(context).Add(set, cell);
    // Must come before the highlighting: `i_BuildGraphicalRepFromModel` gives up when the cell
    // holds no set, or another than at its start.
    GiveSet(*cell, set, context);
    if (context == QORPreselectionContext)
        return S_OK;

    list<QORPathElement> paths;
    for (QORBaseUnknown* member : *set)
        if (auto* path = QORKindCast<QORPathElement>(member))
            paths.Append(path);
    // Keeps the paths alive while the model is called, which may take them out of the set.
    const std::vector<QORRef<QORPathElement>> held(paths.begin(), paths.end());
    i_PutInHighLight(paths, context, cell);
    return S_OK;
}

HRESULT l_QORVisManager::DetachHSOFrom(QORViewpoint* viewpoint) {
    return DetachSet(viewpoint, QORHighlightContext);
}

HRESULT l_QORVisManager::DetachPSOFrom(QORViewpoint* viewpoint) {
    return DetachSet(viewpoint, QORPreselectionContext);
}

HRESULT l_QORVisManager::DetachHSOFrom(Cell* cell) {
    return DetachSet(cell, QORHighlightContext);
}

HRESULT l_QORVisManager::DetachPSOFrom(Cell* cell) {
    return DetachSet(cell, QORPreselectionContext);
}

HRESULT l_QORVisManager::DetachSet(QORViewpoint* viewpoint, QORInteractiveContext context) {
    HRESULT result = E_FAIL;
    for (const QORWeakCell& cell : Watch(m_table->SearchAll(viewpoint)))
        if (cell)
            result = DetachSet(cell.Get(), context);
    return result;
}

HRESULT l_QORVisManager::DetachSet(Cell* cell, QORInteractiveContext context) {
    if (!cell)
        return E_FAIL;
    QORXSO* set = qor::SelectionState::SetOf(*cell, context);
    auto& attachments = m_selection->Attachments(context);
    const HRESULT result = attachments.Remove(set, cell) ? S_OK : E_FAIL;
    GiveSet(*cell, nullptr, context);
    // A set shown by two cells stays registered when the first is detached and leaves with the
    // second.
    if (!attachments.Contains(set))
        m_selection->Registry(context).RemXSO(set);
    // Reps are filed by cell, so they are still found although the cell has lost its set.
    DestroyRepsOfSet(*cell, context);
    RebuildTableRep();
    return result;
}

void l_QORVisManager::ForgetSet(QORXSO& set) {
    // Each `DetachSet` removes the attachment that `First` returned, so the inner loop comes to an
    // end.
    for (const QORInteractiveContext context : {QORHighlightContext, QORPreselectionContext})
        while (Cell* cell = m_selection->Attachments(context).First(&set))
            DetachSet(cell, context);
}

HRESULT l_QORVisManager::DisconnectHSOFrom(QORViewpoint* viewpoint) {
    return ConnectHighlight(viewpoint, nullptr, false);
}

HRESULT l_QORVisManager::ReconnectHSOTo(QORViewpoint* viewpoint) {
    return ConnectHighlight(viewpoint, nullptr, true);
}

HRESULT l_QORVisManager::ReconnectHSOTo(QORModelIdentificator root, QORViewpoint* viewpoint) {
    // A null id is refused here, since `ConnectHighlight` takes a null root to mean every cell of
    // the viewpoint.
    return root.GetId() ? ConnectHighlight(viewpoint, root.GetId(), true) : E_FAIL;
}

HRESULT l_QORVisManager::ConnectHighlight(QORViewpoint* viewpoint, const QORBaseUnknown* root, bool connected) {
    HRESULT result = E_FAIL;
    for (const QORWeakCell& cell : Watch(m_table->SearchAll(viewpoint))) {
        if (root && cell->GetRootModel() != root)
            continue;
        cell->Set(Cell::HighlightConnected, connected);
        result = S_OK;
    }
    RebuildTableRep();
    return result;
}
