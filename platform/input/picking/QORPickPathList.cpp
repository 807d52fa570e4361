/*
 * Keeps picked paths in order, along with counted references to them.
 */
#include "qor/input/QORPickPathList.h"

#include <algorithm>
#include <utility>

QORPickPathList::QORPickPathList(const QORPickPathList& other) : m_paths(other.m_paths), m_limit(other.m_limit) {
    for (QORPickPath* path : m_paths)
        path->AddRef();
}

// The parameter is already a copy with references of its own, and the swap leaves the old paths to
// it.
QORPickPathList& QORPickPathList::operator=(QORPickPathList other) {
    std::swap(m_paths, other.m_paths);
    m_limit = other.m_limit;
    return *this;
}

QORPickPathList& QORPickPathList::operator+=(QORPickPath* path) {
    if (path)
        m_paths.Append(path);
    return *this;
}

// Adds no references, so the caller hands over one for each path. With a limit of 3, two new paths
// before two old ones push out the last.
void QORPickPathList::PutInFront(const std::vector<QORPickPath*>& paths) {
    auto& items = m_paths.Items();
    items.insert(items.begin(), paths.begin(), paths.end());
    for (; Size() > m_limit; items.pop_back())
        items.back()->Release();
}

void QORPickPathList::Reset() {
    for (QORPickPath* path : m_paths)
        path->Release();
    m_paths.Clear();
}

// Sorts only within each run of neighbours that share a viewpoint, so the runs keep their places.
// Paths of equal priority keep their order.
void QORPickPathList::SortGraphicAttributeSet(int lowestFirst) {
    const auto comesFirst = [lowestFirst](const QORPickPath* a, const QORPickPath* b) {
        return lowestFirst ? a->GetPriority() < b->GetPriority() : a->GetPriority() > b->GetPriority();
    };
    auto& paths = m_paths.Items();
    for (auto first = paths.begin(); first != paths.end();) {
        const QORViewpoint* viewpoint = (*first)->GetViewpoint();
        const auto last =
            std::find_if(first, paths.end(), [&](auto* path) { return path->GetViewpoint() != viewpoint; });
        std::stable_sort(first, last, comesFirst);
        first = last;
    }
}
