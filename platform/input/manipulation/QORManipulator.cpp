/*
 * Ties reps to a father command: each step of an interaction is wrapped in a notification of its
 * own kind and sent to the father. The father can then ask SendCommandSpecificObject for data,
 * which the mediator extracts from that notification. Reps and manipulator point at each other, so
 * both sides of the link are undone together, whichever of them dies first. Destroy, LogicalDeath
 * and the destructor all meet in Retire.
 */
#include "qor/input/QORManipulator.h"

#include <utility>

#include "qor/input/QORViewerEvent.h"
#include "qor/input/QORVizBaseManipulatorMediator.h"
#include "qor/input/QORVizViewer.h"
#include "qor/scene/QORVizBaseAbstractManager.h"

QOR_IMPLEMENT_CLASS(QORVue, QORCommand)
QOR_IMPLEMENT_CLASS(QORManipulator, QORVue)

namespace {

// One value is shared by all commands, so a state set by one of them is seen by the rest.
int interactiveState = QORVue::Idle;

}  // namespace

QORVue::QORVue(QORCommand* father, const QORString& name) : QORCommand(father, name) {}

int QORVue::GetInteractiveState() {
    return interactiveState;
}

void QORVue::SetInteractiveState(int state) {
    interactiveState = state;
}

const char* const QORManipulator::PickAllUnder = "PickAllUnder";

QORManipulator::QORManipulator(QORCommand* father, const QORString& name, QORRep* rep,
                               QORVizBaseManipulatorMediator* mediator)
    : QORVue(father, name), m_mediator(QORAdopt(mediator ? mediator : CreateMediator("QORManipulatorMediator"))) {
    AddRepToManipulate(rep);
}

QORManipulator::~QORManipulator() {
    Retire();
}

void QORManipulator::Destroy() {
    Retire();
    RequestDelayedDestruction();
}

int QORManipulator::LogicalDeath() {
    Retire();
    return QORVue::LogicalDeath();
}

void QORManipulator::Retire() {
    // The flag is set before anything else, so a call that comes back during the cleanup, or a
    // later one from the destructor, ends here. From then on Send is silent and no rep can be
    // added.
    if (std::exchange(m_destroyed, true))
        return;
    if (QORVizBaseAbstractManager* manager = QORVizBaseAbstractManager::sGetVizBaseManager())
        manager->ManipulatorIsDying(this);
    QORVizViewer::UnreferenceEverywhere(this);
    ReleaseReps();
}

void QORManipulator::AddRepToManipulate(QORRep* rep) {
    if (!rep || m_destroyed)
        return;
    m_reps.insert(rep);
    rep->AddObserver(*this);
    // A rep has one manipulator, and the last to claim it wins.
    rep->SetManipulator(this);
}

void QORManipulator::RemoveRepToManipulate(QORRep* rep) {
    if (!m_reps.erase(rep))
        return;
    rep->RemoveObserver(*this);
    // Another manipulator may have claimed the rep since, and its claim must survive.
    if (rep->GetManipulator() == this)
        rep->SetManipulator(nullptr);
}

void QORManipulator::AssociateToRep(QORRep* rep) {
    ReleaseReps();
    AddRepToManipulate(rep);
}

void QORManipulator::ReleaseReps() {
    // Each removal erases from the set and would invalidate a running iterator, so the loop starts
    // from the first rep again.
    while (!m_reps.empty())
        RemoveRepToManipulate(*m_reps.begin());
}

void QORManipulator::OnRepDying(QORRep& rep) {
    RemoveRepToManipulate(&rep);
}

void QORManipulator::Send(QORNotification* notification) {
    if (!m_destroyed)
        SendNotification(GetFather(), notification);
}

void* QORManipulator::SendCommandSpecificObject(const char* key, QORNotification* notification) {
    if (!m_mediator || !key)
        return nullptr;
    // Prepare records the viewer and the viewpoint of this notification, so it has to come before
    // the data is computed.
    m_mediator->Prepare(notification);
    return m_mediator->GetEventData(key, notification);
}

MInfo QORManipulator::Context(QORNotification* event, QORManipulator*) {
    const QORViewerEvent* viewerEvent = QORVueNotification::FindViewerEvent(event);
    const QORVizViewer* viewer = viewerEvent ? viewerEvent->GetVizViewer() : nullptr;
    // A viewer with a menu handler opens the menu itself, and the father then gets no QORContext.
    if (!viewer || !viewer->GetContextualMenuHandler())
        return Notify<QORContext>(event);
    viewer->GetContextualMenuHandler()->CreateContext(this, event);
    return MInfoAccepted;
}

template <class Notification>
MInfo QORManipulator::Notify(QORNotification* event) {
    // The notification lives on the stack for the length of the call. The step counts as accepted
    // even if Send was silent.
    Notification notification(event);
    Send(&notification);
    return MInfoAccepted;
}

const char* QORManipulator::GetQORContext() {
    return QORContext::ClassName();
}

/// Defines one step of an interaction, and the getter of its notification's name.
#define QOR_MANIPULATOR_STEP(Step)                                        \
    MInfo QORManipulator::Step(QORNotification* event, QORManipulator*) { \
        return Notify<QOR##Step>(event);                                  \
    }                                                                     \
    const char* QORManipulator::GetQOR##Step() {                          \
        return QOR##Step::ClassName();                                    \
    }

// Edit, for example, sends a QOREdit, and GetQOREdit returns the name of that class. Context is
// missing from this list because it is written out above.
QOR_MANIPULATOR_STEP(Preactivate)
QOR_MANIPULATOR_STEP(MoveOver)
QOR_MANIPULATOR_STEP(Move)
QOR_MANIPULATOR_STEP(EndPreactivate)
QOR_MANIPULATOR_STEP(Activate)
QOR_MANIPULATOR_STEP(EndActivate)
QOR_MANIPULATOR_STEP(BeginManipulate)
QOR_MANIPULATOR_STEP(Manipulate)
QOR_MANIPULATOR_STEP(EndManipulate)
QOR_MANIPULATOR_STEP(Edit)
QOR_MANIPULATOR_STEP(EndContext)
