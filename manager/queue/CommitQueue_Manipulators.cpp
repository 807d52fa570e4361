/*
 * Ties manipulators to the reps they move, and withdraws highlight and manipulators while a
 * transaction changes an object. A manipulator named with an object is attached to the rep that
 * the object's visualization interface gives; one named with a path becomes a placement kept by
 * viewer in `m_pathManipulators`. A transaction's begin sets aside the placements that run through
 * the object's rep, and its end replays them through the handler that a fresh request takes.
 * `m_transactions` links the two halves, so an end that finds no entry there restores nothing.
 */
#include <utility>

#include "manager/diagnostics/Traces.h"
#include "manager/highlight/Highlighting.h"
#include "manager/queue/CommitQueue.h"
#include "manager/queue/PathManipulators.h"
#include "manager/queue/WaitingManipulators.h"
#include "qor/contract/QORIVisu.h"
#include "qor/contract/QORManipulatorChanges.h"
#include "qor/contract/QORTransactionNotifications.h"
#include "qor/input/QORManipulator.h"
#include "qor/manager/QORSO.h"
#include "qor/scene/QORRep.h"
#include "qor/scene/QORRepPath.h"

namespace qor {

namespace {

// The messages of one direction, add or remove, so that both share one body. Each format takes the
// notification first; `done` also takes the class and address of the object, then those of the
// manipulator, and must keep that order.
struct ChangeTraces {
    const char* noObject;
    const char* noManipulator;
    const char* noInterface;
    const char* done;
};

constexpr ChangeTraces kAddTraces = {
    "\n***:-( EventAddManip (%x) KO : l'element est nul \n",
    "\n***:-( EventAddManip (%x) KO : le manipulateur est nul \n",
    "\n***:-( EventAddManip (%x) KO : l'interface de visu est nulle \n",
    "\n***:-) EventAddManip (%x) OK, objet %s (%x), manipulateur %s (%x)  \n",
};

constexpr ChangeTraces kRemoveTraces = {
    ":-( EventRemoveManip (%x) KO : l'element est nul \n",
    ":-( EventRemoveManip (%x) KO : le manipulateur est nul \n",
    ":-( EventRemoveManip (%x) KO : l'interface de visu est nulle \n",
    ":-) EventRemoveManip (%x) OK, objet %s (%x), manipulateur %s (%x)  \n",
};

/// `format` prints the notification, and may go on with the class and the address of its manipulator.
void TraceOnPath(const char* format, const QORManipulatorChange& change) {
    TraceEvent(format, &change, ClassOf{change.GetManipulator()}, change.GetManipulator());
    TracePath(EventTrace(), kTraceLevel, change.GetObject());
}

}  // namespace

CommitQueue::Answer CommitQueue::EventAddManip(const QORWeakCell& cell, QORNotification* notification) {
    return ChangeManipulator(cell, notification, true);
}

CommitQueue::Answer CommitQueue::EventRemoveManip(const QORWeakCell& cell, QORNotification* notification) {
    return ChangeManipulator(cell, notification, false);
}

// Reaches the rep through the interface that the sender named in the notification, then adds it to
// the manipulator or removes it. A refusal changes nothing, yet a furtive cell still gets its
// furtive reps redrawn.
CommitQueue::Redraw CommitQueue::ChangeManipulator(const QORWeakCell& cell, QORNotification* notification, bool add) {
    const ChangeTraces& traces = add ? kAddTraces : kRemoveTraces;
    const auto& change = static_cast<QORManipulatorChange&>(*notification);
    QORBaseUnknown* object = change.GetObject();
    QORManipulator* manipulator = change.GetManipulator();
    // The sender may have named something that is no visualization interface, such as QORBaseUnknown.
    const auto answer = Query<QORBaseUnknown>(object, change.GetVueIID());
    // A failed query leaves `answer` null and the cast of null is null, so a missing object, a
    // missing interface and an interface of another kind all end in the refusal below.
    auto* visu = dynamic_cast<QORIVisu*>(answer.Get());
    if (!manipulator || !visu) {
        // The causes are tested from the object on, because a null object also leaves `visu` null
        // and would otherwise be reported as a missing interface.
        TraceEvent(!object ? traces.noObject : !manipulator ? traces.noManipulator : traces.noInterface, notification);
        return Has(cell, Cell::Furtive) ? Redraw::FurtiveReps : Redraw::None;
    }

    if (add)
        manipulator->AddRepToManipulate(visu->GiveRep());
    else
        manipulator->RemoveRepToManipulate(visu->GiveRep());
    TraceEvent(traces.done, notification, ClassOf{object}, object, ClassOf{manipulator}, manipulator);
    return RedrawFor(cell);
}

// Checks the request, builds the reps along the path, then checks again what the building may have
// ended. The placement is recorded only once all of this holds, so a refusal leaves
// `m_pathManipulators` as it was.
CommitQueue::Answer CommitQueue::EventAddManipOnPath(const QORWeakCell& cell, QORNotification* notification) {
    const auto& change = static_cast<QORAddManipulatorOnPath&>(*notification);
    const auto refuse = [&change](const char* format) {
        TraceOnPath(format, change);
        return Redraw::None;
    };
    if (!cell.Get() || !change.GetPathElement())
        return Redraw::None;
    QORManipulator* manipulator = change.GetManipulator();
    if (!manipulator || manipulator->IsDestroyed())
        return refuse(":-( EventAddManipOnPath (%x) KO : Manipulateur nul \n");
    if (!ViewerOf(cell))
        return refuse(":-( EventAddManipOnPath (%x) KO : No viewer associated to this Path, %s (%x) \n");
    // The placement owns this clone, so it does not depend on the path held by the notification,
    // which for a replay lasts one turn of the loop.
    auto path = QORAdopt(change.GetPathElement()->Clone());
    // The same manipulator may stand on several paths or in several viewers, but only once for a
    // given viewer and path.
    if (m_pathManipulators.Has(*ViewerOf(cell), *path, *manipulator))
        return refuse(":-( EventAddManipOnPath (%x) KO : Manipulateur deja existant sur ce path, %s (%x) \n");

    const auto repPath =
        QORAdopt(m_manager.CreateOperationElementRepresentation(path.Get(), QORNoContext, QORGenerateRepPath));
    // The viewer is asked for again because the cell may have ended during the building, and it is
    // dereferenced below.
    if (!repPath || !ViewerOf(cell))
        return refuse(":-( EventAddManipOnPath (%x) KO : repPath nul, manip %s (%x)  \n");
    if (repPath->Size() == 0)
        return refuse(":-( EventAddManipOnPath (%x) KO : repPath vide, manip %s (%x)  \n");
    if (!change.GetManipulator() || manipulator->IsDestroyed())  // Building the reps has run the model's code.
        return Redraw::None;
    m_pathManipulators.Add(*ViewerOf(cell), {std::move(path), manipulator, cell.Get()}, *repPath);
    TraceOnPath(":-) EventAddManipOnPath (%x) OK, manip %s (%x) \n", change);
    return Redraw::Viewpoint;
}

// Nothing is built here, so one pass of checks is enough. A redraw is asked for only when a
// placement was really found and removed.
CommitQueue::Answer CommitQueue::EventRemoveManipOnPath(const QORWeakCell& cell, QORNotification* notification) {
    const auto& change = static_cast<QORRemoveManipulatorOnPath&>(*notification);
    if (!change.GetPathElement())
        return Redraw::None;
    if (!change.GetManipulator()) {
        TraceOnPath(":-( EventRemoveManipOnPath (%x) KO : manipulateur nul \n", change);
        return Redraw::None;
    }
    if (!m_pathManipulators.Remove(ViewerOf(cell), *change.GetPathElement(), *change.GetManipulator())) {
        TraceOnPath(":-( EventRemoveManipOnPath (%x) KO : manipulateur non trouve, manip %s (%x) \n", change);
        return Redraw::None;
    }
    TraceOnPath(":-) EventRemoveManipOnPath (%x) OK, manip %s (%x)  \n", change);
    return Redraw::Viewpoint;
}

// Both stores keep plain pointers to manipulators, so each must drop this one before it goes.
void CommitQueue::UnreferenceManipulator(QORManipulator* manipulator) {
    m_waitingManipulators.Forget(manipulator);
    m_pathManipulators.Forget(manipulator);
}

CommitQueue::Answer CommitQueue::EventBeginTransactionOn(const QORWeakCell& /*cell*/, QORNotification* notification) {
    // Begin and end both reduce the object to its implementation, so that they meet under the same
    // key even if they were sent with different interfaces.
    QORBaseUnknown* object = QORImplOf(static_cast<QORBeginTransactionOn*>(notification)->GetObject());
    return object ? ProcessBeginTransactionOn(object, 1) : Redraw::None;
}

CommitQueue::Answer CommitQueue::EventEndTransactionOn(const QORWeakCell& /*cell*/, QORNotification* notification) {
    QORBaseUnknown* object = QORImplOf(static_cast<QOREndTransactionOn*>(notification)->GetObject());
    return object ? ProcessEndTransactionOn(object) : Redraw::None;
}

// With `withHighlight` at 0 the entry holds a null set: the highlight stays as it is, and only the
// manipulators on paths are withdrawn.
CommitQueue::Redraw CommitQueue::ProcessBeginTransactionOn(QORBaseUnknown* object, int withHighlight) {
    QORRef<QORSO> highlighted;
    if (withHighlight) {
        // The preselection is not put back: the pointer will have moved.
        QORAdopt(
            m_manager.i_CheckIntoXSO(object, m_manager.m_highlighting->PreselectionRegistry(), QORPreselectionContext))
            .Reset();
        highlighted = QORAdopt(
            m_manager.i_CheckIntoXSO(object, m_manager.m_highlighting->HighlightRegistry(), QORHighlightContext));
    }
    // Transactions are not counted: a second begin on the object replaces its entry, and one end
    // removes it.
    m_transactions.insert_or_assign(object, std::move(highlighted));

    if (const auto visu = m_manager.FindQORIVisu(object); visu && visu->GiveRep())
        m_pathManipulators.RemoveThrough(*visu->GiveRep(), /*setAside=*/true);
    return Redraw::Viewpoint;
}

CommitQueue::Redraw CommitQueue::ProcessEndTransactionOn(QORBaseUnknown* object) {
    // The entry leaves the map first, so the object no longer counts as in a transaction while its
    // highlight and manipulators come back.
    const auto transaction = m_transactions.extract(object);
    if (!transaction)
        return Redraw::Viewpoint;
    if (const QORRef<QORSO>& highlighted = transaction.mapped())
        m_manager.i_UnCheckIntoXSO(highlighted.Get(), m_manager.m_highlighting->HighlightRegistry(),
                                   QORHighlightContext);

    // One at a time, so that a manipulator that dies meanwhile is still forgotten.
    while (const auto placement = m_pathManipulators.TakeSetAside()) {
        // The commit may be working for another cell, whereas the reps built along this path must
        // be made for the cell of the placement.
        const CellScope scope(m_manager, placement->cell.Get());
        QORAddManipulatorOnPath again(*placement->path, placement->manipulator, IID_QORBaseUnknown);
        // The usual checks apply again: a placement whose cell has ended, or whose path no longer
        // yields reps, is dropped. The answer is ignored since the viewpoint is redrawn anyway.
        EventAddManipOnPath(placement->cell, &again);
    }
    return Redraw::Viewpoint;
}

}  // namespace qor
