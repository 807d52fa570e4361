#pragma once

#include <unordered_map>
#include <vector>

#include "manager/diagnostics/DiagnosticView.h"
#include "manager/highlight/PathReps.h"
#include "qor/manager/QORCellTableVisManager.h"
#include "qor/manager/QORGlobalXSO.h"
#include "qor/manager/QORSortedPtrMap.h"

class l_QORVisManager;
class QOR2DViewpoint;
class QORRepPath;
class QORSO;
class QORXSO;

namespace qor {

class PathBatch;

/// The highlight and the preselection of the manager, which hands them all its work on them: the registries of the
/// sets, the cells that show each set, and the reps that show each set's paths in each cell. It is made with the
/// manager, at load. Every context but that of preselection means highlight.
///
/// Its steps work on the cell and the set that they are given. A cell is made current only while a model builds a
/// rep path for it.
class Highlighting {
public:
    using Cell = QORCellTableVisManager;

    explicit Highlighting(l_QORVisManager& manager);
    Highlighting(const Highlighting&) = delete;
    Highlighting& operator=(const Highlighting&) = delete;
    ~Highlighting();

    QORGlobalXSO* HighlightRegistry() { return &m_highlightRegistry; }
    QORGlobalXSO* PreselectionRegistry() { return &m_preselectionRegistry; }
    /// The cells that show each set.
    const QORSortedPtrMap<QORXSO, Cell>& Attachments(QORInteractiveContext context) const;

    // Sets and cells. Each answers as the manager's operation of the same name does.

    /// In every cell of `viewpoint`; the answer of the last.
    HRESULT AttachSet(QORXSO* set, QORViewpoint* viewpoint, QORInteractiveContext context);
    /// A highlight set lights the paths that it holds already.
    HRESULT AttachSet(Cell* cell, QORXSO* set, QORInteractiveContext context);
    HRESULT DetachSet(QORViewpoint* viewpoint, QORInteractiveContext context);
    HRESULT DetachSet(Cell* cell, QORInteractiveContext context);
    /// A null `root` stands for any.
    HRESULT ConnectHighlight(QORViewpoint* viewpoint, const QORBaseUnknown* root, bool connected);
    /// `set` is dying: detaches it from every cell.
    void ForgetSet(QORXSO& set);
    /// A model is replacing reps and a full redraw will follow, so highlights are not drawn one by one meanwhile.
    /// Notes add up until they are cleared.
    void NoteRepsWillDie(bool willDie) { m_repsWillDie = m_repsWillDie || willDie; }
    void ClearRepsWillDie() { m_repsWillDie = false; }

    // What the sets call, with the answers and references of the manager's operations.

    HRESULT AddPath(QORPathElement* path, QORXSO* set, QORBaseUnknown** added, QORInteractiveContext context);
    HRESULT RemovePath(QORPathElement* path, QORXSO* set, QORBaseUnknown** removed, QORInteractiveContext context);
    HRESULT AddPaths(QORSO* paths, QORXSO* set, list<QORBaseUnknown>** added, QORInteractiveContext context);
    HRESULT RemovePaths(QORSO* paths, QORXSO* set, list<QORBaseUnknown>** removed, QORInteractiveContext context);
    HRESULT EmptySet(QORXSO* set, QORInteractiveContext context);
    /// The registry of `context` reports a change of its current set.
    void SomethingHappensInSO(QORNotification* notification, QORInteractiveContext context);

    // Around a transaction on an object

    /// Undraws the registry's paths through `object` and answers them, for the caller to release; or null.
    QORSO* i_CheckIntoXSO(QORBaseUnknown* object, QORGlobalXSO* registry, QORInteractiveContext context);
    void i_UnCheckIntoXSO(QORSO* paths, QORGlobalXSO* registry, QORInteractiveContext context);

    /// Live drawing of a registry, from (x, y) downwards. A null viewpoint ends it.
    void ShowRegistry(QORInteractiveContext context, QOR2DViewpoint* viewpoint, float x, float y);

private:
    using RepsByCell = std::unordered_map<const Cell*, PathReps>;
    using Cells = std::vector<QORWeakCell>;

    /// What a step needs to know beyond its cell, its set and its paths.
    struct Options {
        QORInteractiveContext context;
        /// A full redraw follows, so the viewer is not asked to draw.
        bool repsWillDie = false;
        /// The whole highlight bag goes at once, not rep by rep.
        bool emptying = false;
    };

    Options OptionsFor(QORInteractiveContext context) const { return {context, m_repsWillDie}; }
    QORGlobalXSO& Registry(QORInteractiveContext context);
    QORSortedPtrMap<QORXSO, Cell>& CellsBySet(QORInteractiveContext context);
    RepsByCell& Reps(QORInteractiveContext context);
    static QORXSO* SetOf(const Cell& cell, QORInteractiveContext context);
    /// Safe to walk while cells are detached.
    Cells CellsShowing(QORXSO* set, QORInteractiveContext context) const;

    // Highlighting.cpp

    void i_PutInHighLight(const list<QORPathElement>& paths, QORXSO* set, const Options& options);
    /// False when there is no cell.
    bool PutInCells(const list<QORPathElement>& paths, const Cells& cells, const Options& options);
    void i_RemoveHighLight(const list<QORPathElement>& paths, QORXSO* set, const Options& options);
    void i_Empty(QORXSO* set, const Options& options);
    /// The new reps, which `cell` has on record; none if the cell or its set went meanwhile.
    list<QORRep> i_BuildGraphicalRepFromModel(const list<QORPathElement>& paths, const QORWeakCell& cell,
                                              QORInteractiveContext context);
    list<QORRep> i_BuildRepPathMultiSel(const list<QORPathElement>& paths, const list<QORRepPath>& repPaths,
                                        Cell& cell);
    /// Takes the reps of `paths` off the record of `cell`.
    list<QORRep> i_SearchRepPath(const PathBatch& paths, const Cell& cell, QORInteractiveContext context);
    /// Nothing when the cell has gone.
    void i_DrawRepPath(const list<QORRep>& reps, const QORWeakCell& cell, const Options& options);
    /// Destroys the reps too.
    void i_UndrawRepPath(const list<QORRep>& reps, const Cell& cell, const Options& options);
    void DestroyRepsOfSet(Cell& cell, const Options& options);
    /// 1 when the viewer is to draw at once.
    static int DrawMode(const Cell& cell, const Options& options);

    // Highlighting_Attach.cpp

    HRESULT Attach(Cell& cell, QORXSO* set, QORInteractiveContext context);
    HRESULT Detach(Cell& cell, QORInteractiveContext context);

    // Highlighting_Draw.cpp. `cell` shows the reps, `viewpoint` takes them.

    void p_Draw(QORViewpoint* viewpoint, const list<QORRep>& reps, const Cell& cell, int drawMode);
    void p_Undraw(QORViewpoint* viewpoint, const list<QORRep>& reps, int drawMode, bool emptying);
    void RebuildGlobalHSO();
    void RebuildGlobalPSO();

    l_QORVisManager& m_manager;
    QORGlobalHSO m_highlightRegistry;
    QORGlobalPSO m_preselectionRegistry;
    QORSortedPtrMap<QORXSO, Cell> m_highlightAttachments;
    QORSortedPtrMap<QORXSO, Cell> m_preselectionAttachments;
    RepsByCell m_highlightReps;
    RepsByCell m_preselectionReps;
    DiagnosticView m_highlightView;
    DiagnosticView m_preselectionView;
    bool m_repsWillDie = false;
};

}  // namespace qor
