#include "qor/system/QORCallbackManager.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/system/memory/BlockPool.h"
#include "platform/system/objects/ObjectLinks.h"
#include "qor/system/QORNotificationDispatcher.h"

// g++ 12 does not see that a round leaves its publisher's list unless that publisher is dead.
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif

using qor::ObjectLinks;
using qor::Subscription;

QOR_IMPLEMENT_CLASS(QORNotification, QORBaseUnknown)
QOR_IMPLEMENT_CLASS(QOREventSubscriber, QORBaseUnknown)
QOR_IMPLEMENT_CLASS(QORCallbackManager, QOREventSubscriber)
QOR_IMPLEMENT_CLASS(QORNotificationDispatcher, QORCallbackManager)
QOR_IMPLEMENT_NAMED_EVENT(QORNotificationDispatcher, GetConnexion, "QORNotificationDispatcherCONNEXIONEvt")

/// A dispatch under way. It lives on the stack, and removals keep it pointing at a live subscription.
struct QORCallbackManager::Round {
    explicit Round(QORCallbackManager& manager) : publisher(&manager), next(manager.m_first), outer(manager.m_rounds) {
        manager.m_rounds = this;
    }
    Round(const Round&) = delete;
    Round& operator=(const Round&) = delete;
    ~Round() {
        if (publisher)
            publisher->m_rounds = outer;
    }

    QORCallbackManager* publisher;  ///< Null once it has died.
    Subscription* next;
    Round* outer;
};

/// A member of two linked lists, its publisher's and its subscriber's, so that either side drops it in constant time.
struct qor::Subscription : QORSysAllocator {
    QORSubscriberMethod method;
    QORBaseUnknown* subscriber;
    QORBaseUnknown* publisher;
    QORCallbackManager* manager;  ///< Null once it has ended.
    const char* event;
    void* data;
    QORCallback id;
    int callsUnderWay = 0;
    Subscription* previous = nullptr;  ///< That of the first is the last.
    Subscription* next = nullptr;
    Subscription* previousOfSubscriber = nullptr;  ///< That of the first is the last.
    Subscription* nextOfSubscriber = nullptr;

    bool IsFor(const char* name) const { return event == name || (name && std::strcmp(event, name) == 0); }
    bool IsOn(const QORBaseUnknown* object) const { return publisher == object || manager == object; }

    void Begin() {
        Subscription*& firstOnPublisher = manager->m_first;
        previous = firstOnPublisher ? std::exchange(firstOnPublisher->previous, this) : this;
        (firstOnPublisher ? previous->next : firstOnPublisher) = this;

        nextOfSubscriber = std::exchange(ObjectLinks::Of(*subscriber).subscriptions, this);
        previousOfSubscriber = nextOfSubscriber ? std::exchange(nextOfSubscriber->previousOfSubscriber, this) : this;
    }

    void End() {
        for (QORCallbackManager::Round* round = manager->m_rounds; round; round = round->outer)
            if (round->next == this)
                round->next = next;
        Subscription*& firstOnPublisher = manager->m_first;
        (next ? next : firstOnPublisher)->previous = previous;
        (firstOnPublisher == this ? firstOnPublisher : previous->next) = next;

        Subscription*& first = ObjectLinks::Of(*subscriber).subscriptions;
        (nextOfSubscriber ? nextOfSubscriber : first)->previousOfSubscriber = previousOfSubscriber;
        (first == this ? first : previousOfSubscriber->nextOfSubscriber) = nextOfSubscriber;

        manager = nullptr;
        if (callsUnderWay == 0)
            delete this;
    }

    void Call(QORNotification* notification, void* publisherData) {
        ++callsUnderWay;
        method({subscriber, event, publisher, notification, publisherData ? publisherData : data, id});
        if (--callsUnderWay == 0 && !manager)
            delete this;
    }

    static Subscription* FirstOf(const QORBaseUnknown* subscriber) {
        const ObjectLinks* links = subscriber ? ObjectLinks::Find(*subscriber) : nullptr;
        return links ? links->subscriptions : nullptr;
    }

    /// A subscriber's newest subscriptions come first, but removals tend to go oldest first: search from both ends.
    static Subscription* Find(const QORBaseUnknown* subscriber, QORCallback id) {
        Subscription* newer = FirstOf(subscriber);
        Subscription* older = newer ? newer->previousOfSubscriber : nullptr;
        for (; newer && newer->id >= id && older->id <= id; newer = newer->nextOfSubscriber) {
            if (newer->id == id)
                return newer;
            if (older->id == id)
                return older;
            older = older->previousOfSubscriber;
        }
        return nullptr;
    }

    /// Either list may hold 100,000 and the other one entry, so both are walked in step until the shorter ends.
    static Subscription* FindBetween(const QORBaseUnknown& subscriber, const QORCallbackManager& manager) {
        Subscription* own = FirstOf(&subscriber);
        for (Subscription* theirs = manager.m_first; own && theirs;
             theirs = theirs->next, own = own->nextOfSubscriber) {
            if (theirs->subscriber == &subscriber)
                return theirs;
            if (own->manager == &manager)
                return own;
        }
        return nullptr;
    }

    template <class Predicate>
    static void EndThoseOf(const QORBaseUnknown* subscriber, Predicate matches) {
        for (Subscription* subscription = FirstOf(subscriber); subscription;) {
            Subscription* const following = subscription->nextOfSubscriber;
            if (matches(*subscription))
                subscription->End();
            subscription = following;
        }
    }
};

namespace {

/// What casts from QORBaseUnknown to QOREventSubscriber gave lately. A cast searches the bases of the object's class
/// and costs a few hundred instructions, and each subscription that is made or ended asks for one.
///
/// The table of virtual functions of the QORBaseUnknown stands for its class and its place in the object. The class's
/// name is kept too, and must match: a table's address may serve another class once a library has been unloaded.
class SubscriberCasts {
public:
    QOREventSubscriber* Cast(QORBaseUnknown& object) {
        const void* const table = TableOf(object);
        const char* const name = typeid(object).name();
        Entry& entry = m_entries[reinterpret_cast<std::uintptr_t>(table) / alignof(void*) % kEntries];
        {
            const std::lock_guard lock(m_lock);
            if (entry.table == table && std::strcmp(entry.name.data(), name) == 0)
                return entry.isSubscriber ? Shifted(object, entry.offset) : nullptr;
        }
        auto* const subscriber = dynamic_cast<QOREventSubscriber*>(&object);
        // The runtime tells apart classes of one name local to different files by address, which the entry cannot.
        if (name[0] == '*' || std::strlen(name) >= kLongestName)
            return subscriber;
        const std::lock_guard lock(m_lock);
        entry.table = table;
        std::strcpy(entry.name.data(), name);
        entry.isSubscriber = subscriber != nullptr;
        entry.offset =
            subscriber ? reinterpret_cast<std::byte*>(subscriber) - reinterpret_cast<std::byte*>(&object) : 0;
        return subscriber;
    }

private:
    static constexpr std::size_t kEntries = 64;
    static constexpr std::size_t kLongestName = 96;

    struct Entry {
        const void* table = nullptr;
        std::array<char, kLongestName> name{};
        bool isSubscriber = false;
        std::ptrdiff_t offset = 0;
    };

    static const void* TableOf(const QORBaseUnknown& object) {
        const void* table = nullptr;
        std::memcpy(&table, static_cast<const void*>(&object), sizeof table);
        return table;
    }
    static QOREventSubscriber* Shifted(QORBaseUnknown& object, std::ptrdiff_t offset) {
        return reinterpret_cast<QOREventSubscriber*>(reinterpret_cast<std::byte*>(&object) + offset);
    }

    qor::SpinLock m_lock;
    std::array<Entry, kEntries> m_entries{};
};

static_assert(std::is_trivially_destructible_v<SubscriberCasts>, "subscriptions end during static destruction too");

QOREventSubscriber* SubscriberIn(QORBaseUnknown& object) {
    static constinit SubscriberCasts casts;
    return casts.Cast(object);
}

QORCallbackManager& OwnCallbacksOf(QORBaseUnknown& object) {
    QORCallbackManager*& callbacks = ObjectLinks::Of(object).callbacks;
    if (!callbacks)
        callbacks = new QORCallbackManager;
    return *callbacks;
}

}  // namespace

void ObjectLinks::EndSubscriptions() {
    while (subscriptions)
        subscriptions->End();
}

QORCallbackManager& QORCallbacksOf(QORBaseUnknown& publisher) {
    // The C++ class decides here, not the meta class, whose bases may skip QOREventSubscriber.
    QOREventSubscriber* const subscriber = SubscriberIn(publisher);
    QORCallbackManager* manager = subscriber ? subscriber->GetCallbackManager() : nullptr;
    return manager ? *manager : OwnCallbacksOf(publisher);
}

QORCallback AddCallback(QORBaseUnknown* subscriber, QORBaseUnknown* publisher, const char* event,
                        QORSubscriberMethod method, void* data) {
    static std::atomic<QORCallback> lastId;
    if (!subscriber || !publisher || !event)
        return 0;
    auto* subscription = new Subscription{
        {}, std::move(method), subscriber, publisher, &QORCallbacksOf(*publisher), event, data, ++lastId};
    subscription->Begin();
    return subscription->id;
}

void RemoveCallback(QORBaseUnknown* subscriber, const QORBaseUnknown*, QORCallback id) {
    if (Subscription* subscription = Subscription::Find(subscriber, id))
        subscription->End();
}

void RemoveCallbacksOn(QORBaseUnknown* subscriber, const QORBaseUnknown* publisher, const char* event) {
    Subscription::EndThoseOf(subscriber, [&](const Subscription& s) { return s.IsOn(publisher) && s.IsFor(event); });
}

void RemoveSubscriberCallbacks(QORBaseUnknown* subscriber, QORBaseUnknown* publisher) {
    if (!subscriber || !publisher) {
        Subscription::EndThoseOf(subscriber, [](const Subscription&) { return true; });
        return;
    }
    const QORCallbackManager& manager = QORCallbacksOf(*publisher);
    while (Subscription* subscription = Subscription::FindBetween(*subscriber, manager))
        subscription->End();
}

void DispatchCallbacks(QORBaseUnknown* publisher, QORNotification* notification) {
    if (publisher && notification)
        QORCallbacksOf(*publisher).DispatchCallbacks(notification->IsA(), notification);
}

const char* QORRetrieveEventName(const char* name, const char* framework) {
    return fct_RetrieveMetaObject(name, QORClassKind::Implementation, QORNotification::MetaObject(), "QORNull",
                                  framework, sizeof(QORNotification))
        ->IsA();
}

QORCallback QOREventSubscriber::AddCallback(QORBaseUnknown* publisher, const char* event, QORSubscriberMethod method,
                                            void* data) {
    return ::AddCallback(this, publisher, event, std::move(method), data);
}

void QOREventSubscriber::RemoveCallback(const QORBaseUnknown* publisher, QORCallback id) {
    ::RemoveCallback(this, publisher, id);
}

void QOREventSubscriber::RemoveCallbacksOn(const QORBaseUnknown* publisher, const char* event) {
    ::RemoveCallbacksOn(this, publisher, event);
}

void QOREventSubscriber::RemoveSubscriberCallbacks(QORBaseUnknown* publisher) {
    ::RemoveSubscriberCallbacks(this, publisher);
}

QORCallbackManager* QOREventSubscriber::GetCallbackManager() {
    return &OwnCallbacksOf(*this);
}

QORCallbackManager::~QORCallbackManager() {
    while (m_first)
        m_first->End();
    for (Round* round = m_rounds; round; round = round->outer)
        round->publisher = nullptr;
}

void QORCallbackManager::DispatchCallbacks(const char* event, QORNotification* notification, void* data) {
    if (!m_first)
        return;
    const QORCallback newest = m_first->previous->id;
    Round round(*this);
    while (round.next && round.next->id <= newest) {
        Subscription* subscription = std::exchange(round.next, round.next->next);
        if (subscription->IsFor(event))
            subscription->Call(notification, data);
    }
}

void QORCallbackManager::RemoveCallbacksOnEvent(const char* event) {
    for (Subscription* next = m_first; next;) {
        Subscription* subscription = std::exchange(next, next->next);
        if (subscription->IsFor(event))
            subscription->End();
    }
}

bool QORCallbackManager::HasSubscribers(const char* event) const {
    for (const Subscription* subscription = m_first; subscription; subscription = subscription->next)
        if (subscription->IsFor(event))
            return true;
    return false;
}

void QORNotificationDispatcher::Dispatch(QORNotification& notification) {
    // The remaining subscribers still hear it when one of them drops the last reference.
    const QORRef<QORNotificationDispatcher> alive(this);
    DispatchCallbacks(GetConnexion(), &notification);
}
