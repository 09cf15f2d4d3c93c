#pragma once

#include "platform/scripting.h"

class ParticleSystem;

/// Puts one faint, still particle into each of its systems once, a while after it starts.
class DelayedParticleEmit : public Script {
public:
    void Describe(Schema& schema) override;

    void EmitOnce();

protected:
    void Start() override;

private:
    List<Ref<ParticleSystem>> systems;
    /// Seconds; with none, nothing is ever emitted.
    float delay = 0;
};
