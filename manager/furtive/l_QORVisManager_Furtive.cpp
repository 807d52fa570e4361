#include "manager/furtive/FurtiveDrawing.h"
#include "qor/contract/QOREntityNotifications.h"
#include "qor/manager/l_QORVisManager.h"

void l_QORVisManager::p_PreProcessFurtiveCell() {
    m_furtive->DropDisplays(m_currentCell);
}

void l_QORVisManager::p_PreProcessFurtiveCell(QORBaseUnknown* object, int allCells) {
    m_furtive->Repaint(m_currentCell, object, {.everyCellOfTheRoot = allCells != 0, .draw = false});
}

void l_QORVisManager::p_PostProcessFurtiveCell(QORBaseUnknown* object, int allCells) {
    m_furtive->Repaint(m_currentCell, object, {.everyCellOfTheRoot = allCells != 0, .draw = true});
}

void l_QORVisManager::p_PostProcessFurtiveCell(int draw) {
    if (m_commitDepth == 0)
        m_furtive->ShowAll(draw != 0);
}

void l_QORVisManager::p_PostProcessModifyFurtiveCell() {
    m_furtive->ShowCellsToRedraw();
}

/// The commit redraws the viewpoint of the cell that a handler leaves current: a cell given back leaves its lender.
l_QORVisManager::Redraw l_QORVisManager::EventModifyDrawMode(QORNotification* notification) {
    const auto [redraw, lender] =
        m_furtive->ChangeDrawMode(static_cast<QORModifyDrawMode&>(*notification), m_currentCell);
    if (lender)
        MakeCurrent(lender->Get());
    return redraw;
}
