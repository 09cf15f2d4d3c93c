/*
 * Gives the unsigned angle between two vectors a sign, taken from the vertical part of their cross
 * product.
 */
#include "foundation/utilities/math_util.h"

float MathUtil::SignedAngle(Vector3 from, Vector3 to) {
    const float angle = Vector3::Angle(from, to);
    // From (0, 0, 1) to (1, 0, 0) the cross product's y is 1, giving 90; to (-1, 0, 0) it is -1,
    // giving -90. A y of zero counts as positive.
    return Vector3::Cross(from, to).y < 0 ? -angle : angle;
}
