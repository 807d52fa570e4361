/*
 * Passes the manager's notification, commit, redraw and dispatch calls straight on to the commit
 * queue in `m_commit`, whose results come back unchanged. None of the methods tests `m_commit`, so
 * it must be set before the first call.
 */
#include "manager/queue/CommitQueue.h"
#include "qor/manager/l_QORVisManager.h"

// The three unnamed arguments are dropped; the queue gets just the notification and the callback
// number.
void l_QORVisManager::SomethingHappens(const char*, void*, QORNotification* notification, void*, int callback) {
    m_commit->SomethingHappens(notification, callback);
}

HRESULT l_QORVisManager::Commit() {
    return m_commit->Commit();
}

HRESULT l_QORVisManager::Commit(QORModelNotification* notification, QORViewpoint* viewpoint) {
    return m_commit->Commit(notification, viewpoint);
}

HRESULT l_QORVisManager::Commit(QORModelNotification* notification, Cell* cell) {
    return m_commit->Commit(notification, cell);
}

HRESULT l_QORVisManager::SearchAndCommit(QORModelNotification& notification, QORSetOfObject& paths,
                                         QORViewpoint* viewpoint) {
    return m_commit->SearchAndCommit(notification, paths, viewpoint);
}

void l_QORVisManager::RedrawStaledViewpoints() {
    m_commit->RedrawStaledViewpoints();
}

// The current cell is read at the moment of the call.
void l_QORVisManager::Dispatch(QORNotification& notification) {
    m_commit->Dispatch(m_currentCell, notification);
}

void l_QORVisManager::UnreferenceManipulator(QORManipulator* manipulator) {
    m_commit->UnreferenceManipulator(manipulator);
}
