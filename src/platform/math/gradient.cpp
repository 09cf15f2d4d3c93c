/*
 * Finds the keys around a time by binary search and blends them, holding the end colours outside.
 * The search needs sorted keys.
 */
#include "platform/math/gradient.h"

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return Color::white;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().color;
    if (next == keys.end()) return keys.back().color;
    const Key& previous = next[-1];
    return Color::Lerp(previous.color, next->color, Mathf::InverseLerp(previous.time, next->time, time));
}
