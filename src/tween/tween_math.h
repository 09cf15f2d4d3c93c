#pragma once

namespace TweenMath {

/// For colours and vectors. The factor is not clamped, since some curves overshoot.
template <class T>
constexpr T Blend(T start, T change, float factor) {
    return start + change * factor;
}

}  // namespace TweenMath
