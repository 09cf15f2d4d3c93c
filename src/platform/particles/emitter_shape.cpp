/*
 * Draws a start position and a unit direction for a new particle from the shape's settings and the
 * caller's random stream. How many values it draws depends on the shape and its flags, so changing
 * these shifts what the stream yields next.
 */
#include "platform/particles/emitter_shape.h"

#include "platform/assets/schema.h"

void EmitterShape::Describe(Schema& schema) {
    schema.Field("type", type);
    schema.Field("radius", radius);
    schema.Field("angle", angle);
    schema.Field("arc", arc);
    schema.Field("size", size);
    schema.Field("fromEdge", fromEdge);
    schema.Field("even", even);
}

EmitterShape::Start EmitterShape::Pick(RandomStream& random, int index, int count) const {
    switch (type) {
        case Type::Cone: {
            const float around = random.Range(0, 2 * Mathf::Pi);
            // The root spreads the starts evenly over the disc: 0.25 gives half the radius, which
            // encloses a quarter of the area. The tilt shrinks along with it toward the middle.
            const float offAxis = fromEdge ? 1 : std::sqrt(random.Value());
            const Vector3 outward{std::cos(around), std::sin(around), 0};
            const float tilt = angle * Mathf::Deg2Rad * offAxis;
            return {outward * (radius * offAxis), outward * std::sin(tilt) + Vector3::forward * std::cos(tilt)};
        }
        case Type::Sphere: {
            const Vector3 outward = random.OnUnitSphere();
            // Volume grows with the cube of the radius, hence the cube root: 0.125 gives half the
            // radius.
            return {outward * (radius * (fromEdge ? 1 : std::cbrt(random.Value()))), outward};
        }
        case Type::Circle: {
            // Spaced evenly, 4 particles over 360 degrees get yaws of -135, -45, 45 and 135. The
            // count must then be above 0.
            const float share = even ? (static_cast<float>(index) + 0.5f) / static_cast<float>(count) : random.Value();
            const float yaw = (share - 0.5f) * arc * Mathf::Deg2Rad;
            const Vector3 outward{std::sin(yaw), 0, std::cos(yaw)};
            return {outward * (radius * (fromEdge || even ? 1 : std::sqrt(random.Value()))), outward};
        }
        case Type::Box: {
            Start start;
            for (int axis = 0; axis < 3; ++axis) start.position[axis] = size[axis] * (random.Value() - 0.5f);
            return start;
        }
        default: return {};
    }
}
