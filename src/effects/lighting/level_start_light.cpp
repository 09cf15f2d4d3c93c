/*
 * Subscribes to the level manager's start event in Awake and plays the object's animation when it
 * fires; an object without one ignores the event.
 */
#include "effects/lighting/level_start_light.h"

#include "levels/level_manager.h"
#include "platform/animation/animation.h"

VELTRANE_COMPONENT(LevelStartLight);

void LevelStartLight::Awake() { LevelManager::OnLevelStarted.Add(this, &LevelStartLight::OnLevelStarted); }

void LevelStartLight::OnLevelStarted() {
    if (const Ref<Animation> animation = GetComponent<Animation>()) animation->Play();
}
