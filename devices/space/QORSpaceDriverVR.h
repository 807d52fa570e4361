#pragma once

#include "qor/input/QORISpaceDriver.h"
#include "qor/system/QORICreateInstance.h"

class QORSpaceCurrentViewerMgr;
class QORSpaceListenerBase;

/// Registers windows with the space listener. While one exists, the space daemon's motions move the viewers.
class QORSpaceDriverVR : public QORBaseUnknown {
    QOR_DECLARE_CLASS(QORSpaceDriverVR)

public:
    QORSpaceDriverVR();
    ~QORSpaceDriverVR() override;
    QORSpaceDriverVR(const QORSpaceDriverVR&) = delete;
    QORSpaceDriverVR& operator=(const QORSpaceDriverVR&) = delete;

    HRESULT RegisterWindow(QORGraphicWindow* window);
    HRESULT UnregisterWindow(QORGraphicWindow* window);
    /// This driver has only one.
    HRESULT SetMode(int) { return S_OK; }

private:
    QORSpaceListenerBase* m_listener = nullptr;
    QORSpaceCurrentViewerMgr* const m_routing;
};

class QORSpaceDriverVR_CreateExt : public QORInstanceFactory<QORSpaceDriverVR> {
    QOR_DECLARE_CLASS(QORSpaceDriverVR_CreateExt)
};
