/*
 * Gives commands notifications that climb from father to father, and an orderly end. A listener
 * keeps its routes under their sender, while the sender keeps a set of its listeners, so whichever
 * dies first can remove itself from the other. SendNotification stops at the first command with a
 * matching route. A delayed destruction goes through the cleaner to DestroyNow, which runs
 * LogicalDeath and then gives up the creator's reference. Other holders may keep the object in
 * memory after that, but its Delete event is dispatched only once.
 */
#include "qor/commands/QORCommand.h"

#include "platform/commands/RecordableCommands.h"
#include "qor/commands/QORCleaner.h"
#include "qor/commands/QORNotifier.h"
#include "qor/commands/QORRecord.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

QOR_IMPLEMENT_CLASS(QORCommand, QOREventSubscriber)
QOR_IMPLEMENT_EVENT(QORCommand, Delete)

namespace {

struct Route {
    int identifier;
    std::string kind;
    QORCommand::Handler handler;
};

/// A delivery holds its routes weakly, and so skips those that are removed before their turn.
using RouteList = std::vector<std::shared_ptr<Route>>;

bool MainRecordIs(QORRecord::Mode mode) {
    const QORRecord* record = QORRecord::GetMain();
    return record && record->RecordMod() == mode;
}

}  // namespace

/// Indexed from both ends, since one father may listen to very many senders that come and go.
struct QORCommand::Routes {
    std::unordered_map<const QORCommand*, RouteList> bySender;  ///< Under null, those for any sender.
    // Finds the list that holds an identifier without searching through the senders.
    std::unordered_map<int, const QORCommand*> senderOf;
    std::unordered_set<QORCommand*> listeners;  ///< The commands that have this one in their `bySender`.

    template <class Predicate>
    void Remove(const QORCommand* sender, Predicate matches) {
        const auto found = bySender.find(sender);
        if (found == bySender.end())
            return;
        // Erasing the identifier inside the test keeps both indexes in step.
        std::erase_if(found->second,
                      [&](const auto& route) { return matches(*route) && senderOf.erase(route->identifier) != 0; });
    }

    void ForgetSender(const QORCommand* sender) {
        Remove(sender, [](const Route&) { return true; });
        bySender.erase(sender);
    }

    std::vector<std::weak_ptr<Route>> Matching(const QORCommand& sender, const QORNotification& notification) const {
        RouteList routes;
        // Collects the routes for this sender and those for any sender.
        for (const QORCommand* key : {&sender, static_cast<const QORCommand*>(nullptr)}) {
            const auto found = bySender.find(key);
            if (found == bySender.end())
                continue;
            for (const auto& route : found->second)
                if (notification.IsAKindOf(route->kind.c_str()))
                    routes.push_back(route);
        }
        // Identifiers grow with each registration, so this merges the two lists into the order of
        // registration: 2 and 7 for the sender with 4 for any sender run as 2, 4, 7.
        std::ranges::sort(routes, {}, [](const auto& route) { return route->identifier; });
        return {routes.begin(), routes.end()};
    }
};

QORCommand::QORCommand(QORCommand* father, const QORString& name) : m_name(name), m_father(father) {}

// The copy gets the name and the father, but none of the callbacks in m_routes.
QORCommand::QORCommand(const QORCommand& other)
    : QOREventSubscriber(other), m_name(other.m_name), m_father(other.m_father) {}

// Takes only the name; the father and the callbacks stay as they are.
QORCommand& QORCommand::operator=(const QORCommand& other) {
    m_name = other.m_name;
    return *this;
}

QORCommand::~QORCommand() {
    m_doomed = m_creatorReferenceGone = true;
    // Comes first, so that this half-destroyed command cannot hear its own Delete event.
    StopListening();
    AnnounceDeath();
    if (m_routes)
        for (QORCommand* listener : m_routes->listeners)
            listener->m_routes->ForgetSender(this);
    if (m_recordable)
        qor::RemoveRecordableCommand(*this);
}

unsigned QORCommand::Release() {
    // The last reference is about to go. The event is sent here, while the object is still whole;
    // the call in the destructor then does nothing.
    if (GetRefCount() == 1) {
        m_doomed = m_creatorReferenceGone = true;
        AnnounceDeath();
    }
    return QOREventSubscriber::Release();
}

QORCommand* QORCommand::GetFather() const {
    return m_father.Get();
}

void QORCommand::SetFather(QORCommand* father) {
    // A father that has this command above it is refused and the old one stays, since
    // SendNotification would otherwise climb in a circle without end.
    for (const QORCommand* above = father; above; above = above->GetFather())
        if (above == this)
            return;
    m_father = father;
}

// True means that some command on the way had a matching route, whatever its handler did. Fathers
// above that command do not hear of it.
bool QORCommand::SendNotification(QORCommand* receiver, QORNotification* notification) {
    if (!notification)
        return false;
    const QORNotifier::Delivery delivery;
    for (; receiver; receiver = receiver->GetFather())
        if (receiver->Deliver(*this, *notification))
            return true;
    return false;
}

bool QORCommand::Deliver(QORCommand& sender, QORNotification& notification) {
    if (!m_routes)
        return false;
    // A fixed list for this delivery: routes added by a handler wait for the next notification.
    const auto routes = m_routes->Matching(sender, notification);
    // The sender needs watching only if a second handler would receive it. With a single route the
    // watch is null and simply ends the loop after that handler.
    const QORWeak<QORCommand> watched = routes.size() > 1 ? &sender : nullptr;
    for (const auto& entry : routes) {
        // The locked route keeps the handler alive while it runs, even if it removes itself.
        if (const auto route = entry.lock())
            route->handler(&sender, &notification);
        // A callback may have destroyed the sender. If it destroyed this command, the routes are gone.
        if (!watched.Address())
            break;
    }
    // Uses only the local list, because a handler may have destroyed this command.
    return !routes.empty();
}

QORCommand::Routes& QORCommand::GetRoutes() {
    if (!m_routes)
        m_routes = std::make_unique<Routes>();
    return *m_routes;
}

int QORCommand::AddAnalyseNotificationCB(QORCommand* sender, QORNotificationKind kind, Handler handler) {
    // Shared by all commands and counted from 1, so 0 can report a missing kind or handler.
    static int lastIdentifier = 0;
    if (!kind.GetClassName() || !handler)
        return 0;

    const int identifier = ++lastIdentifier;
    Routes& routes = GetRoutes();
    routes.bySender[sender].push_back(
        std::make_shared<Route>(Route{identifier, kind.GetClassName(), std::move(handler)}));
    routes.senderOf.emplace(identifier, sender);
    // Lets the sender's destructor find this command. Null stands for any sender and has no such
    // set.
    if (sender)
        sender->GetRoutes().listeners.insert(this);
    return identifier;
}

void QORCommand::RemoveAnalyseNotificationCB(int identifier) {
    if (!m_routes)
        return;
    if (const auto found = m_routes->senderOf.find(identifier); found != m_routes->senderOf.end())
        m_routes->Remove(found->second, [&](const Route& route) { return route.identifier == identifier; });
}

void QORCommand::RemoveAnalyseNotificationCB(const QORCommand* sender, QORNotificationKind kind) {
    if (m_routes && kind.GetClassName())
        m_routes->Remove(sender, [&](const Route& route) { return route.kind == kind.GetClassName(); });
}

void QORCommand::DropAnalyseCallbacks() {
    if (!m_routes)
        return;
    m_routes->senderOf.clear();
    // Moved out first, so the handlers and what they capture die only at the end, when neither
    // side refers to them any more.
    const auto dropped = std::exchange(m_routes->bySender, {});
    for (const auto& [sender, routes] : dropped)
        if (sender)
            sender->m_routes->listeners.erase(this);
}

void QORCommand::StopListening() {
    DropAnalyseCallbacks();
    ::RemoveSubscriberCallbacks(this, nullptr);
}

void* QORCommand::SendCommandSpecificObject(const char*, QORNotification*) {
    return nullptr;
}

void QORCommand::RequestDelayedDestruction() {
    m_doomed = true;
    // Once the creator's reference is gone there is nothing left for the cleaner to release.
    if (!m_creatorReferenceGone)
        QORCleaner::Doom(*this);
}

void QORCommand::DestroyNow() {
    m_doomed = true;
    // The creator's reference may be given up only once, so a command that was doomed twice is not
    // released twice.
    if (std::exchange(m_creatorReferenceGone, true))
        return;
    // Has to come before Release, which may delete the object.
    if (!m_logicallyDead)
        LogicalDeath();
    Release();
}

// Ends the command's part in notifications while its memory may live on: the Delete event goes
// out, then its own routes are dropped.
int QORCommand::LogicalDeath() {
    m_doomed = m_logicallyDead = true;
    AnnounceDeath();
    DropAnalyseCallbacks();
    return 0;
}

void QORCommand::AnnounceDeath() {
    if (std::exchange(m_deathAnnounced, true))
        return;
    if (QORCallbackManager* callbacks = GetCallbackManager())
        callbacks->DispatchCallbacks(Delete());
}

bool QORCommand::IsUADC() {
    return QORCleaner::IsFlushing();
}

bool QORCommand::IsCapture() {
    return MainRecordIs(QORRecord::Capture);
}

bool QORCommand::IsReplay() {
    return MainRecordIs(QORRecord::Replay);
}

// By default a command saves nothing and, below, restores nothing, and says so in the result.
int QORCommand::SaveState(QORNotification*, QORMarshal&) {
    return RecordNotSaved;
}

int QORCommand::RestoreState(QORNotification*, QORMarshal&) {
    return RecordNotRestored;
}

void QORCommand::EnableRecording() {
    // Registers once however often it is called; the destructor uses the same flag to take the
    // command off again.
    if (!std::exchange(m_recordable, true))
        qor::AddRecordableCommand(*this);
}

void QORCommandDeletion(QORCommand* command) {
    if (command)
        command->RequestDelayedDestruction();
}
