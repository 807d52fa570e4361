/*
 * Prints the manager's queues to the error stream. Both queue classes print a title and the raw
 * addresses through `QORFifo::Trace`, and the queue of visu events then adds the details of its
 * entries.
 */
#include <cstdio>
#include <iostream>
#include <string>

#include "manager/queue/QORVisuEventEntry.h"
#include "qor/manager/QORFifoViewpoints.h"
#include "qor/manager/QORFifoVisuEvents.h"

namespace {

void PrintRule() {
    std::cerr << std::string(80, '-') << '\n';
}

void PrintQueue(const char* title, const QORFifo& queue) {
    std::cerr << '\n';
    PrintRule();
    std::cerr << title << '\n';
    queue.Trace();
    std::cerr << '\n';
}

void PrintEntry(int number, const QORVisuEventEntry& entry) {
    std::cerr << number << ") evenement recu = " << entry.source << ", clone = " << entry.clone.Get() << '\n';
    // Skips the callbacks already served and counts from the first one left: with 2 of 5
    // delivered, indexes 2 to 4 are printed as 0 to 2.
    for (std::size_t index = entry.delivered; index < entry.callbacks.size(); ++index)
        std::cerr << "... callback " << index - entry.delivered << " = " << entry.callbacks[index] << '\n';
    std::cerr << '\n';
}

}  // namespace

void QORFifo::Trace() const {
    std::fprintf(stderr, "File %p ( %p ) = {", static_cast<const void*>(this),
                 static_cast<const void*>(m_slots.data()));
    for (void* element : Get())
        std::fprintf(stderr, " %p", element);
    std::fprintf(stderr, " } \n");
}

void QORFifoViewpoints::Trace() const {
    PrintQueue("VIEWPOINTS FIFO", m_fifo);
    PrintRule();
}

void QORFifoVisuEvents::Trace() const {
    PrintQueue("FIFO VISU EVENTS", m_entries);
    int number = 0;
    // The opened entry, if there is one, takes number 0 and the waiting ones follow from 1.
    if (HasCurrentEntry())
        PrintEntry(number++, *m_opened);
    for (QORBaseUnknown* entry : m_entries.Get())
        PrintEntry(number++, *static_cast<QORVisuEventEntry*>(entry));
    PrintRule();
}
