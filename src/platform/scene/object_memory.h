#pragma once

#include <cstddef>

/// Where scene objects and components live. The frame's passes walk thousands of them, each reached through a
/// pointer, so they are kept close together: blocks of one size come from runs of their own, inside large chunks
/// that the system may back with huge pages, and a freed block goes to the next object of its size. Like the table
/// of object slots, it is used from the main thread only.
///
/// In a sanitized build every block comes from the ordinary heap, so that a read of a destroyed object is still
/// caught.
namespace ObjectMemory {

/// The largest block that is pooled; larger ones come from the ordinary heap.
inline constexpr std::size_t largestPooled = 1024;
/// Every block is aligned to this, and sizes are rounded up to it.
inline constexpr std::size_t granule = 16;

void* Allocate(std::size_t size);
/// `size` is the one that was asked of Allocate.
void Free(void* block, std::size_t size) noexcept;

/// Bytes taken from the system for pooled blocks, in use or free.
std::size_t GetReservedBytes();

/// Puts each size's free blocks in the order they lie, so that the objects made next, such as a new scene's shots,
/// lie in the order they are made and the frame's walks over them go forward through memory. Freed blocks otherwise
/// come back last freed first, which after a scene's thousands of objects is any order at all. For a scene change,
/// when many were freed.
void SortFreeBlocks();

/// For what an object owns outside itself and reads in every frame, such as an animation's mixer and states: in these
/// runs, the parts of one kind lie together in the order they were made, as the objects do, and not among the
/// ordinary heap's passing blocks. Only for things made and freed on the main thread.
template <class T>
struct Allocator {
    using value_type = T;

    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>& /*other*/) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(Allocate(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { Free(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const Allocator<U>& /*other*/) const noexcept {
        return true;
    }
};

}  // namespace ObjectMemory
