#include "platform/system/memory/BlockPool.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <new>
#include <utility>

namespace qor {

namespace {

constexpr std::size_t kSlabSize = 32 * 1024;
/// An arena is aligned to its size, so a block's address tells its arena and its slab.
constexpr std::size_t kArenaSize = 2 * 1024 * 1024;
constexpr std::size_t kSlabsInArena = kArenaSize / kSlabSize - 1;

struct FreeBlock {
    FreeBlock* next;
};

}  // namespace

/// The state of one slab. It is in one list at most: that of its size while it has room, or that of the empty ones.
struct BlockPool::Slab {
    bool IsFull() const { return !freed && uncut + blockSize > kSlabSize; }

    void* Take() {
        ++blocksInUse;
        return freed ? static_cast<void*>(std::exchange(freed, freed->next))
                     : memory + std::exchange(uncut, uncut + blockSize);
    }

    void GiveBack(void* block) {
        --blocksInUse;
        freed = new (block) FreeBlock{freed};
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
    std::size_t blockSize = 0;
    std::size_t uncut = 0;  ///< Where the part begins that has never been handed out.
    std::size_t blocksInUse = 0;
    FreeBlock* freed = nullptr;
    Slab* previous = nullptr;
    Slab* next = nullptr;
};

/// The states lie together, and not each at the head of its slab, where they would all compete for one place in the
/// cache.
struct alignas(kArenaSize) BlockPool::Arena {
    static Slab& SlabOf(void* block) {
        const std::size_t offset = reinterpret_cast<std::uintptr_t>(block) % kArenaSize;
        Arena& arena = *reinterpret_cast<Arena*>(static_cast<std::byte*>(block) - offset);
        return arena.slabs[(offset - offsetof(Arena, memory)) / kSlabSize];
    }

    Arena* older;
    Slab slabs[kSlabsInArena];
    alignas(kSlabSize) std::byte memory[kSlabsInArena][kSlabSize];
};

void* BlockPool::Take(std::size_t size) {
    const std::size_t blockSize = std::max(kSizeStep, (size + kSizeStep - 1) / kSizeStep * kSizeStep);
    const std::lock_guard lock(m_lock);
    Slab*& withRoom = SlabsWithRoom(blockSize);
    if (!withRoom)
        NewSlab(blockSize).Join(withRoom);
    Slab& slab = *withRoom;
    void* const block = slab.Take();
    if (slab.IsFull())
        slab.Leave(withRoom);
    return block;
}

void BlockPool::GiveBack(void* block) noexcept {
    Slab& slab = Arena::SlabOf(block);
    const std::lock_guard lock(m_lock);
    Slab*& withRoom = SlabsWithRoom(slab.blockSize);
    if (slab.IsFull())
        slab.Join(withRoom);
    slab.GiveBack(block);
    if (slab.blocksInUse == 0) {
        slab.Leave(withRoom);
        slab.Join(m_emptySlabs);
    }
}

BlockPool::Slab& BlockPool::NewSlab(std::size_t blockSize) {
    if (!m_emptySlabs)
        AddArena();
    Slab& slab = *m_emptySlabs;
    slab.Leave(m_emptySlabs);
    return slab = {.memory = slab.memory, .blockSize = blockSize};
}

void BlockPool::AddArena() {
    static_assert(sizeof(Arena) == kArenaSize);
    void* const place = ::operator new (sizeof(Arena), std::align_val_t{alignof(Arena)});
    // Blocks that are used together lie far apart in the slabs of their sizes: one page table entry for the whole
    // arena spares a walk of the tables for most of them. Where the system declines, nothing changes.
    madvise(place, sizeof(Arena), MADV_HUGEPAGE);
    Arena* const arena = new (place) Arena;
    arena->older = std::exchange(m_arenas, arena);
    for (std::size_t index = kSlabsInArena; index-- > 0;) {
        arena->slabs[index].memory = arena->memory[index];
        arena->slabs[index].Join(m_emptySlabs);
    }
}

}  // namespace qor
