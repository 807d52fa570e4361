#pragma once

#include "qor/QORExport.h"
#include "qor/scene/QORModelIdentificator.h"
#include "qor/scene/QORSceneTypes.h"
#include "qor/system/QORBaseUnknown.h"
#include "qor/system/QORList.h"
#include "qor/system/QORRef.h"

class l_QORVisManager;
class QORCommand;
class QORLayerFilter;
class QORModelNotification;
class QORPathElement;
class QORPickPath;
class QORRep;
class QORRepPath;
class QORSelector;
class QORSetOfObject;
class QORViewer;
class QORViewpoint;
class QORXSO;

/// How the paths of a selection set are matched with an attachment.
enum QORCrossHighlight : int {
    QORNoCrossHighlight = 0,     ///< The path must contain the root object.
    QORAlwaysCallHighlight = 1,  ///< The root object is asked about every path.
    QORTestTreeRoot = 2,         ///< The path must contain every object of the tree-root path.
    QORAddTreeRoot = 4,          ///< Picked paths get the tree-root path in front.
};

/// Shows models in viewpoints and keeps the pictures in step with them. There is one, from the library's load to its
/// unload; use it on the user-interface thread only.
///
/// An attachment (a cell) is named by its tree-root path, its viewpoint and its list of visualization interfaces.
/// Unless said otherwise, operations answer `E_FAIL` when no such cell exists.
class QOR_VIS_API QORVisManager : public QORBaseUnknown {
    QOR_DECLARE_CLASS(QORVisManager)

public:
    /// No reference is added.
    static QORVisManager* GetVisManager();

    // Attaching

    /// Shows the leaf of `treeRoot` in `viewpoint` and follows its model notifications. Each object is asked for its
    /// rep through the first interface of `visuList` that it answers. The path is referenced and must not change
    /// afterwards.
    ///
    /// `fatherCommand` gets the notifications of a selector made for the cell. A `furtive` cell is drawn over the scene
    /// and cannot be picked; with `localMatrix` the root is placed as its fathers in `treeRoot` place it; the root rep
    /// of an `embedded` cell may also hang in other viewpoints, which are then redrawn with it.
    ///
    /// Fails for a repeated attachment. When the root builds no rep it fails too, but the cell stays until detached.
    HRESULT AttachTo(QORPathElement* treeRoot, QORViewpoint* viewpoint, const list<_GUID>& visuList,
                     QORCommand* fatherCommand = nullptr, int furtive = 0, int localMatrix = 0,
                     int localGraphicAttributes = 0, int crossHighlight = QORNoCrossHighlight, int embedded = 0);
    /// Shows a ready-made rep, which stays the caller's and survives the detachment.
    HRESULT AttachTo(QORRep* rep, QORViewpoint* viewpoint, QORCommand* fatherCommand = nullptr, int furtive = 0,
                     int localMatrix = 0, int localGraphicAttributes = 0);

    /// Ends attachments and destroys the reps that no other attachment shows. `draw` asks the viewer for a new picture.
    HRESULT DetachFrom(QORViewpoint* viewpoint, int draw = 1);
    /// One cell of `treeRoot` in `viewpoint`; with a null viewpoint, all its cells, if any.
    HRESULT DetachFrom(QORPathElement* treeRoot, QORViewpoint* viewpoint, int draw = 1);
    HRESULT DetachFrom(QORPathElement* treeRoot, QORViewpoint* viewpoint, const list<_GUID>& visuList, int draw = 1);

    /// Shows in `to` the very reps and selection sets that `from` shows. The new cells do not listen to the model.
    HRESULT DuplicateViewpoint(QORViewpoint* from, QORViewpoint* to);

    // Suspending

    /// The reps stay in view, and model notifications are dropped. They are not replayed on reconnection.
    HRESULT DisconnectFrom(QORViewpoint* viewpoint);
    HRESULT DisconnectFrom(QORPathElement* treeRoot, QORViewpoint* viewpoint);
    HRESULT DisconnectFrom(QORPathElement* treeRoot, QORViewpoint* viewpoint, const list<_GUID>& visuList);
    HRESULT ReconnectTo(QORViewpoint* viewpoint);
    HRESULT ReconnectTo(QORPathElement* treeRoot, QORViewpoint* viewpoint);
    HRESULT ReconnectTo(QORPathElement* treeRoot, QORViewpoint* viewpoint, const list<_GUID>& visuList);

    /// As `DisconnectFrom`, and the reps leave the view as well.
    HRESULT DisconnectVisuFrom(QORViewpoint* viewpoint);
    HRESULT DisconnectVisuFrom(QORPathElement* treeRoot, QORViewpoint* viewpoint);
    HRESULT DisconnectVisuFrom(QORPathElement* treeRoot, QORViewpoint* viewpoint, const list<_GUID>& visuList);
    HRESULT ReconnectVisuTo(QORViewpoint* viewpoint);
    HRESULT ReconnectVisuTo(QORPathElement* treeRoot, QORViewpoint* viewpoint);
    HRESULT ReconnectVisuTo(QORPathElement* treeRoot, QORViewpoint* viewpoint, const list<_GUID>& visuList);

    /// 1 or 0; -1 when there is no such cell.
    int IsConnectedTo(QORPathElement* treeRoot, QORViewpoint* viewpoint);

    // Committing

    /// Handles the waiting notifications and redraws. Only draw-mode changes wait: all others commit as they arrive.
    HRESULT Commit();
    /// Handles `notification` as if each cell of `viewpoint` (null: every cell) had received it.
    HRESULT Commit(QORModelNotification* notification, QORViewpoint* viewpoint);
    /// Commits the members of `notification`, a `QORSOVisuEvents`, in the cells that show the matching members of
    /// `paths`.
    HRESULT SearchAndCommit(QORModelNotification& notification, QORSetOfObject& paths, QORViewpoint* viewpoint);

    // A viewpoint's state

    QORShowMode GiveShowMode(QORViewpoint* viewpoint);
    HRESULT SetShowMode(QORViewpoint* viewpoint, const QORShowMode& mode);
    /// The filter is only kept, without a reference.
    QORLayerFilter* GiveLayerFilter(QORViewpoint* viewpoint);
    HRESULT SetLayerFilter(QORViewpoint* viewpoint, QORLayerFilter* filter);
    /// Builds the reps that were spared because their objects are hidden: see `QORVisBaseEnv::HasRZLNoShow`.
    HRESULT SwapToNoshowSpace(QORViewpoint* viewpoint);

    /// The cell destroys its old selector and takes over `selector` (may be null), which gets the old one's father.
    HRESULT SetSelector(QORSelector* selector, QORPathElement* treeRoot, QORViewpoint* viewpoint,
                        const list<_GUID>& visuList);

    // From picks to model paths and back

    /// Appends to `path` the model objects that `pick` leads through.
    HRESULT DecodeGraphic(const QORPickPath& pick, QORPathElement& path);
    HRESULT GeneratePathElementFromPickPath(const QORPickPath& pick, QORPathElement& path, int unused = 0);
    /// With `prepare`, the model is first asked whether the path may be highlighted.
    HRESULT GenerateRepPathFromPathElement(QORPathElement& path, QORViewpoint* viewpoint, QORRepPath& repPath,
                                           QORInteractiveContext context = QORHighlightContext,
                                           QORGenerativeAttribute attribute = QORGenerateHighlightLook,
                                           int prepare = 0);

    // For visualization extensions, while the manager is calling them

    /// The rep of `model` in the cell being worked on, built if need be; or null.
    QORRep* BuildRep(const QORModelIdentificator& model);
    /// Makes `model` forget its rep.
    HRESULT UnreferenceRep(QORModelIdentificator& model);
    /// Destroys `rep` on behalf of that cell, so that the models at and below it forget their reps.
    HRESULT DestroyRep(QORRep& rep, QORPathElement* treeRoot, QORViewpoint* viewpoint, const list<_GUID>& visuList);
    HRESULT DecodeNextGraphicElement(const QORPickPath& pick, QORPathElement& path);
    HRESULT BuildRepPath(QORRep& rep, const QORPathElement& path, QORRepPath& repPath);
    HRESULT BuildHighlightLook(QORRep& rep, const QORPathElement& path, QORRepPath& repPath);
    /// Steps the cursor of `path` and answers that object's rep. Null with `ok` 1 is the end of the path.
    QORRep* FindNextRep(const QORPathElement& path, int& ok);
    /// The viewer of the cell being worked on, or null.
    QORViewer* GetCurrentViewer();

    // Highlight and preselection sets. Attach a model to the viewpoint first.

    HRESULT AttachHSOTo(QORXSO* set, QORViewpoint* viewpoint);
    HRESULT AttachPSOTo(QORXSO* set, QORViewpoint* viewpoint);
    HRESULT DetachHSOFrom(QORViewpoint* viewpoint);
    HRESULT DetachPSOFrom(QORViewpoint* viewpoint);
    /// Paths added while disconnected are not drawn there, not even after reconnection.
    HRESULT DisconnectHSOFrom(QORViewpoint* viewpoint);
    HRESULT ReconnectHSOTo(QORViewpoint* viewpoint);
    HRESULT ReconnectHSOTo(QORModelIdentificator root, QORViewpoint* viewpoint);
    /// Non-zero: preselected faces are hidden by what lies in front of them.
    void SetPSOFaceZ(int on);

    // Retired operations: they change nothing and answer `E_FAIL`.

    HRESULT Draw(QORViewpoint*) { return E_FAIL; }
    HRESULT DisconnectPSOFrom(QORViewpoint*) { return E_FAIL; }
    HRESULT ReconnectPSOTo(QORViewpoint*) { return E_FAIL; }
    HRESULT DisconnectHSOFrom(QORModelIdentificator) { return E_FAIL; }
    HRESULT DisconnectPSOFrom(QORModelIdentificator) { return E_FAIL; }
    HRESULT ReconnectPSOTo(QORModelIdentificator, QORViewpoint*) { return E_FAIL; }
    HRESULT SetFurtiveMode(QORModelIdentificator, QORViewpoint*, int) { return E_FAIL; }
    HRESULT SetLocalMatrix(QORModelIdentificator, QORViewpoint*, int) { return E_FAIL; }
    HRESULT SetLocalGraphicAttributs(QORModelIdentificator, QORViewpoint*, int) { return E_FAIL; }

private:
    friend class QORVisManagerHolder;

    QORVisManager();
    ~QORVisManager() override;

    QORRef<l_QORVisManager> m_letter;
};
