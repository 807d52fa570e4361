/*
 * Handles changes to the visualization mode of an object: replacing its mode, showing it in an
 * additional one, or taking that one away. A replacement rebuilds the rep in the place of the old
 * one, whereas an additional mode gets a cell of its own on the same path and viewpoint. Such a
 * cell carries the VisuMode flag, by which EventModifyVisuMode leaves it alone. The object's list
 * of modes and m_objectsInOwnVisuMode are updated along with the cells.
 */
#include <algorithm>

#include "contract/visu/RepPlace.h"
#include "manager/diagnostics/Traces.h"
#include "manager/queue/CommitQueue.h"
#include "qor/contract/QORIGraphicProperties.h"
#include "qor/contract/QORIVisu.h"
#include "qor/contract/QORModifyVisuMode.h"
#include "qor/manager/QORVisManagerTable.h"
#include "qor/scene/QORPathElement.h"

namespace qor {

namespace {

/// How an object's list of modes names the standard one.
constexpr _GUID kStandardMode{};

/// Null unless the object is in exactly one mode.
const _GUID* OnlyMode(QORIGraphicProperties& properties) {
    // The result points at the list's own element, so it should be used or copied before the list
    // changes.
    const list<_GUID>* modes = properties.GetVisuModeList();
    return modes && modes->Size() == 1 ? (*modes)[0] : nullptr;
}

bool IsShownInMode(const QORVisManagerTable& table, const QORBaseUnknown* object, const _GUID& id) {
    list<QORCellTableVisManager> cells;
    table.SearchAll(object, cells);
    // Only the first interface of each cell's list is compared, and a cell whose list has none
    // does not match. The viewpoint plays no part here.
    return std::ranges::any_of(
        cells, [&id](const auto* cell) { return cell->GetVisuList()[0] && *cell->GetVisuList()[0] == id; });
}

}  // namespace

// The notification must be a QORModifyVisuMode, as the cast is unchecked. Adding a mode returns
// Redraw::None even when a cell was made, while removing one returns Redraw::CellDestroyed
// whatever the detaching gave, so the caller should not count on the cell afterwards.
CommitQueue::Answer CommitQueue::EventModifyVisuMode(const QORWeakCell& cell, QORNotification* notification) {
    const auto& change = static_cast<QORModifyVisuMode&>(*notification);
    QORBaseUnknown* object = change.GetObject();
    if (Has(cell, Cell::VisuMode)) {
        TraceEvent(":-( EventModifyVisuMode (%x) pas traite => normal, cellule ajoutee pour le mode visu \n",
                   notification);
        return Redraw::None;
    }
    if (!object) {
        TraceEvent(":-( EventModifyVisuMode (%x) KO : l'element est nul \n", notification);
        return Redraw::None;
    }

    Redraw redraw = Redraw::None;
    switch (change.GetVisuModeType()) {
        case QORVisuModeAsStandard: redraw = ReplaceVisuMode(change); break;
        case QORVisuModeAdd: AttachNewVisuMode(cell, object, change.GetPath(), change.GetVisuModeIID(), nullptr); break;
        case QORVisuModeRemove:
            DetachNewVisuMode(cell, object, change.GetPath(), change.GetVisuModeIID());
            redraw = Redraw::CellDestroyed;
            break;
    }
    if (redraw != Redraw::None)
        TraceEvent(":-) EventModifyVisuMode (%x) OK \n", notification);
    return redraw;
}

CommitQueue::Redraw CommitQueue::ReplaceVisuMode(const QORModifyVisuMode& change) {
    const auto visu = m_manager.FindQORIVisu(change.GetObject());
    if (!visu) {
        TraceEvent(":-( EventModifyVisuMode (%x) KO : interface de visu non trouvee \n", &change);
        return Redraw::None;
    }
    if (!visu->GiveRep())
        return Redraw::Viewpoint;

    // The order matters: the place is saved as the old rep is dropped, then the mode is set, and
    // then the interface is looked up again, because the new mode may lead to a different one.
    const RepPlace place = m_manager.DropRep(*visu);
    if (const auto properties = Query<QORIGraphicProperties>(change.GetObject())) {
        properties->SetVisuMode(change.GetVisuModeIID());
        traprint(EventTrace(), kDetailTraceLevel, ":-) EventModifyVisuMode (%x), visu mode type AS_STANDARD\n",
                 &change);
    }
    if (const auto visuOfMode = m_manager.FindQORIVisu(change.GetObject()))
        m_manager.BuildRepIn(place, *visuOfMode);
    return Redraw::Viewpoint;
}

void CommitQueue::AttachNewVisuMode(const QORWeakCell& cell, QORBaseUnknown* object, QORPathElement* path,
                                    const _GUID* id, QORIGraphicProperties* properties) {
    traprint(EventTrace(), kDetailTraceLevel, ":-) AttachNewVisuMode, visu mode type ADD\n");
    if (!id || !path || IsShownInMode(*m_manager.m_table, object, *id))
        return;
    // The identifier may point into the object's own list of modes, as it does when VisuOfOwnMode
    // calls, and that list changes below. From here on only the copy is used.
    _GUID mode = *id;
    const list<_GUID> visuList{&mode};
    QORViewpoint* viewpoint = cell->GetViewpoint();
    if (m_manager.m_table->Search(path, viewpoint, &visuList))
        return;

    // Held across AttachTo, after which the original cell is not used again.
    const QORRef root(cell->GetRootModel());
    if (SUCCEEDED(m_manager.AttachTo(path, viewpoint, visuList, m_manager.FatherCommandOf(*cell.Get()), 0, 0, 0,
                                     /*connectToModelDispatcher=*/0)))
        m_objectsInOwnVisuMode.insert(object);

    // The new cell listens to the whole tree, as the one that it was made from does.
    Cell* added = m_manager.m_table->Search(path, viewpoint, &visuList);
    const auto modes = properties ? QORRef(properties) : Query<QORIGraphicProperties>(object);
    // If one of these fails, the list of modes stays as it was and the new cell is not flagged. An
    // attached cell is not detached again.
    if (!added || FAILED(m_manager.ConnectToModelDispatcher(root.Get(), added)) || !modes)
        return;
    added->Set(Cell::VisuMode, true);
    modes->AddVisuMode(kStandardMode);
    modes->AddVisuMode(mode);
}

void CommitQueue::DetachNewVisuMode(const QORWeakCell& cell, QORBaseUnknown* object, QORPathElement* path,
                                    const _GUID* id) {
    traprint(EventTrace(), kDetailTraceLevel, ":-) EventModifyVisuMode, visu mode type REMOVE\n");
    if (!id || !path)
        return;
    // The identifier, the path and the object may all be kept by nothing but the cell.
    _GUID mode = *id;
    // Queried before detaching, while the object is still there to ask.
    const auto modes = Query<QORIGraphicProperties>(object);
    if (SUCCEEDED(m_manager.DetachFrom(path, cell->GetViewpoint(), {&mode}, 1)))
        m_objectsInOwnVisuMode.erase(object);
    // The modes are edited only if the cell that was told of the change has outlived the
    // detaching.
    if (!cell.Get() || !modes)
        return;
    modes->RemoveVisuMode(mode);
    // With the modes {standard, M}, removing M leaves just the standard one, and the explicit mode
    // is then cleared.
    if (const _GUID* left = OnlyMode(*modes); left && *left == kStandardMode)
        modes->SetVisuMode(nullptr);
}

QORRef<QORIVisu> CommitQueue::VisuOfOwnMode(Cell& cell, QORBaseUnknown& object) {
    const auto properties = Query<QORIGraphicProperties>(object);
    const _GUID* id = properties ? OnlyMode(*properties) : nullptr;
    auto visu = id ? Query<QORIVisu>(&object, *id) : nullptr;
    // A cell that is being detached still gets its interface, but no new cell is attached for it.
    if (visu && !cell.Has(Cell::Detaching))
        AttachNewVisuMode(&cell, &object, cell.GetTreeRoot(), id, properties.Get());
    return visu;
}

}  // namespace qor
