#pragma once

#include "manager/decoding/PickDecodeCache.h"
#include "qor/manager/l_QORVisManager.h"

class QORPathElement;
class QORPickPath;
class QORRepPath;
class QORSO;
class QORVisManagerTable;

namespace qor {

/// How a rep path is built, and the context that it carries.
struct RepPathOptions {
    QORInteractiveContext context = QORNoContext;
    QORGenerativeAttribute attribute = QORGenerateRepPath;
};

/// Translates between the reps of a cell and the model paths that they show: picks into model paths, model paths into
/// rep paths. It keeps the interfaces that the last decoding under the moving pointer met, and whether rep paths are
/// drawn at the depth of a preselected face.
///
/// Each step takes the cell that it works for. Around the calls into model objects that cell is current: the manager
/// finds an object's interface through the current cell's interface list, and an object that decodes itself or builds
/// its part of a rep path goes on through the manager, which answers for the current cell.
class PickDecoder {
public:
    using Cell = QORCellTableVisManager;

    explicit PickDecoder(l_QORVisManager& manager) : m_manager(manager) {}
    PickDecoder(const PickDecoder&) = delete;
    PickDecoder& operator=(const PickDecoder&) = delete;

    // Picks into model paths. The cell that a pick starts in stays current: the caller finds it so afterwards.

    HRESULT Decode(const QORPickPath& pick, QORPathElement& path);
    /// From the pick's current rep downwards. `cell` reports null once it has been detached.
    HRESULT DecodeFrom(const QORWeakCell& cell, const QORPickPath& pick, QORPathElement& path);
    /// Steps the pick to its next rep first; nothing to do at its end.
    HRESULT DecodeNext(const QORWeakCell& cell, const QORPickPath& pick, QORPathElement& path);

    // Model paths into rep paths

    /// The cell that shows `path` in `viewpoint` stays current. `repPath` is untouched on failure.
    HRESULT Generate(QORPathElement& path, QORViewpoint* viewpoint, QORRepPath& repPath, const RepPathOptions& options,
                     bool prepare);
    /// For the caller to release; null when the cell shows nothing of `path`. The current cell is as it was on return.
    QORRepPath* CreateRepPath(Cell& cell, QORPathElement& path, const RepPathOptions& options);
    /// Asks the model of `rep` to append its part, and its children's, to `repPath`: its highlight look for that
    /// attribute, else its reps.
    HRESULT Extend(Cell* cell, QORRep& rep, const QORPathElement& path, QORRepPath& repPath,
                   QORGenerativeAttribute attribute);
    /// Moves the cursor of `path` one element down. `ok` is 1 at its end, and when that element has a rep.
    QORRep* FindNextRep(Cell* cell, const QORPathElement& path, int& ok);
    void SetPreselectionFaceZ(bool on) { m_preselectionFaceZ = on; }

    // Searches in a cell's reps. They find nothing without a cell. The caller owns the answers, and releases the
    // paths.

    /// Every model path from the level under the cell's bag rep down to the object of `rep`; null when there is none.
    static QORSO* FathersTillRoot(const Cell* cell, QORRep* rep);
    /// Every rep path from the cell's bag rep down to the first rep under `rep` that shows `object`; null when no rep
    /// shows it.
    static list<QORRepPath>* RecursiveFind(const Cell* cell, QORBaseUnknown* object, QORRep* rep);
    /// Appends every rep path from the cell's bag rep down to `rep`.
    static void ReverseGenerateTree(const Cell* cell, QORRep* rep, list<QORRepPath>& paths);
    /// A new bag that holds the bag reps of the viewpoint's cells; null when it has none.
    static QORRep* GatherBags(const QORVisManagerTable& table, QORViewpoint* viewpoint);

    /// Lets go of the interfaces kept.
    void ForgetPicks() { m_cache.Clear(); }
    /// `cell` is about to be destroyed.
    void ForgetCell(const Cell& cell) { m_cache.Forget(cell); }

private:
    using CellScope = l_QORVisManager::CellScope;

    Cell* FindPickedCell(const QORPickPath& pick);
    bool StartsAtRootOf(const QORWeakCell& cell, const QORPickPath& pick, const QORRep& top);
    QORRef<QORIVisu> VisuForPick(const QORWeakCell& cell, const QORPickPath& pick, QORBaseUnknown& object);

    HRESULT GenerateInCellShowing(QORPathElement& path, QORViewpoint* viewpoint, QORRepPath& repPath,
                                  const RepPathOptions& options, bool prepare);
    bool IsHighlightValid(Cell& cell, const QORPathElement& path);
    /// Leaves the cursor of `path` on the object of that rep.
    QORRep* FindStartRep(const Cell& cell, const QORPathElement& path, QORGenerativeAttribute attribute);

    l_QORVisManager& m_manager;
    PickDecodeCache m_cache;
    bool m_preselectionFaceZ = false;
};

}  // namespace qor
