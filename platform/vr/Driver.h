#pragma once

#include <optional>
#include <string>

#include "qor/vr/QORVRDeviceEvent.h"

class QORSockets;

namespace qor {

/// A daemon as the broker and the applications know it.
struct Driver {
    /// Gets an identifier that is new in this process.
    explicit Driver(std::string driverName);

    /// Reads the three counts of an event and adds it. False when they are missing or a limit is passed.
    bool ReadEvent(std::string eventName, QORSockets& sockets);
    /// Reads the values of the event at `position` from the rest of the frame, converted to the declared kinds.
    std::optional<QORVRDeviceEvent> ReadSample(int position, QORSockets& sockets) const;

    int id;
    std::string name;
    QORVREventList events;
};

/// Hears, on any thread, what the drivers of a broker do.
class DriverListener {
public:
    virtual void OnDriver(const Driver& driver) = 0;
    virtual void OnSample(const QORVRDeviceEvent& sample) = 0;
    virtual void OnDriverGone(int driverId) = 0;

protected:
    ~DriverListener() = default;
};

}  // namespace qor
