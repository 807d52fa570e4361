#pragma once

#include <map>
#include <string>
#include <utility>

#include "qor/manager/QORFifo.h"
#include "qor/system/QORMetaClass.h"
#include "qor/system/QORRef.h"
#include "qor/system/QORSysAllocator.h"

class QORModelEntityNotification;
class QORModelNotification;
class QORVisuEventEntry;
namespace qor {
class CommitQueue;
}

enum statusFifoVisuEvents : int { QORFifoIsEmpty = 0, QORFifoEntryOpened = 1, QORFifoEntryGoesOn = 2 };

/// The model notifications that wait for a commit: a clone of each, with the subscriptions that delivered it.
class QOR_VIS_API QORFifoVisuEvents {
    QOR_DECLARE_PLAIN_CLASS(QORFifoVisuEvents)

public:
    QORFifoVisuEvents();
    QORFifoVisuEvents(const QORFifoVisuEvents&) = delete;
    QORFifoVisuEvents& operator=(const QORFifoVisuEvents&) = delete;
    ~QORFifoVisuEvents();

    QORMetaClass* GetMetaObject() const { return MetaObject(); }
    const char* IsA() const { return ClassName(); }
    int IsAKindOf(const char* className) const { return MetaObject()->IsAKindOf(className); }

    /// A notification that is waiting already only gains the callback. Null is ignored.
    void Add(QORModelNotification* notification, int callback);
    /// What waits for the subscription `from` and is about `object` will be delivered to `to` as well.
    void Forward(const QORBaseUnknown& object, int from, int to);
    /// Takes the next delivery out: a clone, or a notification that was lent. The clone stays the queue's, and is good
    /// until another entry is opened. A draw-mode change whose object has died meanwhile is passed over.
    statusFifoVisuEvents GetLast(QORModelNotification*& clone, int& callback);
    /// The clone of the open entry, while it has deliveries left.
    statusFifoVisuEvents GetCurrent(QORModelNotification*& clone) const;

    /// The serial number of the notification behind the clone that `GetLast` gave last.
    int GetLastSourceId() const;
    /// The class names of the clone whose last delivery has been taken, and of its object. Empty when there is none.
    std::pair<std::string, std::string> DescribeFinished() const;

    /// Prints the queue on the standard error stream.
    void Trace() const;

private:
    /// Only the manager's commit knows when a notification is delivered before its sender goes on.
    friend class qor::CommitQueue;

    /// As `Add`, but the queue keeps the notification itself, and hands it out in place of a clone. Only for one that
    /// is delivered to the last of its subscriptions before its sender goes on, and that no handler keeps or changes.
    void Lend(QORModelEntityNotification& notification, int callback);

    /// An address alone may be that of an earlier, dead notification.
    using Identity = std::pair<const QORModelNotification*, int>;
    using Waiting = std::map<Identity, QORVisuEventEntry*, std::less<>,
                             qor::PoolAllocator<std::pair<const Identity, QORVisuEventEntry*>>>;

    /// Between two commits nothing waits, and each notification asks first.
    QORVisuEventEntry* FindWaiting(const Identity& identity) {
        return m_entries.Size() == 0 ? nullptr : SearchWaiting(identity);
    }
    QORVisuEventEntry* SearchWaiting(const Identity& identity);
    QORVisuEventEntry* Append(const QORModelNotification& notification, QORRef<QORModelNotification> clone);
    QORVisuEventEntry* MakeEntry(const QORModelNotification& notification, QORRef<QORModelNotification> clone);
    bool OpenNextEntry();
    bool HasCurrentEntry() const;

    QORFifo m_entries;  ///< One reference on each.
    /// Made only once the queue grows long; a short one is searched from its last entry back.
    Waiting m_waiting;
    bool m_indexed = false;
    QORRef<QORVisuEventEntry> m_opened;
    QORRef<QORVisuEventEntry> m_spare;  ///< The last delivered entry, emptied, for the next notification.
    std::string m_openedObjectClass;    ///< As text, since the object may die before anybody asks.
};
