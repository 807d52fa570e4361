/*
 * Runs both ends of a connection in one process over the loopback address: a connector listens,
 * and a client or a raw peer writes to the server made from it. The last test leaves sockets aside
 * and checks that a mutex is shared fairly.
 */
#include <gmock/gmock.h>

#include <thread>

#include "qor/os/QORLocks.h"
#include "qor/os/QORSockets.h"
#include "tests/support/RawSocket.h"

namespace qor::test {
namespace {

using namespace std::literals;
using Value = QORSockets::Value;

class Sockets : public testing::Test {
protected:
    Sockets() { EXPECT_EQ(connector.Declare(nullptr), 0); }

    // Port 0 lets the system pick a free one, which GetPort then reports.
    QORSocketConnector connector{0, 10};
};

TEST_F(Sockets, ValuesKeepTheirTypesAndTravelInOneFrame) {
    QORSockets client;
    ASSERT_EQ(client.Connect(connector.GetPort(), QORLoopbackAddress), 0);
    QORSockets server(-1, &connector);

    client << "a\0b"sv << -7 << 0.5f << 1e300;
    // The client still holds the values, as its frame has not been sent; Close sends it.
    EXPECT_EQ(server.Wait(0), QORSockets::kQuiet);
    client.Close();
    for (const Value& sent : {Value("a\0b"s), Value(-7), Value(0.5f), Value(1e300)}) {
        EXPECT_EQ(server.Read(), sent);
        EXPECT_EQ(server.AtFrameEnd(), sent == Value(1e300));
    }
    EXPECT_EQ(server.Wait(QORSockets::kForever), QORSockets::kBroken);
    EXPECT_FALSE((server << 1).Flush());
}

TEST_F(Sockets, ABadOrLateFrameGivesAnEmptyTextAndEndsTheConnection) {
    for (const std::string_view bytes : {
             ""sv,                       // Silence.
             "\0\0\0\7s\0\0"sv,          // Half a frame.
             "\0\0\0\0"sv,               // An empty one.
             "\xFF\xFF\xFF\xFFs"sv,      // A huge one.
             "\0\0\0\7s\x7F\0\0\0OK"sv,  // A text longer than its frame.
             "\0\0\0\1?"sv,              // No known type.
             "\0\0\0\5i\0\0\0\1"sv,      // Not the type asked for.
         }) {
        RawSocket peer;
        ASSERT_TRUE(peer.Connect(connector.GetPort()));
        QORSockets server(-1, &connector);
        // Without a limit the silent peer and the half frame would keep the read waiting.
        server.SetTimeOut(20ms);
        peer.Write(bytes);
        // Starts filled, to show that a failed read clears it.
        std::string text = "stale";
        EXPECT_FALSE((server >> text).IsGood());
        EXPECT_EQ(text, "");
        peer.AwaitHangUp();
    }
}

TEST_F(Sockets, OnlyTheLoopbackAddressListens) {
    // This address is the machine's too, so a server that listened on all of them would answer.
    EXPECT_FALSE(RawSocket().Connect(connector.GetPort(), "127.0.0.2"));
    EXPECT_NE(QORSocketConnector(connector.GetPort(), 1).Declare(nullptr), 0);
}

TEST(Mutex, AThreadThatLocksWithoutPauseLetsAnotherIn) {
    QORMutex mutex;
    int turns = 0;
    std::thread greedy([&] {
        for (bool done = false; !done;) {
            // Both threads touch turns under the lock alone. If this thread could retake the mutex
            // every time, the other would never bring turns to 100 and the test would hang.
            const std::scoped_lock lock(mutex);
            done = turns == 100;
        }
    });
    for (int i = 0; i < 100; ++i) {
        const std::scoped_lock lock(mutex);
        ++turns;
    }
    greedy.join();
}

}  // namespace
}  // namespace qor::test
