#pragma once

#include "platform/math/random.h"

class Schema;

/// Where particles start and which way they fly, in the space of the system's object.
struct EmitterShape {
    enum class Type {
        Point,   ///< Along +z.
        Cone,    ///< From a disc, up to `angle` off +z.
        Sphere,  ///< Outward.
        Circle,  ///< Outward in the xz plane, within `arc` around +z.
        Box,     ///< Along +z.
    };

    struct Start {
        Vector3 position;
        Vector3 direction = Vector3::forward;
    };

    void Describe(Schema& schema);
    /// For particle `index` of `count` that are emitted together.
    Start Pick(RandomStream& random, int index, int count) const;

    Type type = Type::Point;
    float radius = 0;
    float angle = 15;
    float arc = 360;
    Vector3 size = Vector3::one;
    /// Starts on the rim or surface of a round shape, not anywhere inside.
    bool fromEdge = false;
    /// A circle spaces the particles of a burst evenly.
    bool even = false;
};
