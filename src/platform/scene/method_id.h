#pragma once

#include <array>
#include <cstdint>
#include <cstring>

/// A pointer to any function or member function, kept so that it can be compared and later called.
/// A virtual function has one identity whichever class it is named through.
class MethodId {
public:
    MethodId() = default;

    template <class Pointer>
    explicit MethodId(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof bits);
        std::memcpy(bits.data(), &pointer, sizeof pointer);
    }

    /// `Pointer` must be the type that this was made from.
    template <class Pointer>
    Pointer As() const {
        Pointer pointer;
        std::memcpy(&pointer, bits.data(), sizeof pointer);
        return pointer;
    }

    bool operator==(const MethodId&) const = default;

private:
    std::array<std::uintptr_t, 2> bits{};
};
