/*
 * Implements a first-in, first-out queue of pointers as a growing ring, and on top of it a queue
 * of viewpoints that refuses null and duplicates.
 */
#include "qor/manager/QORFifo.h"

#include <algorithm>

#include "qor/manager/QORFifoViewpoints.h"
#include "qor/scene/QORViewpoint.h"

void QORFifo::operator+=(QORBaseUnknown* element) {
    if (m_count == m_slots.size()) {
        // Putting the oldest element first lets the new slots follow the newest: with four slots
        // and head 1, [e b c d] becomes [b c d e], and the next element goes to slot 4 of 8.
        std::rotate(m_slots.begin(), m_slots.begin() + m_head, m_slots.end());
        m_head = 0;
        m_slots.resize(m_slots.empty() ? kDefaultCapacity : 2 * m_slots.size());
    }
    m_slots[(m_head + m_count++) % m_slots.size()] = element;
}

QORBaseUnknown* QORFifo::operator--() {
    if (m_count == 0)
        return nullptr;
    QORBaseUnknown* oldest = m_slots[m_head];
    m_head = (m_head + 1) % m_slots.size();
    --m_count;
    return oldest;
}

list<QORBaseUnknown> QORFifo::Get() const {
    list<QORBaseUnknown> elements;
    for (unsigned index = 0; index < m_count; ++index)
        elements.Append((*this)[index]);
    return elements;
}

QOR_IMPLEMENT_META(QORFifoViewpoints, Implementation, nullptr, "QORNull")

void QORFifoViewpoints::operator+=(QORViewpoint* viewpoint) {
    for (unsigned index = 0; index < m_fifo.Size(); ++index)
        if (m_fifo[index] == viewpoint)
            return;
    if (viewpoint)
        m_fifo += viewpoint;
}

QORViewpoint* QORFifoViewpoints::operator--() {
    return static_cast<QORViewpoint*>(--m_fifo);
}

QORViewpoint* QORFifoViewpoints::operator[](unsigned index) const {
    return static_cast<QORViewpoint*>(m_fifo[index]);
}

void QORFifoViewpoints::Remove(const QORViewpoint* viewpoint) {
    // One full turn takes out each element and puts back all but the unwanted one, which preserves
    // the order.
    for (unsigned left = m_fifo.Size(); left > 0; --left)
        if (QORBaseUnknown* queued = --m_fifo; queued != viewpoint)
            m_fifo += queued;
}
