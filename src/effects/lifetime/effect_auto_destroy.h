#pragma once

#include "platform/scripting.h"

class ParticleSystem;

/// Destroys an effect once all its particles have died. One that is linked to another waits and goes with that one.
class EffectAutoDestroy : public Script {
public:
    Event<> OnFinished;

    void Describe(Schema& schema) override;
    void Check();

protected:
    void Awake() override;
    void Start() override;
    void Update() override { Check(); }

private:
    void OnLinkedFinished();
    Routine DestroyNextFrame();

    Ref<EffectAutoDestroy> linkedEffect;
    List<Ref<ParticleSystem>> particleSystems;
    bool finished = false;
};
