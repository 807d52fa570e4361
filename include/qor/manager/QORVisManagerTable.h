#pragma once

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "qor/QORExport.h"
#include "qor/manager/QORCellTableVisManager.h"
#include "qor/manager/QORSortedPtrMap.h"
#include "qor/system/QORResult.h"

class QOR2DBagRep;

/// All attachments. Table order is by the address of the root object and, within one root, newest first; a viewpoint's
/// cells are in their order of addition.
///
/// In searches a null viewpoint or a null interface list matches any, and paths are compared by value.
class QOR_VIS_API QORVisManagerTable {
public:
    using Cell = QORCellTableVisManager;

    /// Null when a cell with that path, viewpoint and interface list exists.
    Cell* Add(QORBaseUnknown* root, QORPathElement* treeRoot, QORViewpoint* viewpoint, const list<_GUID>& visuList,
              int furtive = 0, int localMatrix = 0, int localGraphicAttributes = 0, int crossHighlight = 0,
              int embedded = 0);
    /// Destroys the cell.
    HRESULT Remove(Cell* cell);
    HRESULT Remove(const QORPathElement* treeRoot, QORViewpoint* viewpoint);

    /// The cell is connected exactly when `callback` is not 0. An identifier that is in use passes to this cell.
    void SetCallback(Cell* cell, int callback, QORNotificationDispatcher* dispatcher);

    // One cell, or null

    Cell* Search(const QORBaseUnknown* root) const;
    Cell* Search(int callback) const;
    Cell* Search(const QORPathElement* treeRoot, QORViewpoint* viewpoint, const list<_GUID>* visuList = nullptr) const;
    Cell* SearchByBagRep(const QORRep* bagRep) const;
    /// Takes the topmost object of `path` that is some cell's root, and looks for a cell attached by that object alone.
    Cell* SearchGenerate(const QORPathElement* path, QORViewpoint* viewpoint,
                         const list<_GUID>* visuList = nullptr) const;
    /// For a null viewpoint, the first cell of the table.
    Cell* SearchFirst(QORViewpoint* viewpoint) const;

    // Several cells. The forms with an out list append to it.

    /// The table's own list, good until a cell comes or goes; null when the viewpoint has no cell.
    const list<Cell>* SearchAll(QORViewpoint* viewpoint) const { return m_byViewpoint.Find(viewpoint); }
    HRESULT SearchAll(const QORBaseUnknown* root, list<Cell>& cells) const;
    list<Cell> SearchAll(const QORPathElement* treeRoot, QORViewpoint* viewpoint, const list<_GUID>* visuList) const;
    /// The cells of `viewpoint` whose tree-root path is a stretch of `path`. `cells` must be empty.
    HRESULT SearchCellsWithTreeRootInPath(const QORPathElement* path, QORViewpoint* viewpoint, list<Cell>& cells) const;
    /// Viewpoint by viewpoint. `E_FAIL` when `cells` is empty afterwards.
    HRESULT GiveAllCells(list<Cell>& cells) const;
    HRESULT GiveAllListeningCells(list<Cell>& cells) const;
    HRESULT GiveEmbeddedCells(list<Cell>& cells) const;
    /// In table order.
    list<Cell> GetCells() const;
    std::vector<QORViewpoint*> GetViewpoints() const { return m_byViewpoint.Keys(); }

    int HasSeveralVpt() const { return m_byViewpoint.Size() > 1; }
    /// Their number.
    int AreThereEmbeddedCells() const { return m_embeddedCount; }
    static int CompareListVisu(const list<_GUID>& first, const list<_GUID>& second);

    // The switches of the cell that `Search(treeRoot, viewpoint)` finds. Without one: `E_FAIL` and -1.

#define QOR_CELL_SWITCH(Name, flag)                                                      \
    HRESULT Set##Name(const QORPathElement* treeRoot, QORViewpoint* viewpoint, int on) { \
        return SetFlag(Search(treeRoot, viewpoint), Cell::flag, on);                     \
    }                                                                                    \
    int Get##Name(const QORPathElement* treeRoot, QORViewpoint* viewpoint) const {       \
        return GetFlag(Search(treeRoot, viewpoint), Cell::flag);                         \
    }
    QOR_CELL_SWITCH(VisuConnected, Connected)
    QOR_CELL_SWITCH(HSOConnected, HighlightConnected)
    QOR_CELL_SWITCH(PSOConnected, PreselectionConnected)
    QOR_CELL_SWITCH(FurtiveMode, Furtive)
    QOR_CELL_SWITCH(LocalMatrix, LocalMatrix)
    QOR_CELL_SWITCH(LocalGraphicAttributs, LocalGraphicAttributes)
#undef QOR_CELL_SWITCH

    // Set on every cell of the viewpoint, read from `SearchFirst`'s. Without one: `E_FAIL`, -1 and null.

    HRESULT SetShowMode(QORViewpoint* viewpoint, int shown);
    int GetShowMode(QORViewpoint* viewpoint) const {
        return GetFlag(SearchFirst(viewpoint), Cell::Shown);
    }
    HRESULT SetLayerFilter(QORViewpoint* viewpoint, QORLayerFilter* filter);
    QORLayerFilter* GetLayerFilter(QORViewpoint* viewpoint) const;

    /// That cell's bag rep, or null.
    QORRep* GetGraphicModel(const QORPathElement* treeRoot, QORViewpoint* viewpoint, const list<_GUID>* visuList) const;

    /// Prints the table on the standard error stream.
    void Trace() const;
    /// The table as text, from (x, y) downwards, for the caller to destroy. Null when it is empty.
    QOR2DBagRep* BuildRep(float x, float y, int withDispatchers, int withViewpoints) const;

private:
    static HRESULT SetFlag(Cell* cell, Cell::Flag flag, int on);
    static int GetFlag(const Cell* cell, Cell::Flag flag) {
        return cell ? cell->Has(flag) : -1;
    }
    HRESULT GiveCells(list<Cell>& cells, bool (*wanted)(const Cell&)) const;

    std::multimap<const QORBaseUnknown*, std::unique_ptr<Cell>> m_byRoot;
    QORSortedPtrMap<QORViewpoint, Cell> m_byViewpoint;
    std::map<int, Cell*> m_byCallback;
    std::unordered_map<const QORRep*, Cell*> m_byBagRep;
    int m_embeddedCount = 0;
};
