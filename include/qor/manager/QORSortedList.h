#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "qor/QORExport.h"

/// A key with its value; either may be an address.
struct DblInt {
    std::int64_t key = 0;
    std::int64_t value = 0;
};

/// A small map: pairs in the rising order of their keys, as long as each was added with sorting.
class QOR_VIS_API SortedList {
public:
    /// With `sort` the pair goes after the last one whose key is not greater; without, to the end.
    void Add(DblInt pair, int sort);
    /// Moves the last pair to where `Add` would have sorted it.
    void Sort();
    /// An index out of range is ignored.
    void Rem(int index);
    void Empty() { m_entries = {}; }

    int Size() const { return static_cast<int>(m_entries.size()); }
    /// The index of a pair with that key, or -1.
    int Find(std::int64_t key) const;
    /// Null out of range.
    const DblInt* operator[](int index) const { return index >= 0 && index < Size() ? &m_entries[index] : nullptr; }
    DblInt* operator[](int index) { return const_cast<DblInt*>(std::as_const(*this)[index]); }

    /// Prints the keys on the standard output, ten on a line.
    void Display() const;

private:
    std::vector<DblInt> m_entries;
};
