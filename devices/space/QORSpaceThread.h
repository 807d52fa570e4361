#pragma once

#include <array>

#include "qor/os/QORLocks.h"
#include "qor/system/QORICreateInstance.h"
#include "qor/vr/QORIVRDaemon.h"
#include "qor/vr/QORVRThreadedDaemon.h"

class QORSpaceListenerBase;
struct QORSpaceMessage;

/// The daemon that passes the space mouse's motions and buttons to the broker.
class QORSpaceThread : public QORVRThreadedDaemon {
    QOR_DECLARE_CLASS(QORSpaceThread)

public:
    static constexpr const char* kName = "SpaceDaemon";
    static constexpr const char* kMotionEvent = "INCREMENT_EVENT";

    QORSpaceThread();
    ~QORSpaceThread() override;

    void EnumEvents() override;
    void BeginEvents() override;
    int SendEvent() override;
    void StopEvents() override;
    void Error() override;

private:
    static constexpr int kButtonCount = 32;

    bool SendMotion(const QORSpaceMessage& message);
    bool SendButton(const QORSpaceMessage& message);

    QORSpaceListenerBase* const m_listener;
    QORResourceLock m_runningLock;  ///< Read-held over a batch, so that nothing is sent once StopEvents has returned.
    bool m_running = false;
    int m_emptyPolls = 0;
    int m_incrementId = 0;
    std::array<int, kButtonCount> m_buttonIds{};
};

class QORSpaceThread_CreateExt : public QORInstanceFactory<QORSpaceThread> {
    QOR_DECLARE_CLASS(QORSpaceThread_CreateExt)
};
