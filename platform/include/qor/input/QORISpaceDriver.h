#pragma once

#include "qor/system/QORAdapter.h"

class QORGraphicWindow;

extern QOR_PLATFORM_API const IID IID_QORISpaceDriver;

/// Brings the motion of a six-axis controller to graphic windows. While a driver is installed, every window that is on
/// the screen registers with an instance of the component "QORSpaceDriverVR".
class QOR_PLATFORM_API QORISpaceDriver : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(QORISpaceDriver)

public:
    virtual HRESULT RegisterWindow(QORGraphicWindow* window) = 0;
    virtual HRESULT UnregisterWindow(QORGraphicWindow* window) = 0;
    /// For a driver that has modes.
    virtual HRESULT SetMode(int mode) = 0;
};

template <class Impl>
class QORISpaceDriverAdapter : public QORAdapter<QORISpaceDriver, Impl> {
    using Interface = QORISpaceDriver;
    QOR_FORWARD(RegisterWindow, 1)
    QOR_FORWARD(UnregisterWindow, 1)
    QOR_FORWARD(SetMode, 1)
};

/// 0 until the host says that it feeds a six-axis controller to QORSpaceListenerBase, which it does before it opens
/// windows or starts the launcher.
QOR_PLATFORM_API int QORSpaceIsDriverInstalled();
QOR_PLATFORM_API void QORSpaceSetDriverInstalled(bool installed);
