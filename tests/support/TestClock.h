#pragma once

#include "qor/commands/QORClock.h"

namespace qor::test {

/// Does what the event loop does after an event: idle work, frames and delayed destructions.
inline void Settle() {
    QORClock::RunUntilIdle();
}

/// Stops time while it lives, and settles before it lets go. Make it a fixture's first member.
class TestClock {
public:
    TestClock() { QORClock::SetFrozen(true); }
    ~TestClock() {
        Settle();
        QORClock::SetFrozen(false);
    }
    TestClock(const TestClock&) = delete;
    TestClock& operator=(const TestClock&) = delete;

    void Advance(int milliseconds) const { QORClock::Advance(QORClock::Duration(milliseconds)); }
};

}  // namespace qor::test
