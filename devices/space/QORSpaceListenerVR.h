#pragma once

#include "qor/commands/QORApplication.h"
#include "qor/vr/QORVRDispatcher.h"

class QORSpaceCurrentViewerMgr;

/// Subscribes to the space daemon's motions, once, a second after it is made: the daemon needs time to declare them.
class QORSpaceListenerVR : public QORCommand {
public:
    explicit QORSpaceListenerVR(QORSpaceCurrentViewerMgr& routing);
    ~QORSpaceListenerVR() override;

private:
    static void OnTimeOut(QORCommand* listener, int milliseconds, void* data);
    void Subscribe();
    void OnMotion(QORNotification* notification);
    void OnFocusChg(QORNotification* notification);
    void OnDLGNOTIFYENTER();

    QORSpaceCurrentViewerMgr& m_routing;
    QORWeak<QORApplication> m_application;
    QORRef<QORVRDispatcherOnIdle> m_dispatcher;
};
