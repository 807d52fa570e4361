/*
 * Passes furtive post-processing on to `m_furtive`; showing all is skipped unless the commit depth
 * is zero.
 */
#include "manager/furtive/FurtiveDrawing.h"
#include "manager/queue/CommitQueue.h"
#include "qor/manager/l_QORVisManager.h"

void l_QORVisManager::p_PostProcessFurtiveCell(int draw) {
    if (m_commit->Depth() == 0)
        m_furtive->ShowAll(draw != 0);
}

void l_QORVisManager::p_PostProcessModifyFurtiveCell() {
    m_furtive->ShowCellsToRedraw();
}
