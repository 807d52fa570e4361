/*
 * Holds the children of one rep and answers their joint extent and their drawing. A lone child
 * needs no list; more than sixteen listed ones get a ChildTree, built when an extent or a filtered
 * 3D drawing asks for it. Each child's link remembers its list slot, a hint that may be out of
 * date, and its tree slot, which must be exact. Additions, removals and moves end in Changed,
 * which passes the news up through the owner.
 */
#include "qor/scene/QORRepChildren.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/scene/graph/ChildTree.h"
#include "qor/scene/QORRender.h"

namespace {

constexpr int kMostWithoutTree = 16;
/// Renewing one hint costs about as much as passing over this many slots.
constexpr std::size_t kSlotsPerHint = 8;
constexpr std::size_t kNowhere = SIZE_MAX;

}  // namespace

QORRepChildren::QORRepChildren(QORRep& owner) : m_owner(owner) {
    owner.m_children = this;
}

QORRepChildren::~QORRepChildren() {
    // SetInvalid follows a link to the parent's m_children without a check, so the links must go
    // before this object does.
    ForEach([this](QORRep& child) { child.RemoveLink(m_owner); });
    m_owner.m_children = nullptr;
}

void QORRepChildren::MakeList() {
    m_listed = true;
    if (m_only)
        m_list.Append(std::exchange(m_only, nullptr));
}

void QORRepChildren::Append(QORRep& child) {
    if (!m_listed && !m_only)
        m_only = &child;
    else
        Listed().Append(&child);
    Link(child, Slots().size() - 1);
}

void QORRepChildren::Adopt(QORRep& child) {
    // The child may stand in the list already without a link; then it is linked where it is and
    // not listed twice.
    const std::size_t slot = Locate(child, kNowhere);
    if (slot == kNowhere)
        Append(child);
    else
        Link(child, slot);
}

void QORRepChildren::Link(QORRep& child, std::size_t listSlot) {
    // A worn-out tree is dropped, not added to. While there is no tree, the tree slot 0 is a
    // filler that GetFittedTree overwrites when it builds one.
    if (m_tree && m_tree->IsWornOut())
        m_tree.reset();
    QORRep::Link& link = child.AddLink(m_owner);
    link.listSlot = static_cast<std::uint32_t>(listSlot);
    link.treeSlot = m_tree ? m_tree->Add(child) : 0;
    Changed();
}

void QORRepChildren::Remove(QORRep& child) {
    const QORRep::Link* const link = child.FindLink(m_owner);
    const std::size_t slot = Locate(child, link ? link->listSlot : kNowhere);
    if (slot != kNowhere && m_listed)
        m_list.Vacate(slot);
    else if (slot != kNowhere)
        m_only = nullptr;

    // Without a link the tree slot is unknown, so the tree cannot be told of the removal and has
    // to go.
    if (!link || !IsLarge() || m_owner.IsDestroyed())
        m_tree.reset();
    else if (m_tree)
        m_tree->Remove(link->treeSlot);
    // This overwrites or frees what link points at, so both slots are read from it before.
    child.RemoveLink(m_owner);
    Changed();

    if (m_searchCost > kSlotsPerHint * Slots().size())
        RenewHints();
}

QORRep* QORRepChildren::GetLast() const {
    if (!m_listed)
        return m_only;
    Prefetch(m_list.Slots().size() - 1 - kLookAhead);
    // The loops that strip a rep end at null, so the list must not end in a gap while it has
    // children.
    return m_list.IsEmpty() ? nullptr : m_list.Slots().back();
}

std::size_t QORRepChildren::Locate(const QORRep& child, std::size_t hint) const {
    const std::span<QORRep* const> slots = Slots();
    if (slots.empty())
        return kNowhere;

    // Closing gaps only moves children towards the front, so look there first.
    const auto start = slots.begin() + std::min(hint, slots.size() - 1) + 1;
    const auto before = std::find(std::make_reverse_iterator(start), slots.rend(), &child);
    if (before != slots.rend()) {
        // A hint that is right costs 0, and a child three places before its hint costs 3. With 100
        // slots, Remove renews the hints once the cost exceeds 800.
        m_searchCost += static_cast<std::uint32_t>(start - before.base());
        return before.base() - 1 - slots.begin();
    }
    m_searchCost += static_cast<std::uint32_t>(slots.size());
    const auto after = std::find(start, slots.end(), &child);
    return after == slots.end() ? kNowhere : after - slots.begin();
}

void QORRepChildren::RenewHints() const {
    m_searchCost = 0;
    const std::span<QORRep* const> slots = Slots();
    for (std::uint32_t slot = 0; slot < slots.size(); ++slot) {
        if (QORRep::Link* const link = slots[slot] ? slots[slot]->FindLink(m_owner) : nullptr)
            link->listSlot = slot;
    }
}

void QORRepChildren::ChildMoved(const QORRep& child, std::uint32_t treeSlot) {
    if (m_tree)
        m_tree->Moved(treeSlot, child);
    Changed();
}

void QORRepChildren::Changed() {
    m_staleExtent = true;
    m_owner.SetInvalid();
}

bool QORRepChildren::IsLarge() const {
    return m_listed && m_list.Size() > kMostWithoutTree;
}

qor::ChildTree& QORRepChildren::GetFittedTree() const {
    if (m_tree && !m_tree->IsWornOut()) {
        m_tree->Refit();
        return *m_tree;
    }

    ForEach([](const QORRep& child) { child.GetExtent(); });
    m_tree = std::make_unique<qor::ChildTree>(Slots());
    const auto slots = m_tree->GetSlots();
    // The tree leaves out gaps and arranges children by position, so its slots differ from the
    // list's and each link has to learn its own.
    for (std::uint32_t slot = 0; slot < slots.size(); ++slot) {
        if (QORRep::Link* const link = slots[slot] ? slots[slot]->FindLink(m_owner) : nullptr)
            link->treeSlot = slot;
    }
    return *m_tree;
}

QORExtent QORRepChildren::ComputeExtent() const {
    if (IsLarge())
        return GetFittedTree().GetExtent();
    if (m_staleExtent) {
        m_extent = {};
        ForEach([this](const QORRep& child) { m_extent += child.GetExtent(); });
        m_staleExtent = false;
    }
    return m_extent;
}

void QORRepChildren::Draw(QORRender& render, int inside) const {
    const auto draw = [&](QORRep& child) { child.Draw(render, inside); };
    QORExtentFilter* const filter = render.GetExtentFilter();
    if (!filter)
        return ForEach(draw);
    // In 2D the order says what is on top.
    if (IsLarge() && m_owner.IsA3DRep())
        return GetFittedTree().Search(*filter, draw);
    ForEach([&](QORRep& child) {
        if (filter->Passes(child.GetExtent()))
            draw(child);
    });
}
