#pragma once

#include <map>
#include <string>

#include "platform/vr/Driver.h"

class QORSockets;

namespace qor {

/// What a broker in another process tells the applications that listen to it: its drivers, their samples, and the
/// drivers that have gone. It reads on the caller's thread, so that anything that makes a QORSockets of some bytes
/// can feed it.
class BrokerNews {
public:
    explicit BrokerNews(DriverListener& listener) : m_listener(listener) {}
    ~BrokerNews() { Forget(); }
    BrokerNews(const BrokerNews&) = delete;
    BrokerNews& operator=(const BrokerNews&) = delete;

    /// Passes on the news that `sockets` brings, until it brings something else or fails. Answers the word that was
    /// no news (the "OK" at the end of the drivers that were there first); empty for anything that is not a word, or
    /// a failure.
    std::string Read(QORSockets& sockets);
    /// Tells the listener that all the drivers that it heard of here have gone.
    void Forget();

private:
    bool PassOn(const std::string& word, QORSockets& sockets);
    bool AddDriver(QORSockets& sockets);
    bool AddSample(QORSockets& sockets);
    bool RemoveDriver(QORSockets& sockets);

    DriverListener& m_listener;
    std::map<int, Driver> m_drivers;  ///< By the identifier that they have in the broker's process.
};

}  // namespace qor
