#pragma once

#include <optional>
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

struct ClassOf;

/// The commit: the notifications that the models send to the cells, queued and handed one at a time to the handler of
/// their class, the viewpoints that wait for a redraw meanwhile, and what the handlers keep from one notification to
/// the next (relative moves, manipulators waiting for their object, manipulators on paths, transactions, objects in a
/// visualization mode of their own).
///
/// Each handler is given the cell that it works for and answers what to redraw. That cell is made current only around
/// the handler, for the models that it calls and the reps that they build, and around the rep that an embedded cell's
/// redraw asks for. A show change along a set of paths leaves current the last cell that it was committed for or
/// dispatched through.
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
    /// Sends `notification` through the dispatcher of `cell`, or keeps it for later while show changes are committed
    /// in every viewpoint.
    void Dispatch(const Cell* cell, QORNotification& notification);
    void UnreferenceManipulator(QORManipulator* manipulator);

    /// Few objects have a visualization mode of their own, and asking an empty set still costs a division.
    bool IsInOwnVisuMode(const QORBaseUnknown* object) const {
        return !m_objectsInOwnVisuMode.empty() && m_objectsInOwnVisuMode.contains(object);
    }
    void ForgetOwnVisuMode(const QORBaseUnknown* object) { m_objectsInOwnVisuMode.erase(object); }
    /// Empty unless the object is in exactly one mode, and answers its interface in `cell`, where it gets a cell of
    /// that mode.
    QORRef<QORIVisu> VisuOfOwnMode(Cell& cell, QORBaseUnknown& object);

private:
    using CellScope = l_QORVisManager::CellScope;

    /// What a handler asks of the commit. `redrawn` names the cell whose viewpoint is redrawn when that is not the
    /// cell handled; it is null when that cell has ended too.
    struct Answer {
        Answer(Redraw redraw = Redraw::None) : redraw(redraw) {}  // A handler mostly answers a redraw alone.
        Answer(Redraw redraw, std::optional<QORWeakCell> redrawn) : redraw(redraw), redrawn(std::move(redrawn)) {}

        Redraw redraw;
        std::optional<QORWeakCell> redrawn;
    };

    // Each handler gets a notification of its own class and the cell that it works for, which is current meanwhile
    // for the models that it calls. The cell may end while it runs, and is null afterwards.
    using Handler = Answer (CommitQueue::*)(const QORWeakCell& cell, QORNotification* notification);

    static bool Has(const QORWeakCell& cell, Cell::Flag flag) { return cell && cell->Has(flag); }
    static QORViewer* ViewerOf(const QORWeakCell& cell) { return cell ? cell->GetViewer() : nullptr; }

    // CommitQueue.cpp

    bool RepeatsDrawMode(const QORModelNotification& notification, int callback) const;
    bool RepeatsTransaction(const QORModelNotification& notification, int callback) const;
    void Enqueue(QORModelNotification& notification, int callback);
    void CommitOne(QORModelNotification& notification, int callback);
    /// The record of a commit's end, which exists only while events are traced.
    void RecordEnd() const;
    Answer Handle(const QORWeakCell& cell, QORNotification& notification);
    Answer HandleModification(const QORWeakCell& cell, QORNotification* notification);
    Answer HandleInPlace(Handler handler, const QORWeakCell& cell, QORNotification* notification, bool allCells);
    static bool Concerns(const QORWeakCell& cell, const QORBaseUnknown* object);
    void Honour(Redraw redraw, const QORWeakCell& cell);
    void QueueViewpoint(const QORWeakCell& cell);
    void QueueViewpointsShowing(const QORRep& rep);

    // CommitQueue_ShowChanges.cpp

    void CommitShowChange(QORModelNotification& change, const QORWeakCell& cell, QORChangeRecord& record);
    void CommitAlongPaths(const QORSOVisuEvents& changes, const QORSetOfObject& paths, QORChangeRecord& record);
    void CommitInEveryViewpoint(const QORSOVisuEvents& changes, QORChangeRecord& record);

    // CommitQueue_ModelChanges.cpp

    Answer EventCreate(const QORWeakCell& cell, QORNotification* notification);
    Answer EventDelete(const QORWeakCell& cell, QORNotification* notification);
    Answer EventModify(const QORWeakCell& cell, QORNotification* notification);
    Answer EventModifyShowAttribut(const QORWeakCell& cell, QORNotification* notification);
    Answer EventModifyMatrix(const QORWeakCell& cell, QORNotification* notification);
    Answer EventModifyLayerFilter(const QORWeakCell& cell, QORNotification* notification);
    Answer EventModifyWithHighlight(const QORWeakCell& cell, QORNotification* notification);
    Answer EventModifyDrawMode(const QORWeakCell& cell, QORNotification* notification);
    bool ModifyRep(const QORWeakCell& cell, QORIVisu& visu, const QORNotification& notification);
    static QORBaseUnknown* ObjectShownFor(const QORWeakCell& cell, QORBaseUnknown* object);
    static Redraw RedrawFor(const QORWeakCell& cell);
    /// The pointer picks again, and the cell's viewpoint is redrawn. `handler` names the handler in the trace.
    static Answer EndModification(const char* handler, const QORWeakCell& cell, const ClassOf& kind,
                                  const QORNotification* notification);
    static void PickAgain(const QORWeakCell& cell);

    // CommitQueue_Manipulators.cpp

    Answer EventAddManip(const QORWeakCell& cell, QORNotification* notification);
    Answer EventRemoveManip(const QORWeakCell& cell, QORNotification* notification);
    static Redraw ChangeManipulator(const QORWeakCell& cell, QORNotification* notification, bool add);
    Answer EventAddManipOnPath(const QORWeakCell& cell, QORNotification* notification);
    Answer EventRemoveManipOnPath(const QORWeakCell& cell, QORNotification* notification);
    Answer EventBeginTransactionOn(const QORWeakCell& cell, QORNotification* notification);
    Answer EventEndTransactionOn(const QORWeakCell& cell, QORNotification* notification);
    Redraw ProcessBeginTransactionOn(QORBaseUnknown* object, int withHighlight);
    Redraw ProcessEndTransactionOn(QORBaseUnknown* object);

    // CommitQueue_VisuMode.cpp

    Answer EventModifyVisuMode(const QORWeakCell& cell, QORNotification* notification);
    void AttachNewVisuMode(const QORWeakCell& cell, QORBaseUnknown* object, QORPathElement* path, const _GUID* id,
                           QORIGraphicProperties* properties);
    void DetachNewVisuMode(const QORWeakCell& cell, QORBaseUnknown* object, QORPathElement* path, const _GUID* id);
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
