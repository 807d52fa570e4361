#pragma once

#include <unordered_map>

#include "manager/diagnostics/DiagnosticView.h"
#include "manager/highlight/PathReps.h"
#include "qor/manager/QORCellTableVisManager.h"
#include "qor/manager/QORGlobalXSO.h"
#include "qor/manager/QORSortedPtrMap.h"

namespace qor {

/// What the manager keeps for highlight and preselection. It is made with the manager, at load.
/// Every context but that of preselection means highlight.
struct SelectionState {
    using Cell = QORCellTableVisManager;
    using RepsByCell = std::unordered_map<const Cell*, PathReps>;

    QORGlobalXSO* HighlightRegistry() { return &highlightRegistry; }
    QORGlobalXSO* PreselectionRegistry() { return &preselectionRegistry; }

    QORGlobalXSO& Registry(QORInteractiveContext context) {
        return context == QORPreselectionContext ? *PreselectionRegistry() : *HighlightRegistry();
    }
    QORSortedPtrMap<QORXSO, Cell>& Attachments(QORInteractiveContext context) {
        return context == QORPreselectionContext ? preselectionAttachments : highlightAttachments;
    }
    RepsByCell& Reps(QORInteractiveContext context) {
        return context == QORPreselectionContext ? preselectionReps : highlightReps;
    }
    /// Null when there is none.
    const list<Cell>* CellsOfCurrentSet(QORInteractiveContext context) {
        return Attachments(context).Find(Registry(context).GetCurrentXSO());
    }
    static QORXSO* SetOf(const Cell& cell, QORInteractiveContext context) {
        return context == QORPreselectionContext ? cell.GetPSO() : cell.GetHSO();
    }

    QORGlobalHSO highlightRegistry;
    QORGlobalPSO preselectionRegistry;
    /// The cells that show each set.
    QORSortedPtrMap<QORXSO, Cell> highlightAttachments;
    QORSortedPtrMap<QORXSO, Cell> preselectionAttachments;
    RepsByCell highlightReps;
    RepsByCell preselectionReps;
    DiagnosticView highlightView;
    DiagnosticView preselectionView;

    /// A model is replacing a rep and a full redraw will follow, so highlights are not drawn one by one.
    bool repWillDie = false;
    bool emptyingHighlights = false;
};

}  // namespace qor
