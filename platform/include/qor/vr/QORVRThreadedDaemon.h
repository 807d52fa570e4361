#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "qor/os/QORSockets.h"
#include "qor/system/QORBaseUnknown.h"

namespace qor {
class Redial;
}

/// The base of a daemon that polls its device on a thread of its own. Making one starts nothing.
/// A derived class's destructor must call Stop first, because the thread uses its members.
class QOR_PLATFORM_API QORVRThreadedDaemon : public QORBaseUnknown {
public:
    /// What IsDeviceHere, SendEvent and Start answer.
    static constexpr int kSuccess = 1;
    static constexpr int kFailure = -1;

    explicit QORVRThreadedDaemon(const char* name);
    ~QORVRThreadedDaemon() override;

    /// The name under which applications find the driver. A new one counts from the next Start.
    const char* GetName() const { return m_name.c_str(); }
    void SetName(const char* name) { m_name = name ? name : ""; }
    /// 0 or less restores the default of 100.
    void SetMaxFrequency(float pollsPerSecond) { m_maxFrequency = pollsPerSecond; }

    /// Looks for the device and for the broker's port, and starts the thread, which connects to the broker and calls
    /// EnumEvents, BeginEvents, and SendEvent again and again. When a broker outside the application goes, the thread
    /// connects again, after a pause that grows while it stays away; the application's own broker ends its daemons
    /// when it goes. Calls Error when the daemon cannot run. A daemon that runs already goes on. It never waits for
    /// the broker.
    int Start();
    /// Leaves the broker, calls StopEvents and waits for the thread, which a silent broker holds up for no more than
    /// a frame.
    void Stop();

    virtual int IsSupported() { return 1; }
    /// Non-zero when a user's setting, and not only a configuration, may start it.
    virtual int IsManuallyActivated() { return 1; }
    virtual int IsDeviceHere() { return kSuccess; }
    virtual void Error() {}

    /// Declares the device's events to the broker.
    virtual void EnumEvents() = 0;
    /// Opens the polling, on the daemon's thread.
    virtual void BeginEvents();
    /// One poll. kFailure ends the polling, and the daemon leaves the broker; it connects again only if the broker
    /// had gone.
    virtual int SendEvent() = 0;
    /// Ends the polling after the poll under way; any thread.
    virtual void StopEvents();

protected:
    /// What the thread does before EnumEvents: connects, and says who it is.
    bool ConnectToBroker();
    /// Null while it is not connected. For the daemon's thread.
    QORSockets* GetSockets() const;

    // The steps of the dialogue. Without a connection they do nothing and fail.
    void BeginDeclaration();
    /// The identifier that starts the event's data messages; -1 on failure.
    int DeclareEvent(const char* name, int integerCount, int booleanCount, int doubleCount);
    void EndDeclaration();
    /// Sends the data messages that were written to the sockets, and tells whether the broker took them all.
    bool Confirm();
    /// One data message, confirmed.
    template <class... Values>
    bool Send(int eventId, Values... values) {
        QORSockets* sockets = GetSockets();
        return sockets && ((*sockets << eventId) << ... << values).IsGood() && Confirm();
    }
    bool IsBrokerAlive();

private:
    void Run();
    /// Connects, after as many pauses as it takes; false once stopped.
    bool Dial();
    /// One connection, from the declaration to the last poll. False when the daemon is done.
    bool Serve();
    /// Sleeps out the period of a poll that began then; false when the polling is over.
    bool PauseAfterPoll(std::chrono::steady_clock::time_point pollStart);

    std::string m_name;
    std::atomic<float> m_maxFrequency = 0.0f;
    int m_port = 0;          ///< Where the thread finds the broker.
    bool m_redials = false;  ///< Whether the thread looks for the broker again when it has gone.
    std::unique_ptr<qor::Redial> m_redial;
    std::thread m_thread;
    std::atomic<bool> m_threadRuns = false;

    std::mutex m_startStopMutex;  ///< Keeps a late BeginEvents from undoing StopEvents.
    bool m_stopRequested = false;

    std::mutex m_pollingMutex;
    std::condition_variable m_pollingChanged;
    bool m_polling = false;
};
