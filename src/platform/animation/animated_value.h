#pragma once

#include <variant>

#include "platform/assets/schema.h"

/// A field or property of any type that clips can drive, seen as up to four numbers.
struct AnimatedValue {
    using Numbers = std::array<float, 4>;

    /// Nothing when the component has no such value. "active" is its object's switch.
    static std::optional<AnimatedValue> Find(Component& component, std::string_view name);

    /// The accessor may be used for as long as this lives.
    Numbers Get() const;
    void Set(const Numbers& numbers) const;

    Ref<Component> owner;
    int width;
    /// The described accessor itself, by its type. Wrapped in another function, it would put one more block of the
    /// ordinary heap between every frame's write and the value.
    std::variant<Accessor<float>, Accessor<Vector3>, Accessor<Color>, Accessor<bool>, Accessor<Vector2>,
                 Accessor<Vector4>, Accessor<Quaternion>, Accessor<int>>
        accessor;
};
