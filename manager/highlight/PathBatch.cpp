/*
 * Indexes paths by the objects they run through, so that a cell can be given just those containing
 * its root model; for up to four cells no index is built.
 */
#include "manager/highlight/PathBatch.h"

#include "qor/manager/QORCellTableVisManager.h"
#include "qor/manager/QORVisManager.h"
#include "qor/scene/QORPathElement.h"

namespace qor {

PathBatch::PathBatch(const list<QORPathElement>& paths, std::size_t cellCount) : m_paths(paths) {
    constexpr std::size_t kMostCellsWithoutIndex = 4;
    if (cellCount <= kMostCellsWithoutIndex)
        return;
    for (QORPathElement* path : paths) {
        for (int level = 0; level < path->GetSize(); ++level) {
            list<QORPathElement>& through = m_through[(*path)[level]];
            // An object met at two levels of one path must list it once; paths come one at a time,
            // so looking at the last entry is enough.
            if (through.IsEmpty() || through.Items().back() != path)
                through.Append(path);
        }
    }
}

const list<QORPathElement>& PathBatch::For(const QORCellTableVisManager& cell) const {
    static const list<QORPathElement> none;
    if (m_through.empty() || (cell.GetCrossHighlight() & QORAlwaysCallHighlight))
        return m_paths;
    const auto found = m_through.find(cell.GetRootModel());
    return found == m_through.end() ? none : found->second;
}

}  // namespace qor
