#include <thread>

#include "qor/system/QORICreateInstance.h"
#include "qor/vr/QORIVRDaemon.h"
#include "qor/vr/QORVRManager.h"
#include "qor/vr/QORVRThreadedDaemon.h"
#include "tests/devices/Launched.h"
#include "tests/support/Capture.h"
#include "tests/support/RawSocket.h"

/// A daemon such as an application adds.
class GloveDaemon : public QORVRThreadedDaemon {
    QOR_DECLARE_CLASS(GloveDaemon)

public:
    GloveDaemon() : QORVRThreadedDaemon("Glove") {}
    ~GloveDaemon() override { Stop(); }

    void SetMaxFrequency(float frequency) { QORVRThreadedDaemon::SetMaxFrequency(lastFrequency = frequency); }
    int Start() {
        ++starts;
        return QORVRThreadedDaemon::Start();
    }
    void EnumEvents() override {
        BeginDeclaration();
        EndDeclaration();
    }
    int SendEvent() override { return kSuccess; }

    static inline float lastFrequency = 0;
    static inline int starts = 0;
};

class GloveFactory : public QORInstanceFactory<GloveDaemon> {
    QOR_DECLARE_CLASS(GloveFactory)
};

QOR_IMPLEMENT_CLASS(GloveDaemon, QORBaseUnknown)
QOR_IMPLEMENT_CODE_EXTENSION(GloveFactory, QORBaseUnknown, GloveDaemon)
QOR_BIND(QORIVRDaemon, GloveDaemon)
QOR_BIND(QORICreateInstance, GloveFactory)

using namespace qor::test;
using testing::ElementsAre;
using testing::HasSubstr;

class QORVRLauncherTest : public Launched {
protected:
    QORVRLauncherTest() { GloveDaemon::starts = 0; }

    static int GetFreePort() { return QORVRLauncher::GetFreePort(); }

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
    QORSetAutoDaemon("Glove", 2);
    EXPECT_FALSE(Relaunch());
    EXPECT_EQ(QORVRBrokerPort, QORVRNoBroker);

    QORSetAutoDaemon("Glove", 1);
    QORSetMaxFrequency(30);
    for (int round = 1; round <= 2; ++round) {
        EXPECT_TRUE(Relaunch());
        QORVRLauncher::Instantiate();
        AwaitDriver("Glove");
        EXPECT_EQ(GloveDaemon::starts, round);
    }
    EXPECT_EQ(QORVRBrokerPort, QORVRBrokerInApplication);
    EXPECT_EQ(GloveDaemon::lastFrequency, 30);
    QORSetMaxFrequency(0);

    const ScopedEnv off("QORVRLauncher", "1");
    EXPECT_FALSE(Relaunch());
    EXPECT_FALSE(HasDriver("Glove"));
}

TEST_F(QORVRLauncherTest, UsesTheBrokerAtTheServicesPort) {
    EXPECT_EQ(GetFreePort(), 0);
    const TestBroker running;
    servicePort = running.GetPort();
    EXPECT_TRUE(Relaunch());
    EXPECT_EQ(QORVRBrokerPort, servicePort);
    QORVRLauncher::Uninstantiate();
    Launch("Glove");

    --servicePort;
    EXPECT_NE(GetFreePort(), running.GetPort());
}

TEST_F(QORVRLauncherTest, TheEnvironmentChoosesThePortAndNonsenseStartsNoDaemon) {
    QORSetAutoDaemon("Glove", 1);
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

TEST_F(QORVRLauncherTest, AServerThatDoesNotAnswerExactlyOkIsNoBroker) {
    QORSocketConnector impostor(0, 4);
    ASSERT_EQ(impostor.Declare(nullptr), 0);
    const ScopedEnv chosen("QORDeviceBroker", std::to_string(impostor.GetPort()).c_str());
    std::jthread answering([&] {
        QORSockets peer(-1, &impostor);
        peer.Read();
        peer << "OK\n";
    });
    EXPECT_FALSE(Relaunch());

    // Now it does not answer at all, and it keeps the port from the broker that the daemon needs.
    const ErrorCapture errors;
    QORSetAutoDaemon("Glove", 1);
    EXPECT_FALSE(Relaunch());
    EXPECT_THAT(errors.Messages(), ElementsAre(HasSubstr("cannot listen")));
}

TEST_F(QORVRLauncherTest, AConfigurationStartsAndRenamesItsDaemons) {
    Activate(folder.Write("room.vr", "daemon LeftGlove\ndaemon Hat\ndaemon SpaceDaemon2\n"));
    testing::internal::CaptureStdout();
    EXPECT_TRUE(Relaunch());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "QORVRLauncher > No HXT Configuration defined.\n");
    AwaitDriver("LeftGlove");
    EXPECT_EQ(AwaitDriver("SpaceDaemon2").size(), 33u);
    EXPECT_EQ(QORVRManager::GetDeviceDriverList().size(), 2u);
    EXPECT_TRUE(QORIVrcInfo::InstantiateIfActive());
    QORVRLauncher::Uninstantiate();
    EXPECT_FALSE(QORIVrcInfo::Instantiate());
}

TEST_F(QORVRLauncherTest, AReplayTakesTheConfigurationFromItsOwnFolder) {
    Activate("/elsewhere/room.vr");
    folder.Write("room.vr", "camera -4 4 3 -3\ndaemon Glove\n");
    const ScopedEnv replay("KMV_RQT_IN", folder.Path().c_str());
    EXPECT_FALSE(Relaunch());
    const ScopedEnv withDevices("QORVRRQT", "1");
    EXPECT_TRUE(Relaunch());

    const ScopedEnv keepPath("QORKeepVRConfigPathSetting", "1");
    const ErrorCapture errors;
    EXPECT_FALSE(Relaunch());
    EXPECT_THAT(errors.Messages(), ElementsAre(HasSubstr("/elsewhere/room.vr")));
}
