#pragma once

#include <string>
#include <vector>

#include "qor/QORExport.h"
#include "qor/scene/QORRepWeakRef.h"
#include "qor/system/QORGuid.h"
#include "qor/system/QORList.h"
#include "qor/system/QORRef.h"

class QORBaseUnknown;
class QORCellTableVisManager;
class QORLayerFilter;
class QORNotificationDispatcher;
class QORPathElement;
class QORRep;
class QORSelector;
class QORViewer;
class QORViewpoint;
class QORXSO;

/// Which reps the objects of a cell build.
enum QORVisManagerCellState : int {
    QORCellShownOnly = 0,  ///< Hidden objects get no rep.
    QORCellComplete = 1,
    QORCellSwapping = 2,  ///< Being rebuilt from the first state into the second.
};

/// Tells whether a cell still exists. Counted; it may outlive the cell.
class QOR_VIS_API QORCellRef final {
public:
    /// Null once the cell is destroyed.
    QORCellTableVisManager* GetCell() const { return m_cell; }

    unsigned AddRef() { return ++m_count; }
    unsigned Release();

private:
    friend class QORCellTableVisManager;

    explicit QORCellRef(QORCellTableVisManager* cell) : m_cell(cell) {}

    QORCellTableVisManager* m_cell;
    unsigned m_count = 1;
};

/// One attachment of a model tree to a viewpoint. It is only the record: the manager takes, and at the detachment gives
/// back, the references on the root, the path and the dispatcher, and destroys the selector.
class QOR_VIS_API QORCellTableVisManager {
public:
    enum Flag : unsigned {
        Connected = 0x1,  ///< Model notifications are handled.
        Shown = 0x2,
        HighlightConnected = 0x4,
        PreselectionConnected = 0x8,
        Furtive = 0x10,
        LocalMatrix = 0x20,
        LocalGraphicAttributes = 0x40,
        ThreeDimensional = 0x80,
        FurtiveDrawInhibited = 0x100,
        VisuMode = 0x200,  ///< Shows one object in a visualization mode of its own.
        Embedded = 0x400,
        Detaching = 0x800,  ///< Its detachment is under way.
    };

    /// Copies the identifiers up to the first null entry, and makes the bag rep. Bit 0 of each switch counts.
    QORCellTableVisManager(QORBaseUnknown* root, QORPathElement* treeRoot, QORViewpoint* viewpoint,
                           const list<_GUID>& visuList, int furtive, int localMatrix, int localGraphicAttributes,
                           int crossHighlight, int embedded);
    QORCellTableVisManager(const QORCellTableVisManager&) = delete;
    QORCellTableVisManager& operator=(const QORCellTableVisManager&) = delete;
    ~QORCellTableVisManager();

    /// The leaf of the tree-root path.
    QORBaseUnknown* GetRootModel() const { return m_root; }
    QORPathElement* GetTreeRoot() const { return m_treeRoot; }
    QORViewpoint* GetViewpoint() const { return m_viewpoint; }
    /// May be null.
    QORViewer* GetViewer() const;
    const list<_GUID>& GetVisuList() const { return m_visuList; }
    /// 0 whenever `refuse` is non-zero.
    int HasSameVisuList(const QORCellTableVisManager& other, int refuse = 0) const;
    /// The root's rep hangs under it. Null once it is destroyed.
    QORRep* GetBagRep() const { return m_bagRep->GetRep(); }
    /// A `QORCrossHighlight`.
    int GetCrossHighlight() const { return m_crossHighlight; }

    bool Has(Flag flag) const { return m_flags & flag; }
    void Set(Flag flag, bool on) { m_flags = on ? m_flags | flag : m_flags & ~flag; }
    bool Is3D() const { return Has(ThreeDimensional); }
    bool IsFurtive() const { return Has(Furtive); }

    QORVisManagerCellState GetState() const { return m_state; }
    void SetState(int state) { m_state = static_cast<QORVisManagerCellState>(state); }

    /// Null when there is none, or it has died.
    QORSelector* GetSelector() const;
    void SetSelector(QORSelector* selector);
    QORLayerFilter* GetLayerFilter() const { return m_layerFilter; }
    void SetLayerFilter(QORLayerFilter* filter) { m_layerFilter = filter; }
    QORXSO* GetHSO() const { return m_highlightSet; }
    void SetHSO(QORXSO* set) { m_highlightSet = set; }
    QORXSO* GetPSO() const { return m_preselectionSet; }
    void SetPSO(QORXSO* set) { m_preselectionSet = set; }

    /// 0 and null while it is not subscribed. `QORVisManagerTable::SetCallback` sets both.
    int GetCallback() const { return m_callback; }
    QORNotificationDispatcher* GetDispatcher() const { return m_dispatcher; }

    /// The cell's one handle; the caller releases it.
    QORCellRef* GetCellRef();

    /// One line of columns parted by "|", after the legend and the column titles if asked.
    std::vector<std::string> Dump(int withHeader) const;

private:
    friend class QORCellRef;
    friend class QORVisManagerTable;

    QORBaseUnknown* m_root;
    QORPathElement* m_treeRoot;
    QORViewpoint* m_viewpoint;
    std::vector<_GUID> m_visuIds;
    list<_GUID> m_visuList;  ///< Points into `m_visuIds`.
    QORRef<QORRepWeakRef> m_bagRep;
    QORWeak<QORSelector> m_selector;
    QORLayerFilter* m_layerFilter = nullptr;
    QORXSO* m_highlightSet = nullptr;
    QORXSO* m_preselectionSet = nullptr;
    QORNotificationDispatcher* m_dispatcher = nullptr;
    QORCellRef* m_handle = nullptr;
    QORVisManagerCellState m_state = QORCellShownOnly;
    int m_callback = 0;
    int m_crossHighlight;
    const QORRep* m_bagRepAddress;  ///< The table's key, good after the rep's end.
    unsigned m_flags = Connected | Shown | HighlightConnected | PreselectionConnected;
};

/// A pointer to a cell that turns null when the cell is destroyed: what to keep across any call into a model.
class QORWeakCell {
public:
    QORWeakCell(QORCellTableVisManager* cell = nullptr) : m_handle(QORAdopt(cell ? cell->GetCellRef() : nullptr)) {}

    QORCellTableVisManager* Get() const { return m_handle ? m_handle->GetCell() : nullptr; }
    QORCellTableVisManager* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    QORRef<QORCellRef> m_handle;
};
