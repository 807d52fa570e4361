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
        if (m_held.test_and_set(std::memory_order_acquire)) [[unlikely]]
            Wait();
    }
    void unlock() { m_held.clear(std::memory_order_release); }

private:
    /// Apart, so that taking a free lock costs its caller no saved registers.
    [[gnu::noinline, gnu::cold]] void Wait() {
        while (m_held.test_and_set(std::memory_order_acquire))
            std::this_thread::yield();
    }

    std::atomic_flag m_held;
};

/// Blocks from slabs of huge pages. Small ones are cut one after another whatever their sizes, so that the parts of an
/// object, made together, lie together; a small block given back serves the next block of its size. Larger ones, up to
/// a slab, are rounded up to a power of two and share slabs of their size only. A slab that has emptied starts afresh,
/// so the blocks of a new model lie in order however the last one was freed. It needs no constructor or destructor to
/// run: a static one serves at any moment in the life of the process.
class BlockPool {
public:
    static constexpr std::size_t kLargestSmallBlock = 512;
    static constexpr std::size_t kLargestBlock = 32 * 1024;

    /// `size` is `kLargestBlock` at most. The block is aligned like one from `new`.
    void* Take(std::size_t size);
    /// `size` is the one that the block was taken with.
    void GiveBack(void* block, std::size_t size) noexcept;

private:
    struct Arena;
    struct Slab;

    static constexpr std::size_t kSizeStep = alignof(std::max_align_t);
    static constexpr std::size_t kSizeClasses = kLargestSmallBlock / kSizeStep;
    static constexpr std::size_t kLargeClasses = 6;
    static_assert(kLargestSmallBlock << kLargeClasses == kLargestBlock);

    static std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kSizeStep; }

    /// With the lock held, which it lets go.
    [[gnu::noinline]] void* TakeElsewhere(std::size_t size);
    void* TakeFreed(std::size_t sizeClass);
    void GiveBackSmall(void* block, std::size_t size);
    void* TakeLarge(std::size_t size);
    void GiveBackLarge(void* block);
    Slab& NewSlab();
    void Empty(Slab& slab);
    void AddArena();

    SpinLock m_lock;
    /// By size class, the arenas that hold blocks of that size given back; each arena knows its slabs that do.
    std::array<Arena*, kSizeClasses> m_arenasWithFreed{};
    Slab* m_cutting = nullptr;  ///< Where new small blocks are cut.
    /// By power of two above the small blocks.
    std::array<Slab*, kLargeClasses> m_largeSlabsWithRoom{};
    Slab* m_emptySlabs = nullptr;
    Arena* m_arenas = nullptr;  ///< Newest first. They are chained so that a leak checker sees them as in use.
};

}  // namespace qor
