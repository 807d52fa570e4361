#include "platform/system/memory/BlockPool.h"

#include <sys/mman.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <mutex>
#include <new>
#include <utility>

namespace qor {

namespace {

constexpr std::size_t kSlabSize = BlockPool::kLargestBlock;
/// An arena is aligned to its size, so a block's address tells its arena and its slab.
constexpr std::size_t kArenaSize = 2 * 1024 * 1024;
/// The room of one slab holds the states of the others.
constexpr std::size_t kSlabsInArena = kArenaSize / kSlabSize - 1;

using SlabSet = std::uint64_t;
using ClassSet = std::uint32_t;

template <class Set>
constexpr Set Bit(std::size_t index) {
    return Set{1} << index;
}

struct FreeBlock {
    FreeBlock* next;
};

/// 0 for the smallest power of two above the small blocks.
std::size_t LargeClassOf(std::size_t blockSize) {
    return static_cast<std::size_t>(std::countr_zero(blockSize / BlockPool::kLargestSmallBlock)) - 1;
}

}  // namespace

/// The state of one slab: how far it has been cut, and the blocks that it has been given back, by size if they are
/// small.
struct BlockPool::Slab {
    static_assert(kSizeClasses <= std::numeric_limits<ClassSet>::digits);

    bool HasRoomFor(std::size_t blockSize) const { return uncut + blockSize <= kSlabSize; }

    void* Cut(std::size_t blockSize) {
        ++blocksInUse;
        return memory + std::exchange(uncut, uncut + blockSize);
    }

    void Join(Slab*& first) {
        previous = nullptr;
        next = std::exchange(first, this);
        if (next)
            next->previous = this;
    }

    void Leave(Slab*& first) {
        (previous ? previous->next : first) = next;
        if (next)
            next->previous = previous;
    }

    std::byte* memory = nullptr;
    std::size_t uncut = 0;  ///< Where the part begins that has never been handed out.
    std::size_t blocksInUse = 0;
    ClassSet classesFreed = 0;  ///< Those whose list below is not empty.
    std::array<FreeBlock*, kSizeClasses> freed{};
    std::size_t largeSize = 0;  ///< That of every block, in a slab of large ones.
    FreeBlock* freedLarge = nullptr;
    Slab* previous = nullptr;  ///< In the list of empty slabs, or in that of the slabs of its large size with room.
    Slab* next = nullptr;
};

/// The states lie together, and not each at the head of its slab, where they would all compete for one place in the
/// cache.
struct alignas(kArenaSize) BlockPool::Arena {
    static_assert(kSlabsInArena <= std::numeric_limits<SlabSet>::digits);

    static Arena& Of(const void* block) {
        return *reinterpret_cast<Arena*>(reinterpret_cast<std::uintptr_t>(block) / kArenaSize * kArenaSize);
    }
    std::size_t IndexOf(const void* block) const {
        return static_cast<std::size_t>(static_cast<const std::byte*>(block) - memory[0]) / kSlabSize;
    }
    static Slab& SlabOf(const void* block) {
        Arena& arena = Of(block);
        return arena.slabs[arena.IndexOf(block)];
    }

    /// Into the list of the arenas that hold freed blocks of the class.
    void Join(Arena*& first, std::size_t sizeClass) {
        previousWithFreed[sizeClass] = nullptr;
        nextWithFreed[sizeClass] = std::exchange(first, this);
        if (Arena* next = nextWithFreed[sizeClass])
            next->previousWithFreed[sizeClass] = this;
    }

    void Leave(Arena*& first, std::size_t sizeClass) {
        Arena* const previous = previousWithFreed[sizeClass];
        Arena* const next = nextWithFreed[sizeClass];
        (previous ? previous->nextWithFreed[sizeClass] : first) = next;
        if (next)
            next->previousWithFreed[sizeClass] = previous;
    }

    Arena* older = nullptr;
    std::array<SlabSet, kSizeClasses> slabsWithFreed{};  ///< By class, the slabs whose list of that class is not empty.
    std::array<Arena*, kSizeClasses> previousWithFreed{};
    std::array<Arena*, kSizeClasses> nextWithFreed{};
    Slab slabs[kSlabsInArena];
    alignas(kSlabSize) std::byte memory[kSlabsInArena][kSlabSize];
};

/// Most blocks are cut where the last one ended; that path calls nothing, so that it needs no frame of its own.
void* BlockPool::Take(std::size_t size) {
    m_lock.lock();
    if (size <= kLargestSmallBlock) {
        const std::size_t sizeClass = ClassOf(size);
        const std::size_t blockSize = (sizeClass + 1) * kSizeStep;
        if (!m_arenasWithFreed[sizeClass] && m_cutting && m_cutting->HasRoomFor(blockSize)) {
            void* const block = m_cutting->Cut(blockSize);
            m_lock.unlock();
            return block;
        }
    }
    return TakeElsewhere(size);
}

void* BlockPool::TakeElsewhere(std::size_t size) {
    const std::lock_guard lock(m_lock, std::adopt_lock);
    if (size > kLargestSmallBlock)
        return TakeLarge(size);
    const std::size_t sizeClass = ClassOf(size);
    if (m_arenasWithFreed[sizeClass])
        return TakeFreed(sizeClass);
    m_cutting = &NewSlab();
    return m_cutting->Cut((sizeClass + 1) * kSizeStep);
}

void* BlockPool::TakeFreed(std::size_t sizeClass) {
    Arena& arena = *m_arenasWithFreed[sizeClass];
    const auto index = static_cast<std::size_t>(std::countr_zero(arena.slabsWithFreed[sizeClass]));
    Slab& slab = arena.slabs[index];
    FreeBlock* const block = std::exchange(slab.freed[sizeClass], slab.freed[sizeClass]->next);
    ++slab.blocksInUse;
    if (!slab.freed[sizeClass]) {
        slab.classesFreed &= ~Bit<ClassSet>(sizeClass);
        if ((arena.slabsWithFreed[sizeClass] &= ~Bit<SlabSet>(index)) == 0)
            arena.Leave(m_arenasWithFreed[sizeClass], sizeClass);
    }
    return block;
}

void BlockPool::GiveBack(void* block, std::size_t size) noexcept {
    const std::lock_guard lock(m_lock);
    if (size > kLargestSmallBlock)
        GiveBackLarge(block);
    else
        GiveBackSmall(block, size);
}

void BlockPool::GiveBackSmall(void* block, std::size_t size) {
    const std::size_t sizeClass = ClassOf(size);
    Arena& arena = Arena::Of(block);
    const std::size_t index = arena.IndexOf(block);
    Slab& slab = arena.slabs[index];
    if (--slab.blocksInUse == 0)
        return Empty(slab);
    if (!slab.freed[sizeClass]) {
        slab.classesFreed |= Bit<ClassSet>(sizeClass);
        if (std::exchange(arena.slabsWithFreed[sizeClass], arena.slabsWithFreed[sizeClass] | Bit<SlabSet>(index)) == 0)
            arena.Join(m_arenasWithFreed[sizeClass], sizeClass);
    }
    slab.freed[sizeClass] = new (block) FreeBlock{slab.freed[sizeClass]};
}

/// Forgets the slab's freed blocks, so that it is cut afresh.
void BlockPool::Empty(Slab& slab) {
    Arena& arena = Arena::Of(slab.memory);
    const std::size_t index = arena.IndexOf(slab.memory);
    for (ClassSet classes = slab.classesFreed; classes != 0; classes &= classes - 1) {
        const auto sizeClass = static_cast<std::size_t>(std::countr_zero(classes));
        slab.freed[sizeClass] = nullptr;
        if ((arena.slabsWithFreed[sizeClass] &= ~Bit<SlabSet>(index)) == 0)
            arena.Leave(m_arenasWithFreed[sizeClass], sizeClass);
    }
    slab.classesFreed = 0;
    slab.uncut = 0;
    if (&slab != m_cutting)
        slab.Join(m_emptySlabs);
}

void* BlockPool::TakeLarge(std::size_t size) {
    const std::size_t blockSize = std::bit_ceil(size);
    Slab*& withRoom = m_largeSlabsWithRoom[LargeClassOf(blockSize)];
    if (!withRoom) {
        Slab& fresh = NewSlab();
        fresh.largeSize = blockSize;
        fresh.Join(withRoom);
    }
    Slab& slab = *withRoom;
    void* block = nullptr;
    if (slab.freedLarge) {
        block = std::exchange(slab.freedLarge, slab.freedLarge->next);
        ++slab.blocksInUse;
    } else {
        block = slab.Cut(blockSize);
    }
    if (!slab.freedLarge && !slab.HasRoomFor(blockSize))
        slab.Leave(withRoom);
    return block;
}

void BlockPool::GiveBackLarge(void* block) {
    Slab& slab = Arena::SlabOf(block);
    Slab*& withRoom = m_largeSlabsWithRoom[LargeClassOf(slab.largeSize)];
    const bool wasFull = !slab.freedLarge && !slab.HasRoomFor(slab.largeSize);
    if (--slab.blocksInUse == 0) {
        if (!wasFull)
            slab.Leave(withRoom);
        slab.largeSize = slab.uncut = 0;
        slab.freedLarge = nullptr;
        slab.Join(m_emptySlabs);
        return;
    }
    if (wasFull)
        slab.Join(withRoom);
    slab.freedLarge = new (block) FreeBlock{slab.freedLarge};
}

BlockPool::Slab& BlockPool::NewSlab() {
    if (!m_emptySlabs)
        AddArena();
    Slab& slab = *m_emptySlabs;
    slab.Leave(m_emptySlabs);
    return slab;
}

void BlockPool::AddArena() {
    static_assert(sizeof(Arena) == kArenaSize);
    void* const place = ::operator new (sizeof(Arena), std::align_val_t{alignof(Arena)});
    // The blocks of a large model lie far apart: one page table entry for the whole arena spares a walk of the tables
    // for most of them. Where the system declines, nothing changes.
    madvise(place, sizeof(Arena), MADV_HUGEPAGE);
    Arena* const arena = new (place) Arena;
    arena->older = std::exchange(m_arenas, arena);
    for (std::size_t index = kSlabsInArena; index-- > 0;) {
        arena->slabs[index].memory = arena->memory[index];
        arena->slabs[index].Join(m_emptySlabs);
    }
}

}  // namespace qor
