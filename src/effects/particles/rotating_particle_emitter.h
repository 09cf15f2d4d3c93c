#pragma once

#include "platform/scripting.h"

class ParticleSystem;

/// Emits one particle of its object at a time, each turned by the next angle of its list, round and round.
class RotatingParticleEmitter : public Script {
public:
    void Describe(Schema& schema) override;
    void EmitNext();

protected:
    void Start() override;

private:
    /// Degrees; at least one.
    List<float> angles;
    /// Seconds between two particles.
    float interval = 0.1f;

    int index = 0;
    Ref<ParticleSystem> system;
};
