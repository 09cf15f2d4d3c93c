#pragma once

#include "platform/math/vector.h"

/// Interpolations that do not clamp: a value outside the range maps outside the result, and an empty range divides by
/// zero as floats do.
namespace MathUtil {

/// Degrees, positive when a turn to the right about the vertical leads from `from` toward `to`.
float SignedAngle(Vector3 from, Vector3 to);
inline float InverseLerpUnclamped(float value, float from, float to) { return (value - from) / (to - from); }
inline float InverseLerpReversed(float value, float from, float to) {
    return 1 - InverseLerpUnclamped(value, from, to);
}
inline float Remap(float value, float inFrom, float inTo, float outFrom, float outTo) {
    return (value - inFrom) * (outTo - outFrom) / (inTo - inFrom) + outFrom;
}

}  // namespace MathUtil
