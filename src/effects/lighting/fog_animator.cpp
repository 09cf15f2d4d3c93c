/*
 * Start records the scene's fog and the animation speed is matched to the level setting; Update
 * then writes the fog settings anew each frame from those records. Colour and distances share one
 * timer, and once it has run out the distances follow the camera's height shift directly.
 */
#include "effects/lighting/fog_animator.h"

#include "foundation/game_config.h"
#include "platform/animation/animation.h"
#include "platform/graphics/render_settings.h"
#include "world/game_camera.h"

VELTRANE_COMPONENT(FogAnimator);

void FogAnimator::Describe(Schema& schema) {
    schema.Field("fogEnabled", fogEnabled);
    schema.Field("targetFogColour", targetFogColour);
    schema.Field("fogDuration", fogDuration);
}

float FogAnimator::GetHeightShift() { return GameCamera::Instance ? GameCamera::Instance->heightShift : 0; }

void FogAnimator::Start() {
    MatchAnimationToDifficulty();
    // These must be read before the first Update, which overwrites the same global settings.
    initialFogColour = RenderSettings::fogColor;
    initialFogStart = RenderSettings::fogStartDistance;
    initialFogEnd = RenderSettings::fogEndDistance;
    startOffset = initialFogStart - GetHeightShift();
    endOffset = initialFogEnd - GetHeightShift();
    timer = 0;
}

// Settings above the highest difficulty count as the easiest, over the easiest as well.
void FogAnimator::MatchAnimationToDifficulty() {
    const Ref<Animation> animation = GetComponent<Animation>();
    const int setting = GameState::GetLevelSetting();
    // A setting below 1 leaves the clip at the speed it already has.
    if (!animation || !animation->GetClip() || setting < 1) return;
    GameConfig& config = GameConfig::GetInstance();
    animation->GetState(animation->GetClip()).speed =
        config.GetReferenceByIndex(setting).speedFactor / config.GetReferenceByIndex(0).speedFactor;
}

void FogAnimator::Update() {
    timer += Time::GetDeltaTime();
    // Reaches 1 at the end of the duration and stays there; the test also avoids dividing by a
    // zero duration.
    const float share = fogDuration > 0 ? std::min(1.0f, timer / fogDuration) : 1;
    RenderSettings::fog = fogEnabled;
    RenderSettings::fogColor = initialFogColour + (targetFogColour - initialFogColour) * share;
    const float shift = GetHeightShift();
    // With a start of 20 at shift 5 the offset is 15. If the shift becomes 8 the goal is 23, and
    // halfway through the fade the fog starts at 21.5. An unchanged shift gives 20 throughout.
    RenderSettings::fogStartDistance = Mathf::Lerp(initialFogStart, shift + startOffset, share);
    RenderSettings::fogEndDistance = Mathf::Lerp(initialFogEnd, shift + endOffset, share);
}
