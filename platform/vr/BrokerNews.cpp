/*
 * Turns the words and numbers from an outside broker back into calls on a DriverListener. Read
 * passes on one item after another until PassOn refuses one, and m_drivers translates the broker's
 * identifiers into the local ones that the listener hears.
 */
#include "platform/vr/BrokerNews.h"

#include <utility>

#include "qor/os/QORSockets.h"
#include "qor/vr/QORVRProtocol.h"

namespace qor {

namespace {

int ReadInt(QORSockets& sockets) {
    int value = -1;
    sockets >> value;
    return value;
}

std::string ReadText(QORSockets& sockets) {
    std::string text;
    sockets >> text;
    return text;
}

}  // namespace

std::string BrokerNews::Read(QORSockets& sockets) {
    while (sockets.Wait(QORSockets::kForever) == QORSockets::kReadable) {
        // A malformed item is refused like a foreign word, so Read then answers its keyword, which
        // a caller can tell from "OK".
        if (std::string word = ReadText(sockets); !PassOn(word, sockets))
            return word;
    }
    return {};
}

void BrokerNews::Forget() {
    for (const auto& [outsideId, driver] : std::exchange(m_drivers, {}))
        m_listener.OnDriverGone(driver.id);
}

bool BrokerNews::PassOn(const std::string& word, QORSockets& sockets) {
    if (word == QORVRProtocol::kDriver)
        return AddDriver(sockets);
    if (word == QORVRProtocol::kSample)
        return AddSample(sockets);
    return word == QORVRProtocol::kGone && RemoveDriver(sockets);
}

bool BrokerNews::AddDriver(QORSockets& sockets) {
    const int outsideId = ReadInt(sockets);
    Driver driver(ReadText(sockets));
    for (int left = ReadInt(sockets); left > 0; --left) {
        if (!driver.ReadEvent(ReadText(sockets), sockets))
            return false;
    }
    // An identifier that is already in use ends the reading before the listener hears of the
    // second driver. The map's copy keeps the local identifier.
    if (!sockets.IsGood() || !m_drivers.emplace(outsideId, driver).second)
        return false;
    m_listener.OnDriver(driver);
    return true;
}

bool BrokerNews::AddSample(QORSockets& sockets) {
    const auto driver = m_drivers.find(ReadInt(sockets));
    const auto sample = driver == m_drivers.end() ? std::nullopt : driver->second.ReadSample(ReadInt(sockets), sockets);
    if (sample)
        m_listener.OnSample(*sample);
    return sample.has_value();
}

bool BrokerNews::RemoveDriver(QORSockets& sockets) {
    // The extracted node keeps the driver alive for the call after it has left the map.
    const auto driver = m_drivers.extract(ReadInt(sockets));
    if (driver)
        m_listener.OnDriverGone(driver.mapped().id);
    return !driver.empty();
}

}  // namespace qor
