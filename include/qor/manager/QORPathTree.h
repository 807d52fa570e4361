#pragma once

#include <memory>

#include "qor/QORExport.h"
#include "qor/scene/QORSceneTypes.h"

class QORBaseUnknown;
class QORPathElement;
class QORPathTreeNode;
class QORRep;
class QORSO;

/// Model paths with their common starts merged. It references neither paths nor objects, and compares objects by
/// identity unless told otherwise.
class QOR_VIS_API QORPathTree {
public:
    /// The answers of `Find`.
    enum Match : int {
        Elsewhere = 0,
        Within = 1,  ///< The path is stored, or is the start of one that is.
        Beyond = 2,  ///< The path goes on below the end of a branch. In an empty tree every path does.
    };

    QORPathTree();
    ~QORPathTree();

    /// 1, or 0 when an equal path is stored; -1 for null.
    int Add(QORPathElement* path);
    /// 1, with the stored path in `*removed`; 0 when it is not there; -1 when it is only the start of others.
    /// A null path empties the tree.
    int Remove(const QORPathElement* path, QORPathElement** removed = nullptr);

    /// A `Match`; -1 for null.
    int Find(const QORPathElement* path, QORVisComparisonMode mode = QORCompareIdentity) const;
    int IsPartOf(const QORPathElement* path, QORVisComparisonMode mode = QORCompareIdentity) const;
    /// The stored path through the same objects, or null.
    QORPathElement* GetStoredPath(const QORPathElement& path) const;

    /// New copies of the paths through `object`, in a set for the caller to release; null when there are none.
    QORSO* Extract(const QORBaseUnknown* object) const;
    /// The same for all paths. An empty tree gives one empty path.
    QORSO* Dump() const;

    /// The tree as text, from (x, y) downwards, for the caller to destroy. Null when it is empty.
    QORRep* BuildRep(float x, float y);
    /// That of the last drawing.
    float GetTotalHeight() const { return m_height; }
    void Display() const;

private:
    friend class QORSelectPathTree;

    class Index;

    std::unique_ptr<QORPathTreeNode> m_root;
    mutable std::unique_ptr<Index> m_index;  ///< Made by the first `Extract`.
    float m_height = 0.f;
};
