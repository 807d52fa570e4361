#pragma once

#include <gmock/gmock.h>

#include "qor/devices/QORVRLauncher.h"
#include "qor/devices/QORVRSettings.h"
#include "qor/input/QORISpaceDriver.h"
#include "tests/support/Tracker.h"

namespace qor::test {

/// For tests that use the launcher: no setting, variable or service of the machine reaches them, and nothing that
/// they start outlives them.
class Launched : public testing::Test {
protected:
    Launched() {
        QORSetServiceTable([this](const char*) { return servicePort; });
    }

    ~Launched() override {
        QORSpaceSetDriverInstalled(false);
        QORSetServiceTable({});
        QORVRBrokerPort = QORVRNoBroker;
    }

    void TearDown() override { QORVRLauncher::Uninstantiate(); }

    /// Starts the daemon as a user's setting does, and answers its events.
    static QORVREventList Launch(const char* daemon) {
        QORSetAutoDaemon(daemon, 1);
        QORVRLauncher::Instantiate();
        return AwaitDriver(daemon);
    }

    int servicePort = 0;

private:
    FreshSettings m_settings;
    ScopedEnv m_unset[5] = {{"QORDeviceBroker", nullptr},
                            {"QORVRLauncher", nullptr},
                            {"QORVRRQT", nullptr},
                            {"KMV_RQT_IN", nullptr},
                            {"QORTabletPort", nullptr}};
};

}  // namespace qor::test
