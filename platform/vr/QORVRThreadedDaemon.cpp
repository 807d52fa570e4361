/*
 * Runs a device in a thread that connects to a broker, declares its events and then polls the
 * device at a set rate. Run repeats Dial and Serve until the daemon is stopped, the device fails,
 * or a broker that is not to be looked for again goes away. Stop, called from another thread, cuts
 * the connection, ends the pause between polls and joins the thread.
 */
#include "qor/vr/QORVRThreadedDaemon.h"

#include <algorithm>
#include <climits>

#include "platform/vr/Redial.h"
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

bool IsPort(int port) {
    return port > 0 && port <= USHRT_MAX;
}

}  // namespace

QORVRThreadedDaemon::QORVRThreadedDaemon(const char* name) : m_redial(std::make_unique<qor::Redial>()) {
    SetName(name);
}

QORVRThreadedDaemon::~QORVRThreadedDaemon() {
    Stop();
}

QORSockets* QORVRThreadedDaemon::GetSockets() const {
    return m_redial->GetSockets();
}

int QORVRThreadedDaemon::Start() {
    if (m_threadRuns)
        return kSuccess;
    // A thread that ended by itself is still joinable, and assigning over it would terminate the
    // program. Joining it also makes sure that its last call, which stops m_redial, comes before
    // the Restart below.
    Stop();
    m_port = BrokerPort();
    // The application's own broker goes only when the application ends it, and its daemons with it.
    const QORVRThreadedBroker* own = QORVRThreadedBroker::GetApplicationBroker();
    m_redials = !own || own->GetPort() != m_port;
    if (!IsSupported() || IsDeviceHere() != kSuccess || !IsPort(m_port)) {
        Error();
        return kFailure;
    }
    m_redial->Restart();
    m_stopRequested = false;
    // Set before the thread exists, because Run may end at once and clear it.
    m_threadRuns = true;
    m_thread = std::thread(&QORVRThreadedDaemon::Run, this);
    return kSuccess;
}

void QORVRThreadedDaemon::Stop() {
    if (m_thread.joinable()) {
        // First, because StopEvents may wait for a poll, and that for a broker which has frozen.
        m_redial->Stop();
        {
            // Pairs with the lock in Serve, which either sees the request or has begun polling
            // before StopEvents ends it. Without the lock BeginEvents could come last and undo the
            // stop.
            const std::scoped_lock lock(m_startStopMutex);
            m_stopRequested = true;
            StopEvents();
        }
        m_thread.join();
    }
    m_redial->Restart();
}

void QORVRThreadedDaemon::Run() {
    while (Dial() && Serve() && m_redials && m_redial->Pause()) {
    }
    m_threadRuns = false;
    m_redial->Stop();
}

bool QORVRThreadedDaemon::Dial() {
    while (!ConnectToBroker()) {
        // The pauses last 50, 100, 200 ms and so on up to 5 seconds. With the application's own
        // broker the first failure is final.
        if (!m_redials || !m_redial->Pause())
            return false;
    }
    return true;
}

bool QORVRThreadedDaemon::Serve() {
    EnumEvents();
    const bool declared = GetSockets()->Flush();
    {
        const std::scoped_lock lock(m_startStopMutex);
        if (m_stopRequested)
            return false;
        // The connection broke during the declaration, so true sends Run back to dial.
        if (!declared)
            return true;
        BeginEvents();
    }
    for (;;) {
        const auto pollStart = std::chrono::steady_clock::now();
        if (SendEvent() == kFailure)
            break;
        // Only a poll that worked resets the pause, so a broker that accepts and then drops the
        // connection is still tried at growing intervals.
        m_redial->Succeeded();
        if (!PauseAfterPoll(pollStart))
            return false;
    }
    // A device that fails ends the daemon; a broker that went away is looked for again.
    return !IsBrokerAlive();
}

bool QORVRThreadedDaemon::PauseAfterPoll(std::chrono::steady_clock::time_point pollStart) {
    using Clock = std::chrono::steady_clock;
    const float asked = m_maxFrequency;
    const std::chrono::duration<float> period(1.0f /
                                              (asked > 0 ? std::max(asked, kLowestFrequency) : kDefaultFrequency));
    // At a frequency of 50 the next poll is due 20 ms after the last began: a poll of 5 ms leaves
    // 15 to wait, one of 30 ms just the shortest pause. A frequency of 0 or less counts as 100.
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
    if (!m_redial->Connect(m_port))
        return false;
    *GetSockets() << QORVRProtocol::kDaemon << m_name;
    return Confirm();
}

void QORVRThreadedDaemon::BeginDeclaration() {
    if (QORSockets* sockets = GetSockets())
        *sockets << QORVRProtocol::kBeginEvents;
}

int QORVRThreadedDaemon::DeclareEvent(const char* name, int integerCount, int booleanCount, int doubleCount) {
    // Remains the answer when there is no connection yet.
    int id = -1;
    if (QORSockets* sockets = GetSockets())
        (*sockets << name << integerCount << booleanCount << doubleCount) >> id;
    return id;
}

void QORVRThreadedDaemon::EndDeclaration() {
    if (QORSockets* sockets = GetSockets())
        (*sockets << QORVRProtocol::kEndEvents).Flush();
}

bool QORVRThreadedDaemon::Confirm() {
    std::string reply;
    if (QORSockets* sockets = GetSockets())
        *sockets >> reply;
    return reply == QORVRProtocol::kOk;
}

bool QORVRThreadedDaemon::IsBrokerAlive() {
    QORSockets* sockets = GetSockets();
    // Anything but quiet counts as a broker that went away, which makes Serve answer true.
    return sockets && sockets->Wait(0) == QORSockets::kQuiet;
}
