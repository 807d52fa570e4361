/*
 * Keeps reps until their paths are removed, then hands them back by path. New reps wait in a plain
 * list; the first `Take` after them moves them into a hash index, while `TakeAll` empties both.
 */
#include "manager/highlight/PathReps.h"

#include <algorithm>
#include <utility>

#include "qor/manager/QORMemberList.h"
#include "qor/reps/QORPathElementRep.h"

namespace qor {

QORPathElement& ModelPathOf(const QORRep& rep) {
    return rep.IsA3DRep() ? static_cast<const QORPathElementRep&>(rep).GetPathElement()
                          : static_cast<const QORPathElement2DRep&>(rep).GetPathElement();
}

QORRepPath& RepPathOf(const QORRep& rep) {
    return rep.IsA3DRep() ? *static_cast<const QORPathElementRep&>(rep).GetRepPath()
                          : *static_cast<const QORPathElement2DRep&>(rep).GetRepPath();
}

void PathReps::Add(const list<QORRep>& reps) {
    m_unindexed.Items().insert(m_unindexed.Items().end(), reps.begin(), reps.end());
}

void PathReps::AddPicked(const list<QORRep>& reps) {
    m_hasPicked = true;
    Add(reps);
}

list<QORRep> PathReps::Take(const list<QORPathElement>& paths) {
    for (QORRep* rep : std::exchange(m_unindexed, {}))
        m_byPath.emplace(HashOfPath(ModelPathOf(*rep)), rep);

    list<QORRep> taken;
    for (const QORPathElement* path : paths) {
        const auto [first, last] = m_byPath.equal_range(HashOfPath(*path));
        // Different paths can share a hash, so the candidates are compared in full.
        const auto found = std::find_if(first, last, [&](auto& entry) { return ModelPathOf(*entry.second) == *path; });
        if (found != last)
            taken.Append(m_byPath.extract(found).mapped());
    }
    return taken;
}

list<QORRep> PathReps::TakeAll() {
    // The index is emptied into the list, so reps indexed by an earlier `Take` leave too.
    for (const auto& [hash, rep] : std::exchange(m_byPath, {}))
        m_unindexed.Append(rep);
    return std::exchange(m_unindexed, {});
}

}  // namespace qor
