#pragma once

#include "qor/manager/QORFifo.h"
#include "qor/system/QORMetaClass.h"

class QORViewpoint;

/// The viewpoints that wait to be redrawn, each once.
class QOR_VIS_API QORFifoViewpoints {
    QOR_DECLARE_PLAIN_CLASS(QORFifoViewpoints)

public:
    explicit QORFifoViewpoints(unsigned capacity = QORFifo::kDefaultCapacity) : m_fifo(capacity) {}

    QORMetaClass* GetMetaObject() const { return MetaObject(); }
    const char* IsA() const { return ClassName(); }
    int IsAKindOf(const char* className) const { return MetaObject()->IsAKindOf(className); }

    /// Null and queued viewpoints are ignored.
    void operator+=(QORViewpoint* viewpoint);
    /// Both answer null when there is no such viewpoint.
    QORViewpoint* operator--();
    QORViewpoint* operator[](unsigned index) const;
    void Remove(const QORViewpoint* viewpoint);
    void Empty() { m_fifo.Empty(); }

    /// Prints the queue on the standard error stream.
    void Trace() const;

private:
    QORFifo m_fifo;
};
