/*
 * Plays a broker on a real socket: an acceptor thread takes peers and starts a thread for each,
 * which runs the script. `m_mutex` guards the ending flag, the open descriptors and the peer
 * count. The end sets the flag, cuts the connections, and joins the acceptor before the peers'
 * threads.
 */
#include "tests/support/ScriptedBroker.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include "qor/vr/QORVRProtocol.h"

namespace qor::test {

ScriptedBroker::ScriptedBroker(Script script, int port)
    : m_script(std::move(script)), m_connector(static_cast<unsigned short>(port), 8) {
    EXPECT_EQ(m_connector.Declare(nullptr), 0) << "Port " << port << " is taken";
    // Started last, when every member that the thread uses exists.
    m_acceptor = std::thread(&ScriptedBroker::Accept, this);
}

ScriptedBroker::~ScriptedBroker() {
    {
        const std::scoped_lock lock(m_mutex);
        m_isEnding = true;
        // shutdown wakes a thread blocked on the socket but leaves the descriptor open, as Serve
        // still has to close it.
        for (int peer : m_peers)
            shutdown(peer, SHUT_RDWR);
        m_ending.notify_all();
    }
    m_connector.Interrupt();
    // The acceptor alone adds to `m_threads`, so once it is joined the list can be walked without
    // the lock. The lock must be free by now, because Serve takes it to finish.
    m_acceptor.join();
    for (std::thread& thread : m_threads)
        thread.join();
}

int ScriptedBroker::GetPeerCount() {
    const std::scoped_lock lock(m_mutex);
    return m_peerCount;
}

bool ScriptedBroker::Pause(std::chrono::milliseconds span) {
    std::unique_lock lock(m_mutex);
    // wait_for answers the predicate, so a broker that is already ending gives false at once.
    return !m_ending.wait_for(lock, span, [this] { return m_isEnding; });
}

void ScriptedPeer::WriteRaw(std::string_view bytes) const {
    send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void ScriptedBroker::Accept() {
    for (int peer; (peer = m_connector.Accept()) >= 0;) {
        const std::scoped_lock lock(m_mutex);
        // A peer accepted after the flag was set missed the round of shutdowns; serving it could
        // block the joins.
        if (m_isEnding) {
            close(peer);
            break;
        }
        m_peers.push_back(peer);
        ++m_peerCount;
        m_threads.emplace_back(&ScriptedBroker::Serve, this, peer);
    }
}

void ScriptedBroker::Serve(int descriptor) {
    {
        // The script's sockets close a copy, so that the end never cuts a descriptor that the system gave anew.
        ScriptedPeer peer{QORSockets(dup(descriptor)), descriptor};
        peer.sockets.SetTimeOut(std::chrono::seconds(30));
        m_script(*this, peer);
    }
    const std::scoped_lock lock(m_mutex);
    // Erased and closed under one lock, so the destructor cannot shut down a number that has been
    // closed and reused.
    std::erase(m_peers, descriptor);
    close(descriptor);
}

ScriptedBroker::Script AnswerAsBroker(std::string pingAnswer, std::vector<std::string> drivers) {
    return [pingAnswer = std::move(pingAnswer), drivers = std::move(drivers)](ScriptedBroker&, ScriptedPeer& scripted) {
        QORSockets& peer = scripted.sockets;
        for (std::string word; (peer >> word).IsGood();) {
            if (word == QORVRProtocol::kPing) {
                peer << pingAnswer;
            } else if (word == QORVRProtocol::kListen) {
                for (std::size_t id = 0; id < drivers.size(); ++id)
                    peer << QORVRProtocol::kDriver << static_cast<int>(id) << drivers[id] << 1 << "BUTTON" << 1 << 0
                         << 0;
                (peer << QORVRProtocol::kOk).Flush();
                // Returning would close the connection, so the script stays here until the peer
                // hangs up or the broker ends.
                peer.Wait(QORSockets::kForever);
                return;
            } else {
                return;
            }
        }
    };
}

}  // namespace qor::test
