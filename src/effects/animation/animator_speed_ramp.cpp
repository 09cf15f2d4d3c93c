/*
 * Moves an animator's speed along a list, with Next choosing the goal and Update easing towards
 * it.
 */
#include "effects/animation/animator_speed_ramp.h"

#include "platform/animation/animator.h"

VELTRANE_COMPONENT(AnimatorSpeedRamp);

void AnimatorSpeedRamp::Describe(Schema& schema) {
    schema.Field("animator", animator);
    schema.Field("speeds", speeds);
    schema.Field("rampTime", rampTime);
    schema.Field("index", index);
    schema.Method("Next", &AnimatorSpeedRamp::Next);
}

void AnimatorSpeedRamp::Start() {
    if (animator && !speeds.empty()) animator->speed = speeds[index];
    SetEnabled(false);
}

void AnimatorSpeedRamp::Next() {
    if (!animator || index + 1 >= speeds.Count()) return;
    ++index;
    Debug::Log("{} eases its animator to speed {}", GetPath(), speeds[index]);
    // A call during an ease starts a new one from the speed reached so far.
    progress = 0;
    SetEnabled(true);
}

void AnimatorSpeedRamp::Update() {
    progress += Time::GetDeltaTime() / rampTime;
    // From 1 to 2 with progress 0.25, 0.5, 0.75 and 1, the speed goes 1.25, 1.625, 1.906, 2.
    animator->speed = Mathf::Lerp(animator->speed, speeds[index], progress);
    if (progress < 1) return;
    animator->speed = speeds[index];
    SetEnabled(false);
}
