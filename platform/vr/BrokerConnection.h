#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/vr/Driver.h"
#include "qor/os/QORSockets.h"

namespace qor {

/// What the connections of one broker share: it tells every listener what every driver does.
class Switchboard final : public DriverListener {
public:
    /// The listener first hears of the drivers that are there already.
    void AddListener(DriverListener& listener);
    void RemoveListener(DriverListener& listener);

    void OnDriver(const Driver& driver) override;
    void OnSample(const QORVRDeviceEvent& sample) override;
    void OnDriverGone(int driverId) override;

private:
    std::mutex m_mutex;
    std::vector<Driver> m_drivers;
    std::vector<DriverListener*> m_listeners;
};

/// One peer of a broker, served on a thread of its own until either side hangs up.
class BrokerConnection {
public:
    BrokerConnection(int descriptor, Switchboard& switchboard);
    ~BrokerConnection();

    bool HasEnded() const { return m_ended; }

private:
    void Run();
    // These answer false for a peer that is to be dropped.
    bool ServeFrame();
    bool ServeWord(const std::string& word);
    bool ServeDeclaration(const std::string& word);
    bool ServeSample(int eventId);
    void WithdrawDriver();

    QORSockets m_sockets;
    Switchboard& m_switchboard;
    std::string m_name = "Unnamed";
    std::optional<Driver> m_declaring;
    std::optional<Driver> m_driver;
    std::atomic<bool> m_ended = false;
    std::thread m_thread;
};

}  // namespace qor
