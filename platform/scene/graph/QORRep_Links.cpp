/*
 * Links reps to their parents and children. Edits go through the parent's QORRepChildren, which
 * keeps the list and calls AddLink or RemoveLink on the child, so that each child holds one Link
 * per parent. The first link sits in the rep itself and the others in m_rare; beyond kMostToScan
 * of those, an index by parent replaces the scan.
 */
#include <algorithm>
#include <unordered_set>
#include <vector>

#include "platform/scene/graph/RepDetails.h"
#include "qor/scene/QORRepChildren.h"

list<QORRep>* QORRep::GetChildren() const {
    return m_children ? &m_children->Listed() : nullptr;
}

void QORRep::AddChild(QORRep& child) {
    // Does nothing for a rep that cannot have children, when either side is unhooked, for a child
    // already here, or if the child is this rep or above it, which would close a loop and let
    // drawing recurse without end.
    if (m_children && !m_unhooked && !child.m_unhooked && !HasChild(child) && !IsAtOrBelow(child))
        m_children->Append(child);
}

void QORRep::AddChild(QORRep* child) {
    if (child)
        AddChild(*child);
}

void QORRep::RemoveChild(QORRep& child) {
    if (HasChild(child))
        m_children->Remove(child);
}

void QORRep::RemoveChild(QORRep* child) {
    if (child)
        RemoveChild(*child);
}

void QORRep::RemoveAllChildren() {
    while (QORRep* const child = m_children ? m_children->GetLast() : nullptr)
        m_children->Remove(*child);
}

void QORRep::Empty() {
    while (QORRep* const child = m_children ? m_children->GetLast() : nullptr) {
        m_children->Remove(*child);
        const QORBaseUnknown* const model = child->m_identificator.GetId();
        if (child->GetNbParents() == 0 && (!model || model == child) && !child->m_dying) {
            // Emptying the child first spares grandchildren that have a model of their own;
            // Destroy alone would take each one that has no other parent.
            child->Empty();
            child->Destroy();
        }
    }
}

int QORRep::GetNbParents() const {
    if (!m_firstLink.parent)
        return 0;
    const FurtherLinks* const further = GetFurtherLinks();
    return 1 + (further ? static_cast<int>(further->links.size()) : 0);
}

QORRep* QORRep::GetRepParents(int index) const {
    return index >= 0 && index < GetNbParents() ? GetLink(index).parent : nullptr;
}

list<QORRep> QORRep::GetParents() const {
    list<QORRep> parents;
    for (int index = 0; index < GetNbParents(); ++index)
        parents.Append(GetLink(index).parent);
    return parents;
}

list<QORRep>* QORRep::GetParentListCopy() const {
    // The caller owns the copy.
    return new list<QORRep>(GetParents());
}

void QORRep::AddParent(QORRep& parent) {
    if (parent.m_children && !parent.HasChild(*this))
        parent.m_children->Adopt(*this);
}

void QORRep::AddParent(QORRep* parent) {
    if (parent)
        AddParent(*parent);
}

bool QORRep::IsAtOrBelow(const QORRep& ancestor) const {
    if (!ancestor.m_children || ancestor.m_children->Slots().empty())
        return this == &ancestor;

    // Chains of single parents, the usual case, are climbed before any bookkeeping is made.
    const QORRep* rep = this;
    while (rep != &ancestor && rep->GetNbParents() == 1)
        rep = rep->m_firstLink.parent;
    if (rep == &ancestor)
        return true;
    if (rep->GetNbParents() == 0)
        return false;

    std::vector<const QORRep*> pending;
    std::unordered_set<const QORRep*> forks;
    while (rep != &ancestor) {
        if (rep->GetNbParents() == 1) {
            rep = rep->m_firstLink.parent;
            continue;
        }
        // Each fork is expanded once. Ten diamonds stacked on each other would otherwise give 1024
        // ways up to try.
        if (rep->GetNbParents() > 1 && forks.insert(rep).second) {
            for (QORRep* parent : rep->GetParents())
                pending.push_back(parent);
        }
        if (pending.empty())
            return false;
        rep = pending.back();
        pending.pop_back();
    }
    return true;
}

QORRep::FurtherLinks* QORRep::GetFurtherLinks() const {
    return m_rare ? m_rare->furtherLinks.get() : nullptr;
}

QORRep::Link& QORRep::GetLink(int index) const {
    return index == 0 ? m_firstLink : GetFurtherLinks()->links[index - 1];
}

// The answer points into the rep or into a vector, so it holds just until the next AddLink or
// RemoveLink.
QORRep::Link* QORRep::FindLink(const QORRep& parent) const {
    if (m_firstLink.parent == &parent)
        return &m_firstLink;
    FurtherLinks* const further = GetFurtherLinks();
    if (!further)
        return nullptr;

    auto& [links, index] = *further;
    if (index.empty()) {
        const auto found = std::ranges::find(links, &parent, &Link::parent);
        return found == links.end() ? nullptr : &*found;
    }
    const auto found = index.find(&parent);
    return found == index.end() ? nullptr : &links[found->second];
}

QORRep::Link& QORRep::AddLink(QORRep& parent) {
    if (!m_firstLink.parent)
        return m_firstLink = {&parent};
    std::unique_ptr<FurtherLinks>& further = GetRare().furtherLinks;
    if (!further)
        further = std::make_unique<FurtherLinks>();

    auto& [links, index] = *further;
    links.push_back({&parent});
    if (!index.empty() || links.size() > FurtherLinks::kMostToScan) {
        // When the index is first made, this enters all links so far; afterwards it enters just
        // the new one.
        for (std::size_t place = index.size(); place < links.size(); ++place)
            index.emplace(links[place].parent, place);
    }
    return links.back();
}

void QORRep::RemoveLink(const QORRep& parent) {
    Link* const link = FindLink(parent);
    if (!link)
        return;
    if (!GetFurtherLinks()) {
        m_firstLink = {};
        return;
    }

    // The last link fills the hole.
    auto& [links, index] = *m_rare->furtherLinks;
    *link = links.back();
    // With A first and B, C, D further, removing A puts D first, where the index does not reach,
    // so D's entry goes. Removing B puts D at place 0, and its entry is updated.
    if (link == &m_firstLink)
        index.erase(link->parent);
    else if (!index.empty())
        index[link->parent] = link - links.data();
    // Must follow the update above: if the removed link was itself the last, that has just written
    // its entry again.
    index.erase(&parent);
    links.pop_back();
    // FurtherLinks exists only while it holds a link, which links.back() above relies on.
    if (links.empty())
        m_rare->furtherLinks.reset();
}
