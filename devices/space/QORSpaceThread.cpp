/*
 * Runs as a daemon that takes the space listener's messages from a queue and sends them to the
 * broker as events. EnumEvents declares one motion event and the numbered buttons and keeps their
 * ids, which SendMotion and SendButton need later. Each SendEvent call waits for messages, then
 * sends one batch while holding m_runningLock for reading.
 */
#include "devices/space/QORSpaceThread.h"

#include <tuple>
#include <utility>

#include "qor/system/QORString.h"
#include "qor/system/QORTrace.h"
#include "qor/vr/QORSpaceListenerBase.h"

QOR_IMPLEMENT_CLASS(QORSpaceThread, QORBaseUnknown)
QOR_IMPLEMENT_CODE_EXTENSION(QORSpaceThread_CreateExt, QORBaseUnknown, QORSpaceThread)

namespace {

constexpr float kPollsPerSecond = 80.0f;
constexpr std::chrono::milliseconds kLongestWait{250};
constexpr int kEmptyPollsPerLivenessTest = 2;

QORTrace* const trace = traopen("VRThread", 0, nullptr, "STDERR", 300, "VR threads debugging");

}  // namespace

QORSpaceThread::QORSpaceThread() : QORVRThreadedDaemon(kName), m_listener(QORSpaceListenerBase::GetInstance()) {
    SetMaxFrequency(kPollsPerSecond);
    m_listener->Connect();
}

QORSpaceThread::~QORSpaceThread() {
    // Stop comes before the release, because SendEvent uses the listener's queue.
    Stop();
    m_listener->Release();
}

void QORSpaceThread::EnumEvents() {
    BeginDeclaration();
    m_incrementId = DeclareEvent(kMotionEvent, 0, 0, std::ssize(QORSpaceMessage::kRest));
    for (int number = 1; number <= kButtonCount; ++number)
        m_buttonIds[number - 1] = DeclareEvent(QORFormat("BUTTON%d_EVENT", number).c_str(), 1, 0, 0);
    EndDeclaration();
}

void QORSpaceThread::BeginEvents() {
    const std::scoped_lock lock(m_runningLock);
    m_running = true;
    QORVRThreadedDaemon::BeginEvents();
}

void QORSpaceThread::StopEvents() {
    const std::scoped_lock lock(m_runningLock);
    m_running = false;
    QORVRThreadedDaemon::StopEvents();
}

void QORSpaceThread::Error() {
    traprint(trace, 1, "TestDaemon SpaceDaemon not launched\n");
}

int QORSpaceThread::SendEvent() {
    if (!GetSockets())
        return kFailure;
    QORThrMessageQueue& queue = m_listener->GetMessageQueue();
    // The wait is outside the lock, so that StopEvents need not sit through up to 250 ms of it.
    // That is why m_running is tested only afterwards.
    queue.Wait(kLongestWait);

    const std::shared_lock lock(m_runningLock);
    if (!m_running)
        return kFailure;
    const std::vector<QORSpaceMessage> messages = queue.TakeAll();
    if (messages.empty()) {
        // The first empty poll sets the count to 1 and succeeds untested; the second brings it
        // back to 0 and asks whether the broker is alive. Any message starts the count again.
        m_emptyPolls = (m_emptyPolls + 1) % kEmptyPollsPerLivenessTest;
        return m_emptyPolls != 0 || IsBrokerAlive() ? kSuccess : kFailure;
    }

    m_emptyPolls = 0;
    bool motionSent = false;
    // A batch of motion A, motion B, rest, motion C sends A and the rest. Button messages are not
    // thinned out, as each one is a change of its own.
    for (const QORSpaceMessage& message : messages) {
        // One motion for each poll is enough, but the view would drift on if a return to rest were lost.
        const bool wantedMotion = message.kind == QORSpaceMessage::Motion &&
                                  (!std::exchange(motionSent, true) || message.matrix == QORSpaceMessage::kRest);
        if (wantedMotion && !SendMotion(message))
            return kFailure;
        if (message.kind == QORSpaceMessage::Button && !SendButton(message))
            return kFailure;
    }
    return kSuccess;
}

bool QORSpaceThread::SendMotion(const QORSpaceMessage& message) {
    // Spreads the matrix into separate arguments, one for each double that EnumEvents declared.
    return std::apply([this](auto... terms) { return Send(m_incrementId, terms...); }, message.matrix);
}

bool QORSpaceThread::SendButton(const QORSpaceMessage& message) {
    const bool declared = message.button >= 1 && message.button <= kButtonCount;
    // A button number outside 1 to 32 counts as sent, so it does not end the batch as a failure.
    return !declared || Send(m_buttonIds[message.button - 1], message.value);
}
