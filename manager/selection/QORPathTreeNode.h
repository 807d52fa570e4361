#pragma once

#include <memory>
#include <unordered_map>

#include "qor/scene/QORSceneTypes.h"
#include "qor/system/QORSysAllocator.h"

class QORBaseUnknown;
class QORPathElement;

/// One level of the paths of a `QORPathTree`. Every node but the root ends a path or has children.
class QORPathTreeNode : public QORSysAllocator {
public:
    using Children = std::unordered_map<const QORBaseUnknown*, std::unique_ptr<QORPathTreeNode>>;

    /// How far a path leads into the tree.
    struct Reach {
        QORPathTreeNode* node;
        bool whole;
    };

    QORPathTreeNode(QORBaseUnknown* key, QORPathTreeNode* parent) : m_key(key), m_parent(parent) {}

    /// Null at the root.
    QORBaseUnknown* GetKey() const { return m_key; }
    const QORPathTreeNode* GetParent() const { return m_parent; }
    const Children& GetChildren() const { return m_children; }
    bool HasChildren() const { return !m_children.empty(); }

    /// The path that ends here, or null.
    QORPathElement* GetPath() const { return m_path; }
    void SetPath(QORPathElement* path) { m_path = path; }

    QORPathTreeNode& AddChild(QORBaseUnknown* key);
    void RemoveChildren() { m_children.clear(); }
    Reach Follow(const QORPathElement& path, QORVisComparisonMode mode);
    /// Takes the path away, and destroys the nodes, this one too, that only it has used.
    QORPathElement* TakePath();

private:
    QORPathTreeNode* FindChild(const QORBaseUnknown* key, QORVisComparisonMode mode) const;

    QORBaseUnknown* m_key;
    QORPathTreeNode* m_parent;
    QORPathElement* m_path = nullptr;
    Children m_children;
};
