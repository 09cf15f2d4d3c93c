/*
 * Lets clips read and write differently typed values through one array of four floats. Find looks
 * a name up and wraps the typed accessor; Get and Set then visit the variant and convert on the
 * way. The conversion keeps the value's type out of the code that blends.
 */
#include "platform/animation/animated_value.h"

#include <bit>

namespace {

using Numbers = AnimatedValue::Numbers;

// Numbers and bools take one place; a Vector3 takes 12 / 4 = 3.
template <class T>
constexpr int widthOf = std::is_arithmetic_v<T> ? 1 : sizeof(T) / sizeof(float);

template <class T>
Numbers ToNumbers(T value) {
    // Zeroed, so the places beyond the type's width are always 0.
    Numbers numbers{};
    if constexpr (std::is_arithmetic_v<T>) {
        numbers[0] = static_cast<float>(value);
    } else {
        // Relies on the type being nothing but floats in a row; bit_cast refuses to compile if the
        // sizes differ.
        std::ranges::copy(std::bit_cast<std::array<float, widthOf<T>>>(value), numbers.begin());
    }
    return numbers;
}

template <class T>
T FromNumbers(const Numbers& numbers) {
    if constexpr (std::is_integral_v<T>) {
        // A blend can fall between whole values: 0.6 turns a bool on, 0.4 turns it off, and an int
        // at 2.7 becomes 3.
        return static_cast<T>(Mathf::RoundToInt(numbers[0]));
    } else {
        std::array<float, widthOf<T>> used;
        std::copy_n(numbers.begin(), used.size(), used.begin());
        // Blending component by component doesn't keep a quaternion at unit length, so it is
        // restored here.
        if constexpr (std::is_same_v<T, Quaternion>) return std::bit_cast<T>(used).Normalized();
        return std::bit_cast<T>(used);
    }
}

template <class T>
AnimatedValue Wrap(Component& owner, Accessor<T> accessor) {
    return {owner, widthOf<T>, std::move(accessor)};
}

template <class T, class... Others>
std::optional<AnimatedValue> FindDescribed(Component& owner, const Schema& schema, std::string_view name) {
    if (auto accessor = schema.FindAccessor<T>(name)) return Wrap(owner, std::move(*accessor));
    // Tries the next type at compile-time depth, and gives up after the last in the list.
    if constexpr (sizeof...(Others) > 0) return FindDescribed<Others...>(owner, schema, name);
    return std::nullopt;
}

}  // namespace

std::optional<AnimatedValue> AnimatedValue::Find(Component& component, std::string_view name) {
    // Described fields come first, so one named "enabled" or "active" hides the built-in switch
    // below.
    const auto described = FindDescribed<float, Vector3, Color, bool, Vector2, Vector4, Quaternion, int>(
        component, Schema::Of(component), name);
    if (described) return described;

    // Each captures only a reference, which the function keeps without a block of the heap.
    if (name == "enabled") {
        return Wrap(component, Accessor<bool>{[&] { return component.IsEnabled(); },
                                              [&](const bool& on) { component.SetEnabled(on); }});
    }
    if (name == "active") {
        GameObject& object = component.GetGameObject();
        return Wrap(component, Accessor<bool>{[&] { return object.IsActiveSelf(); },
                                              [&](const bool& on) { object.SetActive(on); }});
    }
    return std::nullopt;
}

AnimatedValue::Numbers AnimatedValue::Get() const {
    return std::visit([](const auto& typed) { return ToNumbers(typed.get()); }, accessor);
}

void AnimatedValue::Set(const Numbers& numbers) const {
    std::visit(
        [&](const auto& typed) {
            using T = decltype(typed.get());
            typed.set(FromNumbers<T>(numbers));
        },
        accessor);
}
