#pragma once

#include <deque>
#include <optional>
#include <unordered_map>

#include "qor/manager/QORCellTableVisManager.h"
#include "qor/manager/QORSortedPtrMap.h"
#include "qor/scene/QORPathElement.h"

class QORPathElementRep;
class QORRepPath;

namespace qor {

/// The manipulators that sit on one instance of an object. Each has a path-element rep, known to one viewer.
class PathManipulators {
public:
    using Map = QORSortedPtrMap<QORViewer, QORPathElementRep>;

    /// What it takes to put a manipulator on its path again.
    struct Placement {
        QORRef<QORPathElement> path;
        QORManipulator* manipulator;
        QORWeakCell cell;
    };

    const Map& GetMap() const { return m_map; }
    bool IsEmpty() const { return m_entries.empty(); }

    bool Has(QORViewer& viewer, const QORPathElement& path, const QORManipulator& manipulator);
    /// `viewer` is that of the placement's cell.
    void Add(QORViewer& viewer, Placement placement, QORRepPath& repPath);
    /// False when it was not there.
    bool Remove(QORViewer* viewer, const QORPathElement& path, const QORManipulator& manipulator);

    /// Removes those whose rep path goes through `rep`; with `setAside`, they are remembered for `TakeSetAside`.
    void RemoveThrough(const QORRep& rep, bool setAside);
    /// The oldest, if any is left.
    std::optional<Placement> TakeSetAside();

    void Forget(const QORManipulator* manipulator);
    void Forget(const QORViewpoint* viewpoint);

private:
    struct Entry {
        Placement placement;
        QORViewer* key;
        QORWeak<QORViewer> viewer;
        const QORViewpoint* viewpoint;
    };

    template <class Predicate>
    void DiscardIf(Predicate unwanted);
    void Discard(QORPathElementRep* rep);

    Map m_map;
    std::unordered_map<QORPathElementRep*, Entry> m_entries;
    std::deque<Placement> m_setAside;
};

}  // namespace qor
