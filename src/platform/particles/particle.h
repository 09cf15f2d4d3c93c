#pragma once

#include "platform/math/color.h"
#include "platform/math/vector.h"

class Schema;

/// Position and velocity are in the system's simulation space. Size and colour are what the curves over life multiply.
struct Particle {
    void Describe(Schema& schema);

    Vector3 position;
    Vector3 velocity;
    Color color;
    float size = 1;
    /// Degrees, clockwise.
    float rotation = 0;
    float angularVelocity = 0;
    /// At 0 the particle is no longer drawn, and the next update removes it.
    float remainingLifetime = 1;
    float startLifetime = 1;
    int randomSeed = 0;
};
