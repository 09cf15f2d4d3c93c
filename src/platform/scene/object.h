#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/scene/object_memory.h"

/// Assets and records that several owners hold and edit in place.
template <class T>
using Shared = std::shared_ptr<T>;

/// Names one object for as long as it lives, and nothing ever after. The default names nothing.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool operator==(const ObjectId&) const = default;
};

/// The base of scene objects and components. Scenes own them; everyone else holds a Ref.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Scene objects come from a pool of their own, which keeps those that the frame walks close together.
    static void* operator new(std::size_t size) { return ObjectMemory::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { ObjectMemory::Free(block, size); }
    // The pool's blocks are aligned only to its granule; a class that asks for more gets the ordinary heap.
    static void* operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
    static void operator delete(void* block, std::size_t size, std::align_val_t alignment) noexcept {
        ::operator delete(block, size, alignment);
    }

    /// Null once the object is destroyed.
    static Object* Find(ObjectId id) {
        return slots[id.slot].generation == id.generation ? slots[id.slot].object : nullptr;
    }

    // The prefetch helpers are inlined by force: GCC judges a function that only prefetches to have no effect, and
    // drops the call.

    /// Asks the cache for what Find reads, some turns ahead of a walk over a long list of references.
    [[gnu::always_inline]] static void PrefetchSlot(ObjectId id) { __builtin_prefetch(&slots[id.slot]); }
    /// Asks the cache for the first `lines` cache lines of the object, if it is alive. Its slot should have been
    /// asked for earlier, or this waits for it.
    [[gnu::always_inline]] static void PrefetchObject(ObjectId id, int lines = 1) {
        if (const Object* object = Find(id)) PrefetchLines(object, lines);
    }
    [[gnu::always_inline]] static void PrefetchLines(const void* start, int lines) {
        for (int line = 0; line < lines; ++line) __builtin_prefetch(static_cast<const char*>(start) + 64 * line);
    }
    /// Every cache line that the bytes from `begin` up to `end` touch.
    [[gnu::always_inline]] static void PrefetchRange(const void* begin, const void* end) {
        constexpr std::uintptr_t lineBytes = 64;
        const auto last = reinterpret_cast<std::uintptr_t>(end) - 1;
        for (auto at = reinterpret_cast<std::uintptr_t>(begin) & ~(lineBytes - 1); at <= last; at += lineBytes) {
            __builtin_prefetch(reinterpret_cast<const void*>(at));
        }
    }

    ObjectId GetId() const { return id; }
    bool IsAlive() const { return Find(id) != nullptr; }
    /// Where the object is in its scene, for the log.
    virtual std::string GetPath() const = 0;
    /// How often the object has been disabled, which is what ends an Event::AddWhileEnabled.
    std::uint32_t GetDisableCount() const { return disableCount; }

protected:
    /// From here on every Ref to the object tests false, although its memory lasts until the frame ends.
    void Retire();

    std::uint32_t disableCount = 0;

private:
    struct Slot {
        Object* object;
        std::uint32_t generation;
        std::uint32_t nextFree;
    };

    static void GrowSlots();

    // A plain array, so that references still work while statics are being built and torn down.
    static inline Slot nullSlot{};
    static inline Slot* slots = &nullSlot;
    static inline std::uint32_t slotCount = 1;
    static inline std::uint32_t firstFreeSlot = 0;

    ObjectId id;
};

/// Throws std::logic_error. It takes the pointer type, which needs no complete class.
[[noreturn]] void ThrowDeadReference(const std::type_info& pointerType);
/// The readable name of a class.
std::string NameOfType(const std::type_info& type);

/// A weak reference to a scene object or component. It tests false when unset or once its object is destroyed,
/// and using it then throws. A header needs only a forward declaration of `T` to hold one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* object) : id(object ? object->GetId() : ObjectId{}) {}
    template <std::derived_from<T> U>
    Ref(U& object) : id(object.GetId()) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : id(other.GetId()) {}

    explicit operator bool() const { return Object::Find(id) != nullptr; }
    /// Null when dead. The pointer is good until the frame ends; do not keep it.
    T* Get() const { return static_cast<T*>(Object::Find(id)); }
    T& operator*() const {
        T* object = Get();
        if (!object) ThrowDeadReference(typeid(T*));
        return *object;
    }
    T* operator->() const { return &**this; }

    /// Unset when the object is no `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Object::Find(id));
    }

    ObjectId GetId() const { return id; }

    /// Identity outlives the object, so that a dead entry can still be found in a list and removed.
    friend bool operator==(const Ref& a, const Ref& b) { return a.id == b.id; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return id == other.GetId();
    }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    ObjectId id;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

template <class T>
struct std::hash<Ref<T>> {
    std::size_t operator()(const Ref<T>& ref) const { return ref.GetId().slot; }
};

/// Logs the exception that is being handled, with the path of the object it came from, if any.
void LogCurrentException(const Object* source);

/// Runs game code so that an exception ends only that piece of it.
template <class Action>
void RunGuarded(const Object* source, Action&& action) {
    try {
        action();
    } catch (...) {
        LogCurrentException(source);
    }
}
