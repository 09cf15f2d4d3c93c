/*
 * Compares the camera's distance step with the object's depth every frame and plays or stops the
 * effects as the difference enters or leaves a range. Start works out that range and gathers the
 * particle systems once; Update acts only on a change.
 */
#include "effects/scenery/scroll_range_culler.h"

#include "platform/animation/animation.h"
#include "platform/particles/particle_system.h"
#include "world/game_camera.h"

VELTRANE_COMPONENT(ScrollRangeCuller);

namespace {

/// Steps past the object.
constexpr float highMargin = 8;

}  // namespace

void ScrollRangeCuller::Describe(Schema& schema) {
    schema.Field("cullParticles", cullParticles);
    schema.Field("cullAnimation", cullAnimation);
    schema.Field("lowMargin", lowMargin);
}

void ScrollRangeCuller::Start() {
    const Vector3 position = GetTransform().GetPosition();
    // The correction narrows or shifts both ends: with a lowMargin of -12, a correction of 2 gives
    // a range of -10 to 6.
    const float correction = GameCamera::ScaleBelowEdge(position.y);
    lowerBound = correction + lowMargin;
    upperBound = highMargin - correction;
    // Update uses the camera without checking it, so without one the component must not run.
    if (!GameCamera::Instance) {
        SetEnabled(false);
        return;
    }
    depthStep = GameCamera::Instance->ScaleToPixels(position.z);
    // The effects are taken to be playing already, so an object that starts out of range is
    // stopped by the first Update.
    running = true;
    if (cullParticles) systems = GetComponentsInChildren<ParticleSystem>();
}

void ScrollRangeCuller::Update() {
    depthStep = GameCamera::Instance->ScaleToPixels(GetTransform().GetPosition().z);
    // Negative while the camera has yet to reach the object: distance 100 and depth 110 give -10.
    const auto behind = static_cast<float>(GameCamera::Instance->distanceStep - depthStep);
    const bool isInRange = behind <= upperBound && behind >= lowerBound;
    if (isInRange != running) SetRunning(isInRange);
}

void ScrollRangeCuller::SetRunning(bool run) {
    if (cullParticles) {
        for (const Ref<ParticleSystem>& system : systems) {
            // The list is not gathered again, so a system destroyed since Start is passed over
            // here.
            if (!system) continue;
            if (run) {
                system->Play();
            } else {
                system->Stop();
            }
        }
    }
    if (const Ref<Animation> animation = GetComponent<Animation>(); cullAnimation && animation) {
        if (run) {
            animation->Play();
        } else {
            animation->Stop();
        }
    }
    running = run;
}
