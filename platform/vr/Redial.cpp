#include "platform/vr/Redial.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "qor/vr/QORVRProtocol.h"

namespace qor {

namespace {

/// A peer that has been accepted may take its time over the dialogue, but not for ever: its worker would hang.
constexpr std::chrono::seconds kPatience{5};

}  // namespace

Redial::Redial() = default;

Redial::~Redial() = default;

bool Redial::Connect(int port) {
    // Outside the lock, since closing may send what was left of a frame.
    std::unique_ptr<QORSockets> previous;
    {
        const std::scoped_lock lock(m_mutex);
        previous = std::move(m_sockets);
    }
    previous.reset();
    auto sockets = std::make_unique<QORSockets>();
    // A broker on this machine is reached at once or not at all, so a frame is enough even for a busy one.
    sockets->SetTimeOut(std::chrono::milliseconds(QORVRProtocol::kAnswerMilliseconds));
    const bool connected =
        port > 0 && port <= USHRT_MAX && sockets->Connect(static_cast<unsigned short>(port), QORLoopbackAddress) == 0;
    sockets->SetTimeOut(kPatience);
    const std::scoped_lock lock(m_mutex);
    if (!connected || m_stop)
        return false;
    m_sockets = std::move(sockets);
    return true;
}

bool Redial::Pause() {
    std::unique_lock lock(m_mutex);
    const auto pause = std::exchange(m_pause, std::min(m_pause * 2, kLongestPause));
    return !m_stopped.wait_for(lock, pause, [this] { return m_stop; });
}

void Redial::Stop() {
    const std::scoped_lock lock(m_mutex);
    m_stop = true;
    if (m_sockets)
        m_sockets->Interrupt();
    m_stopped.notify_all();
}

bool Redial::IsStopped() {
    const std::scoped_lock lock(m_mutex);
    return m_stop;
}

void Redial::Restart() {
    const std::scoped_lock lock(m_mutex);
    m_stop = false;
    m_sockets.reset();
    m_pause = kShortestPause;
}

}  // namespace qor
