/*
 * These tests run the device broker against good, faulty and stalled peers over loopback sockets,
 * and run the application's link against brokers that are not its own. Peer speaks the protocol by
 * hand, Counter is a daemon with its own thread, and scripted brokers play the far end.
 * QORVRBrokerPort is shared by the tests and says which broker the application follows, so a test
 * that points it elsewhere can affect the next one. Much happens in other threads, so results are
 * awaited with AwaitDriver, Eventually or Take before they are checked.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <cmath>
#include <optional>

#include "qor/vr/QORVRManager.h"
#include "qor/vr/QORVRThreadedDaemon.h"
#include "tests/support/Capture.h"
#include "tests/support/RawSocket.h"
#include "tests/support/ScriptedBroker.h"
#include "tests/support/Tracker.h"

namespace qor::test {
namespace {

using namespace std::literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// Far beyond the frame that a user-interface call may wait, and far below the waits of a call that waits on a
/// socket's time-out.
constexpr auto kCeiling = 250ms;

// The argument is usually a chain of <<, which sends a whole message before the answer is read
// here. Message and answer thus fit in one expression.
std::string Reply(QORSockets& sockets) {
    std::string reply;
    sockets >> reply;
    return reply;
}

/// A peer that has declared the event 0, of one integer, one boolean and one double.
class Peer : public QORSockets {
public:
    explicit Peer(int port) {
        // The checks are EXPECT because the ASSERT macros return from the function, which
        // GoogleTest does not support in a constructor.
        EXPECT_EQ(Connect(static_cast<unsigned short>(port), QORLoopbackAddress), 0);
        EXPECT_EQ(Reply(*this << "DAEMON"
                              << "Peer"),
                  "OK");
        int id = -1;
        (*this << "EVENT"
               << "MIXED" << 1 << 1 << 1) >>
            id;
        EXPECT_EQ(id, 0);
        // One OK answers both words. Once it is read no answer is left over, so the next Reply
        // belongs to the test's own message.
        EXPECT_EQ(Reply(*this << "END_EVENT"
                              << "PING"),
                  "OK");
    }
};

/// Sends 1, 2, 3... until it has sent `limit`.
class Counter : public QORVRThreadedDaemon {
public:
    Counter() : QORVRThreadedDaemon("Counter") {}
    // The thread calls the overrides of this class and uses its members, so it must end before
    // they go. The base destructor would be too late.
    ~Counter() override { Stop(); }

    void EnumEvents() override {
        BeginDeclaration();
        m_id = DeclareEvent("COUNT", 1, 0, 0);
        EndDeclaration();
    }
    // Below the limit it sends the next number; at the limit it only asks whether the broker is
    // alive, so a lost broker is noticed even when nothing is sent. m_sent outlives Stop and
    // Start, so counting goes on where it ended.
    int SendEvent() override { return (m_sent < limit ? Send(m_id, ++m_sent) : IsBrokerAlive()) ? kSuccess : kFailure; }
    void Error() override { ++errors; }

    // Atomic because the test raises it while the daemon's thread reads it.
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

    // Two samples in one frame. 41.7 is rounded to 42, 5 becomes true, and 1e99 is cut to the
    // largest int, 2147483647. The sockets carry the kind of each value, so an integer 3 can serve
    // as a double.
    EXPECT_EQ(Reply(peer << 0 << 41.7 << 5 << 0.25f << 0 << 1e99 << 0.0 << 3), "OK");
    EXPECT_THAT(log.Take(), ElementsAre("MIXED 42 true 0.25", "MIXED 2147483647 false 3"));
    // Nothing more has arrived, so the two samples got one answer together.
    EXPECT_EQ(peer.Wait(0), QORSockets::kQuiet);
}

TEST(Broker, APeerThatBreaksTheDialogueLosesOnlyItsOwnConnection) {
    const TestBroker broker;
    Tracker wand("Wand", {ButtonEvent("BUTTON")});
    SampleLog log(AwaitDriver("Wand"));

    // These follow a sound greeting and declaration. They use unknown words, events that were not
    // declared, too few values, a text or NaN for a number, counts out of range, and a name of
    // 1000 characters.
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
        // A new peer for each offence; its constructor also shows that the broker still serves
        // others after the one before.
        Peer peer(broker.GetPort());
        offend(peer);
        EXPECT_EQ(Reply(peer), "REFUSED");
        EXPECT_FALSE(HasDriver("Peer"));
    }
    // The sv suffix keeps the length, since a plain string would end at its first zero byte.
    for (const auto bytes : {"GET / HTTP/1.0\r\n\r\n"sv, "\0\1\0\1"sv, "\0\0\0\x09s\0\0"sv}) {
        RawSocket peer;
        ASSERT_TRUE(peer.Connect(broker.GetPort()));
        peer.Write(bytes);
        peer.StopWriting();
        peer.AwaitHangUp();
    }
    // The wand was connected all along, so its sample arriving alone shows that the others cost it
    // nothing.
    wand.Send("BUTTON", {.integers = {1}});
    EXPECT_THAT(log.Take(), ElementsAre("BUTTON 1"));
}

TEST(Broker, SilentStalledAndDeafPeersHoldUpNeitherDevicesNorTheEnd) {
    TestBroker broker;
    RawSocket silent, stalled;
    ASSERT_TRUE(silent.Connect(broker.GetPort()) && stalled.Connect(broker.GetPort()));
    // Begins a message and does not go on, so the broker is left waiting for the rest.
    stalled.Write("\0\0\0\x09s\0"sv);
    Peer deaf(broker.GetPort());
    (deaf << "LISTEN").Flush();

    // Far more than the deaf listener's socket holds.
    Tracker flood("Flood", {{.name = "BULK", .doubleCount = 256}});
    // 3000 samples of 256 doubles make 6144000 bytes of values alone.
    for (int i = 0; i < 3000; ++i)
        flood.Post("BULK", {.doubles = std::vector<double>(256)});
    // Must return although one peer is silent, one is in the middle of a message and one does not
    // read.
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
    // The wait ends with the failed attempt, so the message can be checked at once.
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
    // The device is with the outside broker, and the application has not been pointed there yet.
    EXPECT_FALSE(HasDriver("Early"));

    QORVRBrokerPort = outside.GetPort();
    SampleLog log(AwaitDriver("Early"));
    early.Post("B", {{7}, {1}, {0.5, -2}});
    EXPECT_THAT(log.Take(1), ElementsAre("B 7 true 0.5 -2"));
    {
        const Tracker late("Late", {ButtonEvent("C")}, outside.GetPort());
        EXPECT_EQ(AwaitDriver("Late").size(), 1u);
    }
    // The application is told of devices that leave as well as of those that come. Below, the end
    // of the broker takes the remaining one along.
    EXPECT_TRUE(Eventually([] { return !HasDriver("Late"); }));
    outside.Destroy();
    EXPECT_TRUE(Eventually([] { return !HasDriver("Early"); }));
}

TEST(Daemon, StartsStopsAndStartsAgainForTheSameSubscriber) {
    Counter counter;
    // Without a broker the start fails at once and calls Error once.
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
    // The same log still listens after thirty restarts, and the 1 and 2 are not sent again.
    counter.limit = 3;
    EXPECT_THAT(log.Take(1), ElementsAre("COUNT 3"));

    // The pause between two events is now practically endless, so Stop has to interrupt it rather
    // than wait for its end.
    counter.SetMaxFrequency(1e-30f);
    counter.limit = 4;
    counter.Stop();
    EXPECT_TRUE(Eventually([] { return !HasDriver("Counter"); }));
}

/// Tests of an application that follows a broker of another process. The link ends with the test.
class Link : public testing::Test {
protected:
    ~Link() override {
        QORVRBrokerPort = QORVRNoBroker;
        // Called for its effect: asking for a driver lets the application notice the changed port
        // and drop the link. Follow relies on the same effect to keep the link trying.
        HasDriver("");
    }

    /// Points the application at the broker, and lets it try until the broker has had `peers` of them.
    static bool Follow(ScriptedBroker& broker, int peers) {
        QORVRBrokerPort = broker.GetPort();
        return Eventually([&] { return !HasDriver("") && broker.GetPeerCount() >= peers; });
    }
};

TEST_F(Link, FollowsOnlyAPeerThatAnswersThePingAsABrokerDoes) {
    // The first answer differs from the right one only by a line end, so comparing just the
    // beginning would let it pass.
    for (const char* answer : {"OK\n", "REFUSED"}) {
        ScriptedBroker impostor(AnswerAsBroker(answer, {"Impostor"}));
        // The second peer shows that the first try is over.
        EXPECT_TRUE(Follow(impostor, 2));
        EXPECT_FALSE(HasDriver("Impostor")) << answer;
    }
    ScriptedBroker broker(AnswerAsBroker("OK", {"Wand"}));
    QORVRBrokerPort = broker.GetPort();
    EXPECT_EQ(AwaitDriver("Wand").size(), 1u);
}

TEST_F(Link, BrokersThatAreSilentStallTrickleOrVanishHoldUpNoCall) {
    const struct {
        const char* name;
        ScriptedBroker::Script script;
        int peers;
    } brokers[] = {
        {"silent", [](ScriptedBroker& broker, ScriptedPeer&) { broker.Pause(30s); }, 1},
        {"stalling",
         [](ScriptedBroker& broker, ScriptedPeer& peer) {
             peer.WriteRaw("\0\1\0\0s\0\0"sv);
             broker.Pause(30s);
         },
         1},
        {"trickling",
         [](ScriptedBroker& broker, ScriptedPeer& peer) {
             peer.WriteRaw("\0\1\0\0"sv);
             // Up to 300 bytes at 10 ms give three seconds of steady progress, so a time-out that
             // starts anew with each byte would not end the wait.
             for (int left = 300; left > 0 && broker.Pause(10ms); --left)
                 peer.WriteRaw("s"sv);
         },
         1},
        // Hangs up before the link's patience ends, again and again.
        {"vanishing", [](ScriptedBroker& broker, ScriptedPeer&) { broker.Pause(500ms); }, 3},
    };
    for (const auto& [name, script, peers] : brokers) {
        ScriptedBroker broker(script);
        QORVRBrokerPort = broker.GetPort();
        auto longest = 0ms;
        const auto timed = [&](auto call) {
            const auto start = std::chrono::steady_clock::now();
            call();
            // Rounding up keeps a fraction from being lost: 249.2 ms counts as 250 and fails the
            // strict comparison with the ceiling.
            longest = std::max(longest,
                               std::chrono::ceil<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start));
        };
        // Starts as 1 to show that FindEvent clears it when there is no such event.
        unsigned char found = 1;
        int calls = 0;
        EXPECT_TRUE(Eventually([&] {
            timed([] { QORVRManager::GetDeviceDriverList(); });
            timed([] { QORVRManager::GetEventList(1); });
            timed([&] { QORVRManager::FindEvent("Wand", "BUTTON", 1, found); });
            // Ten rounds and the required number of connections make sure that the timed calls
            // cover the tries to connect, and not just the moment before the first.
            return ++calls >= 10 && broker.GetPeerCount() >= peers;
        })) << name;
        EXPECT_LT(longest, kCeiling) << name;
        EXPECT_EQ(found, 0);
    }
}

TEST_F(Link, SaysOnceThatTheBrokerHasGoneAndOnceThatItIsBack) {
    const ErrorCapture errors;
    std::optional<ScriptedBroker> broker(std::in_place, AnswerAsBroker("OK", {"Wand"}));
    const int port = broker->GetPort();
    QORVRBrokerPort = port;
    AwaitDriver("Wand");

    // Another program takes the port for a while, and the link tries it more than once.
    broker.reset();
    broker.emplace(AnswerAsBroker("NO", {"Impostor"}), port);
    // The tries that the impostor turns away must add no message, since exactly two are expected
    // at the end.
    EXPECT_TRUE(Eventually([&] { return !HasDriver("Wand") && broker->GetPeerCount() >= 2; }));
    broker.reset();

    broker.emplace(AnswerAsBroker("OK", {"Wand"}), port);
    AwaitDriver("Wand");
    // The driver can be seen before the second message is, so the message is awaited on its own.
    EXPECT_TRUE(Eventually([&] { return errors.Messages().size() >= 2; }));
    const std::string where = QORFormat("The device broker at port %d", port);
    EXPECT_THAT(errors.Messages(), ElementsAre(AllOf(HasSubstr(where), HasSubstr("has gone")),
                                               AllOf(HasSubstr(where), HasSubstr("is back"))));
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

    // The daemon is not told to start again; it must notice the loss and connect by itself. Its
    // limit is still 0, so only its question whether the broker is alive can tell it.
    outside.reset();
    EXPECT_TRUE(Eventually([] { return !HasDriver("Counter"); }));
    QORVRThreadedBroker back;
    back.Start(0);
    // The daemon goes on trying the old port, so the rest makes sense only if the new broker got
    // the same one.
    ASSERT_EQ(back.GetPort(), port);
    SampleLog log(AwaitDriver("Counter"));
    counter.limit = 1;
    EXPECT_THAT(log.Take(1), ElementsAre("COUNT 1"));
    counter.Stop();
    // This test has no fixture to end the link, so it does so itself.
    QORVRBrokerPort = QORVRNoBroker;
}

}  // namespace
}  // namespace qor::test
