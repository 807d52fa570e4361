#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>

#include "qor/contract/QORModelEntityNotification.h"
#include "qor/system/QORRef.h"
#include "qor/system/QORSysAllocator.h"

/// The subscriptions that delivered one notification, in arrival order. Nearly every notification comes through one
/// subscription only, so the first is kept in place and only the others take a block.
class QORVisuEventCallbacks {
public:
    void push_back(int callback) {
        if (m_count++ == 0)
            m_first = callback;
        else
            m_others.push_back(callback);
    }
    std::size_t size() const { return m_count; }
    void clear() {
        m_count = 0;
        m_others.clear();
    }
    int operator[](std::size_t index) const { return index == 0 ? m_first : m_others[index - 1]; }
    bool Contains(int callback) const {
        return m_count > 0 && (m_first == callback || std::ranges::count(m_others, callback) > 0);
    }

private:
    std::size_t m_count = 0;
    int m_first = 0;
    qor::PooledVector<int> m_others;
};

/// One notification in the visu-event queue. Once it has been delivered, the queue may take it for another.
class QORVisuEventEntry : public QORBaseUnknown {
public:
    QORVisuEventEntry(const QORModelNotification& source, QORRef<QORModelNotification> clone)
        : source(&source), sourceId(source.GetId()), clone(std::move(clone)) {}

    void Hold(const QORModelNotification& notification, QORRef<QORModelNotification> copy) {
        source = &notification;
        sourceId = notification.GetId();
        clone = std::move(copy);
    }
    /// In place of a clone. The entry must be delivered before the sender of `notification` goes on.
    void Borrow(QORModelNotification& notification, QORBaseUnknown* object) {
        lent = &notification;
        lentObject = object;
        lentClass = notification.IsA();
    }
    /// Lets go of the clone, which may hold the last reference on a model.
    void Empty() {
        source = nullptr;
        sourceId = 0;
        watchedObject = nullptr;
        callbacks.clear();
        delivered = 0;
        lent = nullptr;
        lentObject = nullptr;
        lentClass = nullptr;
        clone.Reset();
    }

    bool IsFinished() const { return delivered == callbacks.size(); }
    bool Delivers(const QORModelNotification* notification, int id) const {
        return source == notification && sourceId == id;
    }
    QORBaseUnknown* GetObject() const {
        if (!clone)
            return lentObject;
        const auto* entity = QORKindCast<QORModelEntityNotification>(clone.Get());
        return entity ? entity->GetObject() : nullptr;
    }
    /// What the handlers get.
    QORModelNotification* Handed() const { return clone ? clone.Get() : lent; }
    const char* HandedClass() const { return clone ? clone->IsA() : lentClass; }

    const QORModelNotification* source;  ///< Never followed: it may be gone.
    int sourceId;
    QORRef<QORModelNotification> clone;
    QORModelNotification* lent = nullptr;  ///< Followed only while the entry is delivered.
    QORBaseUnknown* lentObject = nullptr;
    const char* lentClass = nullptr;        ///< The name lives as long as the library.
    QORWeak<QORBaseUnknown> watchedObject;  ///< Only for a draw-mode change, which may outwait its object.
    QORVisuEventCallbacks callbacks;
    std::size_t delivered = 0;
};
