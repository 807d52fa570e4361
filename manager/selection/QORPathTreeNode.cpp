/*
 * Grows, follows and prunes the nodes of a path tree. A parent owns its children through its map,
 * so erasing an entry destroys the node and what lies below it.
 */
#include "manager/selection/QORPathTreeNode.h"

#include "qor/scene/QORPathElement.h"

QORPathTreeNode& QORPathTreeNode::AddChild(QORBaseUnknown* key) {
    std::unique_ptr<QORPathTreeNode>& child = m_children[key];
    if (!child)
        child = std::make_unique<QORPathTreeNode>(key, this);
    return *child;
}

// On a mismatch the last node that matched is returned, from which callers tell how the path parts
// from the tree. An empty path ends at this node and is whole.
QORPathTreeNode::Reach QORPathTreeNode::Follow(const QORPathElement& path, QORVisComparisonMode mode) {
    QORPathTreeNode* node = this;
    for (int level = 0; level < path.GetSize(); ++level) {
        QORPathTreeNode* child = node->FindChild(path[level], mode);
        if (!child)
            return {node, false};
        node = child;
    }
    return {node, true};
}

QORPathElement* QORPathTreeNode::TakePath() {
    QORPathElement* path = m_path;
    m_path = nullptr;
    // Climbs while a node has neither path nor children. With A and A/B/C stored, taking A/B/C
    // destroys C and B but keeps A. The key is copied and the parent reached before the erasure,
    // which destroys the node; this object may be gone afterwards.
    for (QORPathTreeNode* node = this; node->m_parent && !node->m_path && !node->HasChildren();) {
        const QORBaseUnknown* key = node->m_key;
        node = node->m_parent;
        node->m_children.erase(key);
    }
    return path;
}

QORPathTreeNode* QORPathTreeNode::FindChild(const QORBaseUnknown* key, QORVisComparisonMode mode) const {
    if (const auto found = m_children.find(key); found != m_children.end())
        return found->second.get();
    // The map is keyed by address, so an equal key at another address takes a pass over the
    // children.
    if (mode == QORCompareIsEqual)
        for (const auto& [childKey, child] : m_children)
            if (childKey->IsEqual(key))
                return child.get();
    return nullptr;
}
