/*
 * Checks QORSpecializedNew and QORSpecializedDelete, then qor::BlockPool on its own, then the
 * forms of operator new on QORBaseUnknown. Blocks are filled with a byte taken from their size and
 * read again before release, so two live blocks that overlap show up as a wrong byte. The tests
 * that call the pool directly each have a pool to themselves, because several of them compare
 * addresses that earlier use would change.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <set>
#include <string_view>
#include <vector>

#include "platform/system/memory/BlockPool.h"
#include "qor/system/QORRef.h"
#include "qor/system/QORSysAllocator.h"

namespace {

TEST(Allocator, BlocksOfEverySizeAreAlignedAndApart) {
    constexpr std::size_t kSizes = 700;
    std::vector<char*> blocks;
    for (std::size_t size = 0; size < kSizes; ++size) {
        blocks.push_back(static_cast<char*>(QORSpecializedNew(size, nullptr, nullptr, 0, 0)));
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(blocks.back()) % alignof(std::max_align_t), 0u);
        // The byte wraps at 256, so sizes 1 and 257 share a mark, while neighbouring sizes differ.
        std::memset(blocks.back(), char(size), size);
    }
    // Release starts only when all 700 blocks are filled, since an overlap can be seen only while
    // both blocks are live.
    for (std::size_t size = 0; size < kSizes; ++size) {
        EXPECT_EQ(std::string(blocks[size], size), std::string(size, char(size)));
        QORSpecializedDelete(blocks[size], nullptr, 0);
    }
    QORSpecializedDelete(nullptr);
    EXPECT_THROW(QORSpecializedDelete(QORSpecializedNew(SIZE_MAX)), std::bad_alloc);
}

// The allocator passes its pool by under a sanitizer, so one is tried directly.
TEST(Allocator, APoolKeepsLiveBlocksApartThroughAnyOrderOfUse) {
    static qor::BlockPool pool;
    constexpr unsigned kOneLargeIn = 16;
    std::mt19937 random(1);
    std::vector<std::string_view> blocks;
    // Each round fills up to 20,000 blocks and then shrinks to the number given, so the pool is
    // refilled from a half-full, a nearly empty and again a half-full state before the last round
    // empties it.
    for (const std::size_t left : {9000, 20, 9000, 0}) {
        while (blocks.size() < 20'000) {
            // Fifteen draws in sixteen stay within the small sizes; the rest may reach the largest
            // block.
            const std::size_t largest =
                random() % kOneLargeIn ? qor::BlockPool::kLargestSmallBlock : qor::BlockPool::kLargestBlock;
            const std::size_t size = random() % (largest + 1);
            void* block = pool.Take(size);
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u);
            blocks.emplace_back(static_cast<char*>(std::memset(block, char(size), size)), size);
        }
        // Shuffling once before popping from the back releases blocks in an order unrelated to
        // that of taking them.
        for (std::ranges::shuffle(blocks, random); blocks.size() > left; blocks.pop_back()) {
            ASSERT_EQ(blocks.back().find_first_not_of(char(blocks.back().size())), std::string_view::npos);
            // The pool is told the size again on return, so the view has to keep the exact size
            // that was asked for.
            pool.GiveBack(const_cast<char*>(blocks.back().data()), blocks.back().size());
        }
    }
}

TEST(Allocator, WhatOneSizeGaveBackServesAnother) {
    static qor::BlockPool pool;
    const auto useAndGiveBack = [](std::size_t size, std::size_t count) {
        std::set<void*> blocks;
        // Blocks are all held until the count is reached; returning them earlier would let the
        // pool hand out the same address again. The addresses returned are only for comparison, as
        // the blocks are already given back.
        while (blocks.size() < count)
            blocks.insert(pool.Take(size));
        for (void* block : blocks)
            pool.GiveBack(block, size);
        return blocks;
    };
    constexpr std::size_t kSlab = qor::BlockPool::kLargestBlock;
    constexpr std::size_t kSlabs = 8;
    const std::set<void*> small = useAndGiveBack(32, kSlabs * kSlab / 32);
    EXPECT_TRUE(std::ranges::includes(small, useAndGiveBack(64, kSlabs * kSlab / 64)));
    // The slab that small blocks were last cut from stays theirs; a block of 600 takes the room of 1024.
    EXPECT_TRUE(std::ranges::includes(small, useAndGiveBack(4096, (kSlabs - 1) * kSlab / 4096)));
    EXPECT_TRUE(std::ranges::includes(small, useAndGiveBack(600, (kSlabs - 1) * kSlab / 1024)));
}

// The parts of an object are made together and used together.
TEST(Allocator, BlocksMadeOneAfterAnotherLieTogetherWhateverTheirSizes) {
    static qor::BlockPool pool;
    constexpr std::size_t kSizes[] = {24, 200, 1, 512, 16, 100};
    std::vector<std::byte*> blocks;
    for (const std::size_t size : kSizes)
        blocks.push_back(static_cast<std::byte*>(pool.Take(size)));
    constexpr std::ptrdiff_t kStep = alignof(std::max_align_t);
    for (std::size_t index = 1; index < blocks.size(); ++index) {
        const auto size = std::ptrdiff_t(kSizes[index - 1]);
        // Rounds the previous size up to the alignment: with a step of 16, a block of 24 puts the
        // next one 32 further on, and a block of 1 puts it 16 further.
        EXPECT_EQ(blocks[index] - blocks[index - 1], (size + kStep - 1) / kStep * kStep) << "after a block of " << size;
    }

    // A block given back serves its own size, and only that one.
    pool.GiveBack(blocks[1], kSizes[1]);
    EXPECT_NE(pool.Take(kSizes[2]), blocks[1]);
    EXPECT_EQ(pool.Take(kSizes[1]), blocks[1]);
}

TEST(Allocator, ObjectsKeepEveryStandardFormOfNew) {
    struct alignas(256) Wide : QORBaseUnknown {};
    const auto wide = QORMake<Wide>();
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(wide.Get()) % alignof(Wide), 0u);
    EXPECT_TRUE(QORAdopt(new (std::nothrow) QORBaseUnknown));

    // The object lives in the array, so it is only destroyed; deleting it would hand stack memory
    // to an allocator.
    alignas(QORBaseUnknown) std::byte place[sizeof(QORBaseUnknown)];
    std::destroy_at(new (place) QORBaseUnknown);
}

}  // namespace
