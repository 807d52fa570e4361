/*
 * Brings the space daemon's motions to the QORSpaceCurrentViewerMgr that owns this listener. The
 * constructor only starts a timer; when it runs out, Subscribe looks for the daemon by name, then
 * for its motion event, and makes the dispatcher if both are there. Lost focus and the
 * application's DLGNOTIFYENTER both bring the view to rest.
 */
#include "devices/space/QORSpaceListenerVR.h"

#include <algorithm>

#include "devices/space/QORSpaceCurrentViewerMgr.h"
#include "devices/space/QORSpaceThread.h"
#include "qor/vr/QORVRManager.h"

namespace {
constexpr int kSubscriptionDelay = 1000;
}

QORSpaceListenerVR::QORSpaceListenerVR(QORSpaceCurrentViewerMgr& routing)
    : m_routing(routing), m_application(QORApplication::MainApplication()) {
    m_application->AddTimeOut(kSubscriptionDelay, this, nullptr, OnTimeOut);
    AddCallback(m_application.Get(), QORApplication::DLGNOTIFYENTER(), &QORSpaceListenerVR::OnDLGNOTIFYENTER);
}

QORSpaceListenerVR::~QORSpaceListenerVR() {
    StopListening();
    // The timer holds a bare pointer to this listener, which OnTimeOut casts and uses, so it must
    // not run out after the destructor.
    if (m_application)
        m_application->RemoveTimeOut(this, OnTimeOut);
}

void QORSpaceListenerVR::OnTimeOut(QORCommand* listener, int, void*) {
    static_cast<QORSpaceListenerVR*>(listener)->Subscribe();
}

void QORSpaceListenerVR::Subscribe() {
    const auto drivers = QORVRManager::GetDeviceDriverList();
    const auto driver = std::ranges::find(drivers, QORSpaceThread::kName, &QORVRDeviceDriver::name);
    if (driver == drivers.end())
        return;
    const QORVREventList events = QORVRManager::GetEventList(driver->id);
    const auto motion = std::ranges::find(events, QORSpaceThread::kMotionEvent, &QORVRDeviceEvent::GetName);
    if (motion == events.end())
        return;
    m_dispatcher = QORMake<QORVRDispatcherOnIdle>();
    const QORCallback id = m_dispatcher->AddDeviceCallback(this, {*motion}, &QORSpaceListenerVR::OnMotion);
    m_dispatcher->AddFocusCallback(id, &QORSpaceListenerVR::OnFocusChg);
}

void QORSpaceListenerVR::OnMotion(QORNotification* notification) {
    // Only the newest motion is handed on; older ones in the same notification are skipped.
    if (auto* samples = QORKindCast<QORVRNotification>(notification))
        m_routing.OnMotion(samples->Newest());
}

void QORSpaceListenerVR::OnFocusChg(QORNotification* notification) {
    // A null notification is what stands for lost focus here; others are ignored.
    if (!notification)
        m_routing.OnLoseFocusEvent();
}

void QORSpaceListenerVR::OnDLGNOTIFYENTER() {
    m_routing.OnLoseFocusEvent();
}
