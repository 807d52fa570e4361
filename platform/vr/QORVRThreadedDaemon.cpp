#include "qor/vr/QORVRThreadedDaemon.h"

#include <algorithm>
#include <climits>

#include "qor/vr/QORIVRDaemon.h"
#include "qor/vr/QORVRProtocol.h"
#include "qor/vr/QORVRThreadedBroker.h"

QOR_IMPLEMENT_INTERFACE(QORIVRDaemon, QORBaseUnknown, "5C1F6A42-93D7-4B0E-A8C5-27E4D90B61F3")

namespace {

constexpr float kDefaultFrequency = 100.0f;
constexpr float kLowestFrequency = 0.001f;
/// Even the fastest daemon lets go of the processor, and of its locks, between two polls.
constexpr std::chrono::milliseconds kShortestPause{1};

int BrokerPort() {
    if (QORVRBrokerPort != QORVRBrokerInApplication)
        return QORVRBrokerPort;
    const QORVRThreadedBroker* broker = QORVRThreadedBroker::GetApplicationBroker();
    return broker ? broker->GetPort() : QORVRNoBroker;
}

}  // namespace

QORVRThreadedDaemon::QORVRThreadedDaemon(const char* name) {
    SetName(name);
}

QORVRThreadedDaemon::~QORVRThreadedDaemon() {
    Stop();
}

int QORVRThreadedDaemon::Start() {
    if (m_threadRuns)
        return kSuccess;
    Stop();
    if (!IsSupported() || IsDeviceHere() != kSuccess || !ConnectToBroker()) {
        Error();
        return kFailure;
    }
    m_stopRequested = false;
    m_threadRuns = true;
    m_thread = std::thread(&QORVRThreadedDaemon::Run, this);
    return kSuccess;
}

void QORVRThreadedDaemon::Stop() {
    if (m_thread.joinable()) {
        // First, because StopEvents may wait for a poll, and that for a broker which has frozen.
        m_sockets->Interrupt();
        {
            const std::scoped_lock lock(m_startStopMutex);
            m_stopRequested = true;
            StopEvents();
        }
        m_thread.join();
    }
    m_sockets.reset();
}

void QORVRThreadedDaemon::Run() {
    EnumEvents();
    bool polling = m_sockets->Flush();
    {
        const std::scoped_lock lock(m_startStopMutex);
        polling = polling && !m_stopRequested;
        if (polling)
            BeginEvents();
    }
    while (polling) {
        const auto pollStart = std::chrono::steady_clock::now();
        polling = SendEvent() != kFailure && PauseAfterPoll(pollStart);
    }
    m_threadRuns = false;
    m_sockets->Interrupt();
}

bool QORVRThreadedDaemon::PauseAfterPoll(std::chrono::steady_clock::time_point pollStart) {
    using Clock = std::chrono::steady_clock;
    const float asked = m_maxFrequency;
    const std::chrono::duration<float> period(1.0f /
                                              (asked > 0 ? std::max(asked, kLowestFrequency) : kDefaultFrequency));
    const auto next = std::max(pollStart + std::chrono::ceil<Clock::duration>(period), Clock::now() + kShortestPause);
    std::unique_lock lock(m_pollingMutex);
    return !m_pollingChanged.wait_until(lock, next, [this] { return !m_polling; });
}

void QORVRThreadedDaemon::BeginEvents() {
    const std::scoped_lock lock(m_pollingMutex);
    m_polling = true;
}

void QORVRThreadedDaemon::StopEvents() {
    const std::scoped_lock lock(m_pollingMutex);
    m_polling = false;
    m_pollingChanged.notify_all();
}

bool QORVRThreadedDaemon::ConnectToBroker() {
    const int port = BrokerPort();
    m_sockets = std::make_unique<QORSockets>();
    if (port > 0 && port <= USHRT_MAX &&
        m_sockets->Connect(static_cast<unsigned short>(port), QORLoopbackAddress) == 0) {
        *m_sockets << QORVRProtocol::kDaemon << m_name;
        if (Confirm())
            return true;
    }
    m_sockets.reset();
    return false;
}

void QORVRThreadedDaemon::BeginDeclaration() {
    if (m_sockets)
        *m_sockets << QORVRProtocol::kBeginEvents;
}

int QORVRThreadedDaemon::DeclareEvent(const char* name, int integerCount, int booleanCount, int doubleCount) {
    int id = -1;
    if (m_sockets)
        (*m_sockets << name << integerCount << booleanCount << doubleCount) >> id;
    return id;
}

void QORVRThreadedDaemon::EndDeclaration() {
    if (m_sockets)
        (*m_sockets << QORVRProtocol::kEndEvents).Flush();
}

bool QORVRThreadedDaemon::Confirm() {
    std::string reply;
    if (m_sockets)
        *m_sockets >> reply;
    return reply == QORVRProtocol::kOk;
}

bool QORVRThreadedDaemon::IsBrokerAlive() {
    return m_sockets && m_sockets->Wait(0) == QORSockets::kQuiet;
}
