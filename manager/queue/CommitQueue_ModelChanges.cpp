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
    static const bool leavesStayFirst = QORGetEnv("QORSortRep") != nullptr;
    auto& children = father.GetChildren()->Items();
    const auto stop = std::find_if(children.rbegin() + 1, children.rend(), [](const QORRep* brother) {
        return leavesStayFirst && (!brother || !brother->GetChildren());
    });
    std::rotate(children.rbegin(), children.rbegin() + 1, stop);
}

template <class Bag, class Matrix>
void Move(Bag& bag, const Matrix& matrix, bool relative) {
    bag.SetMatrix(relative && bag.GetMatrix() ? *bag.GetMatrix() * matrix : matrix);
}

constexpr const char* kCreateFailed = "\n***:-( EventCreate (%x) KO : ";

/// `reason` may print the class and the address of `object`.
void TraceCreateFailure(const QORNotification* notification, const char* reason, const QORBaseUnknown* object) {
    TraceEvent(kCreateFailed, notification);
    TraceEvent(reason, ClassOf{object}, object);
}

}  // namespace

CommitQueue::Redraw CommitQueue::EventCreate(QORNotification* notification) {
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
    if (!fatherRep) {
        TraceCreateFailure(notification, "le BuildRep de l'element  %s (%x) a echoue \n", object);
        return Redraw::None;
    }

    m_manager.AddChild(fatherRep, rep);
    if (creation.GetCreationMode() == QORVisCreateFirst)
        if (const list<QORRep>* children = fatherRep->GetChildren();
            children && (*children)[children->Size() - 1] == rep)
            MoveLastChildToFront(*fatherRep);
    if (QORManipulator* manipulator = m_waitingManipulators.Take(*object))
        manipulator->AddRepToManipulate(rep);
    m_manager.p_PostProcessFurtiveCell(object, 0);
    return RedrawCurrentCell();
}

CommitQueue::Redraw CommitQueue::EventDelete(QORNotification* notification) {
    QORBaseUnknown* object = static_cast<QORDelete*>(notification)->GetObject();
    if (!Concerns(object))
        return Redraw::None;
    if (!object) {
        TraceEvent("\n***:-( EventDelete (%x) KO : l'element est nul \n", notification);
        return Redraw::None;
    }
    TraceEvent("\n***:-) EventDelete (%x) OK, objet %s (%x) \n", notification, ClassOf{object}, object);
    m_manager.p_PreProcessFurtiveCell(object, 1);
    QORRep* rep = m_manager.GiveRep(object);
    if (!rep) {
        TraceEvent("\n***:-( EventDelete (%x) KO : l'element %s (%x) n'a pas de rep associee \n", notification,
                   ClassOf{object}, object);
    } else {
        if (QORManipulator* manipulator = rep->GetManipulator())
            m_waitingManipulators.Add(*object, *manipulator);
        // The other cells that show it will find no rep when their turn comes.
        QueueViewpointsShowing(*rep);
        rep->Destroy();
    }
    // Nobody will give a deleted object back, and the cell that lent it would stay disconnected.
    if (m_manager.m_furtive->GiveBack(m_manager.m_currentCell, *object, nullptr) || !rep)
        return Redraw::None;

    if (m_manager.CurrentCellHas(Cell::VisuMode)) {
        TraceEvent("Cellule en mode visu particulier, on la detache \n");
        DetachNewVisuMode(object, m_manager.m_currentCell->GetTreeRoot(), m_manager.m_currentCell->GetVisuList()[0]);
        return Redraw::CellDestroyed;
    }
    PickAgain();
    return m_manager.CurrentCellHas(Cell::Furtive) ? Redraw::None : Redraw::Viewpoint;
}

CommitQueue::Redraw CommitQueue::EventModify(QORNotification* notification) {
    const auto& modification = static_cast<QORModify&>(*notification);
    const QORRef object(ObjectShownFor(modification.GetObject()));
    if (!object) {
        TraceEvent("\n***:-( EventModify (%x) KO : l'element est nul \n", notification);
        PickAgain();
        return Redraw::None;
    }
    const ClassOf kind{object.Get()};
    TraceEvent("\n***:-) EventModify (%x) , objet %s(%x)\n", notification, kind, object.Get());
    const auto visu = m_manager.FindQORIVisu(object.Get());
    if (!visu) {
        TraceEvent("\n***:-( EventModify (%x) KO, objet %s (%x) : pas d'interface de visu trouvee \n", notification,
                   kind, object.Get());
        TraceEvent("       cell = %x\n", m_manager.m_currentCell);
        PickAgain();
        return Redraw::None;
    }

    m_manager.m_highlighting->NoteRepsWillDie(modification.IsRepWillDie() != 0);
    if (ModifyRep(*visu, *notification))
        TraceEvent("    traitement par ModifyRep\n");
    else
        m_manager.BuildRepIn(m_manager.DropRep(*visu), *visu);
    m_manager.m_highlighting->ClearRepsWillDie();

    PickAgain();
    TraceEvent(m_manager.CurrentCellHas(Cell::Furtive)
                   ? "***:-) EventModify de %s (%x) ; notif = %x OK,  draw furtif \n"
                   : "***:-) EventModify de %s (%x) ; notif = %x OK,  draw normal \n",
               kind, object.Get(), notification);
    return RedrawCurrentCell();
}

CommitQueue::Redraw CommitQueue::EventModifyShowAttribut(QORNotification* notification) {
    const QORRef object(ObjectShownFor(static_cast<QORModify*>(notification)->GetObject()));
    const ClassOf kind{object.Get(), "xx"};
    if (!object) {
        TraceEvent("\n***:-( EventModifyShowAttribut (%x) KO : l'element est nul \n", notification);
    } else {
        TraceEvent("\n***:-) EventModifyShowAttribut (%x) , objet %s(%x)\n", notification, kind, object.Get());
        if (const auto visu = m_manager.FindQORIVisu(object.Get())) {
            ModifyRep(*visu, *notification);
        } else {
            TraceEvent("\n***:-( EventModifyShowAttribut (%x) KO, objet %s (%x) : pas d'interface de visu trouvee \n",
                       notification, kind, object.Get());
            TraceEvent("       cell = %x\n", m_manager.m_currentCell);
        }
        m_manager.m_highlighting->ClearRepsWillDie();
    }

    PickAgain();
    TraceEvent(m_manager.CurrentCellHas(Cell::Furtive)
                   ? "***:-) EventModifyShowAttribut de %s (%x) ; notif = %x OK,  draw furtif \n"
                   : "***:-) EventModifyShowAttribut de %s (%x) ; notif = %x OK,  draw normal \n",
               kind, object.Get(), notification);
    return RedrawCurrentCell();
}

CommitQueue::Redraw CommitQueue::EventModifyMatrix(QORNotification* notification) {
    const auto& move = static_cast<QORModifyMatrix&>(*notification);
    if (!move.GetObject()) {
        TraceEvent(":-( EventModifyMatrix (%x) KO : l'element est nul \n", notification);
        return Redraw::None;
    }
    const int moveId = m_events.GetLastSourceId();
    QORRep* rep = m_manager.RepOf(move.GetObject());
    if (!rep || !m_manager.m_currentCell) {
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
    if (!relative || m_relativeMoves.IsFirstTold(m_manager.m_currentCell->GetCallback(), moveId, *rep)) {
        if (bag3D)
            Move(*bag3D, move.Get4x4Matrix(), relative);
        else
            Move(*bag2D, move.Get3x3Matrix(), relative);
    }
    TraceEvent(m_manager.CurrentCellHas(Cell::Furtive) ? ":-) EventModifyMatrix (%x) OK : draw furtif \n"
                                                       : ":-) EventModifyMatrix (%x) OK : draw normal \n",
               notification);
    return RedrawCurrentCell();
}

CommitQueue::Redraw CommitQueue::EventModifyLayerFilter(QORNotification* notification) {
    if (static_cast<QORModify*>(notification)->GetObject())
        return EventModify(notification);
    QORModifyLayerFilter wholeModel(m_manager.m_currentCell->GetRootModel(), IID_QORBaseUnknown);
    return EventModify(&wholeModel);
}

CommitQueue::Redraw CommitQueue::EventModifyWithHighlight(QORNotification* notification) {
    const auto& modification = static_cast<QORModifyWithHighlight&>(*notification);
    QORBaseUnknown* object = modification.GetObject();
    // Within a transaction on the object, the end is for that transaction to make.
    if (!modification.IsToBeSearchedInXSO() || m_transactions.contains(object))
        return EventModify(notification);
    ProcessBeginTransactionOn(object, 0);
    const Redraw redraw = EventModify(notification);
    ProcessEndTransactionOn(object);
    return redraw;
}

/// Whether the model has brought its rep up to date itself.
bool CommitQueue::ModifyRep(QORIVisu& visu, const QORNotification& notification) {
    if (m_manager.CurrentCellHas(Cell::Furtive))
        TraceEvent(":-- - -- - -- UndrawFurtif, obj=%s (%x) \n", ClassOf{visu.GetImpl()}, visu.GetImpl());
    const CellScope scope(m_manager);
    return visu.ModifyRep(notification) != 0;
}

/// What lies above the root has no rep in the cell, so its changes go to the root.
QORBaseUnknown* CommitQueue::ObjectShownFor(QORBaseUnknown* object) const {
    const bool above = object && m_manager.m_currentCell && m_manager.m_currentCell->GetTreeRoot()->FindElement(object);
    return above ? m_manager.m_currentCell->GetRootModel() : object;
}

CommitQueue::Redraw CommitQueue::RedrawCurrentCell() const {
    return m_manager.CurrentCellHas(Cell::Furtive) ? Redraw::FurtiveReps : Redraw::Viewpoint;
}

/// The commit redraws the viewpoint of the cell that a handler leaves current: a cell given back leaves its lender.
CommitQueue::Redraw CommitQueue::EventModifyDrawMode(QORNotification* notification) {
    const auto [redraw, lender] =
        m_manager.m_furtive->ChangeDrawMode(static_cast<QORModifyDrawMode&>(*notification), m_manager.m_currentCell);
    if (lender)
        m_manager.MakeCurrent(lender->Get());
    return redraw;
}

void CommitQueue::PickAgain() const {
    if (QORViewer* viewer = m_manager.GetCurrentViewer())
        viewer->DoPickNextTime();
}

}  // namespace qor
