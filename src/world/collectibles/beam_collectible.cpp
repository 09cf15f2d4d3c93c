/*
 * Fills a gauge while the main ship stays in range, and pays out a power-up and points once it is
 * full. Update first acquires the ship, then charges while it is in range; out of range, a short
 * grace period holds the progress before it is lost. timeLeft measures the charge and graceTime
 * the flicker, and both go back together. Collecting is final, as isCollected ends the updates.
 */
#include "world/collectibles/beam_collectible.h"

#include "effects/meshes/radial_fill_mesh.h"
#include "foundation/game_config.h"
#include "levels/level_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/renderer.h"
#include "progression/items/item_store.h"
#include "ship/player_ship_base.h"
#include "world/collectibles/beam_flicker.h"
#include "world/game_camera.h"
#include "world/pickups/bonus_dropper.h"

VELTRANE_COMPONENT(BeamCollectible);

namespace {

// ScoreOnly has no power-up and falls through to None; Complete still pays its points.
PickupKind GetBonus(BeamCollectible::Type type) {
    switch (type) {
        case BeamCollectible::Type::Blast: return PickupKind::Blast;
        case BeamCollectible::Type::Shield: return PickupKind::Shield;
        case BeamCollectible::Type::Beam: return PickupKind::Beam;
        default: return PickupKind::None;
    }
}

}  // namespace

void BeamCollectible::Describe(Schema& schema) {
    schema.Field("type", type);
    schema.Field("range", range);
    schema.Field("duration", duration);
    schema.Field("colourOverProgress", colourOverProgress);
    schema.Field("fill", fill).Required();
    schema.Field("beamObject", beamObject);
    schema.Field("bodyObject", bodyObject).Required();
    schema.Field("collectedObject", collectedObject).Required();
}

void BeamCollectible::Start() {
    timeLeft = duration;
    sound = GetComponent<AudioSource>();
    // The pitch fits the clip to the charge: a 3 s clip with a duration of 2 plays at 1.5.
    if (sound->GetClip()) sound->SetPitch(sound->GetClip()->GetLength() / duration);
    fillRenderer = fill->GetComponent<Renderer>();
    // Uses fillRenderer, so it must come after the lookup above.
    SetBeamVisible(false);
    if (!IsAvailable()) MarkCollected();
}

// Start asks only once, so a main ship that is null at that moment leaves Blast and Shield emptied
// for good. A level of 0 passes; a negative one fails.
bool BeamCollectible::IsAvailable() const {
    const Ref<PlayerShipBase> ship = PlayerShipBase::mainShip;
    switch (type) {
        case Type::Blast: return ItemStore::GetInstance().IsItemActiveAB() && ship && ship->GetLevelU7() >= 0;
        case Type::Shield: return ItemStore::GetInstance().IsItemActiveAC() && ship && ship->GetLevelU6() >= 0;
        case Type::Beam: return ItemStore::GetInstance().IsItemActiveAA() && PlayerShipBase::HasUpgradeB();
        default: return true;
    }
}

void BeamCollectible::Update() {
    if (isCollected) return;
    if (!target) return AcquireTarget();

    if (IsInRange(target->GetPosition())) {
        Charge();
        if (timeLeft <= 0) return Complete();
    } else {
        isSoundPlaying = false;
        sound->Pause();
        // The progress has already been reset, so there is nothing left to flicker.
        if (graceTime <= 0) return;
    }
    // Also runs in range, where the grace has just been set to 0.5: sin(40 * 0.5) is about 0.91,
    // so the beam stays lit.
    Flicker();
    graceTime -= Time::GetDeltaTime();
    if (graceTime <= 0) LoseProgress();
}

bool BeamCollectible::IsInRange(Vector3 shipPosition) const {
    return Vector3::Distance(GameCamera::ProjectToPlayPlane(GetTransform().GetPosition()), shipPosition) < range;
}

void BeamCollectible::AcquireTarget() {
    const Ref<PlayerShipBase> ship = PlayerShipBase::mainShip;
    if (ship && IsInRange(ship->GetPosition())) target = ship->GetTransform();
}

void BeamCollectible::Charge() {
    // The exchange returns the old flag, so Play is called on the first frame in range and not on
    // those that follow.
    if (!std::exchange(isSoundPlaying, true)) sound->Play();
    timeLeft -= Time::GetDeltaTime();
    // With a duration of 2 and 0.5 left, progress is 0.75. The clamp holds it at 1 when the last
    // frame overshoots.
    const float progress = 1 - Mathf::Clamp01(timeLeft / duration);
    fill->SetFill(progress);
    fillRenderer->GetMaterial()->SetColor(colourOverProgress.Evaluate(progress));
    graceTime = BeamFlicker::seconds;
}

void BeamCollectible::Flicker() { SetBeamVisible(BeamFlicker::IsLit(graceTime)); }

void BeamCollectible::LoseProgress() {
    timeLeft = duration;
    graceTime = 0;
    isSoundPlaying = false;
    fill->SetFill(0);
    sound->Stop();
    SetBeamVisible(false);
}

void BeamCollectible::Complete() {
    const Vector3 position = GetTransform().GetPosition();
    const int points = GameConfig::GetInstance().collectiblePoints;
    BonusDropper::Instance->Drop(GetBonus(type), /*silent=*/false, /*assigned=*/true, /*launch=*/false, position, 1);
    BonusDropper::Instance->ShowScoreLabel(points, GameCamera::ClampToScreen(position));
    LevelManager::Instance->AddScore(points);
    SetBeamVisible(false);
    MarkCollected();
}

void BeamCollectible::SetBeamVisible(bool on) {
    fillRenderer->SetEnabled(on);
    if (beamObject) beamObject->SetEnabled(on);
}

void BeamCollectible::MarkCollected() {
    bodyObject->SetActive(false);
    collectedObject->SetActive(true);
    isCollected = true;
}
