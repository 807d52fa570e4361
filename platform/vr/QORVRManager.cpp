/*
 * Answers which drivers and events there are from the post office's list, fetched anew for each
 * question after FollowOutsideBroker has run. An unknown driver id gives an empty list.
 */
#include "qor/vr/QORVRManager.h"

#include "platform/vr/BrokerLink.h"
#include "platform/vr/PostOffice.h"

namespace {

std::vector<qor::Driver> Drivers() {
    qor::FollowOutsideBroker();
    return qor::PostOffice::Get().GetDrivers();
}

}  // namespace

std::vector<QORVRDeviceDriver> QORVRManager::GetDeviceDriverList() {
    std::vector<QORVRDeviceDriver> drivers;
    for (const qor::Driver& driver : Drivers())
        drivers.push_back({driver.id, driver.name});
    return drivers;
}

QORVREventList QORVRManager::GetEventList(int driverId) {
    for (const qor::Driver& driver : Drivers()) {
        if (driver.id == driverId)
            return driver.events;
    }
    return {};
}

QORVRDeviceEvent QORVRManager::FindEvent(std::string_view driverName, std::string_view eventName, int index,
                                         unsigned char& found) {
    found = 0;
    for (const qor::Driver& driver : Drivers()) {
        if (driver.name != driverName)
            continue;
        // Matches are counted from the end of the list, starting at 1, and afresh for each driver
        // of that name. With the events Move, Press, Move an index of 1 finds the last Move and 2
        // the first, while 0 finds none.
        int count = 0;
        for (auto event = driver.events.rbegin(); event != driver.events.rend(); ++event) {
            if (event->GetName() == eventName && ++count == index) {
                found = 1;
                return *event;
            }
        }
    }
    return nullptr;
}
