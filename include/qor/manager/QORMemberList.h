#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "qor/system/QORBaseUnknown.h"

class QORPathElement;

namespace qor {

/// The same for equal paths that end in the very same object, or in equal sub-elements.
std::size_t HashOfPath(const QORPathElement& path);

/// The members of a selection set, in order, with a cursor. It counts no references.
///
/// Paths are compared by value and other objects by identity. A long list is searched through an index of addresses.
class QOR_VIS_API MemberList {
public:
    int Size() const { return static_cast<int>(m_members.size()); }
    QORBaseUnknown* operator[](int index) const { return index >= 0 && index < Size() ? m_members[index] : nullptr; }
    auto begin() const { return m_members.begin(); }
    auto end() const { return m_members.end(); }

    void Rewind() const { m_cursor = 0; }
    QORBaseUnknown* Current() const { return (*this)[m_cursor]; }
    QORBaseUnknown* Next() const { return m_cursor < Size() ? m_members[m_cursor++] : nullptr; }

    /// The member that is `object` or equals it; or null.
    QORBaseUnknown* Find(const QORBaseUnknown* object) const;
    /// Also finds a path whose leaf is equal only by its own `IsEqual`. Such objects make a search linear.
    QORBaseUnknown* FindThoroughly(const QORBaseUnknown* object) const;

    void Append(QORBaseUnknown& object) { m_members.push_back(&object); }
    /// Takes these very objects out, in one pass, and answers those that were members in the order given.
    std::vector<QORBaseUnknown*> Remove(const std::vector<QORBaseUnknown*>& objects);
    std::vector<QORBaseUnknown*> RemoveAll();

private:
    using Index = std::unordered_multimap<std::size_t, QORBaseUnknown*, std::hash<std::size_t>, std::equal_to<>,
                                          PoolAllocator<std::pair<const std::size_t, QORBaseUnknown*>>>;

    QORBaseUnknown* Scan(const QORBaseUnknown* object) const;
    void IndexNewMembers() const;
    void Unindex(const QORBaseUnknown& member);
    void DropIndex();

    std::vector<QORBaseUnknown*> m_members;
    mutable Index m_index;  ///< Of as many first members as it holds.
    mutable bool m_someEludeIndex = false;
    mutable int m_cursor = 0;
};

}  // namespace qor
