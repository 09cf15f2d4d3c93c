#include "platform/scene/object_memory.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>

#include "support/game_test.h"

namespace {

struct Block {
    std::byte* start;
    std::size_t size;
    std::byte fill;
};

}  // namespace

TEST(ObjectMemoryTest, BlocksOfAllSizesAreAlignedAndKeepWhatIsWrittenInThem) {
    // Sizes on both sides of each rounding and of the largest pooled block, made in an interleaved order.
    std::vector<Block> blocks;
    for (int round = 0; round < 50; ++round) {
        for (const std::size_t size :
             {std::size_t{1}, std::size_t{16}, std::size_t{17}, std::size_t{352}, ObjectMemory::largestPooled,
              ObjectMemory::largestPooled + 1, std::size_t{5000}}) {
            auto* start = static_cast<std::byte*>(ObjectMemory::Allocate(size));
            const auto fill = static_cast<std::byte>(blocks.size() % 251);
            std::memset(start, static_cast<int>(fill), size);
            blocks.push_back({start, size, fill});
        }
    }
    for (const Block& block : blocks) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block.start) % ObjectMemory::granule, 0u);
        for (std::size_t i = 0; i < block.size; ++i) ASSERT_EQ(block.start[i], block.fill) << "size " << block.size;
    }
    for (const Block& block : blocks) ObjectMemory::Free(block.start, block.size);
}

TEST(ObjectMemoryTest, PooledBlocksCrossNoMoreCacheLinesThanTheirSizeNeeds) {
    constexpr std::uintptr_t lineBytes = 64;
    std::vector<Block> blocks;
    // Interleaved, so that no size finds its run where the one before it left off on a line's edge.
    for (int round = 0; round < 20; ++round) {
        for (const std::size_t size : {std::size_t{8}, std::size_t{24}, std::size_t{48}, std::size_t{65},
                                       std::size_t{136}, std::size_t{200}, ObjectMemory::largestPooled}) {
            blocks.push_back({static_cast<std::byte*>(ObjectMemory::Allocate(size)), size, {}});
        }
    }
    if (ObjectMemory::GetReservedBytes() == 0) GTEST_SKIP() << "a sanitized build takes every block from the heap";
    for (const Block& block : blocks) {
        const auto first = reinterpret_cast<std::uintptr_t>(block.start);
        if (block.size > lineBytes) {
            EXPECT_EQ(first % lineBytes, 0u) << "size " << block.size;
        } else {
            EXPECT_EQ(first / lineBytes, (first + block.size - 1) / lineBytes) << "size " << block.size;
        }
    }
    for (const Block& block : blocks) ObjectMemory::Free(block.start, block.size);
}

TEST(ObjectMemoryTest, BlocksOfOneSizeBeginOnEveryLineOfTheirLengthAcrossRuns) {
    // The cache places a line by its offset in the page, so the objects of one size, whose hot fields lie a fixed
    // distance into each, must not all begin on the same few lines of every huge page.
    constexpr std::uintptr_t lineBytes = 64;
    constexpr std::size_t runsWanted = 40;
    for (const std::size_t size : {std::size_t{200}, std::size_t{352}, ObjectMemory::largestPooled}) {
        const std::size_t blockLines = (size + lineBytes - 1) / lineBytes;
        const std::size_t count = runsWanted * (std::size_t{64} << 10) / (blockLines * lineBytes);
        std::vector<void*> blocks;
        std::set<std::uintptr_t> firstLines;
        for (std::size_t i = 0; i < count; ++i) {
            blocks.push_back(ObjectMemory::Allocate(size));
            firstLines.insert(reinterpret_cast<std::uintptr_t>(blocks.back()) / lineBytes % blockLines);
        }
        for (void* block : blocks) ObjectMemory::Free(block, size);
        if (ObjectMemory::GetReservedBytes() == 0) GTEST_SKIP() << "a sanitized build takes every block from the heap";
        EXPECT_EQ(firstLines.size(), blockLines) << "size " << size;
    }
}

TEST(ObjectMemoryTest, FreedBlocksAreUsedAgainRatherThanTakingMoreMemory) {
    const auto churn = [] {
        std::vector<void*> blocks;
        for (int i = 0; i < 20000; ++i) blocks.push_back(ObjectMemory::Allocate(i % 2 ? 352 : 100));
        for (int i = 0; i < 20000; ++i) ObjectMemory::Free(blocks[i], i % 2 ? 352 : 100);
    };
    churn();
    const std::size_t reserved = ObjectMemory::GetReservedBytes();
    if (reserved == 0) GTEST_SKIP() << "a sanitized build takes every block from the ordinary heap";
    for (int round = 0; round < 5; ++round) churn();
    EXPECT_EQ(ObjectMemory::GetReservedBytes(), reserved);
}

TEST(ObjectMemoryTest, SortedFreeBlocksAreHandedOutInTheOrderTheyLie) {
    constexpr std::size_t size = 208;
    std::vector<void*> blocks;
    for (int i = 0; i < 3000; ++i) blocks.push_back(ObjectMemory::Allocate(size));
    if (ObjectMemory::GetReservedBytes() == 0) GTEST_SKIP() << "a sanitized build takes every block from the heap";
    // Freed in an order unlike the one they lie in, as a scene's objects die.
    for (std::size_t stride = 0; stride < 7; ++stride) {
        for (std::size_t i = stride; i < blocks.size(); i += 7) ObjectMemory::Free(blocks[i], size);
    }
    ObjectMemory::SortFreeBlocks();
    std::vector<void*> again;
    for (std::size_t i = 0; i < blocks.size(); ++i) again.push_back(ObjectMemory::Allocate(size));
    EXPECT_TRUE(std::is_sorted(again.begin(), again.end(), std::less<>()));
    for (void* block : again) ObjectMemory::Free(block, size);
}

class ObjectMemorySceneTest : public GameTest {};

TEST_F(ObjectMemorySceneTest, SceneObjectsComeFromThePool) {
    const std::size_t before = ObjectMemory::GetReservedBytes();
    // More than one chunk of the pool holds, so that it must take another.
    for (int i = 0; i < 20000; ++i) GameObject::Create("Filler").AddComponent<Script>();
    if (before == 0 && ObjectMemory::GetReservedBytes() == 0) {
        GTEST_SKIP() << "a sanitized build takes every block from the ordinary heap";
    }
    EXPECT_GT(ObjectMemory::GetReservedBytes(), before);
}
