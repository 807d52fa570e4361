#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "qor/scene/QORRep.h"

namespace qor {
class ChildTree;
}

/// The children of a rep: a rep that has this as a member can have children. Adding, finding and removing one takes
/// constant time, amortised. Many children get a tree of their extents once these are first needed.
class QOR_PLATFORM_API QORRepChildren {
public:
    explicit QORRepChildren(QORRep& owner);
    QORRepChildren(const QORRepChildren&) = delete;
    QORRepChildren& operator=(const QORRepChildren&) = delete;
    /// Unlinks the children and destroys none.
    ~QORRepChildren();

    /// Calls `visit` with each child, in order.
    template <class Visitor>
    void ForEach(Visitor visit) const {
        if (!m_listed) {
            if (m_only)
                visit(*m_only);
            return;
        }
        for (std::size_t slot = 0; slot < m_list.Slots().size(); ++slot) {
            Prefetch(slot + kLookAhead);
            if (QORRep* child = m_list.Slots()[slot])
                visit(*child);
        }
    }

    /// The union of the children's extents. That of a few children is kept until one of them moves, comes or goes, so
    /// that a bag that moves itself does not visit them again.
    QORExtent ComputeExtent() const;

    /// Draws the children in order, under the render's current matrix. Those that the render's extent filter rejects
    /// are left out, and the rest of a large 3D bag then come in no particular order.
    void Draw(QORRender& render, int inside) const;

private:
    friend class QORRep;

    static constexpr std::size_t kLookAhead = 3;

    /// Walking a large scene waits mostly for memory, so the children that come next are asked for early.
    /// Inlined by force, or the compiler drops the call as one without effect.
    /// Only for a list.
    [[gnu::always_inline]] void Prefetch(std::size_t slot) const {
        constexpr std::size_t kCacheLine = 64, kBagSize = 6 * kCacheLine;
        if (slot >= m_list.Slots().size())
            return;
        const auto start = reinterpret_cast<std::uintptr_t>(m_list.Slots()[slot]);
        for (std::size_t offset = 0; offset < kBagSize; offset += kCacheLine)
            __builtin_prefetch(reinterpret_cast<const void*>(start + offset));
    }

    /// The only child, or the list's slots once there is a list.
    std::span<QORRep* const> Slots() const {
        return m_listed ? std::span<QORRep* const>(m_list.Slots()) : std::span<QORRep* const>(&m_only, m_only ? 1 : 0);
    }
    /// The list, into which the only child moves when it is first asked for; it holds all of them from then on.
    list<QORRep>& Listed() {
        if (!m_listed)
            MakeList();
        return m_list;
    }
    void MakeList();
    void Append(QORRep& child);
    void Adopt(QORRep& child);
    void Link(QORRep& child, std::size_t listSlot);
    void Remove(QORRep& child);
    QORRep* GetLast() const;
    std::size_t Locate(const QORRep& child, std::size_t hint) const;
    void RenewHints() const;
    void ChildMoved(const QORRep& child, std::uint32_t treeSlot);
    void Changed();
    bool IsLarge() const;
    qor::ChildTree& GetFittedTree() const;

    QORRep& m_owner;
    /// Most bags hold one child and nobody asks for their list, so that child is kept here until somebody does or a
    /// second comes; the list stays empty meanwhile.
    QORRep* m_only = nullptr;
    list<QORRep> m_list;
    mutable std::unique_ptr<qor::ChildTree> m_tree;
    mutable std::uint32_t m_searchCost = 0;
    mutable bool m_staleExtent = true;
    bool m_listed = false;
    mutable QORExtent m_extent;  ///< That of a few children, unless it is stale.
};
