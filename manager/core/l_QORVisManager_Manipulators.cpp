/*
 * Attaches manipulators to objects and model paths, detaches them again, and carries them across
 * transactions that rebuild reps. A change on an object goes straight to the rep its interface
 * gives; a change on a path goes through `m_pathManipulators`, which works per viewer with a rep
 * path. The begin of a transaction can take the highlight off the object and sets aside the path
 * manipulators running through its rep. The matching end restores both, sending each placement
 * through the ordinary add handler. `m_transactions` links the two halves, so an end without a
 * begin restores nothing.
 */
#include <utility>

#include "manager/core/PathManipulators.h"
#include "manager/core/WaitingManipulators.h"
#include "manager/diagnostics/Traces.h"
#include "manager/highlight/Highlighting.h"
#include "qor/contract/QORIVisu.h"
#include "qor/contract/QORManipulatorChanges.h"
#include "qor/contract/QORTransactionNotifications.h"
#include "qor/input/QORManipulator.h"
#include "qor/manager/QORSO.h"
#include "qor/manager/l_QORVisManager.h"
#include "qor/scene/QORRep.h"
#include "qor/scene/QORRepPath.h"

using qor::ClassOf;
using qor::TraceEvent;

namespace {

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
    qor::TracePath(qor::EventTrace(), qor::kTraceLevel, change.GetObject());
}

}  // namespace

l_QORVisManager::Redraw l_QORVisManager::EventAddManip(QORNotification* notification) {
    return ChangeManipulator(notification, true);
}

l_QORVisManager::Redraw l_QORVisManager::EventRemoveManip(QORNotification* notification) {
    return ChangeManipulator(notification, false);
}

// Shared body of the add and remove handlers, which differ in their traces and in the one call on
// the manipulator.
l_QORVisManager::Redraw l_QORVisManager::ChangeManipulator(QORNotification* notification, bool add) {
    const ChangeTraces& traces = add ? kAddTraces : kRemoveTraces;
    const auto& change = static_cast<QORManipulatorChange&>(*notification);
    QORBaseUnknown* object = change.GetObject();
    QORManipulator* manipulator = change.GetManipulator();
    // The sender may have named something that is no visualization interface, such as QORBaseUnknown.
    const auto answer = Query<QORBaseUnknown>(object, change.GetVueIID());
    // `visu` points into what `answer` holds, so `answer` has to live until the rep has been
    // handed over.
    auto* visu = dynamic_cast<QORIVisu*>(answer.Get());
    if (!manipulator || !visu) {
        // The trace names the first cause in the order object, manipulator, interface: with both
        // object and manipulator null, only the null object is reported.
        TraceEvent(!object ? traces.noObject : !manipulator ? traces.noManipulator : traces.noInterface, notification);
        return CurrentCellHas(Cell::Furtive) ? Redraw::FurtiveReps : Redraw::None;
    }

    if (add)
        manipulator->AddRepToManipulate(visu->GiveRep());
    else
        manipulator->RemoveRepToManipulate(visu->GiveRep());
    TraceEvent(traces.done, notification, ClassOf{object}, object, ClassOf{manipulator}, manipulator);
    return RedrawCurrentCell();
}

l_QORVisManager::Redraw l_QORVisManager::EventAddManipOnPath(QORNotification* notification) {
    const auto& change = static_cast<QORAddManipulatorOnPath&>(*notification);
    const auto refuse = [&change](const char* format) {
        TraceOnPath(format, change);
        return Redraw::None;
    };
    if (!m_currentCell || !change.GetPathElement())
        return Redraw::None;
    QORManipulator* manipulator = change.GetManipulator();
    if (!manipulator || manipulator->IsDestroyed())
        return refuse(":-( EventAddManipOnPath (%x) KO : Manipulateur nul \n");
    if (!GetCurrentViewer())
        return refuse(":-( EventAddManipOnPath (%x) KO : No viewer associated to this Path, %s (%x) \n");
    // The placement gets a path of its own, since it outlives the notification and must not follow
    // later changes to the sender's path.
    auto path = QORAdopt(change.GetPathElement()->Clone());
    // Viewer, path and manipulator together identify a placement. Testing for a repeat before the
    // rep path is built spares the model a useless call.
    if (m_pathManipulators->Has(*GetCurrentViewer(), *path, *manipulator))
        return refuse(":-( EventAddManipOnPath (%x) KO : Manipulateur deja existant sur ce path, %s (%x) \n");

    const auto repPath = QORAdopt(CreateOperationElementRepresentation(path.Get(), QORNoContext, QORGenerateRepPath));
    // The viewer is asked for again because building the rep path runs model code, which may have
    // left the current cell without one.
    if (!repPath || !GetCurrentViewer())
        return refuse(":-( EventAddManipOnPath (%x) KO : repPath nul, manip %s (%x)  \n");
    if (repPath->Size() == 0)
        return refuse(":-( EventAddManipOnPath (%x) KO : repPath vide, manip %s (%x)  \n");
    // The notification is asked first: the local pointer may only be used while the notification
    // still names a manipulator.
    if (!change.GetManipulator() || manipulator->IsDestroyed())  // Building the reps has run the model's code.
        return Redraw::None;
    // The cell goes into the placement so that ProcessEndTransactionOn can make it current again
    // when it puts the manipulator back.
    m_pathManipulators->Add(*GetCurrentViewer(), {std::move(path), manipulator, m_currentCell}, *repPath);
    TraceOnPath(":-) EventAddManipOnPath (%x) OK, manip %s (%x) \n", change);
    return Redraw::Viewpoint;
}

l_QORVisManager::Redraw l_QORVisManager::EventRemoveManipOnPath(QORNotification* notification) {
    const auto& change = static_cast<QORRemoveManipulatorOnPath&>(*notification);
    if (!change.GetPathElement())
        return Redraw::None;
    if (!change.GetManipulator()) {
        TraceOnPath(":-( EventRemoveManipOnPath (%x) KO : manipulateur nul \n", change);
        return Redraw::None;
    }
    // False means that no placement matched, so nothing on screen has changed and no redraw is
    // asked for.
    if (!m_pathManipulators->Remove(GetCurrentViewer(), *change.GetPathElement(), *change.GetManipulator())) {
        TraceOnPath(":-( EventRemoveManipOnPath (%x) KO : manipulateur non trouve, manip %s (%x) \n", change);
        return Redraw::None;
    }
    TraceOnPath(":-) EventRemoveManipOnPath (%x) OK, manip %s (%x)  \n", change);
    return Redraw::Viewpoint;
}

// Has to be called before a manipulator goes away. Otherwise EventCreate could hand a rep to a
// dead manipulator that was waiting for its object, or the end of a transaction could put one back
// on its path.
void l_QORVisManager::UnreferenceManipulator(QORManipulator* manipulator) {
    m_waitingManipulators->Forget(manipulator);
    m_pathManipulators->Forget(manipulator);
}

l_QORVisManager::Redraw l_QORVisManager::EventBeginTransactionOn(QORNotification* notification) {
    // The transaction is filed under the implementation object, here and in EventEndTransactionOn,
    // so that both find the same key whichever interface the sender passed.
    QORBaseUnknown* object = QORImplOf(static_cast<QORBeginTransactionOn*>(notification)->GetObject());
    return object ? ProcessBeginTransactionOn(object, 1) : Redraw::None;
}

l_QORVisManager::Redraw l_QORVisManager::EventEndTransactionOn(QORNotification* notification) {
    QORBaseUnknown* object = QORImplOf(static_cast<QOREndTransactionOn*>(notification)->GetObject());
    return object ? ProcessEndTransactionOn(object) : Redraw::None;
}

// Must run while the old rep still exists, because the path manipulators to set aside are found
// through it. With `withHighlight` at 0 the highlight stays as it is and only the manipulators are
// handled.
l_QORVisManager::Redraw l_QORVisManager::ProcessBeginTransactionOn(QORBaseUnknown* object, int withHighlight) {
    QORRef<QORSO> highlighted;
    if (withHighlight) {
        // The preselection is not put back: the pointer will have moved.
        QORAdopt(i_CheckIntoXSO(object, m_highlighting->PreselectionRegistry(), QORPreselectionContext)).Reset();
        highlighted = QORAdopt(i_CheckIntoXSO(object, m_highlighting->HighlightRegistry(), QORHighlightContext));
    }
    // The entry is made even when nothing was highlighted: its presence alone marks the
    // transaction as open, for EventModifyWithHighlight as well as for the end.
    m_transactions.insert_or_assign(object, std::move(highlighted));

    if (const auto visu = FindQORIVisu(object); visu && visu->GiveRep())
        m_pathManipulators->RemoveThrough(*visu->GiveRep(), /*setAside=*/true);
    return Redraw::Viewpoint;
}

l_QORVisManager::Redraw l_QORVisManager::ProcessEndTransactionOn(QORBaseUnknown* object) {
    // Extracting closes the transaction before any other work is done, while the node keeps the
    // highlighted element alive until the function returns.
    const auto transaction = m_transactions.extract(object);
    if (!transaction)
        return Redraw::Viewpoint;
    if (const QORRef<QORSO>& highlighted = transaction.mapped())
        i_UnCheckIntoXSO(highlighted.Get(), m_highlighting->HighlightRegistry(), QORHighlightContext);

    // One at a time, so that a manipulator that dies meanwhile is still forgotten.
    while (const auto placement = m_pathManipulators->TakeSetAside()) {
        // EventAddManipOnPath works for the current cell and its viewer, which need not be those
        // the manipulator was placed in, so the placement's own cell is made current for this turn
        // of the loop.
        const CellScope scope(*this, placement->cell.Get());
        // Going through the handler builds a fresh rep path from the model path, since the old one
        // ran through reps that the transaction may have replaced.
        QORAddManipulatorOnPath again(*placement->path, placement->manipulator, IID_QORBaseUnknown);
        EventAddManipOnPath(&again);
    }
    return Redraw::Viewpoint;
}
