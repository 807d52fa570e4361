#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "qor/os/QORSockets.h"

namespace qor::test {

/// One peer of a scripted broker.
struct ScriptedPeer {
    /// Sends bytes as they stand, outside any frame.
    void WriteRaw(std::string_view bytes) const;

    QORSockets sockets;
    const int descriptor;  ///< Of the same connection, for WriteRaw.
};

/// A broker of another process as a test writes it: on the loopback, it plays `script` with every peer that it
/// accepts, each on a thread of its own, until the end of the scope cuts them all.
///
///     ScriptedBroker impostor(AnswerAsBroker("NO", {"Wand"}));
class ScriptedBroker {
public:
    /// Plays the part with one peer; ends when the peer or the broker hangs up. The broker may be ending already.
    using Script = std::function<void(ScriptedBroker& broker, ScriptedPeer& peer)>;

    /// Port 0 is any free one.
    explicit ScriptedBroker(Script script, int port = 0);
    ~ScriptedBroker();
    ScriptedBroker(const ScriptedBroker&) = delete;
    ScriptedBroker& operator=(const ScriptedBroker&) = delete;

    int GetPort() const { return m_connector.GetPort(); }
    /// How many peers it has accepted.
    int GetPeerCount();

    /// For a script: waits that long, and answers false once the broker is ending.
    bool Pause(std::chrono::milliseconds span);

private:
    void Accept();
    void Serve(int descriptor);

    Script m_script;
    QORSocketConnector m_connector;
    std::mutex m_mutex;
    std::condition_variable m_ending;
    bool m_isEnding = false;
    std::vector<int> m_peers;  ///< Open descriptors, which the end cuts.
    int m_peerCount = 0;
    std::list<std::thread> m_threads;
    std::thread m_acceptor;
};

/// Answers "PING" with `pingAnswer` and "LISTEN" with the drivers, each of one event "BUTTON" of one integer, then
/// "OK"; then waits for the end. Anything else ends the dialogue.
ScriptedBroker::Script AnswerAsBroker(std::string pingAnswer, std::vector<std::string> drivers);

}  // namespace qor::test
