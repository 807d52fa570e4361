#include "platform/vr/BrokerLink.h"

#include <atomic>
#include <climits>
#include <future>
#include <map>
#include <memory>
#include <thread>

#include "platform/vr/PostOffice.h"
#include "qor/os/QORSockets.h"
#include "qor/vr/QORVRProtocol.h"
#include "qor/vr/QORVRThreadedBroker.h"

namespace qor {

namespace {

constexpr std::chrono::seconds kPatience{2};

/// Repeats to the post office what a broker in another process tells its listeners.
class BrokerLink {
public:
    explicit BrokerLink(int port) : m_port(port) {
        m_sockets.SetTimeOut(kPatience);
        if (m_sockets.Connect(static_cast<unsigned short>(port), QORLoopbackAddress) != 0)
            return;
        m_open = true;
        const auto caughtUp = m_caughtUp.get_future();
        m_thread = std::thread(&BrokerLink::Run, this);
        caughtUp.wait_for(kPatience);
    }

    ~BrokerLink() {
        m_sockets.Interrupt();
        if (m_thread.joinable())
            m_thread.join();
    }

    bool IsOpenTo(int port) const { return m_open && m_port == port; }

private:
    void Run() {
        m_sockets << QORVRProtocol::kListen;
        // The drivers that are there already come first, and end with an "OK".
        const bool caughtUp = Repeat() == QORVRProtocol::kOk;
        m_caughtUp.set_value();
        if (caughtUp)
            Repeat();
        for (const auto& [outsideId, driver] : m_drivers)
            PostOffice::Get().OnDriverGone(driver.id);
        m_sockets.Interrupt();
        m_open = false;
    }

    /// Answers the word of the first message that it cannot pass on.
    std::string Repeat() {
        while (m_sockets.Wait(QORSockets::kForever) == QORSockets::kReadable) {
            if (std::string word = ReadText(); !PassOn(word))
                return word;
        }
        return {};
    }

    bool PassOn(const std::string& word) {
        if (word == QORVRProtocol::kDriver)
            return AddDriver();
        if (word == QORVRProtocol::kSample)
            return AddSample();
        return word == QORVRProtocol::kGone && RemoveDriver();
    }

    int ReadInt() {
        int value = -1;
        m_sockets >> value;
        return value;
    }

    std::string ReadText() {
        std::string text;
        m_sockets >> text;
        return text;
    }

    bool AddDriver() {
        const int outsideId = ReadInt();
        Driver driver(ReadText());
        for (int left = ReadInt(); left > 0; --left) {
            if (!driver.ReadEvent(ReadText(), m_sockets))
                return false;
        }
        if (!m_sockets.IsGood() || !m_drivers.emplace(outsideId, driver).second)
            return false;
        PostOffice::Get().OnDriver(driver);
        return true;
    }

    bool AddSample() {
        const auto driver = m_drivers.find(ReadInt());
        const auto sample = driver == m_drivers.end() ? std::nullopt : driver->second.ReadSample(ReadInt(), m_sockets);
        if (sample)
            PostOffice::Get().OnSample(*sample);
        return sample.has_value();
    }

    bool RemoveDriver() {
        const auto driver = m_drivers.extract(ReadInt());
        if (driver)
            PostOffice::Get().OnDriverGone(driver.mapped().id);
        return !driver.empty();
    }

    const int m_port;
    QORSockets m_sockets;
    std::map<int, Driver> m_drivers;  ///< By the identifier that they have in the broker's process.
    std::promise<void> m_caughtUp;
    std::atomic<bool> m_open = false;
    std::thread m_thread;
};

}  // namespace

void FollowOutsideBroker() {
    static std::unique_ptr<BrokerLink> link;
    const int port = QORVRBrokerPort;
    const bool wanted = port > 0 && port <= USHRT_MAX && !QORVRThreadedBroker::GetApplicationBroker();
    if (link && !(wanted && link->IsOpenTo(port)))
        link.reset();
    if (!link && wanted)
        link = std::make_unique<BrokerLink>(port);
}

}  // namespace qor
