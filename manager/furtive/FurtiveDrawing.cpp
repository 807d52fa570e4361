#include "manager/furtive/FurtiveDrawing.h"

#include "contract/visu/RepPlace.h"
#include "manager/diagnostics/Traces.h"
#include "manager/queue/CommitQueue.h"
#include "qor/contract/QOREntityNotifications.h"
#include "qor/contract/QORIVisu.h"
#include "qor/manager/QORFifoVisuEvents.h"
#include "qor/manager/QORSO.h"
#include "qor/manager/QORVisManagerTable.h"
#include "qor/reps/QORPathElementRep.h"
#include "qor/scene/QORPathElement.h"
#include "qor/scene/QORRepPath.h"
#include "qor/viewers/QORViewer.h"

namespace qor {
namespace {

QORRep* MakeDisplay(const QORCellTableVisManager& cell, QORRepPath& repPath) {
    if (cell.Is3D())
        return new QORPathElementRep(*cell.GetTreeRoot(), repPath);
    constexpr int kFull = 255;
    cell.GetBagRep()->SetColorRGBA(kFull, kFull, kFull, kFull);
    cell.GetBagRep()->SetInheritanceMode(QORInheritance::Color);
    return new QORPathElement2DRep(*cell.GetTreeRoot(), repPath);
}

}  // namespace

void FurtiveDrawing::DropDisplays(const Cell* cell) {
    if (cell && cell->IsFurtive())
        m_cells.DestroyDisplays();
}

void FurtiveDrawing::Repaint(Cell* cell, QORBaseUnknown* object, FurtiveOptions options) {
    if (!cell || !cell->IsFurtive())
        return;
    list<Cell> cells;
    if (options.everyCellOfTheRoot)
        m_manager.GetTable().SearchAll(cell->GetRootModel(), cells);
    else
        cells.Append(cell);
    for (Cell* each : cells)
        if (each->GetViewer() && each->IsFurtive())
            RepaintIn(*each, object, options.draw);
}

void FurtiveDrawing::RepaintIn(Cell& cell, QORBaseUnknown* object, bool draw) {
    QORViewer* viewer = cell.GetViewer();
    // The search walks the reps of the current cell.
    const CellScope scope(m_manager, &cell);
    const std::unique_ptr<list<QORRepPath>> repPaths(m_manager.p_RecursiveFind(object, cell.GetBagRep()));
    if (!repPaths)
        return;
    if (draw)
        viewer->DrawElements(*repPaths);
    else
        viewer->UndrawElements(*repPaths);
    for (QORRepPath* repPath : *repPaths)
        repPath->Release();
}

void FurtiveDrawing::Show(const list<Cell>& cells, bool draw) {
    for (const QORWeakCell& cell : l_QORVisManager::Watch(&cells))
        if (cell && cell->GetBagRep())
            ShowIn(*cell.Get(), draw);
}

/// The display shows the root's rep along the path from the bag rep, which is not in the viewpoint itself.
void FurtiveDrawing::ShowIn(Cell& cell, bool draw) {
    const QORWeakCell alive = &cell;
    // The root is asked for its rep, and the former display dies, on behalf of the cell.
    const CellScope scope(m_manager, &cell);
    const auto visu = m_manager.FindQORIVisu(cell.GetRootModel());
    QORRep* rep = visu ? visu->GiveRep() : nullptr;
    if (!rep || !alive)
        return;
    const auto repPath = QORMake<QORRepPath>(cell.GetViewpoint());
    repPath->AddRep(cell.GetBagRep());
    repPath->AddRep(rep);
    repPath->SetFurtive(1);

    QORRep* display = MakeDisplay(cell, *repPath);
    display->SetPickMode(QORRepUnpickable);
    m_cells.SetDisplay(cell, *display);
    if (QORViewer* viewer = cell.GetViewer(); viewer && draw)
        viewer->DrawElement(*repPath);
}

FurtiveDrawing::DrawModeAnswer FurtiveDrawing::ChangeDrawMode(const QORModifyDrawMode& change, Cell* cell) {
    const QORRef object(change.GetObject());
    if (!object)
        return {};
    const DrawModeAnswer answer = cell ? Switch(change, *object, *cell) : DrawModeAnswer{};
    TraceEvent(":-) EventModifyDrawMode (%x) OK, objet %s (%x)\n", &change, ClassOf{object.Get()}, object.Get());
    return answer;
}

FurtiveDrawing::DrawModeAnswer FurtiveDrawing::Switch(const QORModifyDrawMode& change, QORBaseUnknown& object,
                                                      Cell& cell) {
    const QORWeakCell alive = &cell;
    // The object is shown through the interface list of the cell, which may end while the object builds its rep.
    const CellScope scope(m_manager, &cell);
    if (!m_manager.FindQORIVisu(&object))
        return {};
    QORRep* rep = m_manager.RepOf(&object);
    if (!rep || !alive)
        return {Redraw::AfterGivingBack, std::nullopt};
    if (change.GetDrawMode() == QORVisDrawFurtive) {
        if (!Lend(cell, object, *rep))
            TraceEvent(":-( EventModifyDrawMode (%x) KO, la rep %s (%x) de l'objet %s (%x) n'a pas de pere\n", &change,
                       ClassOf{rep}, rep, ClassOf{&object}, &object);
        return {Redraw::Both, std::nullopt};
    }
    if (change.GetDrawMode() == QORVisDrawStandard)
        return {Redraw::AfterGivingBack, GiveBack(&cell, object, rep)};
    return {Redraw::AfterGivingBack, std::nullopt};
}

/// One furtive cell for each instance of the object in `source`. False when `source` shows none.
bool FurtiveDrawing::Lend(Cell& source, const QORBaseUnknown& object, QORRep& rep) {
    // The instances are those under the source's bag rep, and the furtive cells are attached from the source.
    const CellScope scope(m_manager, &source);
    const auto paths = QORAdopt(m_manager.GetFathersTillRoot(&rep));
    if (!paths)
        return false;
    const QORRef<QORRepWeakRef> taken = QORAdopt(rep.GetRepWeakRef());
    const QORDrawModeCellLink link{&object, &source, std::make_shared<const RepPlace>(rep)};
    // The object leaves the ordinary display before its furtive cells show it.
    if (QORViewer* viewer = source.GetViewer())
        viewer->Draw();
    bool lent = false;
    for (int index = 0; link.source && index < paths->GetSize(); ++index)
        lent = LendAlong(*link.source.Get(), static_cast<QORPathElement&>(*(*paths)[index]), link) || lent;
    if (!lent && taken->GetRep())
        link.place->Hang(rep);
    return true;
}

bool FurtiveDrawing::LendAlong(Cell& source, QORPathElement& path, const QORDrawModeCellLink& link) {
    if (FAILED(m_manager.AttachTo(&path, source.GetViewpoint(), source.GetVisuList(),
                                  l_QORVisManager::FatherCommandOf(source), /*furtive=*/1, /*localMatrix=*/1)) ||
        !link.source)
        return false;
    Cell& furtive = *m_manager.GetTable().Search(&path, source.GetViewpoint(), &source.GetVisuList());
    m_cells.AskRedraw(furtive);
    m_cells.SetLink(furtive, link);
    // The change waited for this commit, and what the object has sent since would be lost with the source.
    m_manager.m_commit->Events().Forward(*link.object, source.GetCallback(), furtive.GetCallback());
    source.Set(Cell::Connected, false);
    return true;
}

std::optional<QORWeakCell> FurtiveDrawing::GiveBack(Cell* furtive, const QORBaseUnknown& object, QORRep* rep) {
    const QORDrawModeCellLink* link = m_cells.GetLink(furtive, object);
    if (!link)
        return std::nullopt;
    const QORWeakCell ending = furtive;
    const QORWeakCell lender = link->source;
    if (rep)
        link->place->Hang(*rep);
    if (rep && lender && ending)
        HangUnderPresentFather(*ending.Get(), *rep);
    m_manager.DetachFrom(ending.Get(), 1);
    if (lender)
        lender->Set(Cell::Connected, true);
    return lender;
}

/// For the root rep of `furtive`, whose father in the tree-root path may have been rebuilt without it.
void FurtiveDrawing::HangUnderPresentFather(Cell& furtive, QORRep& rep) {
    const QORWeak<QORRep> alive = &rep;
    // The rep path is that of the tree-root path in the furtive cell.
    const CellScope scope(m_manager, &furtive);
    const auto repPath = QORAdopt(m_manager.CreateOperationElementRepresentation(
        furtive.GetTreeRoot(), QORPreselectionContext, QORGenerateRepPath));
    if (repPath && repPath->Size() > 1)
        m_manager.AddChild((*repPath)[repPath->Size() - 2], alive.Get());
}

}  // namespace qor
