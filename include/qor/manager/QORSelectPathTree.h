#pragma once

#include "qor/manager/QORPathTree.h"
#include "qor/system/QORBaseUnknown.h"

/// A selection in which a path covers all that lies below it, and selecting twice deselects. It references no path.
class QOR_VIS_API QORSelectPathTree : public QORBaseUnknown {
    QOR_DECLARE_CLASS(QORSelectPathTree)

public:
    /// 1 when `path` is selected now; 0 when it was deselected, or is covered by a shorter one; -1 for null. The paths
    /// that leave the selection are added to `displaced`.
    ///
    /// A path that has its flag is matched by `IsEqual` and is never selected: it deselects its equal or, when it has
    /// none, only reports the selected paths below it.
    int Add(QORPathElement* path, QORSO& displaced);
    /// As `QORPathTree::Remove`, but a null path answers -1.
    int Remove(const QORPathElement* path, QORPathElement** removed = nullptr);
    void Empty() { m_tree.Remove(nullptr); }
    /// Changes nothing.
    int Replace(QORPathElement* /*path*/, QORPathElement* /*replacement*/) { return 0; }

    /// 1 for a selected path and for any start of one, 2 for every other path, 0 for null.
    int Find(const QORPathElement* path) const;
    /// New copies of the selected paths and one empty path, in a set for the caller to release.
    QORSO* Dump() const;

private:
    QORPathTree m_tree;
};
