#pragma once

#include <map>
#include <memory>
#include <set>

#include "contract/visu/RepPlace.h"
#include "qor/manager/QORCellTableVisManager.h"

/// Ties a furtive cell that a draw-mode change made to the cell from which it took its object.
struct QORDrawModeCellLink {
    const QORBaseUnknown* object = nullptr;
    QORWeakCell source;
    std::shared_ptr<const qor::RepPlace> place;  ///< Where the rep hung, in other cells too.
};

namespace qor {

/// The cells that are drawn over the scene. The bag rep of such a cell is not in its viewpoint: a display, which is a
/// path-element rep, stands in for it there and is made anew around each change.
class FurtiveCells {
public:
    using Cell = QORCellTableVisManager;

    /// It has no display yet.
    void Add(Cell& cell);
    /// Destroys its display. Nothing for a cell that was never added.
    void Remove(Cell& cell);
    list<Cell> GetCells() const;

    /// Puts `display` into the cell's viewpoint, in place of the former one, and takes it over.
    void SetDisplay(Cell& cell, QORRep& display);
    void DestroyDisplays();
    /// The cells that have lost their display, or never had one, since the last call.
    list<Cell> TakeCellsWithoutDisplay();
    bool HasCellsWithoutDisplay() const { return !m_withoutDisplay.empty(); }

    void AskRedraw(Cell& cell) { m_toRedraw.insert(&cell); }
    list<Cell> TakeCellsToRedraw();

    void SetLink(Cell& cell, QORDrawModeCellLink link);
    /// Null unless a draw-mode change of `object` made the cell.
    const QORDrawModeCellLink* GetLink(Cell* cell, const QORBaseUnknown& object) const;

private:
    struct Entry {
        QORRef<QORRepWeakRef> display;
        QORDrawModeCellLink link;
    };

    static void DestroyDisplay(const Cell& cell, Entry& entry);

    std::map<Cell*, Entry> m_entries;
    std::set<Cell*> m_withoutDisplay;
    std::set<Cell*> m_toRedraw;
};

}  // namespace qor
