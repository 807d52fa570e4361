#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <thread>

namespace qor {

/// For work of a few instructions, beside which a mutex would be the greater cost.
class SpinLock {
public:
    void lock() {
        while (m_held.test_and_set(std::memory_order_acquire))
            std::this_thread::yield();
    }
    void unlock() { m_held.clear(std::memory_order_release); }

private:
    std::atomic_flag m_held;
};

/// Small blocks, cut from slabs that hold one size each. A slab that has emptied starts afresh with any size, so the
/// blocks of a new model lie in order however the last one was freed. It needs no constructor or destructor to run: a
/// static one serves at any moment in the life of the process.
class BlockPool {
public:
    static constexpr std::size_t kLargestBlock = 512;

    /// `size` is `kLargestBlock` at most. The block is aligned like one from `new`.
    void* Take(std::size_t size);
    void GiveBack(void* block) noexcept;

private:
    struct Arena;
    struct Slab;

    static constexpr std::size_t kSizeStep = alignof(std::max_align_t);

    Slab& NewSlab(std::size_t blockSize);
    void AddArena();
    Slab*& SlabsWithRoom(std::size_t blockSize) { return m_slabsWithRoom[blockSize / kSizeStep]; }

    SpinLock m_lock;
    std::array<Slab*, kLargestBlock / kSizeStep + 1> m_slabsWithRoom{};
    Slab* m_emptySlabs = nullptr;
    Arena* m_arenas = nullptr;  ///< Newest first. They are chained so that a leak checker sees them as in use.
};

}  // namespace qor
