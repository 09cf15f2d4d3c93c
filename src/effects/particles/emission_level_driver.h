#pragma once

#include "platform/scripting.h"

class ParticleSystem;
class SoundEmitter;

/// Eases a level that sets its particles' emission rate and, against the music, its sound's volume. Messages set the
/// level's target; it runs from the level's start and falls to nothing when the level is over.
class EmissionLevelDriver : public Script {
public:
    void Describe(Schema& schema) override;
    /// The target level, then the seconds it takes to get near it.
    void SetLevel(const List<float>& values);

protected:
    void Awake() override;
    void Update() override;

private:
    void SetTargetToNothing() { targetLevel = 0; }

    /// The level of the sound's full volume, in particles a second.
    float maxLevel = 150;
    float smoothing = 0.5f;

    float level = 0;
    float targetLevel = 0;
    float levelVelocity = 0;
    Ref<SoundEmitter> sound;
    Ref<ParticleSystem> particles;
};
