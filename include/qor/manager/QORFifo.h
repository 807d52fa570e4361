#pragma once

#include <vector>

#include "qor/QORExport.h"
#include "qor/system/QORList.h"

class QORBaseUnknown;

/// A first-in first-out ring of pointers that grows as needed. It takes no references.
class QOR_VIS_API QORFifo {
public:
    static constexpr unsigned kDefaultCapacity = 5;

    explicit QORFifo(unsigned capacity = kDefaultCapacity) : m_slots(capacity) {}

    void operator+=(QORBaseUnknown* element);
    /// Takes the oldest element out; null when there is none.
    QORBaseUnknown* operator--();
    /// Counts from the oldest; null past the end.
    QORBaseUnknown* operator[](unsigned index) const {
        return index < m_count ? m_slots[(m_head + index) % m_slots.size()] : nullptr;
    }
    unsigned Size() const { return m_count; }
    void Empty() { m_head = m_count = 0; }
    /// Oldest first.
    list<QORBaseUnknown> Get() const;

    /// Prints the addresses on the standard error stream.
    void Trace() const;

private:
    std::vector<QORBaseUnknown*> m_slots;
    unsigned m_head = 0;
    unsigned m_count = 0;
};
