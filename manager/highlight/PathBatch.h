#pragma once

#include <cstddef>
#include <unordered_map>

#include "qor/system/QORList.h"

class QORBaseUnknown;
class QORCellTableVisManager;
class QORPathElement;

namespace qor {

/// Paths on their way to the cells of a set. With one cell for each object, few of them concern any one cell.
class PathBatch {
public:
    /// `paths` must outlive the batch.
    PathBatch(const list<QORPathElement>& paths, std::size_t cellCount);

    const list<QORPathElement>& All() const { return m_paths; }
    /// In their order, at least those that `cell` can show.
    const list<QORPathElement>& For(const QORCellTableVisManager& cell) const;

private:
    const list<QORPathElement>& m_paths;
    std::unordered_map<const QORBaseUnknown*, list<QORPathElement>> m_through;  ///< Empty when it would not pay.
};

}  // namespace qor
