/*
 * Checks which broker and which daemons the launcher starts for given settings, variables and
 * configuration files, and that a bad server does not hold it up. A small daemon registered here
 * counts its starts, while real and scripted brokers play the server. Most steps follow one path:
 * set the conditions, relaunch, then look at the broker's port, the drivers and the start count.
 * The count is static, so it has to be reset wherever a test expects to begin from zero.
 */
#include <thread>

#include "qor/system/QORICreateInstance.h"
#include "qor/vr/QORIVRDaemon.h"
#include "qor/vr/QORVRManager.h"
#include "qor/vr/QORVRThreadedDaemon.h"
#include "tests/devices/Launched.h"
#include "tests/support/Capture.h"
#include "tests/support/RawSocket.h"
#include "tests/support/ScriptedBroker.h"

/// A daemon such as an application adds.
class GloveDaemon : public QORVRThreadedDaemon {
    QOR_DECLARE_CLASS(GloveDaemon)

public:
    GloveDaemon() : QORVRThreadedDaemon("Glove") {}
    // The base's thread may call SendEvent, so it is stopped while this class is still whole.
    ~GloveDaemon() override { Stop(); }

    void SetMaxFrequency(float frequency) { QORVRThreadedDaemon::SetMaxFrequency(lastFrequency = frequency); }
    int Start() {
        ++starts;
        return QORVRThreadedDaemon::Start();
    }
    void EnumEvents() override {
        // An empty declaration is enough to make the driver appear under its name.
        BeginDeclaration();
        EndDeclaration();
    }
    int SendEvent() override { return kSuccess; }

    // Static, since the launcher makes the daemon itself and the tests hold no pointer to it.
    static inline float lastFrequency = 0;
    static inline int starts = 0;
};

class GloveFactory : public QORInstanceFactory<GloveDaemon> {
    QOR_DECLARE_CLASS(GloveFactory)
};

// No test builds a GloveDaemon: the launcher reaches it through these registrations.
QOR_IMPLEMENT_CLASS(GloveDaemon, QORBaseUnknown)
QOR_IMPLEMENT_CODE_EXTENSION(GloveFactory, QORBaseUnknown, GloveDaemon)
QOR_BIND(QORIVRDaemon, GloveDaemon)
QOR_BIND(QORICreateInstance, GloveFactory)

using namespace qor::test;
using namespace std::literals;
using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;

/// Far beyond the frame that a user-interface call may wait, and far below the time-out of a socket.
constexpr auto kCeiling = 250ms;

template <class Call>
std::chrono::steady_clock::duration Timed(Call call) {
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::steady_clock::now() - start;
}

class QORVRLauncherTest : public Launched {
protected:
    QORVRLauncherTest() { GloveDaemon::starts = 0; }

    static int GetFreePort() { return QORVRLauncher::GetFreePort(); }

    // Ends the launcher first, so that the new start goes by the settings and variables of the
    // moment.
    static bool Relaunch() {
        QORVRLauncher::Uninstantiate();
        QORVRLauncher::Instantiate();
        return QORVRLauncher::IsVRActivated();
    }

    static void Activate(const std::string& configuration) {
        QORAddVRConfig(configuration);
        QORSetActiveVRConfig(configuration);
    }

    TempFolder folder;
};

TEST_F(QORVRLauncherTest, StartsABrokerOnlyWhenADaemonIsWantedAndCanDoSoAgain) {
    // A value of 2 does not ask for a start; 1 does.
    QORSetAutoDaemon("Glove", 2);
    EXPECT_FALSE(Relaunch());
    EXPECT_EQ(QORVRBrokerPort, QORVRNoBroker);

    QORSetAutoDaemon("Glove", 1);
    QORSetMaxFrequency(30);
    for (int round = 1; round <= 2; ++round) {
        EXPECT_TRUE(Relaunch());
        // A second call while the launcher runs must not start another daemon, so the count equals
        // the round.
        QORVRLauncher::Instantiate();
        AwaitDriver("Glove");
        EXPECT_EQ(GloveDaemon::starts, round);
    }
    EXPECT_EQ(QORVRBrokerPort, QORVRBrokerInApplication);
    EXPECT_EQ(GloveDaemon::lastFrequency, 30);
    QORSetMaxFrequency(0);

    // The setting still asks for Glove, but the variable overrules it.
    const ScopedEnv off("QORVRLauncher", "1");
    EXPECT_FALSE(Relaunch());
    EXPECT_FALSE(HasDriver("Glove"));
}

TEST_F(QORVRLauncherTest, UsesTheBrokerAtTheServicesPort) {
    // The base class's service table answers with servicePort, which is still 0.
    EXPECT_EQ(GetFreePort(), 0);
    const TestBroker running;
    servicePort = running.GetPort();
    EXPECT_TRUE(Relaunch());
    EXPECT_EQ(QORVRBrokerPort, servicePort);
    QORVRLauncher::Uninstantiate();
    Launch("Glove");

    // The service now names the port below the broker's, and the broker must not be found merely
    // because it still runs.
    --servicePort;
    EXPECT_NE(GetFreePort(), running.GetPort());
}

TEST_F(QORVRLauncherTest, TheEnvironmentChoosesThePortAndNonsenseStartsNoDaemon) {
    QORSetAutoDaemon("Glove", 1);
    // A word, a number above 65535, a negative one and one that overflows. VR counts as activated,
    // yet there is no broker and no daemon starts.
    for (const char* nonsense : {"left", "70000", "-1", "99999999999999999999"}) {
        const ScopedEnv chosen("QORDeviceBroker", nonsense);
        EXPECT_TRUE(Relaunch());
        EXPECT_EQ(QORVRBrokerPort, QORVRNoBroker) << nonsense;
    }
    EXPECT_EQ(GloveDaemon::starts, 0);

    RawSocket reservation;
    const int port = reservation.ReservePort();
    const ScopedEnv chosen("QORDeviceBroker", std::to_string(port).c_str());
    EXPECT_TRUE(Relaunch());
    EXPECT_EQ(QORVRThreadedBroker::GetApplicationBroker()->GetPort(), port);
    AwaitDriver("Glove");
}

TEST_F(QORVRLauncherTest, AServerThatDoesNotAnswerExactlyOkIsNeitherUsedNorFollowed) {
    const ErrorCapture errors;
    {
        // The answer carries a line feed of its own, so it differs from OK by one character.
        ScriptedBroker impostor(AnswerAsBroker("OK\n", {"Impostor"}));
        const ScopedEnv chosen("QORDeviceBroker", std::to_string(impostor.GetPort()).c_str());
        EXPECT_FALSE(Relaunch());
        // Two more peers: the application has tried to listen to it, more than once.
        EXPECT_TRUE(Eventually([&] { return !HasDriver("Impostor") && impostor.GetPeerCount() >= 3; }));
        // Exactly one message: the repeated attempts to listen do not repeat it.
        EXPECT_THAT(errors.Messages(), ElementsAre(QORFormat("The program at port %d is not used as the device "
                                                             "broker: its answer to \"PING\" was not \"OK\".",
                                                             impostor.GetPort())));
    }

    // Now it does not answer at all, and it keeps the port from the broker that the daemon needs.
    ScriptedBroker silent([](ScriptedBroker& broker, ScriptedPeer&) { broker.Pause(30s); });
    const ScopedEnv chosen("QORDeviceBroker", std::to_string(silent.GetPort()).c_str());
    QORSetAutoDaemon("Glove", 1);
    // The script pauses for 30 s, so staying under 250 ms shows that the launch does not wait for
    // the server.
    EXPECT_LT(Timed([] { EXPECT_FALSE(Relaunch()); }), kCeiling);
    // The capture still holds the message of the first part, which the wildcard matches.
    EXPECT_THAT(errors.Messages(),
                ElementsAre(_, HasSubstr("did not answer \"PING\" within 20 ms"), HasSubstr("cannot listen")));
}

TEST_F(QORVRLauncherTest, ABrokerThatGoesSilentHoldsUpNeitherTheStartNorTheEnd) {
    // Each answers the probe and then says nothing more: not to the daemon, nor to the application's listening.
    const auto answersThePingOnly = [](ScriptedBroker& broker, ScriptedPeer& peer) {
        if (std::string word; (peer.sockets >> word).IsGood() && word == "PING")
            (peer.sockets << "OK").Flush();
        broker.Pause(30s);
    };
    const auto vanishesAfterThePing = [](ScriptedBroker&, ScriptedPeer& peer) {
        if (std::string word; (peer.sockets >> word).IsGood() && word == "PING")
            (peer.sockets << "OK").Flush();
    };
    QORSetAutoDaemon("Glove", 1);
    // Two lambdas have different types, so both are converted to Script to share one list.
    for (const auto& script :
         {ScriptedBroker::Script(answersThePingOnly), ScriptedBroker::Script(vanishesAfterThePing)}) {
        ScriptedBroker broker(script);
        const ScopedEnv chosen("QORDeviceBroker", std::to_string(broker.GetPort()).c_str());
        EXPECT_LT(Timed([] { EXPECT_TRUE(Relaunch()); }), kCeiling);
        EXPECT_EQ(GloveDaemon::starts, 1);
        EXPECT_LT(Timed([] { EXPECT_TRUE(QORVRManager::GetDeviceDriverList().empty()); }), kCeiling);
        // The probe, the daemon and the application's listening.
        EXPECT_TRUE(Eventually([&] { return broker.GetPeerCount() >= 3; }));
        EXPECT_LT(Timed(QORVRLauncher::Uninstantiate), kCeiling);
        // The next round again expects exactly one start.
        GloveDaemon::starts = 0;
    }
}

TEST_F(QORVRLauncherTest, AConfigurationStartsAndRenamesItsDaemons) {
    Activate(folder.Write("room.vr", "daemon LeftGlove\ndaemon Hat\ndaemon SpaceDaemon2\n"));
    testing::internal::CaptureStdout();
    EXPECT_TRUE(Relaunch());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "QORVRLauncher > No HXT Configuration defined.\n");
    AwaitDriver("LeftGlove");
    EXPECT_EQ(AwaitDriver("SpaceDaemon2").size(), 33u);
    // LeftGlove is a GloveDaemon under another name. Nothing answers to Hat, so three daemon lines
    // give two drivers.
    EXPECT_EQ(QORVRManager::GetDeviceDriverList().size(), 2u);
    EXPECT_TRUE(QORIVrcInfo::InstantiateIfActive());
    QORVRLauncher::Uninstantiate();
    EXPECT_FALSE(QORIVrcInfo::Instantiate());
}

TEST_F(QORVRLauncherTest, AReplayTakesTheConfigurationFromItsOwnFolder) {
    // This path serves for its file name: the replay looks for room.vr in its own folder.
    Activate("/elsewhere/room.vr");
    folder.Write("room.vr", "camera -4 4 3 -3\ndaemon Glove\n");
    const ScopedEnv replay("KMV_RQT_IN", folder.Path().c_str());
    // The variables add up from here on. A replay alone starts no devices, QORVRRQT brings them
    // back, and the last variable keeps the path as set, so that launch fails and names it.
    EXPECT_FALSE(Relaunch());
    const ScopedEnv withDevices("QORVRRQT", "1");
    EXPECT_TRUE(Relaunch());

    const ScopedEnv keepPath("QORKeepVRConfigPathSetting", "1");
    const ErrorCapture errors;
    EXPECT_FALSE(Relaunch());
    EXPECT_THAT(errors.Messages(), ElementsAre(HasSubstr("/elsewhere/room.vr")));
}
