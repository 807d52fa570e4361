#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "qor/os/QORSockets.h"
#include "qor/vr/QORIVrcInfo.h"
#include "qor/vr/QORVRDeviceEvent.h"
#include "qor/vr/QORVRDispatcher.h"
#include "qor/vr/QORVRThreadedBroker.h"
#include "tests/support/Environment.h"

namespace qor::test {

/// Runs the event loop until `condition` holds; false when it has not after half a minute.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

/// The application's own broker, on a free port, until the end of the scope.
class TestBroker : public QORVRThreadedBroker {
public:
    TestBroker();
    ~TestBroker() override;
};

/// A device that the test drives through a real broker. Its events are declared once it is made, and gone when it is.
///
///     TestBroker broker;
///     Tracker wand("Wand", {PoseEvent("POSITION_EVENT"), ButtonEvent("BUTTON1_EVENT")});
///     wand.Send("BUTTON1_EVENT", {.integers = {1}});
class Tracker {
public:
    /// Port 0 means the application's own broker.
    Tracker(std::string name, std::vector<QORVREventDeclaration> events, int port = 0);
    ~Tracker();

    /// When this returns, the broker has the sample of the first event of that name, and so have the dispatchers and
    /// iterators of its application; no callback has run yet.
    void Post(std::string_view event, const QORVRValues& values);
    /// Post, then the idle work that follows.
    void Send(std::string_view event, const QORVRValues& values);

private:
    std::string m_name;
    std::vector<QORVREventDeclaration> m_events;
    std::vector<int> m_ids;
    QORSockets m_sockets;
};

inline QORVREventDeclaration PoseEvent(const char* name) {
    return {.name = name, .doubleCount = 16};
}
inline QORVREventDeclaration ButtonEvent(const char* name) {
    return {.name = name, .integerCount = 1};
}
inline QORVREventDeclaration SliderEvent(const char* name) {
    return {.name = name, .doubleCount = 1};
}

/// The events of the first driver of that name, once it has declared them; a failure if it never does.
QORVREventList AwaitDriver(std::string_view name);
bool HasDriver(std::string_view name);

/// Subscribes to events and notes each sample as "NAME value value".
class SampleLog : public QORBaseUnknown {
public:
    explicit SampleLog(const QORVREventList& events);

    /// Waits for `count` samples, then hands over all that it has.
    std::vector<std::string> Take(std::size_t count = 0);

private:
    QORVRDispatcherOnIdle m_dispatcher;
    std::vector<std::string> m_lines;
};

/// Makes `text` the loaded VR configuration until the end of the scope.
class ScopedVRConfiguration {
public:
    explicit ScopedVRConfiguration(std::string_view text);

private:
    QORVrcInfoPresence m_presence;
    TempFolder m_folder;
};

}  // namespace qor::test
