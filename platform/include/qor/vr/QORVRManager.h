#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "qor/vr/QORVRDeviceEvent.h"

/// A daemon that is connected to the broker and has declared its events.
struct QORVRDeviceDriver {
    int id = 0;
    std::string name;
};

/// What the broker knows of the devices: the broker inside this application, else the one at QORVRBrokerPort, once it
/// has answered the probe. Without a broker every list is empty. No call waits more than a frame for a broker: the
/// first after QORVRBrokerPort has changed waits that long for its drivers, and the others not at all.
/// User-interface thread only.
class QOR_PLATFORM_API QORVRManager {
public:
    /// In the order they were declared.
    static std::vector<QORVRDeviceDriver> GetDeviceDriverList();
    /// In the order they were declared; names may repeat. Empty for an unknown driver.
    static QORVREventList GetEventList(int driverId);

    /// `index` counts the driver's events of that name from the last, which is 1. Empty when there is no such event.
    static QORVRDeviceEvent FindEvent(std::string_view driverName, std::string_view eventName, int index,
                                      unsigned char& found);
};
