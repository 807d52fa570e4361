#pragma once

#include <cstddef>
#include <unordered_map>

#include "qor/system/QORList.h"

class QORPathElement;
class QORRep;
class QORRepPath;

namespace qor {

// These take a `QORPathElementRep` or a `QORPathElement2DRep`.
QORPathElement& ModelPathOf(const QORRep& rep);
QORRepPath& RepPathOf(const QORRep& rep);

/// The path-element reps that show one set in one cell. Whoever takes them out destroys them.
class PathReps {
public:
    void Add(const list<QORRep>& reps);
    /// Reps made from the picks of a trap, whose paths may lead through other cells.
    void AddPicked(const list<QORRep>& reps);
    bool HasPicked() const { return m_hasPicked; }

    /// One rep for each of `paths` that has any.
    list<QORRep> Take(const list<QORPathElement>& paths);
    list<QORRep> TakeAll();

private:
    list<QORRep> m_unindexed;  ///< A large selection is mostly emptied at once, and then never needs the index.
    std::unordered_multimap<std::size_t, QORRep*> m_byPath;
    bool m_hasPicked = false;
};

}  // namespace qor
