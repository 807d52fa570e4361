#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <shared_mutex>

/// A lock, for `std::scoped_lock`, that serves threads in the order they came: one that takes it again and again, as a
/// polling daemon does, cannot keep another waiting. It is not recursive.
class QORMutex {
public:
    void lock() {
        std::unique_lock guard(m_mutex);
        const std::uint64_t ticket = m_nextTicket++;
        m_turn.wait(guard, [&] { return m_served == ticket; });
    }

    void unlock() {
        const std::scoped_lock guard(m_mutex);
        ++m_served;
        m_turn.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_turn;
    std::uint64_t m_nextTicket = 0;
    std::uint64_t m_served = 0;
};

/// Many readers (`std::shared_lock`) or one writer (`std::scoped_lock`). A static one works before `main`.
using QORResourceLock = std::shared_mutex;
