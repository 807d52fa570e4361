/*
 * Brings the reps up to date when the models create, delete, modify or move objects, and answers
 * what to redraw. Modifications share one path: the object is mapped to what the cell shows, its
 * model is offered the change, and the pointer picks again. Creation and deletion meet in
 * `m_waitingManipulators`, which keeps the manipulator of a deleted object until that object is
 * created again. Model code run by a handler may end the cell, so most steps go through helpers
 * that accept a null one.
 */
#include <algorithm>

#include "contract/visu/RepPlace.h"
#include "manager/diagnostics/Traces.h"
#include "manager/furtive/FurtiveDrawing.h"
#include "manager/highlight/Highlighting.h"
#include "manager/queue/CommitQueue.h"
#include "manager/queue/RelativeMoves.h"
#include "manager/queue/WaitingManipulators.h"
#include "qor/contract/QOREntityNotifications.h"
#include "qor/contract/QORIVisu.h"
#include "qor/contract/QORModifications.h"
#include "qor/contract/QORModifyMatrix.h"
#include "qor/manager/QORFifoVisuEvents.h"
#include "qor/scene/QOR2DBagRep.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QORPathElement.h"
#include "qor/system/QOREnvironment.h"
#include "qor/viewers/QORViewer.h"

namespace qor {

namespace {

/// With `QORSortRep` the last child stops behind the nearest leaf.
void MoveLastChildToFront(QORRep& father) {
    // Read once, at the first call; changing the variable later has no effect.
    static const bool leavesStayFirst = QORGetEnv("QORSortRep") != nullptr;
    auto& children = father.GetChildren()->Items();
    // The search runs backwards from the last child's neighbour, so the list must hold at least
    // one child. Without the variable nothing matches and `stop` is the front. A null brother
    // counts as a leaf.
    const auto stop = std::find_if(children.rbegin() + 1, children.rend(), [](const QORRep* brother) {
        return leavesStayFirst && (!brother || !brother->GetChildren());
    });
    // In the reversed range the rotation carries the last child up to `stop` and keeps the order
    // of those it passes. With children L, B, C, N where only L is a leaf, N moves to give L, N,
    // B, C with the variable set, and N, L, B, C without it.
    std::rotate(children.rbegin(), children.rbegin() + 1, stop);
}

template <class Bag, class Matrix>
void Move(Bag& bag, const Matrix& matrix, bool relative) {
    // A relative matrix is multiplied on the right of the current one: a bag holding M and given D
    // ends with M * D. A bag without a matrix takes D as it is, as in absolute mode.
    bag.SetMatrix(relative && bag.GetMatrix() ? *bag.GetMatrix() * matrix : matrix);
}

constexpr const char* kCreateFailed = "\n***:-( EventCreate (%x) KO : ";

/// `reason` may print the class and the address of `object`.
void TraceCreateFailure(const QORNotification* notification, const char* reason, const QORBaseUnknown* object) {
    TraceEvent(kCreateFailed, notification);
    TraceEvent(reason, ClassOf{object}, object);
}

}  // namespace

// Gets both reps before linking them, so a failure on either side leaves the father's children
// untouched by this handler.
CommitQueue::Answer CommitQueue::EventCreate(const QORWeakCell& cell, QORNotification* notification) {
    const auto& creation = static_cast<QORCreate&>(*notification);
    QORBaseUnknown* object = creation.GetObject();
    QORBaseUnknown* father = creation.GetFather();
    if (!object || !father) {
        constexpr const char* kNullArgument = "\n***:-) EventCreate (%x) KO, l'objet ou le pere est nul\n";
        TraceEvent(kNullArgument, notification);
        TraceEvent(kCreateFailed, notification);
        TraceEvent(kNullArgument, notification);
        return Redraw::None;
    }
    TraceEvent("\n***:-) EventCreate (%x) OK, objet %s (%x), pere %s (%x)\n", notification, ClassOf{object}, object,
               ClassOf{father}, father);

    if (!m_manager.RepOf(father)) {
        TraceCreateFailure(notification, "le BuildRep du pere %s (%x) a echoue \n", father);
        return Redraw::None;
    }
    QORRep* rep = m_manager.RepOf(object);
    // Asked again, since building the object may have had its father rebuilt.
    QORRep* fatherRep = rep ? m_manager.RepOf(father) : nullptr;
    // Null when either the object's rep or the second request for the father's has failed.
    if (!fatherRep) {
        TraceCreateFailure(notification, "le BuildRep de l'element  %s (%x) a echoue \n", object);
        return Redraw::None;
    }

    // The child is added first and then moved, if asked to be first. It is moved only when it is
    // found last in the list; at any other place the order is left alone.
    m_manager.AddChild(fatherRep, rep);
    if (creation.GetCreationMode() == QORVisCreateFirst)
        if (const list<QORRep>* children = fatherRep->GetChildren();
            children && (*children)[children->Size() - 1] == rep)
            MoveLastChildToFront(*fatherRep);
    // `EventDelete` has put this manipulator aside if the object was deleted while being
    // manipulated, as when a deletion is undone; it now gets the new rep.
    if (QORManipulator* manipulator = m_waitingManipulators.Take(*object))
        manipulator->AddRepToManipulate(rep);
    m_manager.m_furtive->Repaint(cell.Get(), object, {.everyCellOfTheRoot = false, .draw = true});
    return RedrawFor(cell);
}

// Erases the furtive drawing and saves the manipulator while the rep still exists, then destroys
// the rep. The loan of the object is given back even when no rep was found, hence its place on the
// left of the condition.
CommitQueue::Answer CommitQueue::EventDelete(const QORWeakCell& cell, QORNotification* notification) {
    QORBaseUnknown* object = static_cast<QORDelete*>(notification)->GetObject();
    if (!Concerns(cell, object))
        return Redraw::None;
    if (!object) {
        TraceEvent("\n***:-( EventDelete (%x) KO : l'element est nul \n", notification);
        return Redraw::None;
    }
    TraceEvent("\n***:-) EventDelete (%x) OK, objet %s (%x) \n", notification, ClassOf{object}, object);
    m_manager.m_furtive->Repaint(cell.Get(), object, {.everyCellOfTheRoot = true, .draw = false});
    QORRep* rep = m_manager.GiveRep(object);
    if (!rep) {
        TraceEvent("\n***:-( EventDelete (%x) KO : l'element %s (%x) n'a pas de rep associee \n", notification,
                   ClassOf{object}, object);
    } else {
        // To be read before `Destroy`, since the rep is what leads to the manipulator.
        if (QORManipulator* manipulator = rep->GetManipulator())
            m_waitingManipulators.Add(*object, *manipulator);
        // The other cells that show it will find no rep when their turn comes.
        QueueViewpointsShowing(*rep);
        rep->Destroy();
    }
    // Nobody will give a deleted object back, and the cell that lent it would stay disconnected.
    if (m_manager.m_furtive->GiveBack(cell.Get(), *object, nullptr) || !rep)
        return Redraw::None;

    if (Has(cell, Cell::VisuMode)) {
        TraceEvent("Cellule en mode visu particulier, on la detache \n");
        // A cell with a visualization mode of its own exists for this object alone and goes with
        // it. The answer tells the commit that the cell is gone, so nothing may use it after this
        // call.
        DetachNewVisuMode(cell, object, cell->GetTreeRoot(), cell->GetVisuList()[0]);
        return Redraw::CellDestroyed;
    }
    PickAgain(cell);
    // A furtive cell was already erased by the repaint above.
    return Has(cell, Cell::Furtive) ? Redraw::None : Redraw::Viewpoint;
}

// Offers the change to the model first and rebuilds the rep only if the model declines. Without an
// object or an interface nothing is redrawn, but the pointer still picks again.
CommitQueue::Answer CommitQueue::EventModify(const QORWeakCell& cell, QORNotification* notification) {
    const auto& modification = static_cast<QORModify&>(*notification);
    // The reference holds the object while the model's code runs, as it is still traced
    // afterwards.
    const QORRef object(ObjectShownFor(cell, modification.GetObject()));
    if (!object) {
        TraceEvent("\n***:-( EventModify (%x) KO : l'element est nul \n", notification);
        PickAgain(cell);
        return Redraw::None;
    }
    const ClassOf kind{object.Get()};
    TraceEvent("\n***:-) EventModify (%x) , objet %s(%x)\n", notification, kind, object.Get());
    const auto visu = m_manager.FindQORIVisu(object.Get());
    if (!visu) {
        TraceEvent("\n***:-( EventModify (%x) KO, objet %s (%x) : pas d'interface de visu trouvee \n", notification,
                   kind, object.Get());
        TraceEvent("       cell = %x\n", cell.Get());
        PickAgain(cell);
        return Redraw::None;
    }

    // This note covers both ways of updating below and is cleared after them; a return added in
    // between would leave it set for later notifications.
    m_manager.m_highlighting->NoteRepsWillDie(modification.IsRepWillDie() != 0);
    if (ModifyRep(cell, *visu, *notification))
        TraceEvent("    traitement par ModifyRep\n");
    else
        m_manager.BuildRepIn(m_manager.DropRep(*visu), *visu);
    m_manager.m_highlighting->ClearRepsWillDie();

    return EndModification("EventModify", cell, kind, notification);
}

// Unlike `EventModify`, it never rebuilds: the answer of `ModifyRep` is ignored. A missing object
// or interface is traced, but still leads to a new pick and a redraw.
CommitQueue::Answer CommitQueue::EventModifyShowAttribut(const QORWeakCell& cell, QORNotification* notification) {
    const QORRef object(ObjectShownFor(cell, static_cast<QORModify*>(notification)->GetObject()));
    const ClassOf kind{object.Get(), "xx"};
    if (!object) {
        TraceEvent("\n***:-( EventModifyShowAttribut (%x) KO : l'element est nul \n", notification);
    } else {
        TraceEvent("\n***:-) EventModifyShowAttribut (%x) , objet %s(%x)\n", notification, kind, object.Get());
        if (const auto visu = m_manager.FindQORIVisu(object.Get())) {
            ModifyRep(cell, *visu, *notification);
        } else {
            TraceEvent("\n***:-( EventModifyShowAttribut (%x) KO, objet %s (%x) : pas d'interface de visu trouvee \n",
                       notification, kind, object.Get());
            TraceEvent("       cell = %x\n", cell.Get());
        }
        m_manager.m_highlighting->ClearRepsWillDie();
    }

    return EndModification("EventModifyShowAttribut", cell, kind, notification);
}

CommitQueue::Answer CommitQueue::EndModification(const char* handler, const QORWeakCell& cell, const ClassOf& kind,
                                                 const QORNotification* notification) {
    PickAgain(cell);
    TraceEvent("***:-) %s de %s (%x) ; notif = %x OK,  draw %s \n", handler, kind, kind.object, notification,
               Has(cell, Cell::Furtive) ? "furtif" : "normal");
    return RedrawFor(cell);
}

// Changes the matrix of the object's bag without rebuilding its rep, so only 3D and 2D bags can be
// moved.
CommitQueue::Answer CommitQueue::EventModifyMatrix(const QORWeakCell& cell, QORNotification* notification) {
    const auto& move = static_cast<QORModifyMatrix&>(*notification);
    if (!move.GetObject()) {
        TraceEvent(":-( EventModifyMatrix (%x) KO : l'element est nul \n", notification);
        return Redraw::None;
    }
    // Taken before `RepOf`, which may run the model's code and bring in other events.
    const int moveId = m_events.GetLastSourceId();
    QORRep* rep = m_manager.RepOf(move.GetObject());
    // The cell is tested after the rep is obtained, because building may have ended it and its
    // callback is needed below.
    if (!rep || !cell.Get()) {
        TraceEvent(":-( EventModifyMatrix (%x) KO : pas de rep associe a l'element \n", notification);
        return Redraw::None;
    }
    auto* bag3D = QORKindCast<QOR3DBagRep>(rep);
    auto* bag2D = bag3D ? nullptr : QORKindCast<QOR2DBagRep>(rep);
    if (!bag3D && !bag2D) {
        TraceEvent(":-( EventModifyMatrix (%x) KO : la rep de l'element n'est pas un bag \n", notification);
        return Redraw::None;
    }

    const bool relative = move.IsRelativeMode();
    // Several cells may be told of one move while sharing the rep. A relative matrix must then
    // count once: a shift of 10 told to two cells would otherwise give 20. An absolute matrix can
    // be set again without harm. The cells told later skip the change but are still redrawn.
    if (!relative || m_relativeMoves.IsFirstTold(cell->GetCallback(), moveId, *rep)) {
        if (bag3D)
            Move(*bag3D, move.Get4x4Matrix(), relative);
        else
            Move(*bag2D, move.Get3x3Matrix(), relative);
    }
    TraceEvent(Has(cell, Cell::Furtive) ? ":-) EventModifyMatrix (%x) OK : draw furtif \n"
                                        : ":-) EventModifyMatrix (%x) OK : draw normal \n",
               notification);
    return RedrawFor(cell);
}

CommitQueue::Answer CommitQueue::EventModifyLayerFilter(const QORWeakCell& cell, QORNotification* notification) {
    if (static_cast<QORModify*>(notification)->GetObject())
        return EventModify(cell, notification);
    // A filter change that names no object concerns all that the cell shows, so it is replayed on
    // the root model. This notification lives only for the call below.
    QORModifyLayerFilter wholeModel(cell->GetRootModel(), IID_QORBaseUnknown);
    return EventModify(cell, &wholeModel);
}

// Wraps the modification in a short transaction, so that manipulators on paths through the object
// are set aside while its rep may be replaced, then placed again on the new one. The 0 leaves the
// highlight in place.
CommitQueue::Answer CommitQueue::EventModifyWithHighlight(const QORWeakCell& cell, QORNotification* notification) {
    const auto& modification = static_cast<QORModifyWithHighlight&>(*notification);
    QORBaseUnknown* object = modification.GetObject();
    // Within a transaction on the object, the end is for that transaction to make.
    if (!modification.IsToBeSearchedInXSO() || m_transactions.contains(object))
        return EventModify(cell, notification);
    ProcessBeginTransactionOn(object, 0);
    // Kept because the end of the transaction has a redraw of its own to answer, whereas the
    // commit needs that of the modification.
    const Answer answer = EventModify(cell, notification);
    ProcessEndTransactionOn(object);
    return answer;
}

/// Whether the model has brought its rep up to date itself.
bool CommitQueue::ModifyRep(const QORWeakCell& cell, QORIVisu& visu, const QORNotification& notification) {
    if (Has(cell, Cell::Furtive))
        TraceEvent(":-- - -- - -- UndrawFurtif, obj=%s (%x) \n", ClassOf{visu.GetImpl()}, visu.GetImpl());
    const CellScope scope(m_manager);
    // Zero makes `EventModify` drop the rep and build another.
    return visu.ModifyRep(notification) != 0;
}

/// What lies above the root has no rep in the cell, so its changes go to the root.
QORBaseUnknown* CommitQueue::ObjectShownFor(const QORWeakCell& cell, QORBaseUnknown* object) {
    // With a tree root A/B whose root model is B, a change to A is handled as one to B, while a
    // change to C, absent from that path, stays with C. A null object stays null, which the
    // callers test.
    const bool above = object && cell.Get() && cell->GetTreeRoot()->FindElement(object);
    return above ? cell->GetRootModel() : object;
}

CommitQueue::Redraw CommitQueue::RedrawFor(const QORWeakCell& cell) {
    // A cell that has ended has no flags, so it answers a viewpoint redraw.
    return Has(cell, Cell::Furtive) ? Redraw::FurtiveReps : Redraw::Viewpoint;
}

/// A cell given back ends, and the viewpoint to redraw is that of the cell that lent the object.
CommitQueue::Answer CommitQueue::EventModifyDrawMode(const QORWeakCell& cell, QORNotification* notification) {
    const auto [redraw, lender] =
        m_manager.m_furtive->ChangeDrawMode(static_cast<QORModifyDrawMode&>(*notification), cell.Get());
    // The lender goes with the redraw because `cell` may be null by now and could no longer lead
    // to the right viewpoint.
    return {redraw, lender};
}

void CommitQueue::PickAgain(const QORWeakCell& cell) {
    // A cell that has ended, or that has no viewer, has nothing to pick in.
    if (QORViewer* viewer = ViewerOf(cell))
        viewer->DoPickNextTime();
}

}  // namespace qor
