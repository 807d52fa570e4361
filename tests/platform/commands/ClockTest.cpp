/*
 * Checks timers, idle tasks and application time-outs against a clock that the tests move by hand,
 * so no test waits for real time to pass. Callbacks append letters to a shared log, whose final
 * text proves both what ran and in which order. Work runs only when the clock is advanced or
 * RunPending is called, on the thread that does so.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "qor/commands/QORApplication.h"
#include "tests/support/TestClock.h"

namespace {

using namespace std::chrono_literals;

class Clock : public testing::Test {
protected:
    // The callback writes to the fixture's log through this, so it must not run after the fixture
    // is gone.
    auto Note(char mark) {
        return [this, mark] { log += mark; };
    }

    qor::test::TestClock clock;
    std::string log;
};

TEST_F(Clock, RunsTimersInTheOrderOfTheirTimesAndNotBefore) {
    QORTimer late, early, ticking, stopped;
    late.Start(250ms, Note('L'));
    early.Start(50ms, Note('E'));
    ticking.StartRepeating(100ms, Note('t'));
    stopped.Start(60ms, Note('S'));
    stopped.Stop();
    // The temporary timer is destroyed at the end of this statement, and its action goes with it:
    // no D is logged.
    QORTimer().Start(60ms, Note('D'));

    clock.Advance(49);
    EXPECT_EQ(log, "");
    EXPECT_EQ(QORClock::TimeToNextWork(), 1ms);
    // Moves the time from 49 to 300: E at 50, t at 100 and 200, L at 250, t at 300.
    clock.Advance(251);
    EXPECT_EQ(log, "EttLt");
    EXPECT_FALSE(late.IsActive());

    ticking.Stop();
    EXPECT_EQ(QORClock::TimeToNextWork(), std::nullopt);
}

TEST_F(Clock, WorkThatAsksForItselfDoesNotHoldATurn) {
    QORTimer timer;
    timer.StartRepeating(0ms, Note('t'));
    std::unique_ptr<QORIdleTask> task;
    task = std::make_unique<QORIdleTask>([&] {
        log += 'i';
        task->Request();
    });
    // Two requests before a run count as one. A request made during a run waits for the next
    // RunPending, so two calls log i twice. Time stands still, so the repeating timer gets only
    // one turn.
    task->Request();
    task->Request();

    QORClock::RunPending();
    QORClock::RunPending();
    EXPECT_EQ(log, "tii");
}

TEST_F(Clock, AnActionMayDestroyItsOwnTimerAndAnotherThatIsDue) {
    auto first = std::make_unique<QORTimer>();
    auto second = std::make_unique<QORTimer>();
    first->StartRepeating(10ms, [&] {
        // The action goes on to use log after destroying its own timer, so it must be kept alive
        // until it returns. The second timer is due at the same moment and must not fire any more.
        first.reset();
        second.reset();
        log += '1';
    });
    second->Start(10ms, Note('2'));
    clock.Advance(100);
    EXPECT_EQ(log, "1");
}

TEST_F(Clock, AnotherThreadWakesTheLoopAndTheWorkRunsHere) {
    std::thread::id ranOn;
    QORIdleTask task([&] { ranOn = std::this_thread::get_id(); });
    // Declared after the task, so the thread is joined before the task is destroyed. The hour
    // below is only a limit; the request ends the wait.
    std::jthread worker([&] { task.Request(); });
    QORClock::WaitForWork(1h);
    QORClock::RunPending();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(Clock, AnApplicationTimeOutFiresOnceUnlessRemovedOrOrphaned) {
    const auto note = [](QORCommand* subscriber, int, void* data) {
        *static_cast<std::string*>(data) += subscriber->GetName().Str();
    };
    QORCommand kept(nullptr, "kept"), removed(nullptr, "removed");
    auto dead = QORMake<QORCommand>(nullptr, "dead");
    QORApplication& application = *QORApplication::MainApplication();
    for (QORCommand* subscriber : {&kept, &removed, dead.Get()})
        application.AddTimeOut(1000, subscriber, &log, note);
    application.RemoveTimeOut(&removed, note);
    dead.Reset();

    // Five times the delay, yet "kept" appears once: a time-out does not repeat.
    clock.Advance(5000);
    EXPECT_EQ(log, "kept");
}

}  // namespace
