/*
 * Carries device interaction to manipulators and keeps track of which one is active, plugged into
 * a device or used as an indicator. Picked paths are first turned into a manipulator, then each
 * interaction step goes through Drive, which checks both parties, prepares the device's event,
 * calls the step and may publish an update. Activation plugs the manipulator into the device, the
 * start of a manipulation locks the device, and the end or a refusal undoes both. Because several
 * places hold plain pointers to manipulators, a dying one must be removed from them through
 * UnreferenceManipulator.
 */
#include <utility>

#include "platform/input/viewer/ManipulatorsOnPaths.h"
#include "qor/input/QORIndicator.h"
#include "qor/input/QORMouseDevice.h"
#include "qor/input/QORVizViewer.h"
#include "qor/scene/QORViewpoint.h"

namespace {

// Precondition of every step: both pointers are set and the manipulator is not already destroyed.
bool CanDrive(const QORManipulator* manipulator, const QORDevice* device) {
    return manipulator && device && !manipulator->IsDestroyed();
}

// Clears the plugged manipulator and the lock together, so that a device is not left locked with
// nothing plugged into it.
void Unplug(QORDevice& device) {
    device.SetPlugedManip(nullptr);
    device.SetLockState(0);
}

QORIndicator* IfAlive(QORIndicator* indicator) {
    return indicator && !indicator->IsDestroyed() ? indicator : nullptr;
}

// A template because the slots have different pointer types, manipulator and indicator, and each
// must be reset by reference.
template <class Manipulator>
void Forget(Manipulator*& slot, const QORManipulator* dying) {
    if (slot == dying)
        slot = nullptr;
}

}  // namespace

void QORVizViewer::ReloadModifier() {
    m_mouse->ReloadModifier();
}

void QORVizViewer::CancelInteraction() {
    m_mouse->CancelTrap();
}

void QORVizViewer::Pick(QORPickingStyle style, float x, float y, float halfWidth, float halfHeight,
                        QORPickPathList& paths, QORRepPath* within) {
    m_window->Pick(style, x, y, halfWidth, halfHeight, paths, within);
}

void QORVizViewer::Pick(QORPickingStyle style, const QORMathPointf& origin, const QORMathVectorf& direction, float from,
                        float to, float halfWidth, float halfHeight, QORPickPathList& paths, QORRepPath* within) {
    QORPickAlongRay(*m_window, style, origin, direction, from, to, halfWidth, halfHeight, paths, within);
}

// A negative size is ignored and the former one stays; 0 is accepted.
void QORVizViewer::SetPickWindowSize(int size) {
    if (size >= 0)
        m_pickWindowSize = size;
}

QORPickPath& QORVizViewer::GetCurrentPath() const {
    return m_mouse->GetCurrentPath();
}

void QORVizViewer::IncrementPick(int step) {
    m_mouse->ElectionManipulator(step);
}

// Elects again with a step of 0, but only while the mouse hovers and nothing is animated, so
// neither a running interaction nor a moving view changes the elected manipulator.
void QORVizViewer::CheckAutomaticBehavior() {
    if (m_mouse->GetState() == QORMouseDevice::Hovering && !m_animating)
        m_mouse->ElectionManipulator(0);
}

// Searches the path from its last level back to level 0 and takes the first live manipulator; with
// three levels the order is 2, 1, 0. At each level a rep registered for the path comes before the
// rep's own manipulator. A destroyed manipulator does not end the search. On null, chosen still
// holds the picked path.
QORManipulator* QORVizViewer::ChooseManipulator(QORPickPathList& paths, QORPickPath& chosen) {
    // With no pick, chosen becomes a path without reps that keeps its former viewpoint, so callers
    // still know where the pointer was.
    chosen = paths[0] ? *paths[0] : QORPickPath(chosen.GetViewpoint());
    chosen.InitToTopRep();
    for (int level = chosen.Size() - 1; level >= 0; --level) {
        QORRep* rep = chosen[level];
        const QORRep* onPath = m_manipulatorsOnPaths->Find(chosen, level);
        QORManipulator* manipulator = onPath ? onPath->GetManipulator() : rep ? rep->GetManipulator() : nullptr;
        if (manipulator && !manipulator->IsDestroyed()) {
            chosen.SetManipulatedRep(rep);
            return manipulator;
        }
    }
    return nullptr;
}

// Attaches this viewer and its owner to the current event before a manipulator sees it. Returns
// null if the device has no current event, and Drive passes that on to the step.
QORViewerEvent* QORVizViewer::EventOf(QORDevice& device) {
    QORViewerEvent* event = device.GetCurrentViewerEvent();
    if (event) {
        event->SetVizViewer(this);
        event->SetViewer(m_owner);
    }
    return event;
}

// Runs one step and returns its answer, or MInfoRefused without calling anything if CanDrive
// fails. The update is published after the step, so listeners see its result, and even when the
// step itself answers with a refusal.
MInfo QORVizViewer::Drive(QORManipulator* manipulator, QORDevice* device, Step step,
                          std::optional<QORManipulatorUpdate::Type> update) {
    if (!CanDrive(manipulator, device))
        return MInfoRefused;
    // The step may drop the last other reference to the manipulator, which PublishUpdate still
    // needs afterwards.
    const QORRef<QORManipulator> keepAlive(manipulator);
    const MInfo answer = (manipulator->*step)(EventOf(*device), nullptr);
    if (update)
        PublishUpdate(*manipulator, *device, *update);
    return answer;
}

void QORVizViewer::PublishUpdate(QORManipulator& manipulator, QORDevice& device, QORManipulatorUpdate::Type type) {
    QORManipulatorUpdate update(&manipulator, &device, type);
    Publish(VIEWER_UPDATE_MANIPULATOR(), &update);
}

void QORVizViewer::Preactivate(QORManipulator* manipulator, QORDevice* device) {
    Drive(manipulator, device, &QORManipulator::Preactivate, QORManipulatorUpdate::Preactivate);
}

void QORVizViewer::MoveOver(QORManipulator* manipulator, QORDevice* device) {
    Drive(manipulator, device, &QORManipulator::MoveOver, QORManipulatorUpdate::MoveOver);
}

void QORVizViewer::Move(QORManipulator* manipulator, QORDevice* device) {
    Drive(manipulator, device, &QORManipulator::Move, QORManipulatorUpdate::Move);
}

void QORVizViewer::EndPreactivate(QORManipulator* manipulator, QORDevice* device) {
    Drive(manipulator, device, &QORManipulator::EndPreactivate, QORManipulatorUpdate::EndPreactivate);
}

// Plugs and marks the manipulator active before its own Activate runs, so that code called from
// there finds both in place. The previously active one gets EndActivate first.
void QORVizViewer::Activate(QORManipulator* manipulator, QORDevice* device) {
    if (!CanDrive(manipulator, device))
        return;
    // Needed here as well as in Drive: ending the former manipulator runs other code before Drive
    // takes its own reference.
    const QORRef<QORManipulator> keepAlive(manipulator);
    device->SetPlugedManip(manipulator);
    MakeActive(manipulator, *device);
    Drive(manipulator, device, &QORManipulator::Activate, QORManipulatorUpdate::Activate);
}

void QORVizViewer::BeginManipulate(QORManipulator* manipulator, QORDevice* device) {
    if (!CanDrive(manipulator, device))
        return;
    // Locked before the step so that the manipulator already runs with the device reserved; a
    // refusal releases the lock and the plug again.
    device->SetLockState(1);
    if (Drive(manipulator, device, &QORManipulator::BeginManipulate, QORManipulatorUpdate::BeginManipulate) ==
        MInfoRefused)
        Unplug(*device);
}

void QORVizViewer::Manipulate(QORManipulator* manipulator, QORDevice* device) {
    Drive(manipulator, device, &QORManipulator::Manipulate, std::nullopt);
}

// Frees the device even when the manipulator is null or destroyed and the step is skipped;
// otherwise the device would stay locked.
void QORVizViewer::EndManipulate(QORManipulator* manipulator, QORDevice* device) {
    Drive(manipulator, device, &QORManipulator::EndManipulate, std::nullopt);
    if (device)
        Unplug(*device);
}

void QORVizViewer::Edit(QORManipulator* manipulator, QORDevice* device) {
    Drive(manipulator, device, &QORManipulator::Edit, std::nullopt);
}

void QORVizViewer::DrillActivate(QORManipulator* manipulator, QORDevice* device) {
    GetRouter().Activate(manipulator, device);
}

// A menu handler, if set, takes the place of the manipulator's own Context. The event is prepared
// before the choice so that it is ready in both cases, and the update is published either way.
void QORVizViewer::Context(QORManipulator* manipulator, QORDevice* device) {
    if (!CanDrive(manipulator, device))
        return;
    const QORRef<QORManipulator> keepAlive(manipulator);
    QORViewerEvent* event = EventOf(*device);
    if (m_menuHandler)
        m_menuHandler->Context(manipulator, device);
    else
        manipulator->Context(event);
    PublishUpdate(*manipulator, *device, QORManipulatorUpdate::Context);
}

// With a handler set, a pair that fails CanDrive falls through to Drive, which refuses it too, so
// nothing is called.
void QORVizViewer::EndContext(QORManipulator* manipulator, QORDevice* device) {
    if (m_menuHandler && CanDrive(manipulator, device))
        m_menuHandler->EndContext(manipulator, device);
    else
        Drive(manipulator, device, &QORManipulator::EndContext, std::nullopt);
}

// Drops the pointers held by the viewer, the window's viewpoints and its devices. The active slot
// is simply cleared, without EndActivate, since the manipulator is going away. A device it was
// plugged into is also unlocked.
void QORVizViewer::UnreferenceManipulator(QORManipulator* manipulator) {
    if (!manipulator)
        return;
    Forget(m_activeManipulator, manipulator);
    Forget(m_defaultIndicator, manipulator);
    Forget(m_backgroundIndicator, manipulator);
    Forget(m_foregroundIndicator, manipulator);
    for (QORViewpoint* viewpoint : m_window->GetViewpoints()) {
        if (viewpoint->GetIndicator() == manipulator)
            viewpoint->ResetIndicator();
    }
    for (QORDevice* device : m_window->GetDevices()) {
        if (device->GetPointedManip() == manipulator)
            device->SetPointedManip(nullptr);
        if (device->GetPlugedManip() == manipulator)
            Unplug(*device);
    }
}

// Swaps the slot before calling EndActivate, so code run by the former manipulator already sees
// the new one as active. Activating the same manipulator again ends nothing, and a null former one
// is refused by Drive.
void QORVizViewer::MakeActive(QORManipulator* manipulator, QORDevice& device) {
    QORManipulator* former = std::exchange(m_activeManipulator, manipulator);
    if (former != manipulator)
        Drive(former, &device, &QORManipulator::EndActivate, std::nullopt);
}

// Null is allowed and clears the active manipulator; a destroyed one is ignored and leaves the
// current one active. The mouse serves as the device for ending the former.
void QORVizViewer::SetManipulatorToActive(QORManipulator* manipulator) {
    if (!manipulator || !manipulator->IsDestroyed())
        MakeActive(manipulator, *m_mouse);
}

void QORVizViewer::RemoveManipulatorToActive() {
    SetManipulatorToActive(nullptr);
}

void QORVizViewer::AddManipOnRepPath(QORRep* rep) {
    if (rep)
        m_manipulatorsOnPaths->Add(*rep);
}

void QORVizViewer::RemoveManipOnRepPath(QORRep* rep) {
    if (rep)
        m_manipulatorsOnPaths->Remove(*rep);
}

// Any placement other than Behind counts as foreground.
QORIndicator* QORVizViewer::SetIndicator(QORIndicator* indicator, int placement) {
    return placement == QORSupport::Behind ? SetBackgroundIndicator(indicator) : SetForegroundIndicator(indicator);
}

// Returns the former indicator so a caller can put it back later. A destroyed indicator is treated
// as null and so empties the slot.
QORIndicator* QORVizViewer::SetBackgroundIndicator(QORIndicator* indicator) {
    return std::exchange(m_backgroundIndicator, IfAlive(indicator));
}

QORIndicator* QORVizViewer::SetForegroundIndicator(QORIndicator* indicator) {
    return std::exchange(m_foregroundIndicator, IfAlive(indicator));
}
