#include "qor/manager/QORFifoVisuEvents.h"

#include <algorithm>

#include "manager/queue/QORVisuEventEntry.h"
#include "qor/contract/QOREntityNotifications.h"

QOR_IMPLEMENT_META(QORFifoVisuEvents, Implementation, nullptr, "QORNull")

QORFifoVisuEvents::QORFifoVisuEvents() = default;

QORFifoVisuEvents::~QORFifoVisuEvents() {
    while (QORBaseUnknown* entry = --m_entries)
        entry->Release();
}

void QORFifoVisuEvents::Add(QORModelNotification* notification, int callback) {
    if (!notification)
        return;
    const Identity identity(notification, notification->GetId());
    auto waiting = m_waiting.find(identity);
    if (waiting == m_waiting.end()) {
        auto clone = QORAdopt(notification->Clone());
        if (!clone)
            return;
        waiting = m_waiting.emplace(identity, new QORVisuEventEntry(*notification, std::move(clone))).first;
        m_entries += waiting->second;
        if (const auto* change = QORKindCast<QORModifyDrawMode>(notification))
            waiting->second->watchedObject = change->GetObject();
    }
    waiting->second->callbacks.push_back(callback);
}

void QORFifoVisuEvents::Forward(const QORBaseUnknown& object, int from, int to) {
    for (const auto& [identity, entry] : m_waiting)
        if (entry->GetObject() == &object && std::ranges::count(entry->callbacks, from) > 0)
            entry->callbacks.push_back(to);
}

statusFifoVisuEvents QORFifoVisuEvents::GetLast(QORModelNotification*& clone, int& callback) {
    const bool goesOn = HasCurrentEntry();
    if (!goesOn && !OpenNextEntry())
        return QORFifoIsEmpty;
    clone = m_opened->clone.Get();
    callback = m_opened->callbacks[m_opened->delivered++];
    return goesOn ? QORFifoEntryGoesOn : QORFifoEntryOpened;
}

statusFifoVisuEvents QORFifoVisuEvents::GetCurrent(QORModelNotification*& clone) const {
    if (!HasCurrentEntry())
        return QORFifoIsEmpty;
    clone = m_opened->clone.Get();
    return QORFifoEntryGoesOn;
}

int QORFifoVisuEvents::GetLastSourceId() const {
    return m_opened ? m_opened->sourceId : 0;
}

std::pair<std::string, std::string> QORFifoVisuEvents::DescribeFinished() const {
    if (!m_opened || !m_opened->IsFinished())
        return {};
    return {m_opened->clone->IsA(), m_openedObjectClass};
}

bool QORFifoVisuEvents::HasCurrentEntry() const {
    return m_opened && !m_opened->IsFinished();
}

bool QORFifoVisuEvents::OpenNextEntry() {
    while (m_entries.Size() > 0) {
        // The finished clone may hold the last reference on a model, whose end may queue and commit: so it goes first.
        if (m_opened) {
            m_opened.Reset();
            continue;
        }
        auto entry = QORAdopt(static_cast<QORVisuEventEntry*>(--m_entries));
        m_waiting.erase({entry->source, entry->sourceId});
        if (entry->watchedObject.Expired())
            continue;
        m_openedObjectClass = entry->GetObject() ? entry->GetObject()->IsA() : "";
        m_opened = std::move(entry);
        return true;
    }
    return false;
}
