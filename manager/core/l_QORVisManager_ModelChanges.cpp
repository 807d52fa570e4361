/*
 * Keeps the reps of the current cell in step with the model as objects are created, deleted,
 * modified or moved, and answers what has to be redrawn. One change can be handled for several
 * cells in turn, so effects that must not add up are guarded. The manipulator of a deleted object
 * waits in `m_waitingManipulators` until EventCreate meets that object again. Most modifications
 * end in EventModify, which lets the model update its rep through ModifyRep and otherwise drops
 * and rebuilds it. The layer filter and highlight variants only choose its input or wrap it in a
 * transaction.
 */
#include <algorithm>

#include "contract/visu/RepPlace.h"
#include "manager/core/RelativeMoves.h"
#include "manager/core/WaitingManipulators.h"
#include "manager/diagnostics/Traces.h"
#include "manager/furtive/FurtiveDrawing.h"
#include "manager/highlight/Highlighting.h"
#include "qor/contract/QOREntityNotifications.h"
#include "qor/contract/QORIVisu.h"
#include "qor/contract/QORModifications.h"
#include "qor/contract/QORModifyMatrix.h"
#include "qor/manager/QORFifoVisuEvents.h"
#include "qor/manager/l_QORVisManager.h"
#include "qor/scene/QOR2DBagRep.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QORPathElement.h"
#include "qor/system/QOREnvironment.h"
#include "qor/viewers/QORViewer.h"

using qor::ClassOf;
using qor::TraceEvent;

namespace {

/// With `QORSortRep` the last child stops behind the nearest leaf.
void MoveLastChildToFront(QORRep& father) {
    // Read once per process, so changing the variable later has no effect.
    static const bool leavesStayFirst = QORGetEnv("QORSortRep") != nullptr;
    auto& children = father.GetChildren()->Items();
    // The search starts one before the last child, so that the child being moved is not taken for
    // the leaf to stop at. A null brother counts as a leaf.
    const auto stop = std::find_if(children.rbegin() + 1, children.rend(), [](const QORRep* brother) {
        return leavesStayFirst && (!brother || !brother->GetChildren());
    });
    std::rotate(children.rbegin(), children.rbegin() + 1, stop);
}

template <class Bag, class Matrix>
void Move(Bag& bag, const Matrix& matrix, bool relative) {
    // A relative move multiplies onto the matrix in place; a bag that has none yet takes the given
    // matrix as it stands.
    bag.SetMatrix(relative && bag.GetMatrix() ? *bag.GetMatrix() * matrix : matrix);
}

constexpr const char* kCreateFailed = "\n***:-( EventCreate (%x) KO : ";

/// `reason` may print the class and the address of `object`.
void TraceCreateFailure(const QORNotification* notification, const char* reason, const QORBaseUnknown* object) {
    TraceEvent(kCreateFailed, notification);
    TraceEvent(reason, ClassOf{object}, object);
}

}  // namespace

l_QORVisManager::Redraw l_QORVisManager::EventCreate(QORNotification* notification) {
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

    // The father comes first: without a rep for it there is nowhere to hang the new one, and the
    // object's rep is not even asked for.
    if (!RepOf(father)) {
        TraceCreateFailure(notification, "le BuildRep du pere %s (%x) a echoue \n", father);
        return Redraw::None;
    }
    QORRep* rep = RepOf(object);
    // Asked again, since building the object may have had its father rebuilt.
    QORRep* fatherRep = rep ? RepOf(father) : nullptr;
    if (!fatherRep) {
        TraceCreateFailure(notification, "le BuildRep de l'element  %s (%x) a echoue \n", object);
        return Redraw::None;
    }

    AddChild(fatherRep, rep);
    // The order is changed only if `rep` really ended up last. Otherwise the rotation would move
    // some unrelated brother to the front.
    if (creation.GetCreationMode() == QORVisCreateFirst)
        if (const list<QORRep>* children = fatherRep->GetChildren();
            children && (*children)[children->Size() - 1] == rep)
            MoveLastChildToFront(*fatherRep);
    // If the object was deleted earlier while a manipulator held its rep, that manipulator now
    // carries on with the new rep.
    if (QORManipulator* manipulator = m_waitingManipulators->Take(*object))
        manipulator->AddRepToManipulate(rep);
    p_PostProcessFurtiveCell(object, 0);
    return RedrawCurrentCell();
}

l_QORVisManager::Redraw l_QORVisManager::EventDelete(QORNotification* notification) {
    QORBaseUnknown* object = static_cast<QORDelete*>(notification)->GetObject();
    if (!Concerns(object))
        return Redraw::None;
    if (!object) {
        TraceEvent("\n***:-( EventDelete (%x) KO : l'element est nul \n", notification);
        return Redraw::None;
    }
    TraceEvent("\n***:-) EventDelete (%x) OK, objet %s (%x) \n", notification, ClassOf{object}, object);
    p_PreProcessFurtiveCell(object, 1);
    QORRep* rep = GiveRep(object);
    if (!rep) {
        TraceEvent("\n***:-( EventDelete (%x) KO : l'element %s (%x) n'a pas de rep associee \n", notification,
                   ClassOf{object}, object);
    } else {
        // The manipulator is read off the rep before the rep is destroyed, and filed under the
        // object so that EventCreate can find it if the object comes back.
        if (QORManipulator* manipulator = rep->GetManipulator())
            m_waitingManipulators->Add(*object, *manipulator);
        // The other cells that show it will find no rep when their turn comes.
        QueueViewpointsShowing(*rep);
        // Queueing the viewpoints needs the rep intact, so this comes last. From here on `rep` is
        // only tested for null.
        rep->Destroy();
    }
    // Nobody will give a deleted object back, and the cell that lent it would stay disconnected.
    if (m_furtive->GiveBack(m_currentCell, *object, nullptr) || !rep)
        return Redraw::None;

    // This cell is detached together with the object it shows, so the function returns without
    // touching the current cell or its viewer again.
    if (CurrentCellHas(Cell::VisuMode)) {
        TraceEvent("Cellule en mode visu particulier, on la detache \n");
        DetachNewVisuMode(object, m_currentCell->GetTreeRoot(), m_currentCell->GetVisuList()[0]);
        return Redraw::CellDestroyed;
    }
    PickAgain();
    return CurrentCellHas(Cell::Furtive) ? Redraw::None : Redraw::Viewpoint;
}

l_QORVisManager::Redraw l_QORVisManager::EventModify(QORNotification* notification) {
    const auto& modification = static_cast<QORModify&>(*notification);
    // The reference keeps the object alive while the model's own code runs below, since that code
    // may release it.
    const QORRef object(ObjectShownFor(modification.GetObject()));
    if (!object) {
        TraceEvent("\n***:-( EventModify (%x) KO : l'element est nul \n", notification);
        PickAgain();
        return Redraw::None;
    }
    const ClassOf kind{object.Get()};
    TraceEvent("\n***:-) EventModify (%x) , objet %s(%x)\n", notification, kind, object.Get());
    const auto visu = FindQORIVisu(object.Get());
    if (!visu) {
        TraceEvent("\n***:-( EventModify (%x) KO, objet %s (%x) : pas d'interface de visu trouvee \n", notification,
                   kind, object.Get());
        TraceEvent("       cell = %x\n", m_currentCell);
        PickAgain();
        return Redraw::None;
    }

    // The note has to cover both ways of updating, ModifyRep and the rebuild, and is cleared right
    // after them so that it does not leak into the next modification.
    m_highlighting->NoteRepsWillDie(modification.IsRepWillDie() != 0);
    if (ModifyRep(*visu, *notification))
        TraceEvent("    traitement par ModifyRep\n");
    else
        BuildRepIn(DropRep(*visu), *visu);
    m_highlighting->ClearRepsWillDie();

    PickAgain();
    TraceEvent(CurrentCellHas(Cell::Furtive) ? "***:-) EventModify de %s (%x) ; notif = %x OK,  draw furtif \n"
                                             : "***:-) EventModify de %s (%x) ; notif = %x OK,  draw normal \n",
               kind, object.Get(), notification);
    return RedrawCurrentCell();
}

// Differs from EventModify in that the rep is never rebuilt here: the answer of ModifyRep is
// ignored. A null object or a missing interface is traced, but the cell is still picked and
// redrawn.
l_QORVisManager::Redraw l_QORVisManager::EventModifyShowAttribut(QORNotification* notification) {
    const QORRef object(ObjectShownFor(static_cast<QORModify*>(notification)->GetObject()));
    const ClassOf kind{object.Get(), "xx"};
    if (!object) {
        TraceEvent("\n***:-( EventModifyShowAttribut (%x) KO : l'element est nul \n", notification);
    } else {
        TraceEvent("\n***:-) EventModifyShowAttribut (%x) , objet %s(%x)\n", notification, kind, object.Get());
        if (const auto visu = FindQORIVisu(object.Get())) {
            ModifyRep(*visu, *notification);
        } else {
            TraceEvent("\n***:-( EventModifyShowAttribut (%x) KO, objet %s (%x) : pas d'interface de visu trouvee \n",
                       notification, kind, object.Get());
            TraceEvent("       cell = %x\n", m_currentCell);
        }
        m_highlighting->ClearRepsWillDie();
    }

    PickAgain();
    TraceEvent(CurrentCellHas(Cell::Furtive)
                   ? "***:-) EventModifyShowAttribut de %s (%x) ; notif = %x OK,  draw furtif \n"
                   : "***:-) EventModifyShowAttribut de %s (%x) ; notif = %x OK,  draw normal \n",
               kind, object.Get(), notification);
    return RedrawCurrentCell();
}

l_QORVisManager::Redraw l_QORVisManager::EventModifyMatrix(QORNotification* notification) {
    const auto& move = static_cast<QORModifyMatrix&>(*notification);
    if (!move.GetObject()) {
        TraceEvent(":-( EventModifyMatrix (%x) KO : l'element est nul \n", notification);
        return Redraw::None;
    }
    // Read before RepOf, which may build a rep and so run model code, so that the number belongs
    // to the move being handled.
    const int moveId = m_events->GetLastSourceId();
    QORRep* rep = RepOf(move.GetObject());
    if (!rep || !m_currentCell) {
        TraceEvent(":-( EventModifyMatrix (%x) KO : pas de rep associe a l'element \n", notification);
        return Redraw::None;
    }
    // Only bags carry a matrix. The 2D cast is tried only when the 3D one fails, so exactly one of
    // the two pointers is set from here on.
    auto* bag3D = QORKindCast<QOR3DBagRep>(rep);
    auto* bag2D = bag3D ? nullptr : QORKindCast<QOR2DBagRep>(rep);
    if (!bag3D && !bag2D) {
        TraceEvent(":-( EventModifyMatrix (%x) KO : la rep de l'element n'est pas un bag \n", notification);
        return Redraw::None;
    }

    const bool relative = move.IsRelativeMode();
    // Cells can share a rep, and a relative move must reach it once: a shift of 10 from 5 gives
    // 15, but told twice it would give 25. An absolute matrix may be set again without harm. The
    // redraw below is asked for either way, as each cell has its own view to refresh.
    if (!relative || m_relativeMoves->IsFirstTold(m_currentCell->GetCallback(), moveId, *rep)) {
        if (bag3D)
            Move(*bag3D, move.Get4x4Matrix(), relative);
        else
            Move(*bag2D, move.Get3x3Matrix(), relative);
    }
    TraceEvent(CurrentCellHas(Cell::Furtive) ? ":-) EventModifyMatrix (%x) OK : draw furtif \n"
                                             : ":-) EventModifyMatrix (%x) OK : draw normal \n",
               notification);
    return RedrawCurrentCell();
}

l_QORVisManager::Redraw l_QORVisManager::EventModifyLayerFilter(QORNotification* notification) {
    // Without an object the filter applies to the whole cell, so a notification of the same kind
    // is made up for the root model and handled like any other modification.
    if (static_cast<QORModify*>(notification)->GetObject())
        return EventModify(notification);
    QORModifyLayerFilter wholeModel(m_currentCell->GetRootModel(), IID_QORBaseUnknown);
    return EventModify(&wholeModel);
}

l_QORVisManager::Redraw l_QORVisManager::EventModifyWithHighlight(QORNotification* notification) {
    const auto& modification = static_cast<QORModifyWithHighlight&>(*notification);
    QORBaseUnknown* object = modification.GetObject();
    // Within a transaction on the object, the end is for that transaction to make.
    if (!modification.IsToBeSearchedInXSO() || m_transactions.contains(object))
        return EventModify(notification);
    // With 0 the highlight is left alone, so this pair only sets the path manipulators aside and
    // puts them back on the rebuilt reps.
    ProcessBeginTransactionOn(object, 0);
    const Redraw redraw = EventModify(notification);
    ProcessEndTransactionOn(object);
    return redraw;
}

/// Whether the model has brought its rep up to date itself.
bool l_QORVisManager::ModifyRep(QORIVisu& visu, const QORNotification& notification) {
    if (CurrentCellHas(Cell::Furtive))
        TraceEvent(":-- - -- - -- UndrawFurtif, obj=%s (%x) \n", ClassOf{visu.GetImpl()}, visu.GetImpl());
    // Model code may make another cell current; the scope puts this one back on return.
    const CellScope scope(*this);
    return visu.ModifyRep(notification) != 0;
}

/// What lies above the root has no rep in the cell, so its changes go to the root.
QORBaseUnknown* l_QORVisManager::ObjectShownFor(QORBaseUnknown* object) const {
    // The tree-root path also ends with the root itself, for which both branches give the same
    // object. Without a current cell the object is returned unchanged.
    const bool above = object && m_currentCell && m_currentCell->GetTreeRoot()->FindElement(object);
    return above ? m_currentCell->GetRootModel() : object;
}

// Called after changes to the reps, because what lies under the pointer may no longer be what was
// picked last. Does nothing when there is no viewer.
void l_QORVisManager::PickAgain() const {
    if (QORViewer* viewer = GetCurrentViewer())
        viewer->DoPickNextTime();
}
