/*
 * Plays a VR device against a real broker over a socket and reads back what the application
 * receives. The broker has to run first; a Tracker then connects, declares its events and keeps
 * the ids it gets in return, which Post uses to send samples. Samples reach a SampleLog in idle
 * time, so waiting goes through Eventually, which keeps the event loop running.
 */
#include "tests/support/Tracker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "qor/commands/QORClock.h"
#include "qor/vr/QORVRManager.h"
#include "qor/vr/QORVRProtocol.h"

namespace qor::test {

using namespace std::chrono_literals;

namespace {

constexpr auto kPatience = 30s;

// Reads exactly one reply, so a call has to match one request that gets an answer; a reply left
// unread would be taken for that of the next request.
bool Confirmed(QORSockets& sockets) {
    std::string reply;
    sockets >> reply;
    return reply == QORVRProtocol::kOk;
}

int FindDriver(std::string_view name) {
    const auto drivers = QORVRManager::GetDeviceDriverList();
    const auto found = std::ranges::find(drivers, name, &QORVRDeviceDriver::name);
    return found == drivers.end() ? 0 : found->id;
}

std::string Describe(const QORVRDeviceEvent& sample) {
    std::string line = sample.GetName();
    for (int value : sample.GetValues().integers)
        line += QORFormat(" %d", value);
    for (bool value : sample.GetValues().booleans)
        line += value ? " true" : " false";
    // Three significant digits: 0.12345 is noted as 0.123 and 1234.5 as 1.23e+03.
    for (double value : sample.GetValues().doubles)
        line += QORFormat(" %.3g", value);
    return line;
}

}  // namespace

// The deadline uses the steady clock, so it still passes while a TestClock has QORClock frozen.
// Idle work runs before each check, since the condition may depend on callbacks.
bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline) {
        QORClock::RunUntilIdle();
        if (condition())
            return true;
        QORClock::WaitForWork(2ms);
    }
    return false;
}

TestBroker::TestBroker() {
    QORVRBrokerPort = QORVRBrokerInApplication;
    Start(0);
    EXPECT_TRUE(WaitForBroker());
}

TestBroker::~TestBroker() {
    QORVRBrokerPort = QORVRNoBroker;
}

Tracker::Tracker(std::string name, std::vector<QORVREventDeclaration> events, int port)
    : m_name(std::move(name)), m_events(std::move(events)) {
    if (const auto* broker = QORVRThreadedBroker::GetApplicationBroker(); broker && port == 0)
        port = broker->GetPort();
    m_sockets.SetTimeOut(kPatience);
    EXPECT_EQ(m_sockets.Connect(static_cast<unsigned short>(port), QORLoopbackAddress), 0) << "There is no broker";
    EXPECT_TRUE(Confirmed(m_sockets << QORVRProtocol::kDaemon << m_name));
    m_sockets << QORVRProtocol::kBeginEvents;
    for (const auto& event : m_events) {
        m_sockets << event.name << event.integerCount << event.booleanCount << event.doubleCount;
        // The id is read right after its declaration, which keeps m_ids parallel to m_events; Post
        // relies on equal indices.
        m_sockets >> m_ids.emplace_back(-1);
    }
    // The ping is sent after the declarations, so its reply shows that the broker has got through
    // them.
    EXPECT_TRUE(Confirmed(m_sockets << QORVRProtocol::kEndEvents << QORVRProtocol::kPing));
}

Tracker::~Tracker() {
    // The broker forgets a driver before it hangs up on it, so its hanging up is the thing to wait for.
    m_sockets << "goodbye";
    while (m_sockets.Read()) {
    }
}

void Tracker::Post(std::string_view event, const QORVRValues& values) {
    const auto found = std::ranges::find(m_events, event, &QORVREventDeclaration::name);
    ASSERT_NE(found, m_events.end()) << m_name << " has no " << event;
    // No counts are sent, so the values must match the counts declared for the event, in the same
    // order: integers, booleans, doubles.
    m_sockets << m_ids[found - m_events.begin()];
    for (int value : values.integers)
        m_sockets << value;
    for (int value : values.booleans)
        m_sockets << value;
    for (double value : values.doubles)
        m_sockets << value;
    EXPECT_TRUE(Confirmed(m_sockets)) << "The broker refused " << event;
}

void Tracker::Send(std::string_view event, const QORVRValues& values) {
    Post(event, values);
    QORClock::RunUntilIdle();
}

QORVREventList AwaitDriver(std::string_view name) {
    EXPECT_TRUE(Eventually([&] { return HasDriver(name); })) << name << " never declared its events";
    return QORVRManager::GetEventList(FindDriver(name));
}

bool HasDriver(std::string_view name) {
    return FindDriver(name) != 0;
}

SampleLog::SampleLog(const QORVREventList& events) {
    m_dispatcher.AddDeviceCallback(this, events, [this](QORNotification* notification) {
        for (const auto& sample : static_cast<QORVRNotification*>(notification)->GetSamples())
            m_lines.push_back(Describe(sample));
    });
}

std::vector<std::string> SampleLog::Take(std::size_t count) {
    // With a count of 0, one round of idle work still runs. The list is left empty, so the next
    // count starts from nothing.
    EXPECT_TRUE(Eventually([&] { return m_lines.size() >= count; }));
    return std::exchange(m_lines, {});
}

ScopedVRConfiguration::ScopedVRConfiguration(std::string_view text) {
    EXPECT_EQ(QORIVrcInfo::Instantiate()->Load(m_folder.Write("room.vr", text)), S_OK);
}

}  // namespace qor::test
