#include "qor/system/QORSysAllocator.h"

#include <limits>
#include <type_traits>

#include "platform/system/memory/BlockPool.h"

/// Defined in a process whose heap a sanitizer watches, whether or not this library was built with it.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_allocated_size(const volatile void* block);

namespace {

constinit qor::BlockPool pool;
static_assert(std::is_trivially_destructible_v<qor::BlockPool>, "blocks are given back during static destruction");

/// The pool would hide leaks and uses after free from a sanitizer.
bool IsPooled(std::size_t size) {
    return size <= qor::BlockPool::kLargestBlock && !__sanitizer_get_allocated_size;
}

/// Stands before a block of QORSpecializedNew, because whoever frees that does not know its size.
struct alignas(std::max_align_t) Header {
    std::size_t size;
};

}  // namespace

void* QORSysAllocator::operator new(std::size_t size) {
    return IsPooled(size) ? pool.Take(size) : ::operator new(size);
}

void* QORSysAllocator::operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void QORSysAllocator::operator delete(void* block, std::size_t size) noexcept {
    if (block && IsPooled(size))
        pool.GiveBack(block, size);
    else
        ::operator delete(block);
}

void* QORSpecializedNew(std::size_t size, void*, void*, int, int) {
    if (size > std::numeric_limits<std::ptrdiff_t>::max() - sizeof(Header))
        throw std::bad_alloc();
    const std::size_t whole = sizeof(Header) + size;
    return new (QORSysAllocator::operator new(whole)) Header{whole} + 1;
}

void QORSpecializedDelete(void* block, void*, int) noexcept {
    if (!block)
        return;
    Header* const header = static_cast<Header*>(block) - 1;
    QORSysAllocator::operator delete(header, header->size);
}
