#pragma once

#include <concepts>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

template <class Signature>
class InlineFunction;

/// A callable for calls made thousands of times a frame on objects all over memory. One that captures no more than a
/// member function pointer and an object, and copies as plain bytes, is kept inside the function itself, where
/// std::function would put it in a block of the heap of its own, one more trip to memory before every call. A larger
/// one is shared on the heap. Calling an empty function throws std::bad_function_call.
template <class Result, class... Parameters>
class InlineFunction<Result(Parameters...)> {
public:
    /// The room for the captures kept inside: a member function pointer and the object it is called on.
    static constexpr std::size_t capacity = 3 * sizeof(void*);

    InlineFunction() = default;

    template <class Callable>
    requires(!std::same_as<std::remove_cvref_t<Callable>, InlineFunction> &&
             std::is_invocable_r_v<Result, const std::remove_cvref_t<Callable>&, Parameters...>)
        InlineFunction(Callable&& callable) {
        using Stored = std::remove_cvref_t<Callable>;
        if constexpr (IsKeptInside<Stored>()) {
            ::new (static_cast<void*>(storage)) Stored(std::forward<Callable>(callable));
            operations = &insideOperations<Stored>;
        } else {
            ::new (static_cast<void*>(storage))
                Held<Stored>(std::make_shared<Stored>(std::forward<Callable>(callable)));
            operations = &sharedOperations<Stored>;
        }
    }

    InlineFunction(const InlineFunction& other) : operations(other.operations) {
        operations->copy(storage, other.storage);
    }
    InlineFunction& operator=(const InlineFunction& other) {
        if (this == &other) return *this;
        // The other may live inside what this one holds, so it is taken before this one lets go.
        const InlineFunction taken(other);
        operations->destroy(storage);
        operations = taken.operations;
        operations->copy(storage, taken.storage);
        return *this;
    }
    ~InlineFunction() { operations->destroy(storage); }

    Result operator()(Parameters... arguments) const {
        return operations->call(storage, std::forward<Parameters>(arguments)...);
    }
    explicit operator bool() const { return operations != &emptyOperations; }

private:
    template <class Stored>
    using Held = std::shared_ptr<const Stored>;

    struct Operations {
        Result (*call)(const void* stored, Parameters... arguments);
        void (*copy)(void* to, const void* from);
        void (*destroy)(void* stored);
    };

    template <class Stored>
    static constexpr bool IsKeptInside() {
        return sizeof(Stored) <= capacity && alignof(Stored) <= alignof(void*) &&
               std::is_trivially_copyable_v<Stored> && std::is_trivially_destructible_v<Stored>;
    }
    template <class Stored>
    static const Stored& Read(const void* stored) {
        return *std::launder(static_cast<const Stored*>(stored));
    }
    static void CopyBytes(void* to, const void* from) { std::memcpy(to, from, capacity); }
    static void Keep(void* /*stored*/) {}

    template <class Stored>
    static constexpr Operations insideOperations{
        [](const void* stored, Parameters... arguments) -> Result {
            return Read<Stored>(stored)(std::forward<Parameters>(arguments)...);
        },
        &CopyBytes, &Keep};
    template <class Stored>
    static constexpr Operations sharedOperations{
        [](const void* stored, Parameters... arguments) -> Result {
            return (*Read<Held<Stored>>(stored))(std::forward<Parameters>(arguments)...);
        },
        [](void* to, const void* from) { ::new (to) Held<Stored>(Read<Held<Stored>>(from)); },
        [](void* stored) { std::launder(static_cast<Held<Stored>*>(stored))->~Held<Stored>(); }};
    static constexpr Operations emptyOperations{
        [](const void* /*stored*/, Parameters... /*arguments*/) -> Result { throw std::bad_function_call(); },
        &CopyBytes, &Keep};

    const Operations* operations = &emptyOperations;
    alignas(void*) std::byte storage[capacity]{};
};
