#pragma once

#include <memory>
#include <vector>

#include "qor/QORExport.h"
#include "qor/manager/QORCellTableVisManager.h"
#include "qor/scene/QORModelIdentificator.h"
#include "qor/scene/QORSceneTypes.h"
#include "qor/scene/QORVizBaseAbstractManager.h"
#include "qor/system/QORList.h"
#include "qor/system/QORRef.h"

class QOR2DViewpoint;
class QORCommand;
class QORGlobalXSO;
class QORIVisu;
class QORModelNotification;
class QORPickPath;
class QORRepPath;
class QORSetOfObject;
class QORSO;
class QORVisManagerTable;

namespace qor {
class Attachments;
class CommitQueue;
class DiagnosticView;
class FurtiveDrawing;
class Highlighting;
class PickDecoder;
class RepPlace;
}  // namespace qor

/// The implementation behind `QORVisManager`, which documents the operations that the two share.
///
/// It always works on behalf of one cell, the current one: its interface list says how a model object is asked for its
/// rep. Any call into a model may come back here and detach that cell, which leaves no current cell.
class QOR_VIS_API l_QORVisManager : public QORVizBaseAbstractManager {
    QOR_DECLARE_CLASS(l_QORVisManager)

public:
    using Cell = QORCellTableVisManager;

    /// Null before the library's load and after its unload.
    static l_QORVisManager* GetLetterVisManager() { return _letterVisManager; }
    static l_QORVisManager* _letterVisManager;

    HRESULT RepIsDying(QORRep* rep, QORModelIdentificator& model, int use2D) override;
    HRESULT ViewpointIsDying(QORViewpoint* viewpoint) override;
    void ManipulatorIsDying(QORManipulator* manipulator) override;

    // The current cell

    Cell* GetCurrentCell() const { return m_currentCell; }
    QORViewer* GetCurrentViewer() const;
    /// The state of the cell that became current last.
    QORVisManagerCellState GetCurrentState() const { return m_currentState; }
    /// Takes the state of `cell`; nothing for null.
    void SetState(const Cell* cell);
    /// Sends `notification` through the current cell's dispatcher.
    void Dispatch(QORNotification& notification);

    /// These four do nothing without a current cell. The first two concern its viewpoint.
    void AddRep(QORRep* rep);
    void RemoveRep(QORRep* rep);
    /// Refuses a rep whose reference number is below 1.
    void AddChild(QORRep* father, QORRep* child);
    void RemoveChild(QORRep* father, QORRep* child);
    /// Adds `delta` to the rep's reference number.
    void UpdateRef(int delta, QORRep* rep);

    QORRep* BuildRep(const QORModelIdentificator& model);
    /// `use2D` lets a 3D cell fall back on the model's 2D interface.
    HRESULT UnreferenceRep(QORModelIdentificator& model, int use2D = 0);
    HRESULT DestroyRep(QORRep& rep, QORPathElement* treeRoot, QORViewpoint* viewpoint, const list<_GUID>& visuList);
    void UnreferenceManipulator(QORManipulator* manipulator);

    // Attachments

    const QORVisManagerTable& GetTable() const { return *m_table; }

    HRESULT AttachTo(QORPathElement* treeRoot, QORViewpoint* viewpoint, const list<_GUID>& visuList,
                     QORCommand* fatherCommand = nullptr, int furtive = 0, int localMatrix = 0,
                     int localGraphicAttributes = 0, int connectToModelDispatcher = 1, int crossHighlight = 0,
                     int embedded = 0);
    HRESULT AttachTo(QORRep* rep, QORViewpoint* viewpoint, QORCommand* fatherCommand = nullptr, int furtive = 0,
                     int localMatrix = 0, int localGraphicAttributes = 0);
    HRESULT DetachFrom(QORViewpoint* viewpoint, int draw = 1);
    HRESULT DetachFrom(QORPathElement* treeRoot, QORViewpoint* viewpoint, int draw = 1);
    HRESULT DetachFrom(QORPathElement* treeRoot, QORViewpoint* viewpoint, const list<_GUID>& visuList, int draw = 1);
    HRESULT DuplicateViewpoint(QORViewpoint* from, QORViewpoint* to);
    /// With `keepState` the cells are rebuilt in the state that they have.
    HRESULT SwapToNoshowSpace(QORViewpoint* viewpoint, int keepState = 0);

    HRESULT DisconnectFrom(QORViewpoint* viewpoint);
    HRESULT DisconnectFrom(QORPathElement* treeRoot, QORViewpoint* viewpoint);
    HRESULT DisconnectFrom(QORPathElement* treeRoot, QORViewpoint* viewpoint, const list<_GUID>& visuList);
    HRESULT ReconnectTo(QORViewpoint* viewpoint);
    HRESULT ReconnectTo(QORPathElement* treeRoot, QORViewpoint* viewpoint);
    HRESULT ReconnectTo(QORPathElement* treeRoot, QORViewpoint* viewpoint, const list<_GUID>& visuList);
    HRESULT DisconnectVisuFrom(QORViewpoint* viewpoint);
    HRESULT DisconnectVisuFrom(QORPathElement* treeRoot, QORViewpoint* viewpoint);
    HRESULT DisconnectVisuFrom(QORPathElement* treeRoot, QORViewpoint* viewpoint, const list<_GUID>& visuList);
    HRESULT ReconnectVisuTo(QORViewpoint* viewpoint);
    HRESULT ReconnectVisuTo(QORPathElement* treeRoot, QORViewpoint* viewpoint);
    HRESULT ReconnectVisuTo(QORPathElement* treeRoot, QORViewpoint* viewpoint, const list<_GUID>& visuList);
    int IsConnectedTo(QORPathElement* treeRoot, QORViewpoint* viewpoint) const;

    QORShowMode GiveShowMode(QORViewpoint* viewpoint) const;
    HRESULT SetShowMode(QORViewpoint* viewpoint, const QORShowMode& mode);
    QORLayerFilter* GiveLayerFilter(QORViewpoint* viewpoint) const;
    HRESULT SetLayerFilter(QORViewpoint* viewpoint, QORLayerFilter* filter);
    HRESULT SetSelector(QORSelector* selector, QORPathElement* treeRoot, QORViewpoint* viewpoint,
                        const list<_GUID>& visuList);
    /// That cell's bag rep, or null.
    QORRep* GetGraphicModel(QORPathElement* treeRoot, QORViewpoint* viewpoint, const list<_GUID>* visuList) const;
    /// A new bag, the caller's, that holds the bag reps of the viewpoint's cells; null when it has none.
    QORRep* GetGraphicModel(QORViewpoint* viewpoint);

    // Commit

    HRESULT Commit();
    HRESULT Commit(QORModelNotification* notification, QORViewpoint* viewpoint);
    HRESULT Commit(QORModelNotification* notification, Cell* cell);
    HRESULT SearchAndCommit(QORModelNotification& notification, QORSetOfObject& paths, QORViewpoint* viewpoint);
    /// Draws the viewers of the viewpoints that wait for it.
    void RedrawStaledViewpoints();

    // Pick decoding and rep paths

    HRESULT GeneratePathElementFromPickPath(const QORPickPath& pick, QORPathElement& path);
    HRESULT DecodeNextGraphicElement(const QORPickPath& pick, QORPathElement& path);
    HRESULT GenerateRepPathFromPathElement(QORPathElement& path, QORViewpoint* viewpoint, QORRepPath& repPath,
                                           QORInteractiveContext context, QORGenerativeAttribute attribute,
                                           int prepare);
    /// The rep path of `path` in the current cell, for the caller to release; or null.
    QORRepPath* CreateOperationElementRepresentation(QORPathElement* path, QORInteractiveContext context,
                                                     QORGenerativeAttribute attribute);
    HRESULT BuildRepPath(QORRep& rep, const QORPathElement& path, QORRepPath& repPath);
    HRESULT BuildHighlightLook(QORRep& rep, const QORPathElement& path, QORRepPath& repPath);
    QORRep* FindNextRep(const QORPathElement& path, int& ok);

    // Highlight and preselection

    HRESULT AttachHSOTo(QORXSO* set, QORViewpoint* viewpoint);
    HRESULT AttachPSOTo(QORXSO* set, QORViewpoint* viewpoint);
    HRESULT DetachHSOFrom(QORViewpoint* viewpoint);
    HRESULT DetachPSOFrom(QORViewpoint* viewpoint);
    HRESULT DisconnectHSOFrom(QORViewpoint* viewpoint);
    HRESULT DisconnectHSOFrom(QORModelIdentificator /*root*/) { return E_FAIL; }
    HRESULT ReconnectHSOTo(QORViewpoint* viewpoint);
    HRESULT ReconnectHSOTo(QORModelIdentificator root, QORViewpoint* viewpoint);
    void SetPSOFaceZ(int on);

    /// `set` is dying: detaches it from every cell.
    void ForgetSet(QORXSO& set);

    // What the sets call. `E_FAIL` says that the set is attached nowhere, and nothing has happened. Otherwise a new
    // path comes back with a reference; so does the stored path of a single removal, but not those of a batch. A
    // successful call takes over the caller's reference on a batch, and on a path to remove.

    HRESULT AddInHSO(QORPathElement* path, QORXSO* set, QORBaseUnknown** added);
    HRESULT AddInPSO(QORPathElement* path, QORXSO* set, QORBaseUnknown** added);
    HRESULT RemoveFromHSO(QORPathElement* path, QORXSO* set, QORBaseUnknown** removed);
    HRESULT RemoveFromPSO(QORPathElement* path, QORXSO* set, QORBaseUnknown** removed);
    HRESULT AddInHSO(QORSO* paths, QORXSO* set, list<QORBaseUnknown>** added);
    HRESULT AddInPSO(QORSO* paths, QORXSO* set, list<QORBaseUnknown>** added);
    HRESULT RemoveFromHSO(QORSO* paths, QORXSO* set, list<QORBaseUnknown>** removed);
    HRESULT RemoveFromPSO(QORSO* paths, QORXSO* set, list<QORBaseUnknown>** removed);
    HRESULT EmptyHSO(QORXSO* set);
    HRESULT EmptyPSO(QORXSO* set);
    void SomethingHappensInSO(QORNotification* notification, QORInteractiveContext context);

    // Live drawings of the manager's tables, from (x, y) downwards. A null viewpoint ends the drawing.

    void BuildTableRep(QOR2DViewpoint* viewpoint, float x, float y);
    void BuildGlobalHSO(QOR2DViewpoint* viewpoint, float x, float y);
    void BuildGlobalPSO(QOR2DViewpoint* viewpoint, float x, float y);

private:
    friend class QORVisManager;

    l_QORVisManager();
    ~l_QORVisManager() override;

    /// Makes the cell that is current now current again at the end of the scope; none if it has died by then.
    class CellScope {
    public:
        explicit CellScope(l_QORVisManager& manager) : m_manager(manager), m_saved(manager.m_currentCell) {}
        CellScope(l_QORVisManager& manager, Cell* meanwhile) : CellScope(manager) { manager.MakeCurrent(meanwhile); }
        CellScope(const CellScope&) = delete;
        CellScope& operator=(const CellScope&) = delete;
        ~CellScope() {
            if (!m_kept)
                m_manager.MakeCurrent(m_saved.Get());
        }

        Cell* Saved() const { return m_saved.Get(); }
        /// No cell will be current at the end.
        void Forget() { m_saved = nullptr; }
        /// The cell that is current at the end stays so.
        void Keep() { m_kept = true; }

    private:
        l_QORVisManager& m_manager;
        QORWeakCell m_saved;
        bool m_kept = false;
    };

    /// What a handler asks of the commit.
    enum class Redraw {
        None = 0,
        Viewpoint = 1,
        FurtiveReps = 2,
        FurtiveMatrices = 3,
        Both = 4,
        AfterGivingBack = 5,
        CellDestroyed = 6,
    };

    // l_QORVisManager.cpp

    void MakeCurrent(Cell* cell) {
        m_currentCell = cell;
        if (cell)
            m_currentState = cell->GetState();
    }
    bool CurrentCellHas(Cell::Flag flag) const { return m_currentCell && m_currentCell->Has(flag); }
    /// Safe to walk while cells are detached. A null list gives none.
    static std::vector<QORWeakCell> Watch(const list<Cell>* cells);

    // attachments/. `qor::Attachments` does the work of these, of the operations on attachments and of those on the
    // current cell's reps. The manager's other parts ask here for the reps of the current cell.

    friend class qor::Attachments;
    /// The interface through which the current cell shows `object`; empty when there is none.
    QORRef<QORIVisu> FindQORIVisu(QORBaseUnknown* object);
    /// Only the first builds.
    QORRep* RepOf(QORBaseUnknown* object);
    QORRep* GiveRep(const QORModelIdentificator& model);
    /// Destroys the rep of `visu`, if it has one, and says where it hung.
    qor::RepPlace DropRep(QORIVisu& visu);
    /// Hangs the rep that `visu` builds in `place`.
    QORRep* BuildRepIn(const qor::RepPlace& place, QORIVisu& visu);
    /// Of its selector, if it has one.
    static QORCommand* FatherCommandOf(const Cell& cell);
    HRESULT ConnectToModelDispatcher(QORBaseUnknown* root, Cell* cell);
    HRESULT DetachFrom(Cell* cell, int draw);

    // queue/. `qor::CommitQueue` does the work of the commit and of the handlers of the notifications.

    friend class qor::CommitQueue;
    /// What the dispatchers of the models call.
    void SomethingHappens(const char* event, void* from, QORNotification* notification, void* data, int callback);

    // furtive/. These hand the commit's steps to the furtive drawing.

    friend class qor::FurtiveDrawing;
    void p_PostProcessFurtiveCell(int draw);
    void p_PostProcessModifyFurtiveCell();

    // decoding/. The decoder's steps take the cell that they work for.

    friend class qor::PickDecoder;
    HRESULT DecodeGraphic(const QORPickPath& pick, QORPathElement& path);

    // highlight/. `qor::Highlighting` does the work of these and of the operations on highlight and preselection.

    friend class qor::Highlighting;

    HRESULT AttachHSOTo(Cell* cell, QORXSO* set, QORViewpoint* viewpoint);
    HRESULT AttachPSOTo(Cell* cell, QORXSO* set, QORViewpoint* viewpoint);
    HRESULT DetachHSOFrom(Cell* cell);
    HRESULT DetachPSOFrom(Cell* cell);
    /// Undraws the registry's paths through `object` and answers them, for the caller to release; or null.
    QORSO* i_CheckIntoXSO(QORBaseUnknown* object, QORGlobalXSO* registry, QORInteractiveContext context);
    void i_UnCheckIntoXSO(QORSO* paths, QORGlobalXSO* registry, QORInteractiveContext context);

    // Searches in the current cell's reps. The caller owns the answers, and releases the rep paths.

    QORSO* GetFathersTillRoot(QORRep* rep);
    list<QORRepPath>* p_RecursiveFind(QORBaseUnknown* object, QORRep* rep);
    void p_ReverseGenerateTree(QORRep* rep, list<QORRepPath>& paths);

    // Diagnostics

    void RebuildTableRep();

    std::unique_ptr<qor::Attachments> m_attachments;
    std::unique_ptr<qor::PickDecoder> m_decoder;
    std::unique_ptr<QORVisManagerTable> m_table;
    Cell* m_currentCell = nullptr;
    QORVisManagerCellState m_currentState;
    std::unique_ptr<qor::CommitQueue> m_commit;
    std::unique_ptr<qor::FurtiveDrawing> m_furtive;
    std::unique_ptr<qor::Highlighting> m_highlighting;
    std::unique_ptr<qor::DiagnosticView> m_tableView;
};
