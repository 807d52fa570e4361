/*
 * Stores paths as a tree in which paths with the same upper levels share nodes, and the node where
 * a path ends points at it. Adding, removing and finding walk down from a root that has no key.
 * `Extract` builds an index on first use, which `Add` and `Remove` then keep in step with the
 * nodes. The tree takes no references to the paths, so whoever adds one must keep it alive.
 */
#include "qor/manager/QORPathTree.h"

#include <cstdio>
#include <set>
#include <string>
#include <utility>

#include "manager/selection/QORPathTreeNode.h"
#include "qor/manager/QORSO.h"
#include "qor/scene/QOR2DAnnotationTextGP.h"
#include "qor/scene/QOR2DBagRep.h"
#include "qor/scene/QOR2DCustomRep.h"
#include "qor/scene/QOR2DLineRep.h"
#include "qor/scene/QORPathElement.h"

namespace {

using Node = QORPathTreeNode;

bool IsKnown(QORVisComparisonMode mode) {
    return mode == QORCompareIdentity || mode == QORCompareIsEqual;
}

/// Calls `visit` with each node, from `node` down, that ends a path or a branch.
template <class Visitor>
void ForEachEnd(const Node& node, const Visitor& visit) {
    for (const auto& [key, child] : node.GetChildren())
        ForEachEnd(*child, visit);
    // A path may end at a node that has children, so A and A/B can both be visited. In an empty
    // tree the root itself is visited.
    if (node.GetPath() || !node.HasChildren())
        visit(node);
}

// Climbs to the root first and adds the keys on the way back, so A/B/C grows from an empty path by
// A, then B, then C. The result is a new path, not the stored one.
QORRef<QORPathElement> MakePathTo(const Node& node) {
    if (!node.GetParent())
        return QORMake<QORPathElement>();
    QORRef<QORPathElement> path = MakePathTo(*node.GetParent());
    path->AddChildElement(node.GetKey(), path->GetLeaf());
    return path;
}

constexpr float kTextHeight = 6.f;
constexpr float kGap = 2.f;
constexpr float kIndent = 4.f;

// `rep` is null for a root without children; `height` is the vertical room taken.
struct Drawing {
    QORRep* rep;
    float height;
};

QORGraphicAttributeSet Red() {
    QORGraphicAttributeSet look;
    look.SetColor(QORGraphicAttributeSet::kTrueColor);
    look.SetColorRGBA(200, 0, 0, 255);
    return look;
}

QORRep* DrawLine(const QORMathPoint2Df& start, const QORMathPoint2Df& end) {
    auto* line = new QOR2DLineRep(start, end);
    line->SetGraphicAttributeSet(Red());
    return line;
}

QORRep* DrawLabel(const Node& node, float x, float y) {
    if (!node.GetKey())
        return nullptr;
    // The star marks a node where a stored path ends.
    const std::string text = std::string(node.GetKey()->IsA()) + (node.GetPath() ? " *" : "");
    return new QOR2DCustomRep(new QOR2DAnnotationTextGP({x, y}, text, QORAnchorBottomLeft, kTextHeight), Red());
}

Drawing Draw(const Node& node, float x, float y) {
    QORRep* label = DrawLabel(node, x, y);
    if (!node.HasChildren())
        return {label, kTextHeight};

    auto* bag = new QOR2DBagRep;
    bag->AddChild(label);
    float height = kTextHeight + kGap;
    float childY = y;
    // Each child starts below all that is drawn so far. With y = 0 and two leaves, the height
    // starts at 6 + 2 = 8, the leaves lie at -8 and -14, and the total is 20.
    for (const auto& [key, child] : node.GetChildren()) {
        childY = y - height;
        const Drawing branch = Draw(*child, x + kIndent, childY);
        bag->AddChild(branch.rep);
        bag->AddChild(DrawLine({x + kGap, childY}, {x + kIndent, childY}));
        height += branch.height;
    }
    // Drawn after the loop, when `childY` is that of the last child, where the vertical line has
    // to end.
    bag->AddChild(DrawLine({x + kGap, y}, {x + kGap, childY}));
    return {bag, height};
}

}  // namespace

/// For each object, the ends of the paths through it. Every transaction asks, however many paths are selected.
class QORPathTree::Index {
public:
    explicit Index(const Node& root) {
        ForEachEnd(root, [this](const Node& end) { Add(end); });
    }

    void Add(const Node& end) {
        // Enters the end under each object of its path: A/B/C gives the pairs (A, C), (B, C) and
        // (C, C). The root is left out because it has no key.
        for (const Node* node = &end; node->GetParent(); node = node->GetParent())
            m_entries.insert({node->GetKey(), &end});
    }

    void Remove(const Node& end) {
        for (const Node* node = &end; node->GetParent(); node = node->GetParent())
            m_entries.erase({node->GetKey(), &end});
    }

    QORSO* CopyPathsThrough(const QORBaseUnknown* object) const {
        auto copies = QORMake<QORSO>();
        // Pairs are ordered by object first, so those of one object lie together, and the search
        // starts ahead of them with a null node.
        for (auto entry = m_entries.lower_bound({object, nullptr}); entry != m_entries.end() && entry->first == object;
             ++entry)
            copies->AddElement(MakePathTo(*entry->second).Get());
        // Null, not an empty set, when no path runs through the object. Otherwise the caller gets
        // the reference.
        return copies->GetSize() > 0 ? copies.Detach() : nullptr;
    }

private:
    std::set<std::pair<const QORBaseUnknown*, const Node*>> m_entries;
};

QORPathTree::QORPathTree() : m_root(std::make_unique<Node>(nullptr, nullptr)) {}

QORPathTree::~QORPathTree() = default;

// Returns 1 if the path is new, 0 if one with the same objects is stored, which then stays, and -1
// for null.
int QORPathTree::Add(QORPathElement* path) {
    if (!path)
        return -1;
    Node* node = m_root.get();
    for (int level = 0; level < path->GetSize(); ++level)
        node = &node->AddChild((*path)[level]);
    if (node->GetPath())
        return 0;
    node->SetPath(path);
    if (m_index)
        m_index->Add(*node);
    return 1;
}

int QORPathTree::Remove(const QORPathElement* path, QORPathElement** removed) {
    if (!path) {
        // The index points at nodes that the next line destroys. `Extract` builds another when
        // asked.
        m_index.reset();
        m_root = std::make_unique<Node>(nullptr, nullptr);
        return 1;
    }
    const auto [node, whole] = m_root->Follow(*path, QORCompareIdentity);
    if (!whole)
        return 0;
    // The path stops at a branching point where none ends. With only A/B/C stored, removing A/B
    // gives -1, while A/X gives 0 above.
    if (!node->GetPath() && node->HasChildren())
        return -1;
    // Must come before `TakePath`, which may destroy the node and the parents this walks through.
    if (m_index)
        m_index->Remove(*node);
    QORPathElement* stored = node->TakePath();
    if (removed)
        *removed = stored;
    return 1;
}

int QORPathTree::Find(const QORPathElement* path, QORVisComparisonMode mode) const {
    if (!path)
        return -1;
    if (!IsKnown(mode))
        return Within;
    const auto [node, whole] = m_root->Follow(*path, mode);
    // With A/B/C stored, A/B is `Within`, A/X is `Elsewhere` because A leads on to other children,
    // and A/B/C/D is `Beyond` because it runs past an end.
    return whole ? Within : node->HasChildren() ? Elsewhere : Beyond;
}

int QORPathTree::IsPartOf(const QORPathElement* path, QORVisComparisonMode mode) const {
    return Find(path, mode) == Within;
}

QORPathElement* QORPathTree::GetStoredPath(const QORPathElement& path) const {
    const auto [node, whole] = m_root->Follow(path, QORCompareIdentity);
    return whole ? node->GetPath() : nullptr;
}

// The answer holds copies, so changing them leaves the tree alone.
QORSO* QORPathTree::Extract(const QORBaseUnknown* object) const {
    if (!m_index)
        m_index = std::make_unique<Index>(*m_root);
    return m_index->CopyPathsThrough(QORImplOf(object));
}

QORSO* QORPathTree::Dump() const {
    auto copies = QORMake<QORSO>();
    ForEachEnd(*m_root, [&](const Node& end) { copies->AddElement(MakePathTo(end).Get()); });
    return copies.Detach();
}

QORRep* QORPathTree::BuildRep(float x, float y) {
    const Drawing drawing = Draw(*m_root, x, y);
    // Kept from the drawing, as the height is known only once the branches are laid out.
    m_height = drawing.height;
    return drawing.rep;
}

void QORPathTree::Display() const {
    std::printf("\nDISPLAY of Tree\n");
}
