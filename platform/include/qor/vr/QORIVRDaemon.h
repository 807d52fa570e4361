#pragma once

#include "qor/system/QORAdapter.h"

extern QOR_PLATFORM_API const IID IID_QORIVRDaemon;

/// Reads a device and tells the broker. A class that is bound to this interface and to QORICreateInstance can be
/// started by the launcher. QORVRThreadedDaemon is the usual base and describes the operations.
class QOR_PLATFORM_API QORIVRDaemon : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(QORIVRDaemon)

public:
    virtual void EnumEvents() = 0;
    virtual int SendEvent() = 0;
    virtual const char* GetName() = 0;
    virtual void SetName(const char* name) = 0;
    virtual int Start() = 0;
    virtual void Stop() = 0;
    virtual void SetMaxFrequency(float pollsPerSecond) = 0;
    virtual int IsSupported() = 0;
    virtual int IsManuallyActivated() = 0;
};

template <class Impl>
class QORIVRDaemonAdapter : public QORAdapter<QORIVRDaemon, Impl> {
    using Interface = QORIVRDaemon;
    QOR_FORWARD(EnumEvents, 0)
    QOR_FORWARD(SendEvent, 0)
    QOR_FORWARD(GetName, 0)
    QOR_FORWARD(SetName, 1)
    QOR_FORWARD(Start, 0)
    QOR_FORWARD(Stop, 0)
    QOR_FORWARD(SetMaxFrequency, 1)
    QOR_FORWARD(IsSupported, 0)
    QOR_FORWARD(IsManuallyActivated, 0)
};
