#pragma once

#include <memory>

#include "qor/QORExport.h"

/// Where daemons and the manager find the broker: a port of this machine, or one of the two values below.
/// User-interface thread only.
extern QOR_PLATFORM_API int QORVRBrokerPort;
inline constexpr int QORVRNoBroker = 0;
inline constexpr int QORVRBrokerInApplication = -1;

/// The server through which daemons reach applications. It listens on the loopback address only. A peer that breaks
/// the protocol, stalls or dies loses its own connection and disturbs no other.
///
/// The broker that starts while there is no other becomes this application's own, which its manager reads directly.
class QOR_PLATFORM_API QORVRThreadedBroker {
public:
    QORVRThreadedBroker();
    virtual ~QORVRThreadedBroker();

    /// Starts listening, on QORVRBrokerPort if that is a port and else on any free one. A failure is reported.
    /// The argument has no meaning on this system.
    virtual void Start(int = 0);
    /// Whether it accepts connections. Start has settled that, so there is never anything to wait for.
    bool WaitForBroker() const { return GetPort() != 0; }
    /// Ends every connection and thread.
    void Destroy();

    /// 0 while it is not listening.
    int GetPort() const;
    /// This application's own broker; or null.
    static QORVRThreadedBroker* GetApplicationBroker();

private:
    class Server;

    std::unique_ptr<Server> m_server;
};
