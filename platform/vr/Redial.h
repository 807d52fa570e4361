#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "qor/os/QORSockets.h"

namespace qor {

/// The connection of a worker thread to a broker, which it makes again whenever it is lost, and which any thread may
/// cut. The pause between two tries doubles with each one that fails, so that a broker which is away costs little.
class Redial {
public:
    Redial();
    ~Redial();

    /// Worker: drops the connection that it had and makes a new one to that port of this machine. False when nothing
    /// answered within a frame, or after Stop.
    bool Connect(int port);
    /// Worker: null before the first Connect that succeeded.
    QORSockets* GetSockets() const { return m_sockets.get(); }
    /// Worker: what was tried went well, so the next pause is the shortest.
    void Succeeded() { m_pause = kShortestPause; }
    /// Worker: waits before the next try; false once stopped.
    bool Pause();

    /// Any thread: cuts the connection and ends the pause, and every later Connect and Pause fails.
    void Stop();
    bool IsStopped();
    /// For a new worker, once the previous one has ended.
    void Restart();

    static constexpr std::chrono::milliseconds kShortestPause{50};
    static constexpr std::chrono::milliseconds kLongestPause{5000};

private:
    std::mutex m_mutex;  ///< Guards the stop, and the connection against a cut while it is replaced.
    std::condition_variable m_stopped;
    bool m_stop = false;
    std::unique_ptr<QORSockets> m_sockets;
    std::chrono::milliseconds m_pause = kShortestPause;
};

}  // namespace qor
