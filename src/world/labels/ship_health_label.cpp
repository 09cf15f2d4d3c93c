/*
 * Keeps a health readout near the ship, with a line back to it and an alarm at low health. Health
 * events set the text, the colour and the alarm and bring the label up; above hidePercent a
 * coroutine hides it again. Slow motion hides the label too, and its end brings it back only if
 * health is at or below hidePercent.
 */
#include "world/labels/ship_health_label.h"

#include "effects/audio/sound_bank.h"
#include "effects/meshes/line_mesh.h"
#include "levels/hud/hud_controller.h"
#include "levels/level_manager.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/text/text_mesh.h"
#include "ship/player_ship_base.h"
#include "tween/transitions/color_fade.h"
#include "world/game_camera.h"

VELTRANE_COMPONENT(ShipHealthLabel);

namespace {

/// Shows 0 only for a dead ship, and 100 only for an unharmed one.
int RoundPercent(float percent) { return percent <= 99 ? Mathf::CeilToInt(percent) : Mathf::FloorToInt(percent); }

}  // namespace

void ShipHealthLabel::Describe(Schema& schema) {
    schema.Field("followSpeed", followSpeed);
    schema.Field("fade", fade).Required();
    schema.Field("percentText", percentText).Required();
    schema.Field("line", line).Required();
    schema.Field("hidePercent", hidePercent);
    schema.Field("warningPercent", warningPercent);
    schema.Field("hideDelay", hideDelay);
    schema.Field("warningColour", warningColour);
    schema.Field("warningAnimation", warningAnimation).Required();
    schema.Field("blinkingRenderers", blinkingRenderers);
    schema.Field("warningSound", warningSound);
    schema.Field("warningLoop", warningLoop).Required();
    schema.Field("ship", ship);
    schema.Method("RestoreRenderers", &ShipHealthLabel::RestoreRenderers);
}

void ShipHealthLabel::Start() {
    // Both this search and the local offset need the parent, so they come before SetParent.
    if (!ship) ship = GetComponentInParent<PlayerShipBase>();
    offset = GetTransform().GetLocalPosition();
    GetTransform().SetParent(nullptr);
    normalColour = percentText->color;

    PlayerShipBase::OnHealthChanged.Add(this, &ShipHealthLabel::OnShipHealthChanged);
    PlayerShipBase::OnShipExploded.Add(this, &ShipHealthLabel::OnShipExploded);
    LevelManager::OnLevelCompleted.Add(this, &ShipHealthLabel::OnLevelCompleted);
    LevelManager::OnResultsSaved.Add(this, &ShipHealthLabel::StopWarningSound);
    LevelManager::OnPlayStopped.Add(this, &ShipHealthLabel::StopWarningSound);
    HudController::OnSlowMotionChanged.Add(this, &ShipHealthLabel::OnSlowMotionChanged);
}

void ShipHealthLabel::Follow() {
    if (!ship) {
        Destroy(GetGameObject());
        return;
    }
    Transform& own = GetTransform();
    // Covers a share of the gap each frame: with a speed of 0.9 and a 0.02 s frame it is 1.8
    // percent, so the label lags behind a moving ship.
    own.SetPosition(Vector3::Lerp(own.GetPosition(), ship->GetPosition() + offset, followSpeed * Time::GetDeltaTime()));
    GameCamera::AlignInArena(own);
    if (!fade->IsVisible()) return;
    // The line's points are in its own space, so the ship's position is converted to it and
    // flattened to a y of 0.
    const Vector3 toShip = line->GetTransform().InverseTransformPoint(ship->GetPosition());
    line->Regenerate({{Vector3::zero}, {Vector3(toShip.x, 0, toShip.z)}});
}

void ShipHealthLabel::Show(bool show) {
    // A hidden label has been trailing too and may be far behind, so it first jumps to its place.
    // Showing needs a live ship.
    if (show && !IsShown()) GetTransform().SetPosition(ship->GetPosition() + offset);
    fade->Show(show);
}

// Also while fading, so that a change during the fade-in does not make the label jump back to the ship.
bool ShipHealthLabel::IsShown() const { return fade->IsVisible(); }

void ShipHealthLabel::OnShipHealthChanged(PlayerShipBase& changed, float fraction) {
    // The event is static, so the changes of other ships arrive here as well.
    if (ship.Get() != &changed) return;
    if (!slowMotion) Show(true);
    percent = fraction * 100;
    // Rounded up to 99 and down above it: 0.2 shows as 1% and 99.6 as 99%.
    percentText->SetText(std::to_string(RoundPercent(percent)) + "%");

    const bool isLow = percent <= warningPercent;
    Color colour = isLow ? warningColour : normalColour;
    colour.a = percentText->color.a;  // the fade's
    percentText->color = colour;
    // At 0 the text keeps the warning colour, but the alarm ends.
    if (isLow && percent > 0) {
        StartWarning();
    } else {
        EndWarning();
    }

    // Cancels the earlier hide, so that hideDelay counts from the newest change.
    StopAllCoroutines();
    if (!slowMotion && percent > hidePercent) StartCoroutine(HideAfter(hideDelay));
}

Routine ShipHealthLabel::HideAfter(float delay) {
    if (delay > 0) co_await WaitForSeconds{delay};
    if (percent > hidePercent) Show(false);
}

void ShipHealthLabel::StartWarning() {
    // Further hits at low health leave the running alarm alone, so the one-off sound plays once
    // per warning.
    if (std::exchange(warningActive, true)) return;
    if (!warningAnimation->IsPlaying()) warningAnimation->Play();
    if (warningSound) SoundBank::GetInstance().PlayClip(warningSound);
    warningLoop->SetLoop(true);
    if (!warningLoop->IsPlaying()) warningLoop->Play();
}

void ShipHealthLabel::EndWarning() {
    if (!warningActive) return;
    StopWarningSound();
    warningAnimation->Stop();
    // Must be cleared before RestoreRenderers, which would otherwise start the animation again.
    warningActive = false;
    RestoreRenderers();
}

// The warning itself stays active, so more hits at low health do not start the loop again until
// EndWarning has run.
void ShipHealthLabel::StopWarningSound() { warningLoop->Stop(); }

void ShipHealthLabel::RestoreRenderers() {
    // The animation may have been stopped while it had a renderer switched off.
    for (const Ref<Renderer>& renderer : blinkingRenderers) renderer->SetEnabled(true);
    if (warningActive && !warningAnimation->IsPlaying()) warningAnimation->Play();
}

void ShipHealthLabel::OnSlowMotionChanged(bool on) {
    slowMotion = on;
    // With a hidePercent of 50, the end of slow motion changes nothing at 80 percent but shows the
    // label again at 40.
    if (percent <= 0 || (!on && percent > hidePercent)) return;
    StopAllCoroutines();
    Show(!on);
}

void ShipHealthLabel::OnShipExploded(PlayerShipBase& exploded) {
    if (ship.Get() != &exploded) return;
    StopAllCoroutines();
    Show(false);
    // OnSlowMotionChanged gives up at 0, so the end of slow motion does not bring back the label
    // of a lost ship.
    percent = 0;
}

void ShipHealthLabel::OnLevelCompleted() {
    Show(false);
    percent = 0;
    StopWarningSound();
}
