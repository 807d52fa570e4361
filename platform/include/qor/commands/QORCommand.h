#pragma once

#include "qor/QORExport.h"
#include "qor/system/QORCallbackManager.h"
#include "qor/system/QORNotification.h"
#include "qor/system/QORRef.h"
#include "qor/system/QORString.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>

class QORMarshal;

/// The data that a subscription hands back to its method: a pointer, or a small number that ToInt() reads back.
class QORCommandData {
public:
    QORCommandData(const void* pointer = nullptr) : m_value(const_cast<void*>(pointer)) {}
    QORCommandData(int number) : m_value(reinterpret_cast<void*>(static_cast<std::intptr_t>(number))) {}

    void* Get() const { return m_value; }
    static int ToInt(const void* data) { return static_cast<int>(reinterpret_cast<std::intptr_t>(data)); }

private:
    void* m_value;
};

/// A kind of notification, given by its class name or by an example.
class QORNotificationKind {
public:
    QORNotificationKind(const char* className) : m_className(className) {}
    QORNotificationKind(const QORNotification* example) : m_className(example ? example->IsA() : nullptr) {}

    const char* GetClassName() const { return m_className; }

private:
    const char* m_className;
};

/// A node of the tree along which the user's actions travel. A notification climbs from father to father until a
/// command has a callback for its sender and its kind, and stops there.
///
///     AddAnalyseNotificationCB(button, button->GetPushBActivateNotification(), &Panel::ResetCB);
///     AddAnalyseNotificationCB(manipulator, QORManipulator::GetQORActivate(), [this] { Select(); });
///
/// A father does not own its children; when it dies they have no father. User-interface thread only.
class QOR_PLATFORM_API QORCommand : public QOREventSubscriber {
    QOR_DECLARE_CLASS(QORCommand)

public:
    using Handler = std::function<void(QORCommand* sender, QORNotification* notification)>;

    explicit QORCommand(QORCommand* father = nullptr, const QORString& name = QORString());
    /// The copy has the same father and name, and no callbacks.
    QORCommand(const QORCommand& other);
    /// Takes over the name only.
    QORCommand& operator=(const QORCommand& other);
    ~QORCommand() override;

    unsigned Release() override;

    const QORString& GetName() const { return m_name; }
    void SetName(const QORString& name) { m_name = name; }

    QORCommand* GetFather() const;
    /// Null is allowed. A father that would close a loop is refused.
    void SetFather(QORCommand* father);

    /// Offers `notification`, with this command as its sender, to `receiver` and then to its fathers. To pass on one
    /// that was received: `SendNotification(GetFather(), notification)`. The caller keeps its reference; with a null
    /// argument nothing happens. Answers whether a command took it.
    bool SendNotification(QORCommand* receiver, QORNotification* notification);

    /// Calls `handler` for the notifications of `kind`, or of a kind derived from it, that `sender` (null: anybody)
    /// sends to this command or below it. All the callbacks that match run, oldest first. The subscription ends when
    /// either command dies. Answers its identifier, or 0 without a kind or a handler.
    int AddAnalyseNotificationCB(QORCommand* sender, QORNotificationKind kind, Handler handler);

    /// The same with a method of this command, which may be virtual.
    template <std::derived_from<QORCommand> Self, class Result>
    int AddAnalyseNotificationCB(QORCommand* sender, QORNotificationKind kind,
                                 Result (Self::*method)(QORCommand*, QORNotification*, void*),
                                 QORCommandData data = {}) {
        return AddAnalyseNotificationCB(sender, kind, [this, method, data](QORCommand* from, QORNotification* sent) {
            (static_cast<Self*>(this)->*method)(from, sent, data.Get());
        });
    }

    /// The same with a function that needs no arguments.
    template <std::invocable Action>
    int AddAnalyseNotificationCB(QORCommand* sender, QORNotificationKind kind, Action action) {
        return AddAnalyseNotificationCB(sender, kind, [action](QORCommand*, QORNotification*) mutable { action(); });
    }

    /// Removing what is not there is harmless, and so is removing during a delivery.
    void RemoveAnalyseNotificationCB(int identifier);
    /// Removes the callbacks that were added with exactly this sender and kind. `sender` may be dead.
    void RemoveAnalyseNotificationCB(const QORCommand* sender, QORNotificationKind kind);

    /// What this command knows about a notification that it sent, such as the model path under the pointer. `key` is
    /// the class name of the answer. The caller releases the answer; null when there is none, as here.
    virtual void* SendCommandSpecificObject(const char* key, QORNotification* notification);

    /// Hands the reference that `new` gave to the cleaner, which calls DestroyNow() at the next idle moment; until then
    /// the command works as before. Asking again, or destroying it meanwhile in another way, is harmless.
    virtual void RequestDelayedDestruction();

    /// Runs LogicalDeath() unless it has run, and gives up that reference unless that was done. Other
    /// references keep the memory alive. For an owner who knows that no operation of the command is running.
    void DestroyNow();

    /// The end of the command's useful life, while it is still a whole object: sends Delete() and drops the analyse
    /// callbacks. An override cleans up and then calls this one. Answers 0.
    virtual int LogicalDeath();

    /// Whether its destruction was asked for or has begun.
    bool IsDoomed() const { return m_doomed; }

    /// The event that a command publishes once as it dies, with no notification; its callbacks can still be removed.
    static const char* Delete();

    /// Whether the cleaner is at work, and so will end in the same pass whatever is handed to it now.
    static bool IsUADC();

    /// Whether the main record is capturing, or replaying, user input.
    static bool IsCapture();
    static bool IsReplay();

    /// What SaveState() and RestoreState() answer.
    enum RecordResult { RecordDone = 0, RecordNotSaved = 2, RecordNotRestored = 4 };

    /// Writes an event of the user's for QORRecord. Here nothing is saved.
    virtual int SaveState(QORNotification* event, QORMarshal& stream);
    /// Acts again on what SaveState() wrote. `record->IsA()` is the class name of the saved event.
    virtual int RestoreState(QORNotification* record, QORMarshal& stream);

protected:
    /// Lets a replay find this command: by the names of its fathers and its own, and its age among namesakes.
    void EnableRecording();

    /// Ends every subscription of this command. For a destructor that goes on to destroy things which notify.
    void StopListening();

private:
    struct Routes;

    Routes& GetRoutes();
    bool Deliver(QORCommand& sender, QORNotification& notification);
    void AnnounceDeath();
    void DropAnalyseCallbacks();

    QORString m_name;
    QORWeak<QORCommand> m_father;
    std::unique_ptr<Routes> m_routes;
    bool m_doomed = false;
    bool m_logicallyDead = false;
    bool m_deathAnnounced = false;
    bool m_creatorReferenceGone = false;
    bool m_recordable = false;
};

/// Asks for the delayed destruction of `command`. Null is ignored.
QOR_PLATFORM_API void QORCommandDeletion(QORCommand* command);
