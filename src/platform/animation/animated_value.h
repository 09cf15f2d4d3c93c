#pragma once

#include "platform/assets/schema.h"

/// A field or property of any type that clips can drive, seen as up to four numbers.
struct AnimatedValue {
    using Numbers = std::array<float, 4>;

    /// Nothing when the component has no such value. "active" is its object's switch.
    static std::optional<AnimatedValue> Find(Component& component, std::string_view name);

    /// The accessor may be used for as long as this lives.
    Ref<Component> owner;
    Accessor<Numbers> accessor;
    int width;
};
