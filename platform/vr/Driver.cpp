/*
 * Holds a driver's declared events and reads declarations and samples for both ends of the
 * broker's protocol. ReadEvent fixes the number of values of each kind, and ReadSample later
 * relies on those counts to know how much to read. Any failure is answered, not thrown, and the
 * callers then stop reading from that peer.
 */
#include "platform/vr/Driver.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <utility>

#include "qor/os/QORSockets.h"
#include "qor/vr/QORVRProtocol.h"

namespace qor {

namespace {

// Atomic because drivers are made on the threads of several connections.
std::atomic<int> lastDriverId = 0;

/// The next value of this frame, if it is a finite number of any type.
std::optional<double> ReadNumber(QORSockets& sockets) {
    // Checks for the end of the frame first, so that a sample with too few values fails instead of
    // taking values from the next frame.
    const auto value = sockets.AtFrameEnd() ? std::nullopt : sockets.Read();
    if (!value)
        return std::nullopt;
    const double number = std::visit(
        []<class T>(const T& held) -> double {
            if constexpr (std::is_arithmetic_v<T>)
                return held;
            else
                return NAN;
        },
        *value);
    return std::isfinite(number) ? std::optional(number) : std::nullopt;
}

template <class T, class Convert>
bool ReadValues(QORSockets& sockets, int count, std::vector<T>& values, Convert convert) {
    for (int i = 0; i < count; ++i) {
        const auto number = ReadNumber(sockets);
        if (!number)
            return false;
        values.push_back(convert(*number));
    }
    return true;
}

int ToInteger(double number) {
    return static_cast<int>(std::lround(std::clamp<double>(number, INT_MIN, INT_MAX)));
}

}  // namespace

// Only this constructor draws a number, the first being 1; copies keep theirs, so a driver can be
// recognised by it wherever it is stored.
Driver::Driver(std::string driverName) : id(++lastDriverId), name(std::move(driverName)) {}

bool Driver::ReadEvent(std::string eventName, QORSockets& sockets) {
    QORVREventDeclaration event{
        .name = std::move(eventName), .driverId = id, .driverName = name, .position = static_cast<int>(events.size())};
    // The counts come in the order integers, booleans, doubles. Their limit also bounds what
    // ReadSample will collect later.
    for (int* count : {&event.integerCount, &event.booleanCount, &event.doubleCount}) {
        if (!(sockets >> *count).IsGood() || *count < 0 || *count > QORVRProtocol::kMaxValuesOfAKind)
            return false;
    }
    if (event.name.size() > QORVRProtocol::kMaxEventNameBytes || event.position >= QORVRProtocol::kMaxEventsOfADriver)
        return false;
    events.emplace_back(std::move(event));
    return true;
}

std::optional<QORVRDeviceEvent> Driver::ReadSample(int position, QORSockets& sockets) const {
    if (position < 0 || position >= std::ssize(events))
        return std::nullopt;
    const QORVREventDeclaration& event = events[position].GetDeclaration();
    QORVRValues values;
    if (!ReadValues(sockets, event.integerCount, values.integers, ToInteger) ||
        !ReadValues(sockets, event.booleanCount, values.booleans, [](double number) { return number != 0; }) ||
        !ReadValues(sockets, event.doubleCount, values.doubles, [](double number) { return number; }))
        return std::nullopt;
    return events[position].WithValues(std::move(values));
}

}  // namespace qor
