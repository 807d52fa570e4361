/*
 * Runs a broker that listens on a port and accepts its peers in a thread of its own. A broker that
 * starts while the application has none takes that place and adds the post office to the listeners
 * of its switchboard. Destroy stops the thread, which ends its connections, and gives the place
 * up.
 */
#include "qor/vr/QORVRThreadedBroker.h"

#include <climits>
#include <list>
#include <system_error>
#include <thread>

#include "platform/vr/BrokerConnection.h"
#include "platform/vr/BrokerLink.h"
#include "platform/vr/PostOffice.h"
#include "qor/system/QORErrorReport.h"
#include "qor/system/QORString.h"

int QORVRBrokerPort = QORVRNoBroker;

namespace {

constexpr int kBacklog = 64;
constexpr std::size_t kMaxConnections = 256;

QORVRThreadedBroker* applicationBroker = nullptr;

}  // namespace

class QORVRThreadedBroker::Server {
public:
    explicit Server(unsigned short port) : connector(port, kBacklog) {}

    ~Server() {
        // Accept has to fail before the thread can leave its loop and be joined, and the thread
        // must be gone before the switchboard that its connections use. A server that never
        // started has no thread to join.
        connector.Interrupt();
        if (m_thread.joinable())
            m_thread.join();
    }

    void Start() { m_thread = std::thread(&Server::AcceptPeers, this); }

    QORSocketConnector connector;
    qor::Switchboard switchboard;

private:
    void AcceptPeers() {
        std::list<qor::BrokerConnection> connections;
        for (int peer; (peer = connector.Accept()) >= 0;) {
            // Ended connections are cleared only when a new peer arrives, before the limit is
            // checked, so that they take no place from it.
            connections.remove_if([](const qor::BrokerConnection& connection) { return connection.HasEnded(); });
            if (connections.size() < kMaxConnections)
                connections.emplace_back(peer, switchboard);
            else
                QORSockets(peer).Close();
        }
    }

    std::thread m_thread;
};

QORVRThreadedBroker::QORVRThreadedBroker() = default;

QORVRThreadedBroker::~QORVRThreadedBroker() {
    Destroy();
}

void QORVRThreadedBroker::Start(int) {
    if (m_server)
        return;
    // A setting outside 1 to 65535 becomes 0, which for a socket asks the system for a free port.
    const int port = QORVRBrokerPort > 0 && QORVRBrokerPort <= USHRT_MAX ? QORVRBrokerPort : 0;
    auto server = std::make_unique<Server>(static_cast<unsigned short>(port));
    if (const int error = server->connector.Declare(nullptr)) {
        QORReportError(QORFormat("The device broker cannot listen on port %d: %s.", port,
                                 std::generic_category().message(error).c_str()));
        return;
    }
    m_server = std::move(server);
    if (!applicationBroker) {
        applicationBroker = this;
        qor::FollowOutsideBroker();
        m_server->switchboard.AddListener(qor::PostOffice::Get());
    }
    // Comes last, so that no peer is accepted before the post office listens.
    m_server->Start();
}

void QORVRThreadedBroker::Destroy() {
    m_server.reset();
    if (applicationBroker == this)
        applicationBroker = nullptr;
}

int QORVRThreadedBroker::GetPort() const {
    return m_server ? m_server->connector.GetPort() : 0;
}

QORVRThreadedBroker* QORVRThreadedBroker::GetApplicationBroker() {
    return applicationBroker;
}
