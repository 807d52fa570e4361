/*
 * Groups children into a binary tree by halving them along the longest axis of their centres; one
 * array holds the nodes, each with its merged extent. Moves and removals mark a leaf and queue its
 * slot. Refit then reads the new extents and climbs from each queued leaf, so it has to run before
 * GetExtent or a search. The work that changes cost adds up in m_wear.
 */
#include "platform/scene/graph/ChildTree.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace qor {

namespace {

/// No extent has these: they mark a leaf that waits for `Refit`, with its child or since that has gone.
constexpr float kReachOfMoved = -1;
constexpr float kReachOfRemoved = -2;

}  // namespace

struct ChildTree::Item {
    QORMathPointf center;
    QORRep* child;
};

ChildTree::ChildTree(std::span<QORRep* const> children) {
    std::vector<Item> items;
    items.reserve(children.size());
    for (QORRep* child : children) {
        if (!child)
            continue;
        const QORMathPointf center = child->GetExtent().box.GetCenter();
        // A NaN coordinate would leave nth_element without a valid ordering, so a centre that is
        // not finite is replaced.
        items.push_back({center.IsFinite() ? center : QORMathOf, child});
    }

    // Five children give eight leaves: splitting them 2 + 3 and so on fills slots 1, 3, 5, 6 and
    // 7, and the others stay null. No children still give one leaf, which is the root as well.
    m_leafCount = std::bit_ceil(items.size());
    m_slots.resize(m_leafCount);
    m_nodes.resize(2 * m_leafCount);
    Build(kRoot, items);
}

void ChildTree::Build(std::size_t node, std::span<Item> items) {
    if (items.empty())
        return;
    if (node >= m_leafCount) {
        m_slots[node - m_leafCount] = items.front().child;
        m_nodes[node] = items.front().child->GetExtent();
        return;
    }

    const std::size_t half = items.size() / 2;
    if (items.size() > 2) {
        QOR3DBoundingBox centers;
        for (const Item& item : items)
            centers += item.center;
        constexpr float QORMathPointf::*kCoordinates[] = {&QORMathPointf::x, &QORMathPointf::y, &QORMathPointf::z};
        const auto along = kCoordinates[centers.GetLongestAxis()];
        std::ranges::nth_element(items, items.begin() + half, {}, [=](const Item& item) { return item.center.*along; });
    }
    Build(2 * node, items.first(half));
    Build(2 * node + 1, items.subspan(half));
    Merge(node);
}

bool ChildTree::Merge(std::size_t node) {
    QORExtent merged = m_nodes[2 * node];
    merged += m_nodes[2 * node + 1];
    const bool changed = std::memcmp(&merged, &m_nodes[node], sizeof merged) != 0;
    m_nodes[node] = merged;
    return changed;
}

std::uint32_t ChildTree::Add(QORRep& child) {
    m_wear += kWearPerLeaf;
    m_slots.push_back(&child);
    return static_cast<std::uint32_t>(m_slots.size() - 1);
}

void ChildTree::Remove(std::uint32_t slot) {
    m_slots[slot] = nullptr;
    if (Mark(slot, kReachOfRemoved))
        m_moved.push_back({slot, nullptr});
}

void ChildTree::Moved(std::uint32_t slot, const QORRep& child) {
    if (Mark(slot, kReachOfMoved))
        m_moved.push_back({slot, &child});
}

bool ChildTree::Mark(std::uint32_t slot, float reach) {
    if (slot >= m_leafCount)
        return false;
    float& mark = m_nodes[m_leafCount + slot].reach;
    const bool waits = mark == kReachOfMoved || mark == kReachOfRemoved;
    // A move reported after a removal must not hide it, or Refit would ask a child that is gone.
    if (!waits || reach == kReachOfRemoved)
        mark = reach;
    return !waits;
}

void ChildTree::Refit() {
    // The children come from the list of changes, which was written just now, and not from the slots.
    for (const auto [slot, child] : m_moved) {
        std::size_t node = m_leafCount + slot;
        // A slot that moved and was then removed is still queued with its old child, so the mark
        // decides before that pointer is used.
        m_nodes[node] = m_nodes[node].reach == kReachOfRemoved ? QORExtent() : child->GetExtent();
        while ((node /= 2) >= kRoot) {
            // Above a node that comes out the same nothing changes; another slot's way up sees to what it changed.
            if (!Merge(node))
                break;
        }
    }
    m_moveCount += m_moved.size();
    // Removals count too. With 64 leaves the ninth change sets this, and from then on each node
    // that a search looks at adds to the wear.
    m_reshuffled = m_moveCount > m_leafCount / 8;
    m_moved.clear();
}

QORExtent ChildTree::GetExtent() {
    QORExtent extent = m_nodes[kRoot];
    for (std::size_t slot = m_leafCount; slot < m_slots.size(); ++slot, ++m_wear) {
        if (m_slots[slot])
            extent += m_slots[slot]->GetExtent();
    }
    return extent;
}

}  // namespace qor
