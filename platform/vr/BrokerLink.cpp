#include "platform/vr/BrokerLink.h"

#include <climits>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/vr/BrokerNews.h"
#include "platform/vr/PostOffice.h"
#include "platform/vr/Redial.h"
#include "qor/commands/QORClock.h"
#include "qor/os/QORSockets.h"
#include "qor/system/QORErrorReport.h"
#include "qor/system/QORString.h"
#include "qor/vr/QORVRProtocol.h"
#include "qor/vr/QORVRThreadedBroker.h"

namespace qor {

namespace {

/// Repeats to the post office what a broker in another process tells its listeners, for as long as the application
/// wants that broker, and through every time that it goes away.
class BrokerLink {
public:
    explicit BrokerLink(int port) : m_port(port), m_reportTask([this] { ReportAtIdle(); }) {
        m_thread = std::thread(&BrokerLink::Run, this);
    }

    ~BrokerLink() {
        m_redial.Stop();
        m_thread.join();
    }

    int GetPort() const { return m_port; }

    /// Waits until the first try has caught up with the broker's drivers, or failed; `patience` at most.
    void AwaitFirstTry(std::chrono::milliseconds patience) {
        std::unique_lock lock(m_mutex);
        m_tried.wait_for(lock, patience, [this] { return m_hasTried; });
    }

private:
    void Run() {
        do {
            if (m_redial.Connect(m_port) && IsBroker())
                Follow();
            SetTried();
        } while (m_redial.Pause());
        m_news.Forget();
    }

    /// Only a peer that answers the probe exactly as a broker does is listened to.
    bool IsBroker() {
        std::string answer;
        *m_redial.GetSockets() << QORVRProtocol::kPing >> answer;
        return answer == QORVRProtocol::kOk;
    }

    void Follow() {
        QORSockets& sockets = *m_redial.GetSockets();
        sockets << QORVRProtocol::kListen;
        // The drivers that are there already come first, and end with an "OK".
        if (m_news.Read(sockets) != QORVRProtocol::kOk) {
            m_news.Forget();
            return;
        }
        m_redial.Succeeded();
        if (std::exchange(m_isLost, false))
            Report(QORFormat("The device broker at port %d is back.", m_port));
        SetTried();
        m_news.Read(sockets);
        m_news.Forget();
        if (!m_redial.IsStopped()) {
            m_isLost = true;
            Report(
                QORFormat("The device broker at port %d has gone: its devices are missing until it is back.", m_port));
        }
    }

    void SetTried() {
        const std::scoped_lock lock(m_mutex);
        m_hasTried = true;
        m_tried.notify_all();
    }

    void Report(std::string message) {
        {
            const std::scoped_lock lock(m_mutex);
            m_reports.push_back(std::move(message));
        }
        m_reportTask.Request();
    }

    void ReportAtIdle() {
        std::vector<std::string> reports;
        {
            const std::scoped_lock lock(m_mutex);
            reports = std::exchange(m_reports, {});
        }
        for (const std::string& report : reports)
            QORReportError(report);
    }

    const int m_port;
    Redial m_redial;
    BrokerNews m_news{PostOffice::Get()};
    bool m_isLost = false;  ///< Whether its going was reported, and its coming back is not. For the thread.

    std::mutex m_mutex;
    std::condition_variable m_tried;
    bool m_hasTried = false;
    std::vector<std::string> m_reports;
    QORIdleTask m_reportTask;
    std::thread m_thread;
};

}  // namespace

void FollowOutsideBroker() {
    static std::unique_ptr<BrokerLink> link;
    const int port = QORVRBrokerPort;
    const bool wanted = port > 0 && port <= USHRT_MAX && !QORVRThreadedBroker::GetApplicationBroker();
    if (link && !(wanted && link->GetPort() == port))
        link.reset();
    if (!link && wanted) {
        link = std::make_unique<BrokerLink>(port);
        link->AwaitFirstTry(std::chrono::milliseconds(QORVRProtocol::kAnswerMilliseconds));
    }
}

}  // namespace qor
