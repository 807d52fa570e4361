#pragma once

// Small blocks come from a pool for each size class, which makes them cheap to take and give back by the million, and
// keeps those that were made together close in memory. What the pools have had stays theirs, for blocks of any size.
// Any thread may call. In a process that runs under a sanitizer, every block comes from the heap instead.

#include <cstddef>
#include <new>
#include <vector>

#include "qor/QORExport.h"

/// A block of `size` bytes, aligned like one from `new`; throws `std::bad_alloc` as `new` does. The other arguments
/// have no meaning on this system.
[[nodiscard]] QOR_PLATFORM_API void* QORSpecializedNew(std::size_t size, void* = nullptr, void* = nullptr, int = 0,
                                                       int = 0);

/// Takes back a block of QORSpecializedNew. Null is ignored.
QOR_PLATFORM_API void QORSpecializedDelete(void* block, void* = nullptr, int = 0) noexcept;

/// Derive from this to take the instances of a class, and of its subclasses, from the pools.
struct QOR_PLATFORM_API QORSysAllocator {
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    // The other standard forms, which those above would hide.
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
    static void* operator new(std::size_t, void* place) noexcept { return place; }
    static void* operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
    static void operator delete(void* block, std::align_val_t alignment) noexcept {
        ::operator delete(block, alignment);
    }
};

namespace qor {

/// For a container that holds many small nodes, or of which there are many.
template <class T>
struct PoolAllocator {
    using value_type = T;

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(PoolAllocator<U>) {}

    T* allocate(std::size_t count) { return static_cast<T*>(QORSysAllocator::operator new(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) { QORSysAllocator::operator delete(block, count * sizeof(T)); }
    bool operator==(const PoolAllocator&) const = default;
};

template <class T>
using PooledVector = std::vector<T, PoolAllocator<T>>;

}  // namespace qor
