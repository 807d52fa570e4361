#pragma once

#include <optional>

#include "qor/manager/l_QORVisManager.h"

class QORChangeRecord;

namespace qor {

class EventRecord;
class RepPlace;

/// What a new cell keeps of its attachment, and whether it listens to its root's dispatcher. The words are the
/// callers' as they stand: the cell keeps the lowest bit of a flag, and the attachment reads a non-zero one as set.
struct AttachOptions {
    int furtive = 0;                 ///< Drawn over the scene, without a full redraw.
    int localMatrix = 0;             ///< Placed as the fathers of its root place that root.
    int localGraphicAttributes = 0;  ///< Kept as a flag of the cell.
    /// Subscribes to the root's dispatcher; a cell that duplicates another viewpoint's shares its reps and does not.
    int connect = 1;
    int crossHighlight = 0;  ///< A `QORCrossHighlight`.
    int embedded = 0;        ///< Shown inside the reps of other cells.
};

/// Attachments: the cells of the manager's table from their opening to their destruction, their subscriptions to the
/// models' dispatchers, their links with their viewpoints, and the reps that the models build for them.
///
/// Each step takes the cell that it works for. That cell is current only around what a model object may observe: while
/// a cell is attached, while a model is asked for its interface or builds, unreferences or destroys a rep, and while a
/// rep is hung in or taken out of a viewpoint.
class Attachments {
public:
    using Cell = QORCellTableVisManager;

    explicit Attachments(l_QORVisManager& manager) : m_manager(manager) {}

    // Opening and populating cells. A new cell is current while it is attached; the former cell is current afterwards.

    HRESULT Attach(QORPathElement* treeRoot, QORViewpoint* viewpoint, const list<_GUID>& visuList,
                   QORCommand* fatherCommand, const AttachOptions& options);
    /// A cell whose root is a model made for `rep`, which stays its maker's.
    HRESULT Attach(QORRep& rep, QORViewpoint* viewpoint, QORCommand* fatherCommand, const AttachOptions& options);
    HRESULT DuplicateViewpoint(QORViewpoint* from, QORViewpoint* to);
    /// Leaves no cell current.
    HRESULT SwapToNoshowSpace(QORViewpoint* viewpoint, bool keepState);
    /// Of its selector, if it has one.
    static QORCommand* FatherCommandOf(const Cell& cell);
    HRESULT ConnectToModelDispatcher(QORBaseUnknown* root, Cell* cell);

    // Detaching and connecting

    HRESULT Detach(QORViewpoint* viewpoint, bool draw);
    /// Without a viewpoint, every cell of `treeRoot`.
    HRESULT Detach(QORPathElement* treeRoot, QORViewpoint* viewpoint, bool draw);
    HRESULT Detach(Cell* cell, bool draw);
    /// Every cell of the table, without drawing.
    void DetachAll();
    /// Whether the cells follow their models' notifications.
    HRESULT SetConnected(const list<Cell>& cells, bool connected);
    /// Whether the cells' bag reps are in their viewpoints.
    HRESULT SetVisuConnected(const list<Cell>& cells, bool connected, bool dropPendingRedraws);

    // Settings of a viewpoint's cells, or of one cell

    HRESULT SetShowMode(QORViewpoint* viewpoint, const QORShowMode& mode);
    HRESULT SetLayerFilter(QORViewpoint* viewpoint, QORLayerFilter* filter);
    HRESULT SetSelector(QORSelector* selector, Cell* cell);

    // Reps for a cell. A null cell has none.

    /// The interface through which `cell` shows `object`; empty when there is none.
    QORRef<QORIVisu> FindQORIVisu(Cell* cell, QORBaseUnknown* object);
    /// Builds it when needed.
    QORRep* RepOf(Cell* cell, QORBaseUnknown* object);
    /// Only the rep that the model has, up to date or not.
    QORRep* GiveRep(Cell* cell, QORBaseUnknown* object);
    /// Destroys the rep of `visu`, if it has one, and says where it hung.
    RepPlace DropRep(Cell* cell, QORIVisu& visu);
    /// Hangs the rep that `visu` builds in `place`.
    QORRep* BuildRepIn(Cell* cell, const RepPlace& place, QORIVisu& visu);
    /// `use2D` lets a 3D cell fall back on the model's 2D interface.
    HRESULT UnreferenceRep(Cell* cell, QORModelIdentificator& model, bool use2D);
    HRESULT DestroyRep(QORRep& rep, Cell* cell);

    // A cell's reps in its viewpoint and under its bag rep

    static void AddRep(const Cell* cell, QORRep* rep);
    static void RemoveRep(const Cell* cell, QORRep* rep);
    /// Refuses a rep whose reference number is below 1.
    static void AddChild(const Cell* cell, QORRep* father, QORRep* child);
    static void RemoveChild(const Cell* cell, QORRep* father, QORRep* child);

private:
    using CellScope = l_QORVisManager::CellScope;

    /// Makes `cell` current while it lives, and the former cell current again at its end. A cell that is current
    /// already is left alone, with the state that the manager holds for it, and so is a null one.
    class Visit {
    public:
        Visit(l_QORVisManager& manager, Cell* cell) {
            if (cell && cell != manager.m_currentCell)
                m_scope.emplace(manager, cell);
        }

    private:
        std::optional<CellScope> m_scope;
    };

    void Open(Cell& cell, bool connect);
    void ApplyLocalMatrix(Cell& cell);
    /// Gives the cell its selector and the rep of its root. On success the cell still exists.
    HRESULT Populate(const QORWeakCell& cell, QORCommand* fatherCommand, EventRecord& record);
    void Show(const QORWeakCell& cell);
    void Rebuild(Cell& cell, bool keepState);
    HRESULT DisconnectFromModelDispatcher(Cell& cell);

    void DetachSelectionSets(Cell& cell, QORChangeRecord& record);
    void DestroyCell(Cell& cell);

    l_QORVisManager& m_manager;
};

}  // namespace qor
