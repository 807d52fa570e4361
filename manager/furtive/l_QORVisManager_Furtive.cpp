#include "manager/furtive/FurtiveDrawing.h"
#include "manager/queue/CommitQueue.h"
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
    if (m_commit->Depth() == 0)
        m_furtive->ShowAll(draw != 0);
}

void l_QORVisManager::p_PostProcessModifyFurtiveCell() {
    m_furtive->ShowCellsToRedraw();
}
