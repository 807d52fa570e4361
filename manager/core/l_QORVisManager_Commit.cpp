/*
 * Turns model notifications into changes of the cells and redraws of their viewpoints. An arriving
 * event is checked for repeats, queued with the callback number of its cell, and then drained by
 * Commit. For each event the cell is looked up and made current, a handler is chosen by
 * notification class, and the Redraw it returns decides what is queued for drawing. Handlers may
 * trigger further commits on the same queue, so code here must expect the current cell, the queue
 * and the last arrival to change under it.
 */
#include "manager/core/RelativeMoves.h"
#include "manager/diagnostics/Traces.h"
#include "manager/furtive/FurtiveDrawing.h"
#include "qor/contract/QOREntityNotifications.h"
#include "qor/contract/QORManipulatorChanges.h"
#include "qor/contract/QORModifications.h"
#include "qor/contract/QORModifyMatrix.h"
#include "qor/contract/QORModifyVisProperties.h"
#include "qor/contract/QORModifyVisuMode.h"
#include "qor/contract/QORTransactionNotifications.h"
#include "qor/manager/QORFifoViewpoints.h"
#include "qor/manager/QORFifoVisuEvents.h"
#include "qor/manager/QORSOVisuEvents.h"
#include "qor/manager/QORVisManagerTable.h"
#include "qor/manager/QORVisUtilities.h"
#include "qor/manager/l_QORVisManager.h"
#include "qor/scene/QORViewpoint.h"
#include "qor/system/QORKindTable.h"
#include "qor/viewers/QORViewer.h"

using qor::ClassOf;
using qor::TraceEvent;

namespace {

template <class Kind>
bool Is(const QORNotification& notification) {
    // Derived classes match too, so tests for special kinds must come before those for general
    // ones.
    return notification.IsAKindOf(Kind::MetaObject());
}

/// Whether `cell` handles the notification; the trace says why not.
bool Admits(const QORCellTableVisManager* cell, QORNotification& notification, int callback, int number) {
    qor::EventRecord record("Commit");
    record.SetInt("eventnumber", number).SetNotification("event", &notification).SetInt("callback", callback);
    record.SetObject("currentcell", cell).SetText("info", "current cell set before processing");
    const ClassOf kind{&notification};
    // An event can outlast its cell in the queue: if an earlier event destroyed the cell, the
    // callback finds nothing here.
    if (!cell) {
        TraceEvent("***:-( %d Commit -- Evenement visu %s (%x) non traite, cb=%d INEXISTANT \n", number, kind,
                   &notification, callback);
        record.SetText("warning", "event not committed, callback does not exist");
        return false;
    }
    // The event is dropped; nothing here keeps it for a later reconnection.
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

void l_QORVisManager::SomethingHappens(const char*, void*, QORNotification* notification, void*, int callback) {
    if (!notification)
        return;
    TraceEvent("\n:-)+++ Evt visu %s (%x) recu, cb=%d \n", ClassOf{notification}, notification, callback);
    qor::EventRecord record("SomethingHappens");
    record.SetNotification("notification", notification).SetInt("callback", callback);

    auto* change = QORKindCast<QORModelNotification>(notification);
    if (!change) {
        record.SetText("info", "event is not a QORModelNotification, ignored by the VisManager");
        return;
    }
    // Tested before the ids are compared, so a repeated draw mode change leaves without touching
    // the queue or the redraws.
    if (RepeatsDrawMode(*change, callback))
        return;
    record.SetInt("currenteventid", change->GetId()).SetInt("lasteventid", m_lastArrival.id);
    // An equal id is merely traced. If event 7 arrives for callback 3 and then for callback 5,
    // both are handled, as each callback stands for another cell.
    if (change->GetId() == m_lastArrival.id)
        TraceEvent(":-( WARNING : Evt de meme Id que le precedent!\n");
    if (RepeatsTransaction(*change, callback)) {
        // The repeated event is skipped, but redraws that are already waiting are still carried
        // out.
        RedrawStaledViewpoints();
        TraceEvent(":-( WARNING : Evt doublon de l'evt precedent!\n");
        TraceEvent(":-( WARNING : Evt ignore par le VisuManager!\n");
        record.SetText("warning", "same event as last one, ignored by the VisManager");
        return;
    }

    // Recorded before Commit, so an event that arrives from inside a handler is compared with this
    // one.
    m_lastArrival = {change, callback, change->GetId()};
    Enqueue(*change, callback);
    // It has been queued but not committed; it waits until a later Commit drains the queue.
    if (Is<QORModifyDrawMode>(*change)) {
        record.SetText("info", "event is a QORModifyDrawMode, ignored by the VisManager");
        return;
    }
    record.SetText("info", "calling Commit").Commit();
    Commit();
}

bool l_QORVisManager::RepeatsDrawMode(const QORModelNotification& notification, int callback) const {
    return &notification == m_lastArrival.notification && notification.GetId() == m_lastArrival.id &&
           callback == m_lastArrival.callback && Is<QORModifyDrawMode>(notification);
}

/// A transaction acts on the selection sets of all cells at once, so one cell for each interface list is enough.
bool l_QORVisManager::RepeatsTransaction(const QORModelNotification& notification, int callback) const {
    if (notification.GetId() != m_lastArrival.id ||
        !(Is<QORBeginTransactionOn>(notification) || Is<QOREndTransactionOn>(notification)))
        return false;
    const Cell* cell = m_table->Search(callback);
    const Cell* lastCell = m_table->Search(m_lastArrival.callback);
    // The last cell must be connected, because Admits would have refused the event for a
    // disconnected one and this cell must then do the work. If a begin event 7 came for connected
    // cell 3 and comes again for cell 5, it is skipped when both have the same interface list.
    return cell && lastCell && lastCell->Has(Cell::Connected) && cell->HasSameVisuList(*lastCell);
}

void l_QORVisManager::Enqueue(QORModelNotification& notification, int callback) {
    const auto add = [&](QORModelNotification* change) {
        m_relativeMoves->Receive(change);
        m_events->Add(change, callback);
    };
    const auto* batch = QORKindCast<QORSOVisuEvents>(&notification);
    // A batch is split into its parts, all with the callback of the batch, and is not queued
    // itself: three parts make three entries, an empty batch none. The split goes one level deep.
    if (!batch)
        return add(&notification);
    for (int index = 0; index < batch->GetSize(); ++index)
        add((*batch)[index]);
}

HRESULT l_QORVisManager::Commit(QORModelNotification* notification, QORViewpoint* viewpoint) {
    if (!notification || (viewpoint && !m_table->SearchAll(viewpoint)))
        return E_FAIL;
    // Every cell's entry is queued before the single Commit below, so handlers that create or
    // destroy cells cannot disturb this walk.
    for (const Cell* cell : viewpoint ? *m_table->SearchAll(viewpoint) : m_table->GetCells())
        Enqueue(*notification, cell->GetCallback());
    return Commit();
}

HRESULT l_QORVisManager::Commit(QORModelNotification* notification, Cell* cell) {
    if (!notification || !cell)
        return E_FAIL;
    Enqueue(*notification, cell->GetCallback());
    return Commit();
}

HRESULT l_QORVisManager::Commit() {
    QORModelNotification* clone = nullptr;
    // Also takes events that handlers add meanwhile. A nested Commit drains the same queue, so the
    // outer loop may find nothing left when it resumes.
    for (int callback = 0; m_events->GetLast(clone, callback) != QORFifoIsEmpty;)
        CommitOne(*QORRef(clone), callback);  // A nested commit lets go of the queue's reference.

    // Depth is 0 in the outermost Commit, because CommitOne raises it just around the handler. A
    // Commit called from a handler sees at least 1 and leaves this step to the outer one.
    if (m_commitDepth == 0) {
        m_furtive->ShowCellsWithoutDisplay();
        m_relativeMoves->ForgetDead();
    }
    RedrawStaledViewpoints();
    RebuildTableRep();
    qor::EventRecord("Commit").SetResult(S_OK).SetText(
        "info",
        m_currentCell ? "current cell set to previous cell" : "previous cell destroyed, current cell set to NULL");
    return S_OK;
}

void l_QORVisManager::CommitOne(QORModelNotification& notification, int callback) {
    // Held weakly, since the handler may destroy the cell.
    const QORWeakCell cell = m_table->Search(callback);
    CellScope scope(*this, cell.Get());
    if (!Admits(cell.Get(), notification, callback, m_commitDepth + 1))
        return;

    // Must precede the handler; Honour does the matching post-processing afterwards for results
    // that ask for it.
    p_PreProcessFurtiveCell();
    ++m_commitDepth;
    const Redraw redraw = Handle(notification);
    --m_commitDepth;

    // The model may have made another cell current, by a pick for one.
    if (cell)
        MakeCurrent(cell.Get());
    if (redraw == Redraw::CellDestroyed)
        scope.Forget();
    // Works on m_currentCell, which is why the cell was made current again above.
    Honour(redraw);
}

l_QORVisManager::Redraw l_QORVisManager::Handle(QORNotification& notification) {
    // The QORModify entry also serves the derived kinds that HandleModification tells apart. A
    // class without a handler needs no redraw.
    static const QORKindTable<Handler> kHandlers{
        {QORModify::MetaObject(), &l_QORVisManager::HandleModification},
        {QORCreate::MetaObject(), &l_QORVisManager::EventCreate},
        {QORDelete::MetaObject(), &l_QORVisManager::EventDelete},
        {QORAddManipulatorOnPath::MetaObject(), &l_QORVisManager::EventAddManipOnPath},
        {QORRemoveManipulatorOnPath::MetaObject(), &l_QORVisManager::EventRemoveManipOnPath},
        {QORAddManipulator::MetaObject(), &l_QORVisManager::EventAddManip},
        {QORRemoveManipulator::MetaObject(), &l_QORVisManager::EventRemoveManip},
        {QORModifyDrawMode::MetaObject(), &l_QORVisManager::EventModifyDrawMode},
        {QORBeginTransactionOn::MetaObject(), &l_QORVisManager::EventBeginTransactionOn},
        {QOREndTransactionOn::MetaObject(), &l_QORVisManager::EventEndTransactionOn},
    };
    // Notifications come in runs of one class, such as the moves of a drag. Meta classes live as long as the process.
    static const QORMetaClass* lastKind = nullptr;
    static const Handler* lastHandler = nullptr;
    if (const QORMetaClass* kind = notification.GetMetaObject(); kind != lastKind) {
        // A null result is remembered as well, so a run of unhandled notifications is searched for
        // once. The pointer leads into the static table and stays valid.
        lastHandler = kHandlers.Find(notification);
        lastKind = kind;
    }
    const Handler* handler = lastHandler;  // A nested commit may route another class meanwhile.
    return handler ? (this->**handler)(&notification) : Redraw::None;
}

l_QORVisManager::Redraw l_QORVisManager::HandleModification(QORNotification* notification) {
    // The cast relies on the handler table, which routes just QORModify and its derived classes
    // here.
    QORBaseUnknown* object = static_cast<QORModify*>(notification)->GetObject();
    if (Is<QORModifyMatrix>(*notification))
        return HandleInPlace(&l_QORVisManager::EventModifyMatrix, notification, /*allCells=*/true);
    if (Is<QORModifyShowAttribut>(*notification))
        return EventModifyShowAttribut(notification);
    // A change of the show property is rewritten as a QORModifyShowAttribut, so both forms share
    // one handler. Other properties fall through to the tests below and, if they name an object,
    // end in EventModify.
    if (const auto* change = QORKindCast<QORModifyVisProperties>(notification);
        change && change->GetPropertyType() == QORVPShow) {
        QORShowAttribut show = QORShowAttr;
        if (change->GetPropertyValue().GetShow(show) != S_OK)
            return Redraw::None;
        // Lives on the stack, so the handler must not keep a pointer to it.
        QORModifyShowAttribut showChange(object, show, /*writingForced=*/0);
        return EventModifyShowAttribut(&showChange);
    }
    if (Is<QORModifyVisuMode>(*notification))
        return EventModifyVisuMode(notification);
    if (Is<QORModifyLayerFilter>(*notification))
        return EventModifyLayerFilter(notification);
    if (Is<QORModifyWithHighlight>(*notification))
        return EventModifyWithHighlight(notification);
    if (object)
        return HandleInPlace(&l_QORVisManager::EventModify, notification, /*allCells=*/false);
    // No object was named, so the whole model of the current cell counts as modified. A current
    // cell exists here because Admits refused the event otherwise.
    QORModify wholeModel(m_currentCell->GetRootModel(), IID_QORBaseUnknown);
    return EventModify(&wholeModel);
}

/// In a furtive cell the object is undrawn before and drawn after; with `allCells`, in every cell of that root.
l_QORVisManager::Redraw l_QORVisManager::HandleInPlace(Handler handler, QORNotification* notification, bool allCells) {
    QORBaseUnknown* object = static_cast<QORModify*>(notification)->GetObject();
    if (!Concerns(object))
        return Redraw::None;
    p_PreProcessFurtiveCell(object, allCells);
    const Redraw redraw = (this->*handler)(notification);
    p_PostProcessFurtiveCell(object, allCells);
    return redraw;
}

/// A cell of a visualization mode hears the whole tree, but shows one object.
bool l_QORVisManager::Concerns(const QORBaseUnknown* object) const {
    // With root R, a visualization mode cell handles a change of R and ignores one of its child C;
    // other cells handle both.
    return !CurrentCellHas(Cell::VisuMode) || object == m_currentCell->GetRootModel();
}

void l_QORVisManager::Honour(Redraw redraw) {
    switch (redraw) {
        case Redraw::Viewpoint:
        case Redraw::AfterGivingBack: return QueueCurrentViewpoint();
        case Redraw::FurtiveReps:
        // One call serves both results; its argument is true for matrices and false for reps.
        case Redraw::FurtiveMatrices: return p_PostProcessFurtiveCell(redraw == Redraw::FurtiveMatrices);
        case Redraw::Both: QueueCurrentViewpoint(); return p_PostProcessModifyFurtiveCell();
        case Redraw::None:
        case Redraw::CellDestroyed: return;
    }
}

void l_QORVisManager::QueueCurrentViewpoint() {
    if (!m_currentCell)
        return;
    *m_staleViewpoints += m_currentCell->GetViewpoint();
    // The model of an embedded cell may be visible in other viewpoints as well, and these need the
    // redraw too.
    if (m_currentCell->Has(Cell::Embedded))
        if (const QORRep* rep = RepOf(m_currentCell->GetRootModel()))
            QueueViewpointsShowing(*rep);
}

void l_QORVisManager::QueueViewpointsShowing(const QORRep& rep) {
    // With a single viewpoint, the entry the caller has just queued is enough.
    if (!m_table->HasSeveralVpt())
        return;
    for (QORViewpoint* viewpoint : m_table->GetViewpoints()) {
        // FAILED rejects error codes alone, so any success code counts as visible, S_FALSE
        // included.
        if (FAILED(IsRepVisible(&rep, viewpoint)))
            continue;
        *m_staleViewpoints += viewpoint;
        if (QORViewer* viewer = viewpoint->GetViewer())
            viewer->DoPickNextTime();
    }
}

void l_QORVisManager::RedrawStaledViewpoints() {
    // Each viewpoint leaves the queue before it is drawn, so one that is queued during Draw is
    // reached by the same loop. A viewpoint without a viewer is removed undrawn.
    while (QORViewpoint* viewpoint = --*m_staleViewpoints)
        if (QORViewer* viewer = viewpoint->GetViewer())
            viewer->Draw();
}
