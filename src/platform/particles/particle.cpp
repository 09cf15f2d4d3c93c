/*
 * Names the fields of a particle to a schema, its running state such as remaining lifetime and
 * seed as well as its looks.
 */
#include "platform/particles/particle.h"

#include "platform/assets/schema.h"

void Particle::Describe(Schema& schema) {
    schema.Field("position", position);
    schema.Field("velocity", velocity);
    schema.Field("color", color);
    schema.Field("size", size);
    schema.Field("rotation", rotation);
    schema.Field("angularVelocity", angularVelocity);
    schema.Field("remainingLifetime", remainingLifetime);
    schema.Field("startLifetime", startLifetime);
    schema.Field("randomSeed", randomSeed);
}
