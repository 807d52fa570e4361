#pragma once

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "manager/queue/PathManipulators.h"
#include "manager/queue/RelativeMoves.h"
#include "manager/queue/WaitingManipulators.h"
#include "qor/manager/QORFifoViewpoints.h"
#include "qor/manager/QORFifoVisuEvents.h"
#include "qor/manager/l_QORVisManager.h"

class QORChangeRecord;
class QORIGraphicProperties;
class QORModifyVisuMode;
class QORSetOfObject;
class QORShowNotif;
class QORSOVisuEvents;

namespace qor {

/// The commit: the notifications that the models send to the cells, queued and handed one at a time to the handler of
/// their class, the viewpoints that wait for a redraw meanwhile, and what the handlers keep from one notification to
/// the next (relative moves, manipulators waiting for their object, manipulators on paths, transactions, objects in a
/// visualization mode of their own).
class CommitQueue {
public:
    using Cell = QORCellTableVisManager;
    using Redraw = l_QORVisManager::Redraw;

    explicit CommitQueue(l_QORVisManager& manager);
    CommitQueue(const CommitQueue&) = delete;
    CommitQueue& operator=(const CommitQueue&) = delete;
    ~CommitQueue();

    QORFifoVisuEvents& Events() { return m_events; }
    PathManipulators& Manipulators() { return m_pathManipulators; }
    /// The number of handlers running.
    int Depth() const { return m_commitDepth; }

    void SomethingHappens(QORNotification* notification, int callback);
    HRESULT Commit();
    HRESULT Commit(QORModelNotification* notification, QORViewpoint* viewpoint);
    HRESULT Commit(QORModelNotification* notification, Cell* cell);
    HRESULT SearchAndCommit(QORModelNotification& notification, QORSetOfObject& paths, QORViewpoint* viewpoint);
    /// Draws the viewers of the viewpoints that wait for it.
    void RedrawStaledViewpoints();
    void ForgetStaledViewpoints() { m_staleViewpoints.Empty(); }
    void ForgetStaledViewpoint(QORViewpoint* viewpoint) { m_staleViewpoints.Remove(viewpoint); }
    /// Sends `notification` through the dispatcher of the current cell, or keeps it for later while show changes are
    /// committed in every viewpoint.
    void Dispatch(QORNotification& notification);
    void UnreferenceManipulator(QORManipulator* manipulator);

    /// Few objects have a visualization mode of their own, and asking an empty set still costs a division.
    bool IsInOwnVisuMode(const QORBaseUnknown* object) const {
        return !m_objectsInOwnVisuMode.empty() && m_objectsInOwnVisuMode.contains(object);
    }
    void ForgetOwnVisuMode(const QORBaseUnknown* object) { m_objectsInOwnVisuMode.erase(object); }
    /// Empty unless the object is in exactly one mode, and answers its interface.
    QORRef<QORIVisu> VisuOfOwnMode(QORBaseUnknown& object);

private:
    using CellScope = l_QORVisManager::CellScope;
    using Handler = Redraw (CommitQueue::*)(QORNotification*);

    // CommitQueue.cpp

    bool RepeatsDrawMode(const QORModelNotification& notification, int callback) const;
    bool RepeatsTransaction(const QORModelNotification& notification, int callback) const;
    void Enqueue(QORModelNotification& notification, int callback);
    void CommitOne(QORModelNotification& notification, int callback);
    Redraw Handle(QORNotification& notification);
    Redraw HandleModification(QORNotification* notification);
    Redraw HandleInPlace(Handler handler, QORNotification* notification, bool allCells);
    bool Concerns(const QORBaseUnknown* object) const;
    void Honour(Redraw redraw);
    void QueueCurrentViewpoint();
    void QueueViewpointsShowing(const QORRep& rep);

    // CommitQueue_ShowChanges.cpp

    void CommitShowChange(QORModelNotification& change, const QORWeakCell& cell, QORChangeRecord& record);
    void CommitAlongPaths(const QORSOVisuEvents& changes, const QORSetOfObject& paths, QORChangeRecord& record);
    void CommitInEveryViewpoint(const QORSOVisuEvents& changes, QORChangeRecord& record);

    // CommitQueue_ModelChanges.cpp. A handler gets a notification of its own class, with a cell current.

    Redraw EventCreate(QORNotification* notification);
    Redraw EventDelete(QORNotification* notification);
    Redraw EventModify(QORNotification* notification);
    Redraw EventModifyShowAttribut(QORNotification* notification);
    Redraw EventModifyMatrix(QORNotification* notification);
    Redraw EventModifyLayerFilter(QORNotification* notification);
    Redraw EventModifyWithHighlight(QORNotification* notification);
    Redraw EventModifyDrawMode(QORNotification* notification);
    bool ModifyRep(QORIVisu& visu, const QORNotification& notification);
    QORBaseUnknown* ObjectShownFor(QORBaseUnknown* object) const;
    Redraw RedrawCurrentCell() const;
    void PickAgain() const;

    // CommitQueue_Manipulators.cpp

    Redraw EventAddManip(QORNotification* notification);
    Redraw EventRemoveManip(QORNotification* notification);
    Redraw ChangeManipulator(QORNotification* notification, bool add);
    Redraw EventAddManipOnPath(QORNotification* notification);
    Redraw EventRemoveManipOnPath(QORNotification* notification);
    Redraw EventBeginTransactionOn(QORNotification* notification);
    Redraw EventEndTransactionOn(QORNotification* notification);
    Redraw ProcessBeginTransactionOn(QORBaseUnknown* object, int withHighlight);
    Redraw ProcessEndTransactionOn(QORBaseUnknown* object);

    // CommitQueue_VisuMode.cpp

    Redraw EventModifyVisuMode(QORNotification* notification);
    void AttachNewVisuMode(QORBaseUnknown* object, QORPathElement* path, const _GUID* id,
                           QORIGraphicProperties* properties);
    void DetachNewVisuMode(QORBaseUnknown* object, QORPathElement* path, const _GUID* id);
    Redraw ReplaceVisuMode(const QORModifyVisuMode& change);

    /// What `SomethingHappens` received last.
    struct Arrival {
        const QORNotification* notification = nullptr;  ///< Only compared: it is long gone.
        int callback = 0;
        int id = 0;
    };

    l_QORVisManager& m_manager;
    QORFifoVisuEvents m_events;
    QORFifoViewpoints m_staleViewpoints;
    Arrival m_lastArrival;
    int m_commitDepth = 0;
    bool m_deferringShowNotifications = false;
    std::vector<QORRef<QORShowNotif>> m_deferredShowNotifications;
    RelativeMoves m_relativeMoves;

    WaitingManipulators m_waitingManipulators;
    PathManipulators m_pathManipulators;
    /// For each object in a transaction, its paths whose highlight is withdrawn meanwhile, if any.
    std::unordered_map<const QORBaseUnknown*, QORRef<QORSO>> m_transactions;
    std::unordered_set<const QORBaseUnknown*> m_objectsInOwnVisuMode;
};

}  // namespace qor
