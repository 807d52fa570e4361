#pragma once

#include "qor/QORExport.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

/// The one clock of the process, and the work that waits on it: timers, idle tasks and delayed destructions.
///
/// Nothing runs by itself. The host's event loop calls RunPending() and then sleeps for TimeToNextWork(), or until
/// its wake handler is called. Unless it says otherwise, an operation is for the user-interface thread only.
class QOR_PLATFORM_API QORClock {
public:
    using Duration = std::chrono::milliseconds;

    QORClock() = delete;

    /// The time since the clock was first used. It never goes back. Any thread.
    static Duration Now();

    /// One turn of the loop: the timers that are due, the idle tasks that were requested before the turn came to
    /// them, and the delayed destructions. Work that asks for itself again waits for the next turn.
    static void RunPending();

    /// Takes turns until no work is ready. Gives up after a few dozen, so that an animation cannot hold the caller.
    static void RunUntilIdle();

    /// Zero when work is ready now, empty when there is none at all.
    static std::optional<Duration> TimeToNextWork();

    /// Sleeps until work is ready, `limit` (in real time) at most. The loop of a host that has no window system.
    static void WaitForWork(Duration limit);

    /// `wake` is called, from any thread, when TimeToNextWork() may have become shorter. It must only signal the
    /// event loop and not call the clock. An empty function removes it.
    static void SetWakeHandler(std::function<void()> wake);

    /// A frozen clock moves only through Advance().
    static void SetFrozen(bool frozen);

    /// Skips `span`, stopping at every timer on the way to run what is ready then.
    static void Advance(Duration span);
};

/// A call that waits on the clock. It stops when it is destroyed; its action may stop, restart or destroy it.
class QOR_PLATFORM_API QORTimer {
public:
    QORTimer() = default;
    ~QORTimer() { Stop(); }
    QORTimer(const QORTimer&) = delete;
    QORTimer& operator=(const QORTimer&) = delete;

    /// Calls `action` once after `delay`, in place of whatever this timer was waiting to do.
    void Start(QORClock::Duration delay, std::function<void()> action);

    /// Calls `action` after `period`, and so on until Stop(). The later ticks are at least 10 ms apart, so that a
    /// period of zero does not spin; ticks that the loop was too busy for are dropped.
    void StartRepeating(QORClock::Duration period, std::function<void()> action);

    void Stop();
    bool IsActive() const;

private:
    std::uint64_t m_ticket = 0;
};

/// Work for the next idle moment. Many requests before that moment give one call.
/// Make and destroy it on the user-interface thread, where the action runs; the action may destroy it.
class QOR_PLATFORM_API QORIdleTask {
public:
    explicit QORIdleTask(std::function<void()> action);
    ~QORIdleTask() { Cancel(); }
    QORIdleTask(const QORIdleTask&) = delete;
    QORIdleTask& operator=(const QORIdleTask&) = delete;

    /// Any thread: this is how a worker hands over to the user-interface thread.
    void Request();
    void Cancel();

private:
    std::function<void()> m_action;
    std::uint64_t m_ticket = 0;  // Guarded by the clock's lock.
};
