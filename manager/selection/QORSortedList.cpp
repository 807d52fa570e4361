#include "qor/manager/QORSortedList.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

void SortedList::Add(DblInt pair, int sort) {
    m_entries.push_back(pair);
    if (sort)
        Sort();
}

void SortedList::Sort() {
    if (m_entries.empty())
        return;
    const auto last = m_entries.end() - 1;
    std::rotate(std::ranges::upper_bound(m_entries.begin(), last, last->key, {}, &DblInt::key), last, last + 1);
}

void SortedList::Rem(int index) {
    if ((*this)[index])
        m_entries.erase(m_entries.begin() + index);
}

int SortedList::Find(std::int64_t key) const {
    int low = 0;
    int high = Size() - 1;
    while (low <= high) {
        const int middle = (low + high) / 2;
        if (key == m_entries[middle].key)
            return middle;
        if (key < m_entries[middle].key)
            high = middle - 1;
        else
            low = middle + 1;
    }
    return -1;
}

void SortedList::Display() const {
    constexpr int kKeysPerLine = 10;
    for (int first = 0; first <= Size(); first += kKeysPerLine) {
        for (int index = first; index < std::min(first + kKeysPerLine, Size()); ++index)
            std::printf("%" PRId64 " / ", m_entries[index].key);
        std::printf("\n");
    }
}
