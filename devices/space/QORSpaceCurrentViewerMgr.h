#pragma once

#include "qor/system/QORRef.h"

class QORSpaceListenerVR;
class QORVRDeviceEvent;

/// Hands the space mouse's motions to the viewer that should move. There is one while anybody holds a reference.
class QORSpaceCurrentViewerMgr {
public:
    /// With one reference.
    static QORSpaceCurrentViewerMgr* GetInstance();
    void ReleaseInstance();

    /// -1 for a null event, else 0.
    int OnMotion(const QORVRDeviceEvent* event);
    /// Brings the view to rest.
    int OnLoseFocusEvent();

private:
    QORSpaceCurrentViewerMgr();
    ~QORSpaceCurrentViewerMgr();

    int m_references = 0;
    QORRef<QORSpaceListenerVR> m_listener;
};
