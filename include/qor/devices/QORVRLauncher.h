#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "qor/QORExport.h"
#include "qor/vr/QORIVRDaemon.h"
#include "qor/vr/QORIVrcInfo.h"

class QORVRThreadedBroker;

/// Brings the devices up: finds a broker or starts one, and starts the daemons that the settings and the active VR
/// configuration ask for (see docs/devices.md). User-interface thread only.
class QOR_VIS_API QORVRLauncher {
public:
    /// Does nothing when there is a launcher already.
    static void Instantiate();
    /// Stops what was started. A host calls it before it exits.
    static void Uninstantiate();
    /// Whether a broker was found or started.
    static int IsVRActivated();

private:
    friend class QORVRLauncherTest;

    QORVRLauncher();
    ~QORVRLauncher();

    void Start();
    void Stop();
    void LoadConfiguration();
    QORListValQORUnicodeString GetConfiguredDaemons() const;
    void StartBroker();
    void StartingDaemons();
    bool StartDaemon(const QORRef<QORIVRDaemon>& daemon);
    void StoppingDaemons();

    /// The port at which a broker answers, else 0. Port 0 stands for the service's.
    static int IsBrokerHere(int port);
    /// One of the hundred ports after the service's that nobody has; or 0.
    static int GetFreePort();
    static int IsSpaceMouseDriverInstalled();
    /// How many daemons start without a configuration.
    static int GetThreadedDaemonNumber();

    static QORVRLauncher* _launcher;

    std::unique_ptr<QORVRThreadedBroker> m_broker;
    std::vector<QORRef<QORIVRDaemon>> m_daemons;
    std::optional<QORVrcInfoPresence> m_configurationPresence;
    QORRef<QORIVrcInfo> m_configuration;
    bool m_activated = false;
};
