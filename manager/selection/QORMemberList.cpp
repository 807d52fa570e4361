/*
 * Keeps the members of a set in order and finds the one equal to a given object. Short lists are
 * scanned; longer ones use a hash index that `Find` brings up to date when needed. The index
 * covers the first `m_index.size()` members, so new members must go at the end, and a removal must
 * take the member out of both. Some paths can equal one with another hash, and `FindThoroughly`
 * scans for those.
 */
#include "qor/manager/QORMemberList.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <utility>

#include "qor/manager/QORSO.h"
#include "qor/scene/QORModelForSubElement.h"
#include "qor/scene/QORPathElement.h"

namespace qor {
namespace {

// The ninth member is the first to bring the index into use.
constexpr int kLongestUnindexed = 8;
constexpr std::size_t kHashMultiplier = 0x9E3779B97F4A7C15;

std::size_t HashOfAddress(const void* address) {
    return reinterpret_cast<std::uintptr_t>(address);
}

/// Whether the class of `object` overrides `IsEqual`. Only GCC can tell; a wrong yes merely costs time.
bool HasOwnEquality([[maybe_unused]] const QORBaseUnknown& object) {
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
#pragma GCC diagnostic ignored "-Wpedantic"
    using Function = int (*)(const QORBaseUnknown*, const QORBaseUnknown*);
    constexpr auto isEqual = &QORBaseUnknown::IsEqual;
    // GCC resolves the member pointer to the function that a virtual call on `object` would reach,
    // which is then compared with the base version.
    return reinterpret_cast<Function>(object.*isEqual) != reinterpret_cast<Function>(&QORBaseUnknown::IsEqual);
#pragma GCC diagnostic pop
#else
    // Each object then counts as having its own equality, so a path with a level that is not a
    // sub-element leads to a scan whenever the index has no match.
    return true;
#endif
}

std::size_t HashOfLevel(const QORBaseUnknown* object, bool isLeaf) {
    if (!HasOwnEquality(*object))
        return HashOfAddress(object);
    // Separate sub-element objects with the same graphical object and index must hash alike. The
    // adopted reference is released again, as only the address is needed.
    if (const auto* subElement = QORKindCast<QORModelForSubElement>(object))
        return HashOfAddress(QORAdopt(subElement->GetGraphicalObject()).Get()) + subElement->GetIndex();
    // Such an object may equal one at another address, so above the leaf it adds nothing to the
    // hash. A leaf uses its address to keep sibling paths apart, at the price of misses that
    // `EludesIndex` accounts for.
    return isLeaf ? HashOfAddress(object) : 0;
}

std::size_t HashOf(const QORBaseUnknown* object) {
    const auto* path = QORKindCast<QORPathElement>(object);
    return path ? HashOfPath(*path) : HashOfAddress(object);
}

/// Whether `object` is a path that may equal one with another hash.
bool EludesIndex(const QORBaseUnknown* object) {
    const auto* path = QORKindCast<QORPathElement>(object);
    for (int level = 0; path && level < path->GetSize(); ++level)
        if (HasOwnEquality(*(*path)[level]) && !QORKindCast<QORModelForSubElement>((*path)[level]))
            return true;
    return false;
}

}  // namespace

std::size_t HashOfPath(const QORPathElement& path) {
    std::size_t hash = 0;
    for (int level = 0; level < path.GetSize(); ++level)
        hash = hash * kHashMultiplier + HashOfLevel(path[level], level == path.GetSize() - 1);
    return hash;
}

QORBaseUnknown* MemberList::Find(const QORBaseUnknown* object) const {
    if (Size() <= kLongestUnindexed)
        return Scan(object);
    IndexNewMembers();
    // Different objects can share a hash, so each candidate is compared.
    for (auto [entry, last] = m_index.equal_range(HashOf(object)); entry != last; ++entry)
        if (QORSO::Compare(entry->second, object))
            return entry->second;
    return nullptr;
}

QORBaseUnknown* MemberList::FindThoroughly(const QORBaseUnknown* object) const {
    // `Find` must come first: it indexes new members and so updates `m_someEludeIndex`.
    QORBaseUnknown* member = Find(object);
    return !member && (m_someEludeIndex || EludesIndex(object)) ? Scan(object) : member;
}

std::vector<QORBaseUnknown*> MemberList::Remove(const std::vector<QORBaseUnknown*>& objects) {
    if (objects.empty())
        return {};

    // A single object is the common case, and then the members before it need not be touched.
    std::unordered_set<const QORBaseUnknown*> unseen(objects.begin(), objects.end());
    const auto first = objects.size() == 1 ? std::ranges::find(m_members, objects.front()) : m_members.begin();
    // Both counts are saved because `place` refers to positions before the removal, while the
    // cursor and the index shrink during the loop.
    const int cursor = m_cursor;
    const auto indexed = static_cast<std::ptrdiff_t>(m_index.size());
    auto kept = first;
    auto member = first;
    // Moves kept members down over the gaps and stops once each object is found. Removing B and D
    // from A, B, C, D, E moves C to position 1 and erases positions 2 and 3, which leaves A, C, E.
    for (; member != m_members.end() && !unseen.empty(); ++member) {
        if (!unseen.erase(*member)) {
            *kept++ = *member;
            continue;
        }
        const auto place = member - m_members.begin();
        if (place < indexed)
            Unindex(**member);
        // Keeps the cursor on the same member: if it is 3 and position 1 goes, it becomes 2.
        if (place < cursor)
            --m_cursor;
    }
    m_members.erase(kept, member);

    std::vector<QORBaseUnknown*> removed;
    // `unseen` now holds just the objects that were not members. Inserting fails for them and for
    // repeats, so each removed member is returned once, in the order asked for.
    for (QORBaseUnknown* object : objects)
        if (unseen.insert(object).second)
            removed.push_back(object);
    return removed;
}

// The caller takes over the pointers; no reference is released here.
std::vector<QORBaseUnknown*> MemberList::RemoveAll() {
    DropIndex();
    m_cursor = 0;
    return std::exchange(m_members, {});
}

QORBaseUnknown* MemberList::Scan(const QORBaseUnknown* object) const {
    const auto found = std::ranges::find_if(m_members, [&](auto* member) { return QORSO::Compare(member, object); });
    return found == m_members.end() ? nullptr : *found;
}

void MemberList::IndexNewMembers() const {
    // The size of the index is also the position of the first member not yet in it, so each member
    // must add exactly one entry.
    while (m_index.size() < m_members.size()) {
        QORBaseUnknown* member = m_members[m_index.size()];
        m_index.emplace(HashOf(member), member);
        m_someEludeIndex = m_someEludeIndex || EludesIndex(member);
    }
}

void MemberList::Unindex(const QORBaseUnknown& member) {
    for (auto [entry, last] = m_index.equal_range(HashOf(&member)); entry != last; ++entry) {
        if (entry->second == &member) {
            m_index.erase(entry);
            return;
        }
    }
    // Its old hash is unknown, so the entry cannot be found; the next `Find` on a long list builds
    // a new index.
    DropIndex();  // The path has been changed since it was indexed.
}

void MemberList::DropIndex() {
    if (!m_index.empty())
        m_index = Index();
    m_someEludeIndex = false;
}

}  // namespace qor
