#pragma once

#include <cstddef>
#include <utility>

#include "qor/contract/QORModelEntityNotification.h"
#include "qor/system/QORRef.h"
#include "qor/system/QORSysAllocator.h"

/// One notification in the visu-event queue.
class QORVisuEventEntry : public QORBaseUnknown {
public:
    QORVisuEventEntry(const QORModelNotification& source, QORRef<QORModelNotification> clone)
        : source(&source), sourceId(source.GetId()), clone(std::move(clone)) {}

    bool IsFinished() const { return delivered == callbacks.size(); }
    QORBaseUnknown* GetObject() const {
        const auto* entity = QORKindCast<QORModelEntityNotification>(clone.Get());
        return entity ? entity->GetObject() : nullptr;
    }

    const QORModelNotification* const source;  ///< Never followed: it may be gone.
    const int sourceId;
    const QORRef<QORModelNotification> clone;
    QORWeak<QORBaseUnknown> watchedObject;  ///< Only for a draw-mode change, which may outwait its object.
    qor::PooledVector<int> callbacks;
    std::size_t delivered = 0;
};
