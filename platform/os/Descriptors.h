#pragma once

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>

namespace qor {

using Deadline = std::chrono::steady_clock::time_point;
inline constexpr Deadline kNoDeadline = Deadline::max();

inline Deadline After(std::chrono::milliseconds span) {
    return std::chrono::steady_clock::now() + span;
}

/// Waits until `descriptor` is ready for `events` or has failed; false when the deadline came first.
inline bool AwaitDescriptor(int descriptor, short events, Deadline deadline) {
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        const auto limit = deadline == kNoDeadline ? -1 : std::clamp<std::int64_t>(left.count(), 0, INT_MAX);
        pollfd request{descriptor, events, 0};
        const int ready = poll(&request, 1, static_cast<int>(limit));
        if (ready >= 0 || errno != EINTR)
            return ready > 0;
    }
}

/// Repeats `transfer(bytesDone)`, a read or a write that does not block, until `count` bytes have passed, it fails or
/// `deadline(bytesDone)` comes. Answers how many have passed.
template <class Transfer, class GetDeadline>
std::size_t TransferAll(int descriptor, short events, std::size_t count, Transfer transfer, GetDeadline deadline) {
    std::size_t done = 0;
    while (done < count && AwaitDescriptor(descriptor, events, deadline(done))) {
        const auto moved = transfer(done);
        if (moved > 0)
            done += static_cast<std::size_t>(moved);
        else if (moved == 0 || (errno != EAGAIN && errno != EINTR))
            break;
    }
    return done;
}

}  // namespace qor
