#include "manager/queue/CommitQueue.h"

#include <typeinfo>

#include "manager/diagnostics/Traces.h"
#include "manager/furtive/FurtiveDrawing.h"
#include "manager/queue/RelativeMoves.h"
#include "qor/contract/QOREntityNotifications.h"
#include "qor/contract/QORManipulatorChanges.h"
#include "qor/contract/QORModifications.h"
#include "qor/contract/QORModifyMatrix.h"
#include "qor/contract/QORModifyVisProperties.h"
#include "qor/contract/QORModifyVisuMode.h"
#include "qor/contract/QORTransactionNotifications.h"
#include "qor/manager/QORFifoViewpoints.h"
#include "qor/manager/QORFifoVisuEvents.h"
#include "qor/manager/QORSO.h"
#include "qor/manager/QORSOVisuEvents.h"
#include "qor/manager/QORShowNotif.h"
#include "qor/manager/QORVisManagerTable.h"
#include "qor/manager/QORVisUtilities.h"
#include "qor/scene/QORViewpoint.h"
#include "qor/system/QORKindTable.h"
#include "qor/viewers/QORViewer.h"

namespace qor {

namespace {

/// Its handler only reads a move, and the commit that follows its arrival delivers it, so the queue need not copy it.
/// A derived class may hold more than a copy would, and a trace or a record names the copy.
bool CanLend(const QORModelNotification* notification) {
    return notification && notification->GetMetaObject() == QORModifyMatrix::MetaObject() &&
           typeid(*notification) == typeid(QORModifyMatrix) && !EventTrace()->IsActive();
}

template <class Kind>
bool Is(const QORNotification& notification) {
    return notification.IsAKindOf(Kind::MetaObject());
}

/// What the queue asks of a notification's class when it arrives.
struct Arrivals {
    bool model = false;
    bool drawMode = false;
    bool batch = false;
};

/// Notifications come in runs of one class, such as the moves of a drag, and a failed test of kind climbs every base.
/// Meta classes live as long as the process.
Arrivals ArrivalsOf(const QORNotification& notification) {
    static const QORMetaClass* lastKind = nullptr;
    static Arrivals lastArrivals;
    if (const QORMetaClass* kind = notification.GetMetaObject(); kind != lastKind) {
        lastArrivals = {.model = Is<QORModelNotification>(notification),
                        .drawMode = Is<QORModifyDrawMode>(notification),
                        .batch = Is<QORSOVisuEvents>(notification)};
        lastKind = kind;
    }
    return lastArrivals;
}

/// Whether `cell` handles the notification; the trace says why not.
bool Admits(const QORCellTableVisManager* cell, QORNotification& notification, int callback, int number) {
    // Without the trace there is no record either, and nothing to say.
    if (!EventTrace()->IsActive()) [[likely]]
        return cell && cell->Has(QORCellTableVisManager::Connected);
    EventRecord record("Commit");
    record.SetInt("eventnumber", number).SetNotification("event", &notification).SetInt("callback", callback);
    record.SetObject("currentcell", cell).SetText("info", "current cell set before processing");
    const ClassOf kind{&notification};
    if (!cell) {
        TraceEvent("***:-( %d Commit -- Evenement visu %s (%x) non traite, cb=%d INEXISTANT \n", number, kind,
                   &notification, callback);
        record.SetText("warning", "event not committed, callback does not exist");
        return false;
    }
    if (!cell->Has(QORCellTableVisManager::Connected)) {
        TraceEvent("***:-( %d Commit -- Evenement visu %s (%x) non traite cellule DECONNECTEE, cb=%d, cell=%x\n",
                   number, kind, &notification, callback, cell);
        record.SetText("warning", "event not committed, cell is disconnected");
        return false;
    }
    TraceEvent("*** Num %d : Commit de l'evenement visu %s (%x), cb=%d => cell=%x \n", number, kind, &notification,
               callback, cell);
    record.SetText("info", "committing event");
    return true;
}

}  // namespace

CommitQueue::CommitQueue(l_QORVisManager& manager) : m_manager(manager) {}

CommitQueue::~CommitQueue() = default;

void CommitQueue::SomethingHappens(QORNotification* notification, int callback) {
    if (!notification)
        return;
    TraceEvent("\n:-)+++ Evt visu %s (%x) recu, cb=%d \n", ClassOf{notification}, notification, callback);
    EventRecord record("SomethingHappens");
    record.SetNotification("notification", notification).SetInt("callback", callback);

    const Arrivals arrivals = ArrivalsOf(*notification);
    auto* change = arrivals.model ? static_cast<QORModelNotification*>(notification) : nullptr;
    if (!change) {
        record.SetText("info", "event is not a QORModelNotification, ignored by the VisManager");
        return;
    }
    if (RepeatsDrawMode(*change, callback))
        return;
    record.SetInt("currenteventid", change->GetId()).SetInt("lasteventid", m_lastArrival.id);
    if (change->GetId() == m_lastArrival.id)
        TraceEvent(":-( WARNING : Evt de meme Id que le precedent!\n");
    if (RepeatsTransaction(*change, callback)) {
        RedrawStaledViewpoints();
        TraceEvent(":-( WARNING : Evt doublon de l'evt precedent!\n");
        TraceEvent(":-( WARNING : Evt ignore par le VisuManager!\n");
        record.SetText("warning", "same event as last one, ignored by the VisManager");
        return;
    }

    m_lastArrival = {change, callback, change->GetId()};
    Enqueue(*change, callback);
    if (arrivals.drawMode) {
        record.SetText("info", "event is a QORModifyDrawMode, ignored by the VisManager");
        return;
    }
    record.SetText("info", "calling Commit").Commit();
    Commit();
}

bool CommitQueue::RepeatsDrawMode(const QORModelNotification& notification, int callback) const {
    return &notification == m_lastArrival.notification && notification.GetId() == m_lastArrival.id &&
           callback == m_lastArrival.callback && Is<QORModifyDrawMode>(notification);
}

/// A transaction acts on the selection sets of all cells at once, so one cell for each interface list is enough.
bool CommitQueue::RepeatsTransaction(const QORModelNotification& notification, int callback) const {
    if (notification.GetId() != m_lastArrival.id ||
        !(Is<QORBeginTransactionOn>(notification) || Is<QOREndTransactionOn>(notification)))
        return false;
    const Cell* cell = m_manager.m_table->Search(callback);
    const Cell* lastCell = m_manager.m_table->Search(m_lastArrival.callback);
    return cell && lastCell && lastCell->Has(Cell::Connected) && cell->HasSameVisuList(*lastCell);
}

void CommitQueue::Enqueue(QORModelNotification& notification, int callback) {
    const auto add = [&](QORModelNotification* change) {
        m_relativeMoves.Receive(change);
        if (CanLend(change))
            m_events.Lend(*static_cast<QORModifyMatrix*>(change), callback);
        else
            m_events.Add(change, callback);
    };
    if (!ArrivalsOf(notification).batch)
        return add(&notification);
    const auto& batch = static_cast<const QORSOVisuEvents&>(notification);
    for (int index = 0; index < batch.GetSize(); ++index)
        add(batch[index]);
}

HRESULT CommitQueue::Commit(QORModelNotification* notification, QORViewpoint* viewpoint) {
    if (!notification || (viewpoint && !m_manager.m_table->SearchAll(viewpoint)))
        return E_FAIL;
    for (const Cell* cell : viewpoint ? *m_manager.m_table->SearchAll(viewpoint) : m_manager.m_table->GetCells())
        Enqueue(*notification, cell->GetCallback());
    return Commit();
}

HRESULT CommitQueue::Commit(QORModelNotification* notification, Cell* cell) {
    if (!notification || !cell)
        return E_FAIL;
    Enqueue(*notification, cell->GetCallback());
    return Commit();
}

HRESULT CommitQueue::Commit() {
    QORModelNotification* clone = nullptr;
    for (int callback = 0; m_events.GetLast(clone, callback) != QORFifoIsEmpty;)
        CommitOne(*QORRef(clone), callback);  // A nested commit lets go of the queue's reference.

    if (m_commitDepth == 0) {
        m_manager.m_furtive->ShowCellsWithoutDisplay();
        m_relativeMoves.ForgetDead();
    }
    RedrawStaledViewpoints();
    m_manager.RebuildTableRep();
    RecordEnd();
    return S_OK;
}

void CommitQueue::RecordEnd() const {
    if (!EventTrace()->IsActive()) [[likely]]
        return;
    EventRecord("Commit").SetResult(S_OK).SetText("info", m_manager.m_currentCell
                                                              ? "current cell set to previous cell"
                                                              : "previous cell destroyed, current cell set to NULL");
}

void CommitQueue::CommitOne(QORModelNotification& notification, int callback) {
    const QORWeakCell cell = m_manager.m_table->Search(callback);
    // The models that the handler calls see the cell that it works for.
    CellScope scope(m_manager, cell.Get());
    if (!Admits(cell.Get(), notification, callback, m_commitDepth + 1))
        return;

    m_manager.m_furtive->DropDisplays(cell.Get());
    ++m_commitDepth;
    const Answer answer = Handle(cell, notification);
    --m_commitDepth;

    // The manager's state is that of the cell whose viewpoint is redrawn, as the last one to have been current.
    const QORWeakCell& redrawn = answer.redrawn ? *answer.redrawn : cell;
    m_manager.SetState(redrawn.Get());
    if (answer.redraw == Redraw::CellDestroyed)
        scope.Forget();
    Honour(answer.redraw, redrawn);
}

CommitQueue::Answer CommitQueue::Handle(const QORWeakCell& cell, QORNotification& notification) {
    static const QORKindTable<Handler> kHandlers{
        {QORModify::MetaObject(), &CommitQueue::HandleModification},
        {QORCreate::MetaObject(), &CommitQueue::EventCreate},
        {QORDelete::MetaObject(), &CommitQueue::EventDelete},
        {QORAddManipulatorOnPath::MetaObject(), &CommitQueue::EventAddManipOnPath},
        {QORRemoveManipulatorOnPath::MetaObject(), &CommitQueue::EventRemoveManipOnPath},
        {QORAddManipulator::MetaObject(), &CommitQueue::EventAddManip},
        {QORRemoveManipulator::MetaObject(), &CommitQueue::EventRemoveManip},
        {QORModifyDrawMode::MetaObject(), &CommitQueue::EventModifyDrawMode},
        {QORBeginTransactionOn::MetaObject(), &CommitQueue::EventBeginTransactionOn},
        {QOREndTransactionOn::MetaObject(), &CommitQueue::EventEndTransactionOn},
    };
    // Notifications come in runs of one class, such as the moves of a drag. Meta classes live as long as the process.
    static const QORMetaClass* lastKind = nullptr;
    static const Handler* lastHandler = nullptr;
    if (const QORMetaClass* kind = notification.GetMetaObject(); kind != lastKind) {
        lastHandler = kHandlers.Find(notification);
        lastKind = kind;
    }
    const Handler* handler = lastHandler;  // A nested commit may route another class meanwhile.
    return handler ? (this->**handler)(cell, &notification) : Redraw::None;
}

CommitQueue::Answer CommitQueue::HandleModification(const QORWeakCell& cell, QORNotification* notification) {
    QORBaseUnknown* object = static_cast<QORModify*>(notification)->GetObject();
    if (Is<QORModifyMatrix>(*notification))
        return HandleInPlace(&CommitQueue::EventModifyMatrix, cell, notification, /*allCells=*/true);
    if (Is<QORModifyShowAttribut>(*notification))
        return EventModifyShowAttribut(cell, notification);
    if (const auto* change = QORKindCast<QORModifyVisProperties>(notification);
        change && change->GetPropertyType() == QORVPShow) {
        QORShowAttribut show = QORShowAttr;
        if (change->GetPropertyValue().GetShow(show) != S_OK)
            return Redraw::None;
        QORModifyShowAttribut showChange(object, show, /*writingForced=*/0);
        return EventModifyShowAttribut(cell, &showChange);
    }
    if (Is<QORModifyVisuMode>(*notification))
        return EventModifyVisuMode(cell, notification);
    if (Is<QORModifyLayerFilter>(*notification))
        return EventModifyLayerFilter(cell, notification);
    if (Is<QORModifyWithHighlight>(*notification))
        return EventModifyWithHighlight(cell, notification);
    if (object)
        return HandleInPlace(&CommitQueue::EventModify, cell, notification, /*allCells=*/false);
    QORModify wholeModel(cell->GetRootModel(), IID_QORBaseUnknown);
    return EventModify(cell, &wholeModel);
}

/// In a furtive cell the object is undrawn before and drawn after; with `allCells`, in every cell of that root.
CommitQueue::Answer CommitQueue::HandleInPlace(Handler handler, const QORWeakCell& cell, QORNotification* notification,
                                               bool allCells) {
    QORBaseUnknown* object = static_cast<QORModify*>(notification)->GetObject();
    if (!Concerns(cell, object))
        return Redraw::None;
    // Only a furtive cell repaints, and most are not; the handler may make one furtive.
    if (Has(cell, Cell::Furtive))
        m_manager.m_furtive->Repaint(cell.Get(), object, {.everyCellOfTheRoot = allCells, .draw = false});
    const Answer answer = (this->*handler)(cell, notification);
    if (Has(cell, Cell::Furtive))
        m_manager.m_furtive->Repaint(cell.Get(), object, {.everyCellOfTheRoot = allCells, .draw = true});
    return answer;
}

/// A cell of a visualization mode hears the whole tree, but shows one object.
bool CommitQueue::Concerns(const QORWeakCell& cell, const QORBaseUnknown* object) {
    return !Has(cell, Cell::VisuMode) || object == cell->GetRootModel();
}

void CommitQueue::Honour(Redraw redraw, const QORWeakCell& cell) {
    switch (redraw) {
        case Redraw::Viewpoint:
        case Redraw::AfterGivingBack: return QueueViewpoint(cell);
        case Redraw::FurtiveReps:
        case Redraw::FurtiveMatrices: return m_manager.p_PostProcessFurtiveCell(redraw == Redraw::FurtiveMatrices);
        case Redraw::Both: QueueViewpoint(cell); return m_manager.p_PostProcessModifyFurtiveCell();
        case Redraw::None:
        case Redraw::CellDestroyed: return;
    }
}

void CommitQueue::QueueViewpoint(const QORWeakCell& cell) {
    if (!cell)
        return;
    m_staleViewpoints += cell->GetViewpoint();
    if (!cell->Has(Cell::Embedded))
        return;
    // The root is asked for its rep on behalf of the cell.
    const CellScope scope(m_manager, cell.Get());
    if (const QORRep* rep = m_manager.RepOf(cell->GetRootModel()))
        QueueViewpointsShowing(*rep);
}

void CommitQueue::QueueViewpointsShowing(const QORRep& rep) {
    if (!m_manager.m_table->HasSeveralVpt())
        return;
    for (QORViewpoint* viewpoint : m_manager.m_table->GetViewpoints()) {
        if (FAILED(IsRepVisible(&rep, viewpoint)))
            continue;
        m_staleViewpoints += viewpoint;
        if (QORViewer* viewer = viewpoint->GetViewer())
            viewer->DoPickNextTime();
    }
}

void CommitQueue::RedrawStaledViewpoints() {
    while (QORViewpoint* viewpoint = --m_staleViewpoints)
        if (QORViewer* viewer = viewpoint->GetViewer())
            viewer->Draw();
}

}  // namespace qor
