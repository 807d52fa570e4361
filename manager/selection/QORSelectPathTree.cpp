#include "qor/manager/QORSelectPathTree.h"

#include "manager/selection/QORPathTreeNode.h"
#include "qor/manager/QORSO.h"
#include "qor/scene/QORPathElement.h"

QOR_IMPLEMENT_CLASS(QORSelectPathTree, QORBaseUnknown)

namespace {

void GatherPathsBelow(const QORPathTreeNode& node, QORSO& paths) {
    for (const auto& [key, child] : node.GetChildren()) {
        paths.AddElement(child->GetPath());
        GatherPathsBelow(*child, paths);
    }
}

void DisplaceEqual(QORPathTreeNode& root, const QORPathElement& path, QORSO& displaced) {
    const auto [node, whole] = root.Follow(path, QORCompareIsEqual);
    if (!whole)
        return;
    if (node->GetPath())
        displaced.AddElement(node->TakePath());
    else
        GatherPathsBelow(*node, displaced);
}

}  // namespace

int QORSelectPathTree::Add(QORPathElement* path, QORSO& displaced) {
    if (!path)
        return -1;
    QORPathTreeNode* node = m_tree.m_root.get();
    if (path->GetFlag()) {
        DisplaceEqual(*node, *path, displaced);
        return 0;
    }

    for (int level = 0; level < path->GetSize(); ++level) {
        if (node->GetPath())
            return 0;
        node = &node->AddChild((*path)[level]);
    }
    displaced.AddElement(node->GetPath());
    GatherPathsBelow(*node, displaced);
    node->RemoveChildren();
    if (node->GetPath()) {
        node->TakePath();
        return 0;
    }
    node->SetPath(path);
    return 1;
}

int QORSelectPathTree::Remove(const QORPathElement* path, QORPathElement** removed) {
    return path ? m_tree.Remove(path, removed) : -1;
}

int QORSelectPathTree::Find(const QORPathElement* path) const {
    if (!path)
        return 0;
    const bool within = m_tree.IsPartOf(path, path->GetFlag() ? QORCompareIsEqual : QORCompareIdentity);
    return within ? QORPathTree::Within : QORPathTree::Beyond;
}

QORSO* QORSelectPathTree::Dump() const {
    QORSO* paths = m_tree.Dump();
    paths->AddElement(QORMake<QORPathElement>().Get());
    return paths;
}
