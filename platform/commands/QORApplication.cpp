/*
 * Keeps a list of the living applications, of which the newest is the main one, runs one-shot
 * time-outs for subscribers, and publishes changes of activation as events.
 */
#include "qor/commands/QORInteractiveApplication.h"

#include <vector>

QOR_IMPLEMENT_CLASS(QORApplication, QORCommand)
QOR_IMPLEMENT_EVENT(QORApplication, DLGNOTIFYENTER)
QOR_IMPLEMENT_CLASS(QORInteractiveApplication, QORApplication)
QOR_IMPLEMENT_EVENT(QORInteractiveApplication, ACTIVATION)
QOR_IMPLEMENT_EVENT(QORInteractiveApplication, DEACTIVATION)

namespace {

std::vector<QORApplication*>& Applications() {
    // Never destroyed, so an application that dies during exit can still take itself off the list.
    static auto* applications = new std::vector<QORApplication*>;
    return *applications;
}

}  // namespace

QORApplication::QORApplication(const QORString& name) : QORCommand(nullptr, name) {
    Applications().push_back(this);
}

QORApplication::~QORApplication() {
    std::erase(Applications(), this);
}

QORApplication* QORApplication::MainApplication() {
    // A new application enters itself in the list from its constructor, so the next call returns
    // the same one.
    return Applications().empty() ? new QORInteractiveApplication("Application") : Applications().back();
}

void QORApplication::AddTimeOut(int milliseconds, QORCommand* subscriber, void* data, TimeOutFunction function) {
    if (!function)
        return;
    // A time-out that has run leaves its entry behind, and the next call sweeps it away. This
    // comes before the new entry, whose timer is not active yet.
    m_timeOuts.remove_if([](const TimeOut& timeOut) { return !timeOut.timer.IsActive(); });

    TimeOut& timeOut = m_timeOuts.emplace_back();
    timeOut.subscriber = subscriber;
    timeOut.function = function;
    // The weak reference lets the time-out pass silently if the subscriber dies first.
    timeOut.timer.Start(QORClock::Duration(milliseconds), [=, watched = QORWeak<QORCommand>(subscriber)] {
        if (!watched.Expired())
            function(subscriber, milliseconds, data);
    });
}

void QORApplication::RemoveTimeOut(const QORCommand* subscriber, TimeOutFunction function) {
    m_timeOuts.remove_if(
        [&](const TimeOut& timeOut) { return timeOut.subscriber == subscriber && timeOut.function == function; });
}

void QORApplication::Publish(const char* event) {
    GetCallbackManager()->DispatchCallbacks(event);
}

QORInteractiveApplication::QORInteractiveApplication(const QORString& name) : QORApplication(name) {}

QORInteractiveApplication* QORInteractiveApplication::MainInteractiveApplication() {
    return QORKindCast<QORInteractiveApplication>(MainApplication());
}

void QORInteractiveApplication::UpdateDisplay() {}

void QORInteractiveApplication::SetActive(bool active) {
    if (active == m_active)
        return;
    // Set before publishing, so that a subscriber that calls SetActive with the same value changes
    // nothing.
    m_active = active;
    Publish(active ? ACTIVATION() : DEACTIVATION());
}

// Gives 0 when the main application is not an interactive one.
int Z6LookLevel() {
    const auto* application = QORInteractiveApplication::MainInteractiveApplication();
    return application ? application->GetUIClass() : 0;
}
