/*
 * Keeps weak references to path-element reps and finds the one whose manipulator serves a picked
 * path. Reps may die while listed: Find steps over them, and the next Add or Remove drops them.
 */
#include "platform/input/viewer/ManipulatorsOnPaths.h"

#include <algorithm>

#include "qor/scene/QORRepPath.h"
#include "qor/scene/QORVizBasePathElementRep.h"

namespace qor {
namespace {

const QORRepPath* PathOf(QORRep& rep) {
    if (auto* rep3D = QORKindCast<QORVizBasePathElementRep>(&rep))
        return rep3D->GetCurrentRepPath();
    if (auto* rep2D = QORKindCast<QORVizBasePathElement2DRep>(&rep))
        return rep2D->GetCurrentRepPath();
    return nullptr;
}

/// `path` may start below the top of `picked`.
bool EndsAt(const QORRepPath& path, const QORRepPath& picked, int level) {
    // The path is laid so that its last rep falls on `level`. With two reps and level 3, `first`
    // is 2 and picked[2] and picked[3] are compared; with level 0 it is -1, and the path cannot
    // fit.
    const int first = level + 1 - path.Size();
    if (path.Size() == 0 || first < 0)
        return false;
    for (int index = path.Size() - 1; index >= 0; --index) {
        if (path[index] != picked[first + index])
            return false;
    }
    if (!path.HasSubElement())
        return true;
    // A path limited to sub-elements matches only if the picked one is among them.
    return std::ranges::count(path.GetSubElementList(), picked.GetCurrentSubElement()) > 0;
}

}  // namespace

void ManipulatorsOnPaths::Add(QORRep& pathRep) {
    // Adding a rep again moves it to the end, where Find looks first.
    Remove(pathRep);
    m_reps.push_back(QORAdopt(pathRep.GetRepWeakRef()));
}

void ManipulatorsOnPaths::Remove(const QORRep& pathRep) {
    std::erase_if(m_reps, [&](const auto& rep) { return !rep->GetRep() || rep->GetRep() == &pathRep; });
}

QORRep* ManipulatorsOnPaths::Find(const QORRepPath& picked, int level) const {
    for (size_t index = m_reps.size(); index-- > 0;) {
        QORRep* rep = m_reps[index]->GetRep();
        const QORRepPath* path = rep && rep->GetManipulator() ? PathOf(*rep) : nullptr;
        if (path && EndsAt(*path, picked, level))
            return rep;
    }
    return nullptr;
}

}  // namespace qor
