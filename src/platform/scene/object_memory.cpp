#include "platform/scene/object_memory.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <new>
#include <utility>
#include <vector>

#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
#define VELTRANE_PLAIN_OBJECT_MEMORY 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELTRANE_PLAIN_OBJECT_MEMORY 1
#endif
#endif

namespace {

#ifndef VELTRANE_PLAIN_OBJECT_MEMORY

/// What the system maps at once. Two huge pages, aligned to them, so that the kernel can back both.
constexpr std::size_t chunkBytes = std::size_t{4} << 20;
constexpr std::size_t hugePageBytes = std::size_t{2} << 20;
/// What one size takes from a chunk at a time: small enough that a size with few objects wastes little, large
/// enough that objects of one kind, made one after another, share their pages.
constexpr std::size_t runBytes = std::size_t{64} << 10;
constexpr std::size_t sizeCount = ObjectMemory::largestPooled / ObjectMemory::granule;

struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    FreeBlock* freeBlocks = nullptr;
    std::byte* cursor = nullptr;
    std::byte* end = nullptr;
    std::size_t runsTaken = 0;
};

struct Pool {
    std::array<SizeClass, sizeCount> sizes;
    std::byte* chunkCursor = nullptr;
    std::byte* chunkEnd = nullptr;
    std::size_t reserved = 0;
};

/// Never freed: objects may be deleted while statics are being torn down.
Pool& GetPool() {
    static Pool& pool = *new Pool;
    return pool;
}

std::byte* MapChunk() {
    // Mapping a huge page more than asked for lets the chunk start on a huge page's edge.
    const std::size_t mapped = chunkBytes + hugePageBytes;
    void* start = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED) throw std::bad_alloc();
    auto* bytes = static_cast<std::byte*>(start);
    const auto address = reinterpret_cast<std::uintptr_t>(bytes);
    const std::size_t lead = (hugePageBytes - address % hugePageBytes) % hugePageBytes;
    if (lead > 0) munmap(bytes, lead);
    munmap(bytes + lead + chunkBytes, hugePageBytes - lead);
    // Only a hint: without huge pages the chunk still works, with more page-table misses.
    madvise(bytes + lead, chunkBytes, MADV_HUGEPAGE);
    return bytes + lead;
}

std::byte* TakeRun(Pool& pool) {
    if (pool.chunkCursor == pool.chunkEnd) {
        pool.chunkCursor = MapChunk();
        pool.chunkEnd = pool.chunkCursor + chunkBytes;
        pool.reserved += chunkBytes;
    }
    return std::exchange(pool.chunkCursor, pool.chunkCursor + runBytes);
}

/// The frame's walks read the first bytes of thousands of objects, and the fields that a system reads of each lie a
/// fixed distance into it: a block that began anywhere on its granule would often put them across one more cache line.
/// So a small block takes the next power of two, which never crosses a line, and a larger one whole lines, which
/// begin on a line's edge since runs do.
std::size_t BlockBytes(std::size_t size) {
    constexpr std::size_t lineBytes = 64;
    if (size > lineBytes) return (size + lineBytes - 1) / lineBytes * lineBytes;
    return std::max(ObjectMemory::granule, std::bit_ceil(size));
}

std::size_t ClassOf(std::size_t size) { return BlockBytes(size) / ObjectMemory::granule - 1; }

/// Where the first block of a size's next run begins. Runs begin on the same edges of every huge page, and the cache
/// picks a line's place from its offset in the page, so the lines that the frame reads of each object, a fixed distance
/// into it, would crowd into the same few places of the cache from every run of that size while other places stay
/// empty. Each run of a size larger than a line starts one line further into its first block than the last did.
std::size_t FirstBlockOffset(SizeClass& sized, std::size_t blockBytes) {
    constexpr std::size_t lineBytes = 64;
    const std::size_t lines = blockBytes / lineBytes;
    return lines > 1 ? sized.runsTaken++ % lines * lineBytes : 0;
}

#endif

}  // namespace

#ifdef VELTRANE_PLAIN_OBJECT_MEMORY

void* ObjectMemory::Allocate(std::size_t size) { return ::operator new(size); }
void ObjectMemory::Free(void* block, std::size_t size) noexcept { ::operator delete(block, size); }
std::size_t ObjectMemory::GetReservedBytes() { return 0; }
void ObjectMemory::SortFreeBlocks() {}

#else

void* ObjectMemory::Allocate(std::size_t size) {
    if (size > largestPooled) return ::operator new(size);
    Pool& pool = GetPool();
    SizeClass& sized = pool.sizes[ClassOf(size)];
    if (FreeBlock* block = sized.freeBlocks) {
        sized.freeBlocks = block->next;
        return block;
    }
    const std::size_t blockBytes = BlockBytes(size);
    if (static_cast<std::size_t>(sized.end - sized.cursor) < blockBytes) {
        // The tail of the old run, smaller than a block, is left unused.
        sized.end = TakeRun(pool) + runBytes;
        sized.cursor = sized.end - runBytes + FirstBlockOffset(sized, blockBytes);
    }
    return std::exchange(sized.cursor, sized.cursor + blockBytes);
}

void ObjectMemory::Free(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size > largestPooled) return ::operator delete(block, size);
    SizeClass& sized = GetPool().sizes[ClassOf(size)];
    sized.freeBlocks = new (block) FreeBlock{sized.freeBlocks};
}

std::size_t ObjectMemory::GetReservedBytes() { return GetPool().reserved; }

void ObjectMemory::SortFreeBlocks() {
    std::vector<FreeBlock*> blocks;
    for (SizeClass& sized : GetPool().sizes) {
        blocks.clear();
        for (FreeBlock* block = sized.freeBlocks; block; block = block->next) blocks.push_back(block);
        std::sort(blocks.begin(), blocks.end(), std::greater<>());
        FreeBlock* first = nullptr;
        for (FreeBlock* block : blocks) first = new (block) FreeBlock{first};
        sized.freeBlocks = first;
    }
}

#endif
