#pragma once

#include <cstddef>

namespace qor::test {

/// The most memory that `new` held at once, beyond what it held when this was made. Every `new` and `delete` of the
/// process counts, so it measures work done in this thread while no other runs.
class PeakAllocation {
public:
    PeakAllocation();
    PeakAllocation(const PeakAllocation&) = delete;
    PeakAllocation& operator=(const PeakAllocation&) = delete;

    std::size_t Bytes() const;

private:
    std::ptrdiff_t m_start;
};

}  // namespace qor::test
