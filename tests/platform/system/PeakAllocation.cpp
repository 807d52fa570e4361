/*
 * Replaces the global operators new and delete so that memory taken through them is counted, and
 * reports how far use rose above its level when a PeakAllocation was made. Take and Give pass each
 * change to Count, which updates the live total and raises the peak.
 */
#include "tests/platform/system/PeakAllocation.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::ptrdiff_t> live;
std::atomic<std::ptrdiff_t> peak;

void Count(std::ptrdiff_t bytes) {
    const std::ptrdiff_t now = live += bytes;
    // A failed exchange loads the current peak into highest, so the loop ends once another thread
    // has recorded at least as much.
    for (std::ptrdiff_t highest = peak; now > highest && !peak.compare_exchange_weak(highest, now);) {
    }
}

void* Take(std::size_t size) noexcept {
    // malloc may return null for 0 bytes, which operator new would take for a failure.
    void* const block = std::malloc(size ? size : 1);
    if (block)
        Count(std::ptrdiff_t(malloc_usable_size(block)));
    return block;
}

void Give(void* block) noexcept {
    // The size must be read before the block is freed. It is the same measure that Take added, so
    // the two cancel out.
    if (block)
        Count(-std::ptrdiff_t(malloc_usable_size(block)));
    std::free(block);
}

}  // namespace

// Every form that takes memory from malloc is replaced, so that none pairs with another's release.
void* operator new(std::size_t size) {
    if (void* const block = Take(size))
        return block;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Take(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Take(size);
}

void operator delete(void* block) noexcept {
    Give(block);
}

void operator delete[](void* block) noexcept {
    Give(block);
}

void operator delete(void* block, std::size_t) noexcept {
    Give(block);
}

void operator delete[](void* block, std::size_t) noexcept {
    Give(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept {
    Give(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept {
    Give(block);
}

namespace qor::test {

PeakAllocation::PeakAllocation() : m_start(live) {
    // The peak is shared by all objects, so making a new one also restarts the measurement of an
    // older one.
    peak = m_start;
}

std::size_t PeakAllocation::Bytes() const {
    return std::size_t(peak - m_start);
}

}  // namespace qor::test
