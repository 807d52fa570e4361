#pragma once

#include "manager/decoding/PickDecodeCache.h"
#include "qor/manager/l_QORVisManager.h"

class QORPathElement;
class QORPickPath;

namespace qor {

/// Translates picks into the model paths that a cell's reps show. It keeps the interfaces that the last decoding under
/// the moving pointer met.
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

    /// Lets go of the interfaces kept.
    void ForgetPicks() { m_cache.Clear(); }
    /// `cell` is about to be destroyed.
    void ForgetCell(const Cell& cell) { m_cache.Forget(cell); }

private:
    using CellScope = l_QORVisManager::CellScope;

    Cell* FindPickedCell(const QORPickPath& pick);
    bool StartsAtRootOf(const QORWeakCell& cell, const QORPickPath& pick, const QORRep& top);
    QORRef<QORIVisu> VisuForPick(const QORWeakCell& cell, const QORPickPath& pick, QORBaseUnknown& object);

    l_QORVisManager& m_manager;
    PickDecodeCache m_cache;
};

}  // namespace qor
