#include <gmock/gmock.h>

#include <atomic>
#include <cmath>
#include <optional>

#include "qor/vr/QORVRManager.h"
#include "qor/vr/QORVRThreadedDaemon.h"
#include "tests/support/Capture.h"
#include "tests/support/RawSocket.h"
#include "tests/support/Tracker.h"

namespace qor::test {
namespace {

using namespace std::literals;
using testing::ElementsAre;
using testing::HasSubstr;

std::string Reply(QORSockets& sockets) {
    std::string reply;
    sockets >> reply;
    return reply;
}

/// A peer that has declared the event 0, of one integer, one boolean and one double.
class Peer : public QORSockets {
public:
    explicit Peer(int port) {
        EXPECT_EQ(Connect(static_cast<unsigned short>(port), QORLoopbackAddress), 0);
        EXPECT_EQ(Reply(*this << "DAEMON"
                              << "Peer"),
                  "OK");
        int id = -1;
        (*this << "EVENT"
               << "MIXED" << 1 << 1 << 1) >>
            id;
        EXPECT_EQ(id, 0);
        EXPECT_EQ(Reply(*this << "END_EVENT"
                              << "PING"),
                  "OK");
    }
};

/// Sends 1, 2, 3... until it has sent `limit`.
class Counter : public QORVRThreadedDaemon {
public:
    Counter() : QORVRThreadedDaemon("Counter") {}
    ~Counter() override { Stop(); }

    void EnumEvents() override {
        BeginDeclaration();
        m_id = DeclareEvent("COUNT", 1, 0, 0);
        EndDeclaration();
    }
    int SendEvent() override { return (m_sent < limit ? Send(m_id, ++m_sent) : IsBrokerAlive()) ? kSuccess : kFailure; }
    void Error() override { ++errors; }

    std::atomic<int> limit = 0;
    int errors = 0;

private:
    int m_id = 0;
    int m_sent = 0;
};

TEST(Broker, ConvertsValuesToTheDeclaredKindsAndAnswersOnceForAFrame) {
    const TestBroker broker;
    Peer peer(broker.GetPort());
    SampleLog log(AwaitDriver("Peer"));

    EXPECT_EQ(Reply(peer << 0 << 41.7 << 5 << 0.25f << 0 << 1e99 << 0.0 << 3), "OK");
    EXPECT_THAT(log.Take(), ElementsAre("MIXED 42 true 0.25", "MIXED 2147483647 false 3"));
    EXPECT_EQ(peer.Wait(0), QORSockets::kQuiet);
}

TEST(Broker, APeerThatBreaksTheDialogueLosesOnlyItsOwnConnection) {
    const TestBroker broker;
    Tracker wand("Wand", {ButtonEvent("BUTTON")});
    SampleLog log(AwaitDriver("Wand"));

    void (*const offences[])(QORSockets&) = {
        [](QORSockets& s) { s << "HELLO"; },
        [](QORSockets& s) { s << 1 << 0 << 0 << 0; },
        [](QORSockets& s) { s << -1; },
        [](QORSockets& s) { s << 0 << 1 << 1; },
        [](QORSockets& s) { s << 0 << 1 << 1 << "one"; },
        [](QORSockets& s) { s << 0 << 1 << 1 << double(NAN); },
        [](QORSockets& s) {
            s << "EVENT"
              << "HUGE" << 0 << 0 << 1'000'000'000;
        },
        [](QORSockets& s) {
            s << "EVENT"
              << "NEGATIVE" << -1 << 0 << 0;
        },
        [](QORSockets& s) { s << "EVENT" << std::string(1000, 'x') << 0 << 0 << 0; },
    };
    for (const auto offend : offences) {
        Peer peer(broker.GetPort());
        offend(peer);
        EXPECT_EQ(Reply(peer), "REFUSED");
        EXPECT_FALSE(HasDriver("Peer"));
    }
    for (const auto bytes : {"GET / HTTP/1.0\r\n\r\n"sv, "\0\1\0\1"sv, "\0\0\0\x09s\0\0"sv}) {
        RawSocket peer;
        ASSERT_TRUE(peer.Connect(broker.GetPort()));
        peer.Write(bytes);
        peer.StopWriting();
        peer.AwaitHangUp();
    }
    wand.Send("BUTTON", {.integers = {1}});
    EXPECT_THAT(log.Take(), ElementsAre("BUTTON 1"));
}

TEST(Broker, SilentStalledAndDeafPeersHoldUpNeitherDevicesNorTheEnd) {
    TestBroker broker;
    RawSocket silent, stalled;
    ASSERT_TRUE(silent.Connect(broker.GetPort()) && stalled.Connect(broker.GetPort()));
    stalled.Write("\0\0\0\x09s\0"sv);
    Peer deaf(broker.GetPort());
    (deaf << "LISTEN").Flush();

    // Far more than the deaf listener's socket holds.
    Tracker flood("Flood", {{.name = "BULK", .doubleCount = 256}});
    for (int i = 0; i < 3000; ++i)
        flood.Post("BULK", {.doubles = std::vector<double>(256)});
    broker.Destroy();
    silent.AwaitHangUp();
    EXPECT_THAT(QORVRManager::GetDeviceDriverList(), testing::IsEmpty());
}

TEST(Broker, SaysSoWhenItsPortIsTaken) {
    const TestBroker first;
    const ErrorCapture errors;
    QORVRBrokerPort = first.GetPort();
    QORVRThreadedBroker second;
    second.Start(0);
    EXPECT_FALSE(second.WaitForBroker());
    EXPECT_THAT(errors.Messages(), ElementsAre(HasSubstr("cannot listen")));
}

TEST(Broker, AnApplicationFollowsTheDevicesOfAnOutsideOne) {
    // A broker that starts second is not the application's own, and stays so when the first has gone.
    std::optional<TestBroker> own(std::in_place);
    TestBroker outside;
    own.reset();
    Tracker early("Early", {ButtonEvent("A"), {.name = "B", .integerCount = 1, .booleanCount = 1, .doubleCount = 2}},
                  outside.GetPort());
    EXPECT_FALSE(HasDriver("Early"));

    QORVRBrokerPort = outside.GetPort();
    SampleLog log(AwaitDriver("Early"));
    early.Post("B", {{7}, {1}, {0.5, -2}});
    EXPECT_THAT(log.Take(1), ElementsAre("B 7 true 0.5 -2"));
    {
        const Tracker late("Late", {ButtonEvent("C")}, outside.GetPort());
        EXPECT_EQ(AwaitDriver("Late").size(), 1u);
    }
    EXPECT_TRUE(Eventually([] { return !HasDriver("Late"); }));
    outside.Destroy();
    EXPECT_TRUE(Eventually([] { return !HasDriver("Early"); }));
}

TEST(Daemon, StartsStopsAndStartsAgainForTheSameSubscriber) {
    Counter counter;
    EXPECT_EQ(counter.Start(), Counter::kFailure);
    EXPECT_EQ(counter.errors, 1);

    const TestBroker broker;
    ASSERT_EQ(counter.Start(), Counter::kSuccess);
    SampleLog log(AwaitDriver("Counter"));
    counter.limit = 2;
    EXPECT_THAT(log.Take(2), ElementsAre("COUNT 1", "COUNT 2"));

    // Stopping must work wherever it catches the new thread.
    for (int round = 0; round < 30; ++round) {
        counter.Stop();
        ASSERT_EQ(counter.Start(), Counter::kSuccess);
    }
    counter.limit = 3;
    EXPECT_THAT(log.Take(1), ElementsAre("COUNT 3"));

    counter.SetMaxFrequency(1e-30f);
    counter.limit = 4;
    counter.Stop();
    EXPECT_TRUE(Eventually([] { return !HasDriver("Counter"); }));
}

TEST(Daemon, ConnectsAgainWhenABrokerOutsideTheApplicationComesBack) {
    // A broker that starts second is not the application's own.
    std::optional<TestBroker> own(std::in_place);
    std::optional<QORVRThreadedBroker> outside(std::in_place);
    outside->Start(0);
    const int port = outside->GetPort();
    own.reset();
    QORVRBrokerPort = port;
    Counter counter;
    ASSERT_EQ(counter.Start(), Counter::kSuccess);
    AwaitDriver("Counter");

    outside.reset();
    EXPECT_TRUE(Eventually([] { return !HasDriver("Counter"); }));
    QORVRThreadedBroker back;
    back.Start(0);
    ASSERT_EQ(back.GetPort(), port);
    SampleLog log(AwaitDriver("Counter"));
    counter.limit = 1;
    EXPECT_THAT(log.Take(1), ElementsAre("COUNT 1"));
    counter.Stop();
    QORVRBrokerPort = QORVRNoBroker;
}

}  // namespace
}  // namespace qor::test
