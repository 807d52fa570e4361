#include <memory>

#include "contract/visu/RepPlace.h"
#include "manager/diagnostics/Traces.h"
#include "manager/furtive/FurtiveCells.h"
#include "qor/contract/QOREntityNotifications.h"
#include "qor/contract/QORIVisu.h"
#include "qor/manager/QORFifoVisuEvents.h"
#include "qor/manager/QORSO.h"
#include "qor/manager/QORVisManagerTable.h"
#include "qor/manager/l_QORVisManager.h"
#include "qor/reps/QORPathElementRep.h"
#include "qor/scene/QORPathElement.h"
#include "qor/scene/QORRepPath.h"
#include "qor/viewers/QORViewer.h"

using qor::ClassOf;
using qor::TraceEvent;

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

void l_QORVisManager::p_PreProcessFurtiveCell() {
    if (CurrentCellHas(Cell::Furtive))
        m_furtiveCells->DestroyDisplays();
}

void l_QORVisManager::p_PreProcessFurtiveCell(QORBaseUnknown* object, int allCells) {
    RepaintFurtiveObject(object, allCells, /*draw=*/false);
}

void l_QORVisManager::p_PostProcessFurtiveCell(QORBaseUnknown* object, int allCells) {
    RepaintFurtiveObject(object, allCells, /*draw=*/true);
}

void l_QORVisManager::p_PostProcessFurtiveCell(int draw) {
    if (m_commitDepth == 0)
        ShowFurtively(m_furtiveCells->GetCells(), draw);
}

void l_QORVisManager::p_PostProcessModifyFurtiveCell() {
    ShowFurtively(m_furtiveCells->TakeCellsToRedraw(), /*draw=*/true);
}

/// Nothing unless the current cell is furtive. `object` is only compared: a handler may have ended it.
void l_QORVisManager::RepaintFurtiveObject(QORBaseUnknown* object, bool allCells, bool draw) {
    if (!CurrentCellHas(Cell::Furtive))
        return;
    list<Cell> cells;
    if (allCells)
        m_table->SearchAll(m_currentCell->GetRootModel(), cells);
    else
        cells.Append(m_currentCell);

    for (Cell* cell : cells) {
        QORViewer* viewer = cell->GetViewer();
        if (!viewer || !cell->IsFurtive())
            continue;
        const CellScope scope(*this, cell);
        const std::unique_ptr<list<QORRepPath>> repPaths(p_RecursiveFind(object, cell->GetBagRep()));
        if (!repPaths)
            continue;
        if (draw)
            viewer->DrawElements(*repPaths);
        else
            viewer->UndrawElements(*repPaths);
        for (QORRepPath* repPath : *repPaths)
            repPath->Release();
    }
}

void l_QORVisManager::ShowFurtively(const list<Cell>& cells, bool draw) {
    for (const QORWeakCell& cell : Watch(&cells)) {
        if (!cell || !cell->GetBagRep())
            continue;
        const CellScope scope(*this, cell.Get());
        ShowCurrentCellFurtively(draw);
    }
}

void l_QORVisManager::ShowCurrentCellFurtively(bool draw) {
    const auto visu = FindQORIVisu(m_currentCell->GetRootModel());
    QORRep* rep = visu ? visu->GiveRep() : nullptr;
    if (!rep || !m_currentCell)
        return;
    Cell& cell = *m_currentCell;
    const auto repPath = QORMake<QORRepPath>(cell.GetViewpoint());
    repPath->AddRep(cell.GetBagRep());
    repPath->AddRep(rep);
    repPath->SetFurtive(1);

    QORRep* display = MakeDisplay(cell, *repPath);
    display->SetPickMode(QORRepUnpickable);
    m_furtiveCells->SetDisplay(cell, *display);
    if (QORViewer* viewer = cell.GetViewer(); viewer && draw)
        viewer->DrawElement(*repPath);
}

l_QORVisManager::Redraw l_QORVisManager::EventModifyDrawMode(QORNotification* notification) {
    const auto& change = static_cast<QORModifyDrawMode&>(*notification);
    const QORRef object(change.GetObject());
    if (!object)
        return Redraw::None;
    const ClassOf kind{object.Get()};
    Redraw redraw = FindQORIVisu(object.Get()) ? Redraw::AfterGivingBack : Redraw::None;

    if (QORRep* rep = RepOf(object.Get()); rep && m_currentCell) {
        if (change.GetDrawMode() == QORVisDrawFurtive) {
            if (!TakeIntoFurtiveCells(*object, *rep))
                TraceEvent(":-( EventModifyDrawMode (%x) KO, la rep %s (%x) de l'objet %s (%x) n'a pas de pere\n",
                           notification, ClassOf{rep}, rep, kind, object.Get());
            redraw = Redraw::Both;
        } else if (change.GetDrawMode() == QORVisDrawStandard) {
            GiveBackFromFurtiveCell(*object, rep);
        }
    }
    TraceEvent(":-) EventModifyDrawMode (%x) OK, objet %s (%x)\n", notification, kind, object.Get());
    return redraw;
}

/// One furtive cell for each instance of the object. False when the current cell shows none.
bool l_QORVisManager::TakeIntoFurtiveCells(const QORBaseUnknown& object, QORRep& rep) {
    const auto paths = QORAdopt(GetFathersTillRoot(&rep));
    if (!paths)
        return false;
    const QORRef<QORRepWeakRef> taken = QORAdopt(rep.GetRepWeakRef());
    const auto place = std::make_shared<const qor::RepPlace>(rep);
    const QORWeakCell source = m_currentCell;
    // The object leaves the ordinary display before its furtive cells show it.
    if (QORViewer* viewer = source->GetViewer())
        viewer->Draw();
    bool moved = false;
    for (int index = 0; source && index < paths->GetSize(); ++index) {
        auto* path = static_cast<QORPathElement*>((*paths)[index]);
        if (FAILED(AttachTo(path, source->GetViewpoint(), source->GetVisuList(), FatherCommandOf(*source.Get()),
                            /*furtive=*/1, /*localMatrix=*/1)) ||
            !source)
            continue;
        Cell& furtive = *m_table->Search(path, source->GetViewpoint(), &source->GetVisuList());
        m_furtiveCells->AskRedraw(furtive);
        m_furtiveCells->SetLink(furtive, {&object, source, place});
        // The change waited for this commit, and what the object has sent since would be lost with the source.
        m_events->Forward(object, source->GetCallback(), furtive.GetCallback());
        source->Set(Cell::Connected, false);
        moved = true;
    }
    if (!moved && taken->GetRep())
        place->Hang(rep);
    return true;
}

/// False unless the current cell was made for `object`; else it ends, and its source cell is left current. `rep` is
/// null for a deleted object.
bool l_QORVisManager::GiveBackFromFurtiveCell(const QORBaseUnknown& object, QORRep* rep) {
    const QORDrawModeCellLink* link = m_furtiveCells->GetLink(m_currentCell, object);
    if (!link)
        return false;
    const QORWeakCell furtive = m_currentCell;
    const QORWeakCell source = link->source;
    if (rep)
        link->place->Hang(*rep);
    if (rep && source)
        HangUnderPresentFather(*rep);
    DetachFrom(furtive.Get(), 1);
    if (source)
        source->Set(Cell::Connected, true);
    MakeCurrent(source.Get());
    return true;
}

/// For the root rep of the current cell, whose father in the tree-root path may have been rebuilt without it.
void l_QORVisManager::HangUnderPresentFather(QORRep& rep) {
    const QORWeak<QORRep> alive = &rep;
    const auto repPath = QORAdopt(
        CreateOperationElementRepresentation(m_currentCell->GetTreeRoot(), QORPreselectionContext, QORGenerateRepPath));
    if (repPath && repPath->Size() > 1)
        AddChild((*repPath)[repPath->Size() - 2], alive.Get());
}
