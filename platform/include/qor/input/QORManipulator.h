#pragma once

#include "qor/commands/QORCommand.h"
#include "qor/input/QORManipulatorNotification.h"
#include "qor/scene/QORRep.h"

#include <unordered_set>

class QORVizBaseManipulatorMediator;

/// A manipulator's answer to one step of an interaction. Refusing `BeginManipulate` calls the drag off.
enum MInfo { MInfoAccepted, MInfoRefused };

/// A command that devices drive.
class QOR_PLATFORM_API QORVue : public QORCommand {
    QOR_DECLARE_CLASS(QORVue)

public:
    enum InteractiveState { Idle = 0, Manipulating = 1, Pointing = 2, Trapping = 3 };

    QORVue(QORCommand* father, const QORString& name);

    /// What the user is doing. There is one user, so there is one state for the process.
    static int GetInteractiveState();
    static void SetInteractiveState(int state);
};

/// Turns what the user does on some reps into notifications for a father command.
///
/// A pick on one of its reps, or below one, elects it, unless another manipulator is nearer to the picked leaf.
/// Hovering gives `Preactivate`, `Move`... `EndPreactivate`; the left button gives `Activate` and `BeginManipulate`
/// at the press, `Manipulate` at each move and `EndManipulate` at the release. It outlives its reps.
class QOR_PLATFORM_API QORManipulator : public QORVue, private QORRepObserver {
    QOR_DECLARE_CLASS(QORManipulator)

public:
    /// Bits of the behaviour word.
    enum Behavior : int {
        RecursiveContextualMenu = 1,  ///< The manipulators above it add to its menu too.
        PreactivateEachElement = 4,   ///< Going from one element to the next is a leave and an entry, not a `MoveOver`.
    };

    /// Takes over `mediator`; without one it makes a "QORManipulatorMediator".
    QORManipulator(QORCommand* father, const QORString& name, QORRep* rep = nullptr,
                   QORVizBaseManipulatorMediator* mediator = nullptr);
    QORManipulator(const QORManipulator&) = delete;
    QORManipulator& operator=(const QORManipulator&) = delete;
    ~QORManipulator() override;

    /// Lets go of its reps and viewers at once and dies later, so it may be called from its own callbacks.
    virtual void Destroy();
    int LogicalDeath() override;
    /// Whether either has been called. No device elects such a manipulator, and it sends nothing.
    bool IsDestroyed() const { return m_destroyed; }

    /// `rep` then answers this from `GetManipulator`. Null and repeated reps are ignored.
    void AddRepToManipulate(QORRep* rep);
    void RemoveRepToManipulate(QORRep* rep);
    /// Makes `rep` its only rep.
    void AssociateToRep(QORRep* rep);

    /// In no particular order.
    const std::unordered_set<QORRep*>& GetManipulatedReps() const { return m_reps; }

    /// The steps of an interaction. Each sends the notification of its name, with `event` as data: a
    /// `QORViewerEvent` from the mouse, anything from other devices. `other` is not used by the base class.
    virtual MInfo Preactivate(QORNotification* event, QORManipulator* other = nullptr);
    virtual MInfo MoveOver(QORNotification* event, QORManipulator* other = nullptr);
    virtual MInfo Move(QORNotification* event, QORManipulator* other = nullptr);
    virtual MInfo EndPreactivate(QORNotification* event, QORManipulator* other = nullptr);
    virtual MInfo Activate(QORNotification* event, QORManipulator* other = nullptr);
    virtual MInfo EndActivate(QORNotification* event, QORManipulator* other = nullptr);
    virtual MInfo BeginManipulate(QORNotification* event, QORManipulator* other = nullptr);
    virtual MInfo Manipulate(QORNotification* event, QORManipulator* other = nullptr);
    virtual MInfo EndManipulate(QORNotification* event, QORManipulator* other = nullptr);
    virtual MInfo Edit(QORNotification* event, QORManipulator* other = nullptr);
    /// Goes through the viewer's contextual-menu handler, which puts the menu into the `QORContext`.
    virtual MInfo Context(QORNotification* event, QORManipulator* other = nullptr);
    virtual MInfo EndContext(QORNotification* event, QORManipulator* other = nullptr);

    /// Sends `notification` to the father command, at once. The caller keeps it.
    void Send(QORNotification* notification);

    /// The mediator's answer about `notification`: an object of the class named `key` with one reference, or null.
    void* SendCommandSpecificObject(const char* key, QORNotification* notification) override;

    /// Null when no factory is installed.
    QORVizBaseManipulatorMediator* GetMediator() const { return m_mediator.Get(); }
    /// A new mediator from the installed factory, or null.
    static QORVizBaseManipulatorMediator* CreateMediator(const char* name);

    int GetBehavior() const { return m_behavior; }
    void SetBehavior(int behavior) { m_behavior = behavior; }
    int IsRecursiveContextualMenu() const { return (m_behavior & RecursiveContextualMenu) != 0; }

    /// The key that asks for every element under the pointer.
    static const char* const PickAllUnder;

    /// Class names of the notifications, for `AddAnalyseNotificationCB`.
    static const char* GetQORPreactivate();
    static const char* GetQORMoveOver();
    static const char* GetQORMove();
    static const char* GetQOREndPreactivate();
    static const char* GetQORActivate();
    static const char* GetQOREndActivate();
    static const char* GetQORBeginManipulate();
    static const char* GetQORManipulate();
    static const char* GetQOREndManipulate();
    static const char* GetQOREdit();
    static const char* GetQORContext();
    static const char* GetQOREndContext();

private:
    template <class Notification>
    MInfo Notify(QORNotification* event);
    void OnRepDying(QORRep& rep) override;
    void ReleaseReps();
    void Retire();

    std::unordered_set<QORRep*> m_reps;
    QORRef<QORVizBaseManipulatorMediator> m_mediator;
    int m_behavior = 0;
    bool m_destroyed = false;
};
