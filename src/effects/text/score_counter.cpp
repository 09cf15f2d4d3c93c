#include "effects/text/score_counter.h"

#include "foundation/display/quality_manager.h"
#include "levels/level_manager.h"
#include "platform/animation/animation.h"
#include "platform/graphics/camera.h"
#include "ship/player_ship_base.h"
#include "world/game_camera.h"

namespace {

constexpr float countSmoothTime = 0.5f;
/// Viewport height of the counter's middle.
constexpr float topOfView = 0.972f;
/// The shape that the counter's size is made for. The gameplay camera keeps its height, so a narrower screen sees
/// less of the width at the counter's distance.
constexpr float designAspect = 0.75f;
// Degrees of tilt, and how fast the tilts swing for each unit of wobble.
constexpr float pitchDegrees = 6, pitchRate = 0.18f;
constexpr float rollDegrees = 3, rollRate = 0.1f;
constexpr float animationFollowRate = 10;
/// The share of the wobble lost in each frame.
constexpr float wobbleDecay = 0.1f;

}  // namespace

void ScoreCounter::OnEnable() {
    LevelManager::OnScoreChanged.AddWhileEnabled(this, &ScoreCounter::SetTarget);
    PlayerShipBase::OnControlStarted.AddWhileEnabled(this, &ScoreCounter::Activate);
}

void ScoreCounter::Start() {
    animation = GetComponent<Animation>();
    if (animation && !animation->GetClip()) animation = nullptr;
}

bool ScoreCounter::IsTextLookInUse() {
    const QualityPreset* preset = QualityManager::GetCurrentPreset();
    return preset && !preset->particleLabels;
}

void ScoreCounter::PlaceAtTopOfView() {
    if (!GameCamera::Instance) return;
    const Ref<Camera> camera = GameCamera::Instance->GetTargetObject();
    if (!camera) return;
    const float lensHeight = std::tan(camera->fieldOfView * Mathf::Deg2Rad / 2);
    if (placedDepth <= 0) {
        placedDepth = camera->WorldToViewportPoint(GetTransform().GetPosition()).z;
        placedScale = GetTransform().GetLocalScale();
        placedLensHeight = lensHeight;
    }
    placedFieldOfView = camera->fieldOfView;
    placedAspect = camera->GetAspect();
    const float narrowing = std::min(placedAspect / designAspect, 1.0f);
    GetTransform().SetPosition(camera->ViewportToWorldPoint({0.5f, topOfView, placedDepth}));
    // A narrower lens would magnify it too: it keeps its size on the screen instead.
    GetTransform().SetLocalScale(placedScale * narrowing * (lensHeight / placedLensHeight));
}

void ScoreCounter::LateUpdate() {
    if (placedDepth <= 0 || !GameCamera::Instance) return;
    const Ref<Camera> camera = GameCamera::Instance->GetTargetObject();
    if (camera && (camera->fieldOfView != placedFieldOfView || camera->GetAspect() != placedAspect)) PlaceAtTopOfView();
}

void ScoreCounter::SetTarget(int value, bool bump) {
    targetValue = value;
    if (bump) wobble = bumpWobble;
}

void ScoreCounter::Activate() {
    Draw(0);
    displayedValue = 0;
    countValue = 0;
    targetValue = 0;
    counterActive = true;
}

void ScoreCounter::Refresh(bool camerasOn) {
    if (!camerasOn || !counterActive) return;
    Draw(Mathf::RoundToInt(countValue));
    wobble = bumpWobble;
}

void ScoreCounter::Update() {
    if (!counterActive) return;
    const int shown = Mathf::RoundToInt(countValue);
    countValue = Mathf::SmoothDamp(countValue, static_cast<float>(targetValue), countVelocity, countSmoothTime);
    if (shown != displayedValue) {
        Draw(shown);
        displayedValue = shown;
    }

    const double time = Time::GetPreciseTime();
    if (const Ref<Transform> tilted = GetWobbleTransform()) {
        tilted->SetLocalRotation(
            Quaternion::AngleAxis(static_cast<float>(std::sin(time * pitchRate * wobble)) * pitchDegrees,
                                  Vector3::right) *
            Quaternion::AngleAxis(static_cast<float>(std::sin(time * rollRate * wobble)) * rollDegrees,
                                  Vector3::forward));
    }
    if (animation) {
        AnimationState& state = animation->GetState(animation->GetClip());
        state.SetNormalizedSpeed(
            Mathf::Lerp(state.GetNormalizedSpeed(), wobble, Time::GetDeltaTime() * animationFollowRate));
    }
    wobble = Mathf::Lerp(wobble, 0, wobbleDecay);
}
