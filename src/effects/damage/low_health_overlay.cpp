/*
 * Drives one level between 0 and 1 that blends the overlay from its calm to its alarm colour. Ship
 * and level events feed it: damage bumps the level and enables the script, the end of a level asks
 * for a ramp to full, and the end of play hides everything. Update picks one of three behaviours
 * each frame, in the order ramp, fade, pulse, and disables the script once the level reaches 0.
 */
#include "effects/damage/low_health_overlay.h"

#include "foundation/display/quality_manager.h"
#include "foundation/game_state.h"
#include "levels/level_manager.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/renderer.h"
#include "screens/results/results_screen.h"
#include "ship/player_ship_base.h"

VELTRANE_COMPONENT(LowHealthOverlay);

namespace {

// The pulse swings between 0.1 and 1.
constexpr float pulseSwing = 0.45f;
constexpr float pulseMiddle = 0.55f;

}  // namespace

void LowHealthOverlay::Describe(Schema& schema) {
    schema.Field("overlayRenderer", overlayRenderer).Required();
    schema.Field("fadeSpeed", fadeSpeed);
    schema.Field("bumpAmount", bumpAmount);
    schema.Field("pulseSpeed", pulseSpeed);
    schema.Field("calmColour", calmColour);
    schema.Field("alarmColour", alarmColour);
    schema.Field("altLayoutScale", altLayoutScale);
    schema.Field("alwaysPulse", alwaysPulse);
    schema.Field("clearRadius", clearRadius);
    schema.Method("Bump", &LowHealthOverlay::Bump);
    schema.Method("RampToFull", &LowHealthOverlay::RampToFull);
    schema.Method("Hide", &LowHealthOverlay::Hide);
}

void LowHealthOverlay::Start() {
    // A preset without pooled effects removes the whole object before it subscribes to anything;
    // with no current preset the overlay stays.
    if (const QualityPreset* preset = QualityManager::GetCurrentPreset(); preset && !preset->pooledEffects) {
        Destroy(GetGameObject());
        return;
    }
    if (GameState::IsAltLayout()) GetTransform().SetLocalScale(altLayoutScale);
    if (auto* quad = dynamic_cast<MeshRenderer*>(overlayRenderer.Get()); quad && clearRadius > 0) {
        quad->SetMesh(Mesh::MakeHollowQuad(clearRadius));
    }
    overlayRenderer->SetEnabled(true);
    overlayRenderer->GetMaterial()->SetColor(calmColour);
    // The event handlers below still run while the script is disabled; Bump is what wakes Update.
    SetEnabled(false);

    PlayerShipBase::OnShipDamaged.Add(this, &LowHealthOverlay::OnShipDamaged);
    PlayerShipBase::OnShipExploded.Add(this, &LowHealthOverlay::UntrackShip);
    LevelManager::OnLevelStarted.Add(this, &LowHealthOverlay::TrackShips);
    LevelManager::OnLevelCompleted.Add(this, &LowHealthOverlay::RampToFull);
    LevelManager::OnResultsSaved.Add(this, &LowHealthOverlay::RampToFull);
    LevelManager::OnPlayStopped.Add(this, &LowHealthOverlay::Hide);
    ResultsScreen::OnShown.Add(this, &LowHealthOverlay::Hide);
}

// Every subscription made in Start has its counterpart here; the events are static and outlive
// this object, so a new one needs its removal too.
void LowHealthOverlay::OnDestroy() {
    PlayerShipBase::OnShipDamaged.Remove(this, &LowHealthOverlay::OnShipDamaged);
    PlayerShipBase::OnShipExploded.Remove(this, &LowHealthOverlay::UntrackShip);
    LevelManager::OnLevelStarted.Remove(this, &LowHealthOverlay::TrackShips);
    LevelManager::OnLevelCompleted.Remove(this, &LowHealthOverlay::RampToFull);
    LevelManager::OnResultsSaved.Remove(this, &LowHealthOverlay::RampToFull);
    LevelManager::OnPlayStopped.Remove(this, &LowHealthOverlay::Hide);
    ResultsScreen::OnShown.Remove(this, &LowHealthOverlay::Hide);
}

void LowHealthOverlay::TrackShips() {
    for (const Ref<PlayerShipBase>& ship : {PlayerShipBase::mainShip, PlayerShipBase::secondShip}) {
        if (ship) trackedShips.push_back(ship);
    }
}

void LowHealthOverlay::UntrackShip(PlayerShipBase& ship) { trackedShips.Remove(Ref<PlayerShipBase>(ship)); }

void LowHealthOverlay::Bump() {
    SetEnabled(true);
    // Hits add up but stop at full: 0.9 with a bump of 0.3 gives 1.
    overlayLevel = Mathf::Clamp01(overlayLevel + bumpAmount);
}

void LowHealthOverlay::Hide() {
    overlayRenderer->SetEnabled(false);
    SetEnabled(false);
    GetGameObject().SetActive(false);
}

void LowHealthOverlay::Update() {
    // Checked first, so once the ramp is requested neither health nor alwaysPulse can lower the
    // level again.
    if (rampToFull) {
        // At a pulseSpeed of 1 the level gains 0.45 a second, so a rise from 0 takes about 2.2
        // seconds.
        if (overlayLevel < 1) overlayLevel += Time::GetDeltaTime() * pulseSpeed * pulseSwing;
        overlayLevel = std::min(overlayLevel, 1.0f);
    } else if (GetWeakestHealth() > pulseBelow && !alwaysPulse) {
        overlayLevel -= fadeSpeed * Time::GetDeltaTime();
    } else {
        // Computed from the clock, not from the previous level, so the level can jump when pulsing
        // begins and bumps are overwritten. It does not fall below 0.1, so the script stays
        // enabled while pulsing.
        overlayLevel = static_cast<float>(std::sin(Time::GetPreciseTime() * pulseSpeed)) * pulseSwing + pulseMiddle;
    }
    if (overlayLevel <= 0) {
        overlayLevel = 0;
        // The rest of this call still runs, so the exact calm colour is written before updates
        // stop.
        SetEnabled(false);
    }
    overlayRenderer->GetMaterial()->SetColor(Color::Lerp(calmColour, alarmColour, overlayLevel));
}

// Starts from full health, so with no ship tracked the overlay fades instead of pulsing.
float LowHealthOverlay::GetWeakestHealth() const {
    float weakest = 1;
    for (const Ref<PlayerShipBase>& ship : trackedShips) {
        if (ship) weakest = std::min(weakest, ship->GetHealthFraction());
    }
    return weakest;
}
