#pragma once

#include "platform/math/vector.h"

namespace GestureMath {

/// Where `to` lies as seen from `from`: degrees counter-clockwise from +x, in [0, 360).
float AngleOf(Vector2 from, Vector2 to);
/// A distance in design units, in pixels.
float ToPixels(float distance);

}  // namespace GestureMath
