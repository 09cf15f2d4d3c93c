/*
 * Draws one random speed for each listed clip at start, and sets it on the state of the Animation
 * beside it.
 */
#include "effects/animation/random_animation_speed.h"

#include "platform/animation/animation.h"

VELTRANE_COMPONENT(RandomAnimationSpeed);

void RandomSpeedEntry::Describe(Schema& schema) {
    schema.Field("clipName", clipName);
    schema.Field("minSpeed", minSpeed);
    schema.Field("maxSpeed", maxSpeed);
}

void RandomAnimationSpeed::Describe(Schema& schema) { schema.Field("entries", entries); }

void RandomAnimationSpeed::Start() {
    const Ref<Animation> animation = GetComponent<Animation>();
    if (!animation) return;
    for (const RandomSpeedEntry& entry : entries) {
        // An unknown name is logged and skipped, so later entries still apply. If a clip is listed
        // twice, the last entry wins.
        if (const Shared<AnimationState> state = animation->FindState(entry.clipName)) {
            state->speed = Random::Range(entry.minSpeed, entry.maxSpeed);
        } else {
            Debug::LogError("{} has no clip {} to give a random speed", GetPath(), entry.clipName);
        }
    }
}
