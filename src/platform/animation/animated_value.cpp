#include "platform/animation/animated_value.h"

#include <bit>

namespace {

using Numbers = AnimatedValue::Numbers;

template <class T>
constexpr int widthOf = std::is_arithmetic_v<T> ? 1 : sizeof(T) / sizeof(float);

template <class T>
Numbers ToNumbers(T value) {
    Numbers numbers{};
    if constexpr (std::is_arithmetic_v<T>) {
        numbers[0] = static_cast<float>(value);
    } else {
        std::ranges::copy(std::bit_cast<std::array<float, widthOf<T>>>(value), numbers.begin());
    }
    return numbers;
}

template <class T>
T FromNumbers(const Numbers& numbers) {
    if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(Mathf::RoundToInt(numbers[0]));
    } else {
        std::array<float, widthOf<T>> used;
        std::copy_n(numbers.begin(), used.size(), used.begin());
        if constexpr (std::is_same_v<T, Quaternion>) return std::bit_cast<T>(used).Normalized();
        return std::bit_cast<T>(used);
    }
}

template <class Getter, class Setter>
AnimatedValue Wrap(Component& owner, Getter get, Setter set) {
    using T = decltype(get());
    return {owner,
            {[get] { return ToNumbers(get()); }, [set](const Numbers& numbers) { set(FromNumbers<T>(numbers)); }},
            widthOf<T>};
}

template <class T, class... Others>
std::optional<AnimatedValue> FindDescribed(Component& owner, const Schema& schema, std::string_view name) {
    if (const auto accessor = schema.FindAccessor<T>(name)) return Wrap(owner, accessor->get, accessor->set);
    if constexpr (sizeof...(Others) > 0) return FindDescribed<Others...>(owner, schema, name);
    return std::nullopt;
}

}  // namespace

std::optional<AnimatedValue> AnimatedValue::Find(Component& component, std::string_view name) {
    const auto described = FindDescribed<float, Vector3, Color, bool, Vector2, Vector4, Quaternion, int>(
        component, Schema::Of(component), name);
    if (described) return described;

    if (name == "enabled") {
        return Wrap(
            component, [&] { return component.IsEnabled(); }, [&](bool on) { component.SetEnabled(on); });
    }
    if (name == "active") {
        GameObject& object = component.GetGameObject();
        return Wrap(
            component, [&] { return object.IsActiveSelf(); }, [&](bool on) { object.SetActive(on); });
    }
    return std::nullopt;
}
