/*
 * Keeps one entry for each furtive cell, with its display and link, and two sets of cells that
 * wait for a display or a redraw. A cell has to be added first: SetDisplay and SetLink throw
 * std::out_of_range otherwise. The displays are held by weak references, so one that has already
 * died is skipped.
 */
#include "manager/furtive/FurtiveCells.h"

#include <utility>
#include <vector>

#include "qor/scene/QORRep.h"
#include "qor/scene/QORViewpoint.h"

namespace qor {
namespace {

list<QORCellTableVisManager> Drain(std::set<QORCellTableVisManager*>& cells) {
    list<QORCellTableVisManager> drained(std::vector(cells.begin(), cells.end()));
    // Emptied before the caller works on the list, so a cell added meanwhile waits for the next
    // call.
    cells.clear();
    return drained;
}

}  // namespace

void FurtiveCells::Add(Cell& cell) {
    m_entries.try_emplace(&cell);
    m_withoutDisplay.insert(&cell);
}

void FurtiveCells::Remove(Cell& cell) {
    // Both sets forget the cell too, or a later Take call would return it.
    m_withoutDisplay.erase(&cell);
    m_toRedraw.erase(&cell);
    if (const auto node = m_entries.extract(&cell))
        DestroyDisplay(cell, node.mapped());
}

list<FurtiveCells::Cell> FurtiveCells::GetCells() const {
    list<Cell> cells;
    for (const auto& [cell, entry] : m_entries)
        cells.Append(cell);
    return cells;
}

void FurtiveCells::SetDisplay(Cell& cell, QORRep& display) {
    Entry& entry = m_entries.at(&cell);
    DestroyDisplay(cell, entry);
    entry.display = QORAdopt(display.GetRepWeakRef());
    m_withoutDisplay.erase(&cell);
    cell.GetViewpoint()->AddFurtiveRep(&display);
}

void FurtiveCells::DestroyDisplays() {
    for (auto& [cell, entry] : m_entries) {
        DestroyDisplay(*cell, entry);
        m_withoutDisplay.insert(cell);
    }
}

list<FurtiveCells::Cell> FurtiveCells::TakeCellsWithoutDisplay() {
    return Drain(m_withoutDisplay);
}

list<FurtiveCells::Cell> FurtiveCells::TakeCellsToRedraw() {
    return Drain(m_toRedraw);
}

void FurtiveCells::SetLink(Cell& cell, QORDrawModeCellLink link) {
    m_entries.at(&cell).link = std::move(link);
}

const QORDrawModeCellLink* FurtiveCells::GetLink(Cell* cell, const QORBaseUnknown& object) const {
    const auto entry = m_entries.find(cell);
    // A link that was never set has a null object and so matches none.
    return entry != m_entries.end() && entry->second.link.object == &object ? &entry->second.link : nullptr;
}

void FurtiveCells::DestroyDisplay(const Cell& cell, Entry& entry) {
    // The entry is emptied before the rep dies, and the viewpoint lets go of the rep before
    // Destroy, so neither is left with a dead one.
    const auto weakDisplay = std::exchange(entry.display, nullptr);
    if (QORRep* display = weakDisplay ? weakDisplay->GetRep() : nullptr) {
        cell.GetViewpoint()->RemoveFurtiveRep(display);
        display->Destroy();
    }
}

}  // namespace qor
