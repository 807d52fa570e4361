#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "qor/scene/QORRep.h"

namespace qor {

/// A balanced binary tree over the extents of a bag's children.
///
/// Each child has a slot. Those of the children that the tree was built on are its leaves; later children wait in
/// further slots, which are scanned. Changes never reshape the tree. It counts the work that they cost instead, and is
/// worn out when a new one would have been cheaper.
class ChildTree : public QORSysAllocator {
public:
    /// `children` may hold nulls.
    explicit ChildTree(std::span<QORRep* const> children);

    /// By slot; null where there is no child.
    std::span<QORRep* const> GetSlots() const { return m_slots; }
    bool IsWornOut() const { return m_wear > kWearPerLeaf * m_leafCount; }

    /// Answers the child's slot.
    std::uint32_t Add(QORRep& child);
    void Remove(std::uint32_t slot);
    void Moved(std::uint32_t slot, const QORRep& child);
    /// Takes the changes into account; the two operations below need it.
    void Refit();

    QORExtent GetExtent();

    /// Calls `visit` with each child whose extent passes `filter`.
    template <class Visitor>
    void Search(QORExtentFilter& filter, Visitor visit) {
        SearchNode(kRoot, filter, visit);
        for (std::size_t slot = m_leafCount; slot < m_slots.size(); ++slot, ++m_wear) {
            if (m_slots[slot] && filter.Passes(m_slots[slot]->GetExtent()))
                visit(*m_slots[slot]);
        }
    }

private:
    struct Item;
    /// A slot that waits for `Refit`, with its child unless that has gone.
    struct Change {
        std::uint32_t slot;
        const QORRep* child;
    };

    /// Half a cache line. Two brothers, which each step of a refit or of a search reads together, then share one line
    /// wherever the nodes start on a line, as they do in the pool's larger blocks.
    struct Node : QORExtent {
        Node& operator=(const QORExtent& extent) {
            QORExtent::operator=(extent);
            return *this;
        }

        float unused = 0;
    };
    static constexpr std::size_t kCacheLineBytes = 64;
    static_assert(2 * sizeof(Node) == kCacheLineBytes);

    /// Node n has the children 2n and 2n + 1, and slot s is node `m_leafCount` + s.
    static constexpr std::size_t kRoot = 1;
    static constexpr std::size_t kWearPerLeaf = 32;

    void Build(std::size_t node, std::span<Item> items);
    /// Whether the node's extent has changed, bit for bit.
    bool Merge(std::size_t node);
    /// Marks the slot's leaf as waiting for `Refit`; a removal overrides a move. Whether it was not waiting yet.
    bool Mark(std::uint32_t slot, float reach);

    template <class Visitor>
    void SearchNode(std::size_t node, QORExtentFilter& filter, Visitor& visit) {
        m_wear += m_reshuffled;
        if (!filter.Passes(m_nodes[node]))
            return;
        if (node >= m_leafCount) {
            visit(*m_slots[node - m_leafCount]);
            return;
        }
        const std::size_t first = 2 * node + filter.LiesAhead(m_nodes[2 * node + 1], m_nodes[2 * node]);
        SearchNode(first, filter, visit);
        SearchNode(first ^ 1, filter, visit);
    }

    std::size_t m_leafCount;
    PooledVector<QORRep*> m_slots;
    PooledVector<Node> m_nodes;
    PooledVector<Change> m_moved;  ///< Each slot once.
    std::size_t m_moveCount = 0;
    std::size_t m_wear = 0;
    bool m_reshuffled = false;  ///< So many children have moved that the tree may no longer group neighbours.
};

}  // namespace qor
