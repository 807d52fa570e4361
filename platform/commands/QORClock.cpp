/*
 * Runs timers and idle tasks from one agenda guarded by a mutex. A turn in RunPending takes the
 * due timers, then the idle tasks, then flushes the cleaner. Actions are taken out under the lock
 * but run without it, so they may use the clock themselves. The clock's time can also be frozen,
 * or moved on with Advance.
 */
#include "qor/commands/QORClock.h"

#include "qor/commands/QORCleaner.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <unordered_map>
#include <utility>

namespace {

using Action = std::function<void()>;
using Duration = QORClock::Duration;
using Lock = std::unique_lock<std::mutex>;
using Ticket = std::uint64_t;

constexpr Duration kShortestPeriod{10};
constexpr int kMostTurnsUntilIdle = 32;

Duration RealTime() {
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
}

struct Timer {
    Duration due;
    // Empty for a timer that runs once.
    std::optional<Duration> period;
    Action action;
};

/// Everything that waits. Tickets only grow, so they also tell what was asked for after a turn began.
struct Agenda {
    std::mutex mutex;
    std::condition_variable changed;
    // Called while the mutex is held, so the handler must not call back into the clock.
    Action wake;

    Duration origin = RealTime();
    std::optional<Duration> frozenAt;

    Ticket lastTicket = 0;
    std::unordered_map<Ticket, Timer> timers;
    // The same timers as above, ordered by due time and then by ticket: timers due together run in
    // the order they were started. Both containers must change together.
    std::set<std::pair<Duration, Ticket>> timersByDueTime;
    std::map<Ticket, Action> idleTasks;

    Duration Now() const { return frozenAt.value_or(RealTime() - origin); }

    // With real time at 1000, moving to 300 puts the origin at 700, so Now gives 300. A frozen
    // clock also needs its fixed reading replaced.
    void MoveTo(Duration time) {
        origin = RealTime() - time;
        if (frozenAt)
            frozenAt = time;
    }

    void Wake() {
        changed.notify_all();
        if (wake)
            wake();
    }

    // The caller holds the mutex. An overdue timer gives zero, not a negative time.
    std::optional<Duration> TimeToNextTimer() const {
        if (timersByDueTime.empty())
            return std::nullopt;
        return std::max(timersByDueTime.begin()->first - Now(), Duration::zero());
    }

    Ticket AddTimer(Duration delay, std::optional<Duration> period, Action action) {
        Lock lock(mutex);
        const Duration due = Now() + std::max(delay, Duration::zero());
        // Tickets start at 1, which leaves 0 in a QORTimer to mean that nothing was started.
        timers.emplace(++lastTicket, Timer{due, period, std::move(action)});
        timersByDueTime.emplace(due, lastTicket);
        Wake();
        return lastTicket;
    }

    /// The action is handed out, not destroyed here: what it holds may use the clock as it dies.
    Action RemoveTimer(Ticket ticket) {
        // A one-shot timer that has already run is no longer here, and the caller gets an empty
        // action.
        auto node = timers.extract(ticket);
        if (!node)
            return {};
        timersByDueTime.erase({node.mapped().due, ticket});
        return std::move(node.mapped().action);
    }

    std::optional<Action> TakeDueTimer(Duration time, Ticket newest) {
        Lock lock(mutex);
        if (timersByDueTime.empty())
            return std::nullopt;
        const auto [due, ticket] = *timersByDueTime.begin();
        // A timer started during this turn has a higher ticket and waits for the next one.
        // Otherwise an action that restarts its own timer without delay could keep the turn going.
        if (due > time || ticket > newest)
            return std::nullopt;

        Timer& timer = timers.at(ticket);
        if (!timer.period)
            return RemoveTimer(ticket);
        timersByDueTime.erase(timersByDueTime.begin());
        // Counted from now, so missed periods are not made up: a timer with period 10 that was due
        // at 100 but runs at 135 is next due at 145.
        timer.due = Now() + *timer.period;
        timersByDueTime.emplace(timer.due, ticket);
        // A copy, so the running action survives even if it stops its own timer.
        return timer.action;
    }

    std::optional<Action> TakeIdleTask(Ticket newest) {
        Lock lock(mutex);
        if (idleTasks.empty() || idleTasks.begin()->first > newest)
            return std::nullopt;
        return std::move(idleTasks.extract(idleTasks.begin()).mapped());
    }

    Ticket NewestTicket() {
        Lock lock(mutex);
        return lastTicket;
    }
};

/// Never destroyed: static objects stop their timers at exit.
Agenda& TheAgenda() {
    static auto* agenda = new Agenda;
    return *agenda;
}

}  // namespace

Duration QORClock::Now() {
    Lock lock(TheAgenda().mutex);
    return TheAgenda().Now();
}

void QORClock::RunPending() {
    Agenda& agenda = TheAgenda();
    const Duration now = Now();
    const Ticket newestTimer = agenda.NewestTicket();
    while (const auto action = agenda.TakeDueTimer(now, newestTimer))
        (*action)();

    // Read again after the timers, so idle tasks requested by them still run in this turn. Those
    // requested by idle tasks wait for the next.
    const Ticket newestTask = agenda.NewestTicket();
    while (const auto action = agenda.TakeIdleTask(newestTask))
        (*action)();

    QORCleaner::Flush();
}

// Work that keeps asking for more would never end, so this gives up after 32 turns.
void QORClock::RunUntilIdle() {
    int turns = 0;
    do
        RunPending();
    while (++turns < kMostTurnsUntilIdle && TimeToNextWork() == Duration::zero());
}

std::optional<Duration> QORClock::TimeToNextWork() {
    Agenda& agenda = TheAgenda();
    Lock lock(agenda.mutex);
    return agenda.idleTasks.empty() ? agenda.TimeToNextTimer() : Duration::zero();
}

void QORClock::WaitForWork(Duration limit) {
    Agenda& agenda = TheAgenda();
    Lock lock(agenda.mutex);
    const Duration wait = std::min(limit, agenda.TimeToNextTimer().value_or(limit));
    agenda.changed.wait_for(lock, wait, [&] { return !agenda.idleTasks.empty(); });
}

void QORClock::SetWakeHandler(std::function<void()> wake) {
    Lock lock(TheAgenda().mutex);
    // The old handler moves into the parameter, which outlives the lock, so it does not die while
    // the mutex is held.
    TheAgenda().wake.swap(wake);
}

void QORClock::SetFrozen(bool frozen) {
    Agenda& agenda = TheAgenda();
    Lock lock(agenda.mutex);
    const Duration now = agenda.Now();
    // Both changes keep the current reading. A clock frozen at 300 goes on from 300 when it is
    // released, however long that took.
    agenda.frozenAt = frozen ? std::optional(now) : std::nullopt;
    agenda.MoveTo(now);
}

// Moves from one due time to the next, so that actions see the clock near the time they asked for.
// With a span of 100 and timers due after 30 and 70, the stops are 30, 70 and 100.
void QORClock::Advance(Duration span) {
    Agenda& agenda = TheAgenda();
    const Duration end = Now() + span;
    RunUntilIdle();
    while (Now() < end) {
        {
            Lock lock(agenda.mutex);
            // At least 1, since a timer that is still due would give a step of zero and the loop
            // would not move on.
            const Duration step = std::max(agenda.TimeToNextTimer().value_or(span), Duration(1));
            const Duration now = agenda.Now();
            agenda.MoveTo(std::max(now, std::min(now + step, end)));
        }
        RunUntilIdle();
    }
}

void QORTimer::Start(Duration delay, std::function<void()> action) {
    Stop();
    m_ticket = TheAgenda().AddTimer(delay, std::nullopt, std::move(action));
}

void QORTimer::StartRepeating(Duration period, std::function<void()> action) {
    Stop();
    // Only the repeats are held to the shortest period: a period of 3 runs first after 3, then
    // every 10.
    m_ticket = TheAgenda().AddTimer(period, std::max(period, kShortestPeriod), std::move(action));
}

void QORTimer::Stop() {
    if (!m_ticket)
        return;
    Action dropped;  // Dies after the lock is given back.
    Lock lock(TheAgenda().mutex);
    dropped = TheAgenda().RemoveTimer(std::exchange(m_ticket, 0));
}

bool QORTimer::IsActive() const {
    Lock lock(TheAgenda().mutex);
    return TheAgenda().timers.contains(m_ticket);
}

QORIdleTask::QORIdleTask(std::function<void()> action) : m_action(std::move(action)) {}

// Requests made while one is pending merge into it. The ticket is not reset after a run; its
// absence from the agenda shows that the task may be queued again.
void QORIdleTask::Request() {
    Agenda& agenda = TheAgenda();
    Lock lock(agenda.mutex);
    if (agenda.idleTasks.contains(m_ticket))
        return;
    m_ticket = ++agenda.lastTicket;
    agenda.idleTasks.emplace(m_ticket, m_action);
    agenda.Wake();
}

void QORIdleTask::Cancel() {
    Lock lock(TheAgenda().mutex);
    TheAgenda().idleTasks.erase(m_ticket);
}
