/*
 * Runs the shield's charges as a countdown. StartHold, Use or a pickup at full stock leads to
 * StartCharge, which sets timeLeft and enables Update; at zero, Update chains another charge if
 * the hold lasts and stock remains, or else calls Stop. The end has two steps: Stop starts the
 * bubble's fade, and RaiseEnded follows when the bubble has finished. SetCharges writes the
 * player's stock along with charges, and HasCharges reads that stock.
 */
#include "world/addons/ship_addon.h"

#include "levels/hud/hud_controller.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/particles/particle_system.h"
#include "progression/player_progress.h"
#include "ship/player_ship_base.h"
#include "world/addons/level_table.h"
#include "world/addons/shield_bubble.h"
#include "world/pickups/pickup_kinds.h"

VELTRANE_COMPONENT(ShipAddon);

namespace {

constexpr int warningBeeps = 3;

}  // namespace

void ShipAddonLevel::Describe(Schema& schema) {
    schema.Field("bubblePrefab", bubblePrefab).Required();
    schema.Field("duration", duration);
    schema.Field("radius", radius);
}

void ShipAddon::Describe(Schema& schema) {
    schema.Field("levels", levels).Required();
    schema.Field("audioSource", audioSource).Required();
    schema.Field("activateSound", activateSound);
    schema.Field("endSound", endSound);
    schema.Field("emptySound", emptySound);
    schema.Field("warningSound", warningSound);
    schema.Field("warningTime", warningTime);
    schema.Field("warningPitch", warningPitch);
}

void ShipAddon::Awake() {
    basePitch = audioSource->GetPitch();
    SetEnabled(false);
    HudController::OnPowerUpCStarted.Add(this, &ShipAddon::OnPowerUpCStarted);
    HudController::OnPowerUpCEnded.Add(this, &ShipAddon::OnPowerUpCEnded);
    AddonPickup::OnCollected.Add(this, &ShipAddon::OnAddonPickupCollected);
}

// chargeCount has to match the stored stock: it is not written there, yet the next paid charge
// stores charges - 1. With 10 levels a step, level 10 reads the second record's numbers but keeps
// the first bubble; level 11 gets the second.
void ShipAddon::Install(int level, int chargeCount) {
    level = Mathf::Clamp(level, 0, GetUpgradeCap(UpgradeKind::U6));
    current.duration = ReadLevelTable(levels, &ShipAddonLevel::duration, level);
    current.radius = ReadLevelTable(levels, &ShipAddonLevel::radius, level);
    charges = chargeCount;
    // The look changes one level after the tier does.
    ReplaceBubble(levels[std::max(level - 1, 0) / GameConfig::GetInstance().levelsPerStep].bubblePrefab);

    // The old bubble will never report its end, so the new one takes over from it.
    if (IsCharged()) {
        // A new bubble starts hidden, so a running charge has to show it again.
        ShowBubble(true);
    } else if (isUp) {
        RaiseEnded();
    }
}

void ShipAddon::ReplaceBubble(Ref<ShieldBubble> prefab) {
    if (bubble) Destroy(bubble->GetGameObject());
    bubble = Instantiate(prefab);
    bubble->GetTransform().SetParent(GetTransform(), Keep::LocalPose);
    bubble->OnFinished.Add(this, &ShipAddon::RaiseEnded);
    ShowTimeLeft(1);
}

void ShipAddon::ShowBubble(bool shown) {
    bubble->SetShown(shown);
    ParticleSystem& sparks = *bubble->GetComponentInChildren<ParticleSystem>(Search::IncludeInactive);
    shown ? sparks.Play() : sparks.Stop();
}

// The offset slides from 0.5 at a full charge to -0.5 at none; a quarter left gives -0.25.
void ShipAddon::ShowTimeLeft(float fraction) {
    bubble->GetComponent<Renderer>()->GetMaterial()->SetMainTextureOffset({Mathf::Clamp01(fraction) - 0.5f, 0});
}

bool ShipAddon::HasCharges() { return PlayerProgress::GetStock2() > 0; }

void ShipAddon::SetCharges(int count) {
    charges = count;
    PlayerProgress::SetStock2(count);
}

void ShipAddon::StartHold() {
    if (holding) return;
    Use(false);
    // Use may have started nothing for want of stock, and then the hold does not count. A charge
    // that was already running is taken over by the hold.
    holding = IsCharged();
}

void ShipAddon::Use(bool free) {
    if (holding || IsCharged()) return;
    if (free || HasCharges()) return StartCharge(free);
    PlayPitched(emptySound, basePitch);
}

void ShipAddon::StartCharge(bool free) {
    SetEnabled(true);
    isUp = true;
    timeLeft = current.duration;
    ResetWarning();
    if (!free) SetCharges(charges - 1);
    ShowBubble(true);
    PlayPitched(activateSound, basePitch);
    OnAddonEvent0.Raise(owner, free);
}

void ShipAddon::ChainCharge() {
    ResetWarning();
    // Adding carries the overshoot over: -0.02 left plus 5 seconds makes 4.98, so chained charges
    // keep exact time.
    timeLeft += current.duration;
    SetCharges(charges - 1);
    PlayPitched(activateSound, basePitch);
    OnAddonEvent2.Raise();
}

void ShipAddon::Update() {
    if (!holding && !IsCharged()) return SetEnabled(false);
    timeLeft -= Time::GetDeltaTime();
    ShowTimeLeft(timeLeft / current.duration);
    UpdateWarning();
    if (IsCharged()) return;
    // Releasing the hold does not cut a charge short; it only keeps another from following.
    holding&& HasCharges() ? ChainCharge() : Stop();
}

// isUp stays true until the fade ends, so that Install can report the end itself if it replaces
// the bubble in mid-fade.
void ShipAddon::Stop() {
    holding = false;
    timeLeft = 0;
    ShowBubble(false);
    PlayPitched(endSound, basePitch);
    SetEnabled(false);
}

void ShipAddon::RaiseEnded() {
    isUp = false;
    OnAddonEvent1.Raise();
}

void ShipAddon::ResetWarning() {
    warningCount = 0;
    // A full interval to start with makes the first beep sound as soon as timeLeft is down to
    // warningTime: with 3 seconds, the beeps come at about 3, 2 and 1 left.
    warningTimer = warningTime / warningBeeps;
}

void ShipAddon::UpdateWarning() {
    if (timeLeft > warningTime || warningCount >= warningBeeps) return;
    const float interval = warningTime / warningBeeps;
    warningTimer += Time::GetDeltaTime();
    if (warningTimer < interval) return;
    warningTimer -= interval;
    // The count is read before it is raised, so the beeps get 0, 0.5 and 1, which the default
    // pitches turn into 1, 1.5 and 2.
    const float urgency = static_cast<float>(warningCount++) / (warningBeeps - 1);
    PlayPitched(warningSound, Mathf::Lerp(warningPitch.x, warningPitch.y, urgency));
}

void ShipAddon::PlayPitched(const Shared<AudioClip>& clip, float pitch) {
    // All sounds here share one source, so each sets its pitch, or the end sound would keep that
    // of the last beep.
    audioSource->SetPitch(pitch);
    audioSource->PlayOneShot(clip);
}

void ShipAddon::OnPowerUpCStarted(int /*pointer*/, Ref<PlayerShipBase> ship) {
    if (ship == owner) StartHold();
}

void ShipAddon::OnPowerUpCEnded(Ref<PlayerShipBase> ship) {
    if (ship == owner) ReleaseHold();
}

// Below the maximum the pickup goes into the stock. At the maximum it refills the running charge
// to its full duration, or starts a free one that leaves the stock alone.
void ShipAddon::OnAddonPickupCollected() {
    const int stock = PlayerProgress::GetStock2();
    if (stock < GameConfig::GetInstance().maxStock2) {
        SetCharges(std::max(stock + 1, 0));
    } else if (IsCharged()) {
        timeLeft = current.duration;
    } else {
        Use(true);
    }
}
