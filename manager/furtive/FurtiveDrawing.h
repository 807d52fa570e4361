#pragma once

#include <memory>
#include <optional>

#include "manager/furtive/FurtiveCells.h"
#include "qor/manager/l_QORVisManager.h"

class QORModifyDrawMode;

namespace qor {

/// How a step redraws an object: in the cell that it is given or in every cell of that cell's root, and whether the
/// viewer draws it or takes it away.
struct FurtiveOptions {
    bool everyCellOfTheRoot = false;
    bool draw = false;
};

/// Furtive drawing: the cells that are drawn over the scene without a full redraw, among them those that a draw-mode
/// change lends an object under manipulation, and the displays that stand for them in their viewpoints from one commit
/// to the next.
///
/// Each step is given the cell that it works for. It makes that cell current only around what works on the manager's
/// current cell: a model's interface and its rep, the searches in the cell's reps, and the attachments made from it.
class FurtiveDrawing {
public:
    using Cell = QORCellTableVisManager;
    using Redraw = l_QORVisManager::Redraw;

    /// What a draw-mode change asks of the commit. `lender` is set when the object went back to the cell that had lent
    /// it (null if that has ended too): the furtive cell has ended, and the lender's viewpoint is the one to redraw.
    struct DrawModeAnswer {
        Redraw redraw = Redraw::None;
        std::optional<QORWeakCell> lender;
    };

    explicit FurtiveDrawing(l_QORVisManager& manager) : m_manager(manager) {}

    /// A furtive cell that has just been attached; it has no display yet.
    void Add(Cell& cell) { m_cells.Add(cell); }
    /// Destroys its display. Nothing for a cell that is not furtive.
    void Remove(Cell& cell) { m_cells.Remove(cell); }
    /// Its display is built and drawn by the next `ShowCellsToRedraw`.
    void AskRedraw(Cell& cell) { m_cells.AskRedraw(cell); }

    /// Before a change that is committed for `cell`: if that is furtive, every furtive cell loses its display, which
    /// the redraw that the change asks for builds again. A null cell changes nothing.
    void DropDisplays(const Cell* cell);
    /// Takes the rep paths of `object` away, or draws them, in the furtive cells that `options` names. Nothing unless
    /// `cell` is furtive. `object` is only compared: a handler may have ended it.
    void Repaint(Cell* cell, QORBaseUnknown* object, FurtiveOptions options);
    /// Builds the display of every furtive cell.
    void ShowAll(bool draw) { Show(m_cells.GetCells(), draw); }
    void ShowCellsToRedraw() { Show(m_cells.TakeCellsToRedraw(), /*draw=*/true); }
    /// Builds the displays that the cells lost meanwhile, without drawing them: the viewers are drawn next.
    /// Every commit asks, and most scenes have no furtive cell at all.
    void ShowCellsWithoutDisplay() {
        if (m_cells.HasCellsWithoutDisplay())
            Show(m_cells.TakeCellsWithoutDisplay(), /*draw=*/false);
    }

    /// Lends the object to furtive cells of its own, one for each instance in `cell`, or gives it back to the cell that
    /// lent it when `cell` is one of those.
    DrawModeAnswer ChangeDrawMode(const QORModifyDrawMode& change, Cell* cell);
    /// Nothing unless `furtive` was made for `object`; else that cell ends, and the answer is the lender. `rep` is null
    /// for a deleted object.
    std::optional<QORWeakCell> GiveBack(Cell* furtive, const QORBaseUnknown& object, QORRep* rep);

private:
    using CellScope = l_QORVisManager::CellScope;

    void RepaintIn(Cell& cell, QORBaseUnknown* object, bool draw);
    void Show(const list<Cell>& cells, bool draw);
    void ShowIn(Cell& cell, bool draw);
    DrawModeAnswer Switch(const QORModifyDrawMode& change, QORBaseUnknown& object, Cell& cell);
    bool Lend(Cell& source, const QORBaseUnknown& object, QORRep& rep);
    bool LendAlong(Cell& source, QORPathElement& path, const QORDrawModeCellLink& link);
    void HangUnderPresentFather(Cell& furtive, QORRep& rep);

    l_QORVisManager& m_manager;
    FurtiveCells m_cells;
};

}  // namespace qor
