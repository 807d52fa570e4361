/*
 * Queues model notifications until they are delivered, one callback at a time. A notification that
 * arrives again while it waits adds a callback to its entry instead of a second entry. GetLast
 * walks through the callbacks of the opened entry and opens the next one when they run out. The
 * queue owns a reference on each waiting entry, m_opened holds the one being delivered, and
 * m_spare keeps an emptied one for reuse.
 */
#include "qor/manager/QORFifoVisuEvents.h"

#include <algorithm>

#include "contract/notifications/SerialNumbers.h"
#include "manager/queue/QORVisuEventEntry.h"
#include "qor/contract/QOREntityNotifications.h"

QOR_IMPLEMENT_META(QORFifoVisuEvents, Implementation, nullptr, "QORNull")

namespace {

/// Up to this many waiting entries, a search costs less than keeping an index of them.
constexpr unsigned kMostSearched = 8;

QORVisuEventEntry* EntryAt(const QORFifo& entries, unsigned index) {
    return static_cast<QORVisuEventEntry*>(entries[index]);
}

}  // namespace

QORFifoVisuEvents::QORFifoVisuEvents() = default;

QORFifoVisuEvents::~QORFifoVisuEvents() {
    // The ring stores plain pointers, so the queue's reference on each entry has to be released by
    // hand.
    while (QORBaseUnknown* entry = --m_entries)
        entry->Release();
}

void QORFifoVisuEvents::Add(QORModelNotification* notification, int callback) {
    if (!notification)
        return;
    // The address alone could be reused by a later notification, so the identifier is compared
    // too. If one arrives through callbacks 3 and 5, it gets one clone and one entry that lists 3,
    // then 5.
    QORVisuEventEntry* entry = FindWaiting({notification, notification->GetId()});
    if (!entry) {
        auto clone = QORAdopt(notification->Clone());
        if (!clone)
            return;
        entry = Append(*notification, std::move(clone));
        if (const auto* change = QORKindCast<QORModifyDrawMode>(notification))
            entry->watchedObject = change->GetObject();
    }
    entry->callbacks.push_back(callback);
}

// Queues the notification itself instead of a clone, so it must stay alive until its entry has
// been delivered.
void QORFifoVisuEvents::Lend(QORModelEntityNotification& notification, int callback) {
    QORVisuEventEntry* entry = FindWaiting({&notification, notification.GetId()});
    if (!entry) {
        // The clone that is not made would have taken a serial number.
        qor::TakeSerialNumber();
        entry = Append(notification, nullptr);
        entry->Borrow(notification, notification.GetObject());
    }
    entry->callbacks.push_back(callback);
}

QORVisuEventEntry* QORFifoVisuEvents::Append(const QORModelNotification& notification,
                                             QORRef<QORModelNotification> clone) {
    QORVisuEventEntry* entry = MakeEntry(notification, std::move(clone));
    m_entries += entry;
    // Before the index exists there is nothing to update, as SearchWaiting fills it from the whole
    // queue.
    if (m_indexed)
        m_waiting.emplace(Identity(&notification, notification.GetId()), entry);
    return entry;
}

/// The queue holds the reference on the entry.
QORVisuEventEntry* QORFifoVisuEvents::MakeEntry(const QORModelNotification& notification,
                                                QORRef<QORModelNotification> clone) {
    if (!m_spare)
        return new QORVisuEventEntry(notification, std::move(clone));
    // Detach passes the spare's reference on to the queue.
    QORVisuEventEntry* entry = m_spare.Detach();
    entry->Hold(notification, std::move(clone));
    return entry;
}

QORVisuEventEntry* QORFifoVisuEvents::SearchWaiting(const Identity& identity) {
    // The ninth waiting entry makes the next search build the index. It then stays in use, even if
    // the queue shrinks below nine, until the queue is empty.
    if (!m_indexed && m_entries.Size() > kMostSearched) {
        for (unsigned index = 0; index < m_entries.Size(); ++index) {
            QORVisuEventEntry* entry = EntryAt(m_entries, index);
            m_waiting.emplace(Identity(entry->source, entry->sourceId), entry);
        }
        m_indexed = true;
    }
    if (m_indexed) {
        const auto waiting = m_waiting.find(identity);
        return waiting == m_waiting.end() ? nullptr : waiting->second;
    }
    // Goes from the newest entry back to the oldest.
    for (unsigned left = m_entries.Size(); left > 0; --left)
        if (QORVisuEventEntry* entry = EntryAt(m_entries, left - 1); entry->Delivers(identity.first, identity.second))
            return entry;
    return nullptr;
}

// Makes waiting notifications about the object that are due to one callback go to another as well.
// The opened entry has already left the queue and is not affected.
void QORFifoVisuEvents::Forward(const QORBaseUnknown& object, int from, int to) {
    for (unsigned index = 0; index < m_entries.Size(); ++index)
        if (QORVisuEventEntry* entry = EntryAt(m_entries, index);
            entry->GetObject() == &object && entry->callbacks.Contains(from))
            entry->callbacks.push_back(to);
}

statusFifoVisuEvents QORFifoVisuEvents::GetLast(QORModelNotification*& clone, int& callback) {
    // Must be read before OpenNextEntry, which replaces the opened entry. With callbacks 3 and 5,
    // the first call returns QORFifoEntryOpened with 3 and the second QORFifoEntryGoesOn with 5.
    const bool goesOn = HasCurrentEntry();
    if (!goesOn && !OpenNextEntry())
        return QORFifoIsEmpty;
    clone = m_opened->Handed();
    callback = m_opened->callbacks[m_opened->delivered++];
    return goesOn ? QORFifoEntryGoesOn : QORFifoEntryOpened;
}

statusFifoVisuEvents QORFifoVisuEvents::GetCurrent(QORModelNotification*& clone) const {
    if (!HasCurrentEntry())
        return QORFifoIsEmpty;
    clone = m_opened->Handed();
    return QORFifoEntryGoesOn;
}

int QORFifoVisuEvents::GetLastSourceId() const {
    // Still answers after the last callback was handed out, for as long as the entry remains in
    // m_opened.
    return m_opened ? m_opened->sourceId : 0;
}

std::pair<std::string, std::string> QORFifoVisuEvents::DescribeFinished() const {
    if (!m_opened || !m_opened->IsFinished())
        return {};
    // The object's class was saved when the entry was opened, so the object need not exist any
    // more.
    return {m_opened->HandedClass(), m_openedObjectClass};
}

bool QORFifoVisuEvents::HasCurrentEntry() const {
    return m_opened && !m_opened->IsFinished();
}

bool QORFifoVisuEvents::OpenNextEntry() {
    while (m_entries.Size() > 0) {
        // The finished clone may hold the last reference on a model, whose end may queue and commit: so it goes first.
        if (m_opened) {
            // Moved out first, so that m_opened is already null if emptying the entry leads back
            // into this queue. The loop then checks the size again, since it may have changed.
            QORRef<QORVisuEventEntry> finished = std::move(m_opened);
            finished->Empty();
            m_spare = std::move(finished);
            continue;
        }
        auto entry = QORAdopt(static_cast<QORVisuEventEntry*>(--m_entries));
        // Done before the entry can be skipped below, or the index would keep a pointer to a
        // released one.
        if (m_indexed)
            m_waiting.erase({entry->source, entry->sourceId});
        if (m_entries.Size() == 0)
            m_indexed = false;
        // A draw-mode change whose object has died is dropped without reaching its callbacks.
        if (entry->watchedObject.Expired())
            continue;
        const QORBaseUnknown* object = entry->GetObject();
        m_openedObjectClass = object ? object->IsA() : "";
        m_opened = std::move(entry);
        return true;
    }
    return false;
}
