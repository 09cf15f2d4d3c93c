/*
 * Prepares a unit, arms it and answers what others ask about it, such as whether it can be hit and
 * how much damage is already on its way. Awake works from the unit's own settings, while Setup
 * waits for the level to run, then scales the unit for the difficulty and mounts its guns.
 * EnsureSetup is reached from both the level-started event and Start, and a flag lets only the
 * first call through. In mode 2 a difficulty event later changes the fire interval of the mounted
 * guns.
 */
#include "world/units/unit_base.h"

#include "effects/actions/action_list.h"
#include "effects/damage/hit_flash.h"
#include "effects/destruction/debris.h"
#include "foundation/display/quality_manager.h"
#include "foundation/game_config.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "levels/level_manager.h"
#include "levels/spawning/endless_wave_spawner.h"
#include "levels/spawning/path_spawner.h"
#include "levels/stage_settings.h"
#include "platform/graphics/gizmos.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "ship/projectiles/blast_projectile.h"
#include "world/game_camera.h"
#include "world/guns/gun_base.h"

VELTRANE_COMPONENT(UnitBase);

namespace {

constexpr int lastCheapPreset = 1;

// Gives the seconds between shots: 120 shots a minute become 0.5. The rate must be above zero.
float ToInterval(float shotsPerMinute) { return 60 / shotsPerMinute; }

}  // namespace

void GunMount::Describe(Schema& schema) {
    schema.Field("anchor", anchor);
    schema.Field("muzzles", muzzles);
    schema.Field("initialDelayRange", initialDelayRange);
    schema.Field("viewMargin", viewMargin);
    schema.Field("gunPrefab", gunPrefab);
    schema.Field("aimAlongMuzzle", aimAlongMuzzle);
    schema.Field("fire3D", fire3D);
    schema.Field("animationTarget", animationTarget);
    schema.Field("muzzleActions", muzzleActions);
    schema.Field("sharedActions", sharedActions);
    schema.Field("burstCount", burstCount);
    schema.Field("burstPause", burstPause);
    schema.Field("burstEndActions", burstEndActions);
}

void WreckAttachment::Describe(Schema& schema) {
    schema.Field("item", item);
    schema.Field("newParent", newParent);
}

void UnitBase::Describe(Schema& schema) {
    schema.Field("body", body);
    schema.Field("health", health);
    schema.Field("contactDamage", contactDamage);
    schema.Field("fireRateEasy", fireRateEasy);
    schema.Field("fireRateNormal", fireRateNormal);
    schema.Field("fireRateHard", fireRateHard);
    schema.Field("scorePoints", scorePoints);
    schema.Field("hasDrop", hasDrop);
    schema.Field("dropKind", dropKind);
    schema.Field("coinValue", coinValue);
    schema.Field("coinScatter", coinScatter);
    schema.Field("saveKilledFlag", saveKilledFlag);
    schema.Field("unitId", unitId);
    schema.Field("useWreckChance", useWreckChance);
    schema.Field("wreckChance", wreckChance);
    schema.Field("homingTarget", homingTarget);
    schema.Field("targetPriority", targetPriority);
    schema.Field("explosionPrefab", explosionPrefab);
    schema.Field("deathEffectPrefab", deathEffectPrefab);
    schema.Field("lowQualityExplosion", lowQualityExplosion);
    schema.Field("shakeLevel", shakeLevel);
    schema.Field("gunMounts", gunMounts);
    schema.Field("speed", speed);
    schema.Field("dieAtHitPoint", dieAtHitPoint);
    schema.Field("effectPoint", effectPoint);
    schema.Field("hitCenter", hitCenter);
    schema.Field("wreck", wreck);
    schema.Field("wreckAttachments", wreckAttachments);
    schema.Field("neutral", neutral);
    schema.Field("bankAlongPath", bankAlongPath);
    schema.Field("keepRotation", keepRotation);
    schema.Field("pathEndObject", pathEndObject);
    schema.Field("startInvulnerability", startInvulnerability);
    schema.Field("effectFollowsBody", effectFollowsBody);
    schema.Field("wreckShrink", wreckShrink);
    schema.Method("TakeDamage", &UnitBase::TakeDamage);
    schema.Method("SetGunsActive", &UnitBase::SetGunsActive);
    schema.Method("SetArmed", &UnitBase::SetArmed);
    schema.Method("LeavePath", &UnitBase::LeavePath);
}

void UnitBase::Awake() {
    // The schema holds only the health, so the maximum is taken from it before Setup scales it.
    maxHealth = health;
    velocity = GetTransform().GetForward() * speed;
    // PoseBody adds the heave to this fixed point, so offsets do not pile up from frame to frame.
    if (body) bodyBasePosition = body->GetLocalPosition();
    RollForWreck();
    invulnerable = startInvulnerability > 0;
    if (invulnerable) Invoke(&UnitBase::EndInvulnerability, startInvulnerability);
    if (GameState::IsMode2()) EndlessWaveSpawner::OnDifficultyChanged.Add(this, &UnitBase::OnEndlessDifficultyChanged);
    if (neutral) IgnoreActiveBlasts();
    killedBefore = saveKilledFlag && PrefsStore::GetInt(PrefKeys::UnitKilled(unitId)) == 1;
}

// With a chance of 0.3, a roll of 0.2 keeps the wreck and makes the first hit after the
// invulnerability fatal, while 0.7 clears the wreck. Clearing also drops the death effect, so the
// death falls back on the explosion prefab.
void UnitBase::RollForWreck() {
    if (!useWreckChance || !wreck || !wreck->GetComponent<Debris>()) return;
    oneHit = Random::Value() < wreckChance;
    if (!oneHit) ClearWreck();
}

void UnitBase::IgnoreActiveBlasts() {
    const Ref<Collider> own = (hitCenter ? *hitCenter : GetTransform()).GetComponent<Collider>();
    if (!own) return;
    for (const Ref<BlastProjectile>& blast : ProjectileBase::GetAbsorbers()) {
        if (const Ref<Collider> other = blast->GetComponent<Collider>()) Physics::IgnoreCollision(*own, *other);
    }
}

void UnitBase::OnEnable() { LevelManager::OnLevelStarted.AddWhileEnabled(this, &UnitBase::EnsureSetup); }

void UnitBase::Start() {
    // A unit that appears after the level has started has missed the event, so it is set up here.
    if (LevelManager::Instance && LevelManager::Instance->IsLevelRunning()) EnsureSetup();
    hitFlash = GetComponent<HitFlash>();
    OnUnitActivated.Raise(*this);
    OnActivated.Raise();
    UseCheapExplosion();
}

void UnitBase::UseCheapExplosion() {
    const QualityPreset* preset = QualityManager::GetCurrentPreset();
    if (!preset || preset->id > lastCheapPreset) return;
    if (lowQualityExplosion) {
        explosionPrefab = lowQualityExplosion;
    } else if (preset->explosionOverride) {
        explosionPrefab = preset->explosionOverride;
    }
}

void UnitBase::EnsureSetup() {
    if (!setUpDone) Setup(GameState::GetLevelSetting());
}

void UnitBase::Setup(int difficulty) {
    setUpDone = true;
    const DifficultyRecord& record = GameConfig::GetInstance().GetReferenceByIndex(difficulty);
    // Multiplies the current maximum, so a second direct call would scale again: 30 at a factor of
    // 1.5 gives 45, then 67.5.
    SetMaxHealth(maxHealth * StageSettings::GetInstance().GetDifficultyFactor());
    const float interval = ToInterval(GetFireRate(difficulty));
    for (GunMount& mount : gunMounts) MountGun(mount, interval, record.weaponFactor);
    if (spawner && spawner->ScalesSpeedWithDifficulty()) speed *= record.speedFactor;
}

// In mode 2 the rate slides between easy and hard: 20 and 60 at a difficulty of 0.5 give 40 shots
// a minute. Elsewhere settings 2 and 3 share the hard rate, and one outside 1 to 3 falls back to
// easy.
float UnitBase::GetFireRate(int difficulty) const {
    if (GameState::IsMode2()) return Mathf::Lerp(fireRateEasy, fireRateHard, EndlessWaveSpawner::Difficulty);
    if (difficulty == 2 || difficulty == 3) return fireRateHard;
    return difficulty == 1 ? fireRateNormal : fireRateEasy;
}

void UnitBase::MountGun(GunMount& mount, float interval, float damageFactor) {
    if (!mount.anchor || !mount.gunPrefab) return;
    // The call to front() below needs at least one muzzle, and Configure is handed the same filled
    // list.
    if (mount.muzzles.empty()) mount.muzzles = {mount.anchor};
    const float delay = Random::Range(mount.initialDelayRange.x, mount.initialDelayRange.y);
    Transform& muzzle = *mount.muzzles.front();
    const Ref<GameObject> object = Instantiate(mount.gunPrefab, muzzle.GetPosition(), muzzle.GetRotation());
    object->GetTransform().SetParent(muzzle);
    mount.gun = object->GetComponent<GunBase>();
    // The spawned object stays under the muzzle even without a gun script; the null gun is then
    // skipped when the difficulty changes.
    if (!mount.gun) return;

    // A volley gun's start delay must come after its interval, which it overwrites for the first volley.
    mount.gun->SetFireInterval(interval);
    mount.gun->SetStartDelay(delay);
    mount.gun->SetFactor(damageFactor);
    mount.gun->Configure(mount);
    mount.gun->SubscribeToOwner(*this);
}

// Before Setup no gun is mounted and this changes nothing; Setup then reads the current difficulty
// itself.
void UnitBase::OnEndlessDifficultyChanged(float difficulty) {
    const float interval = ToInterval(Mathf::Lerp(fireRateEasy, fireRateHard, difficulty));
    for (const GunMount& mount : gunMounts) {
        if (mount.gun) mount.gun->SetFireInterval(interval);
    }
}

// A gun hangs from its mount's first muzzle, so this reaches it when that muzzle is the anchor or
// lies below it.
void UnitBase::SetGunsActive(bool on) {
    for (const GunMount& mount : gunMounts) {
        if (mount.anchor) mount.anchor->GetGameObject().SetActive(on);
    }
}

void UnitBase::SetArmed(bool on) {
    SetGunsActive(on);
    SetHittable(on);
}

// GetTargetableMaxHealth reads the same flag, so switching it off makes that report 0. A unit
// without a rigidbody cannot be switched and keeps reporting its real maximum.
void UnitBase::SetHittable(bool on) {
    if (const Ref<Rigidbody> rigidbody = GetComponent<Rigidbody>()) rigidbody->detectCollisions = on;
}

float UnitBase::GetTargetableMaxHealth() const {
    const Ref<Rigidbody> rigidbody = GetComponent<Rigidbody>();
    return rigidbody && !rigidbody->detectCollisions ? 0 : maxHealth;
}

// A shot counts once however often it registers. With 50 health and two shots of 20 on the way,
// GetHealthAfterIncoming gives 10.
void UnitBase::RegisterIncoming(ProjectileBase& shot) {
    if (incoming.Contains(shot)) return;
    incoming.push_back(shot);
    incomingDamage += shot.GetDamage();
}

// Takes off the damage the shot has now, which must equal what was added, or a remainder stays in
// the sum.
void UnitBase::UnregisterIncoming(ProjectileBase& shot) {
    if (incoming.Remove(shot)) incomingDamage -= shot.GetDamage();
}

bool UnitBase::IsOnScreen() {
    // The answer is kept until LateUpdate clears it, so a subclass that overrides LateUpdate must
    // call the base version.
    if (!onScreen) onScreen = GameCamera::Instance->IsInScrollRange(GetCentre());
    return *onScreen;
}

Vector3 UnitBase::GetCentre() const { return hitCenter ? hitCenter->GetPosition() : GetPosition(); }

// The body comes first because PoseBody heaves it away from the root, which follows the path.
Vector3 UnitBase::GetTargetPoint() const { return body ? body->GetPosition() : GetCentre(); }

// Listeners hear of the new kind before the fields change, and a drop the unit already had is
// overwritten.
void UnitBase::AssignDrop(PickupKind kind) {
    OnDropAssigned.Raise(kind);
    dropKind = kind;
    hasDrop = dropAssigned = true;
}

int UnitBase::GetCoinValue() const {
    return GetCoinValueScaled(GameConfig::GetInstance().GetKindFloat(GameState::GetLevelSetting()));
}

// Rounds down: 3 coins at a factor of 1.5 give 4, and 1 at 0.5 gives none.
int UnitBase::GetCoinValueScaled(float factor) const { return Mathf::FloorToInt(coinValue * factor); }

void UnitBase::OnDrawGizmos() {
    for (const GunMount& mount : gunMounts) {
        if (mount.anchor) DrawMarker(*mount.anchor, 0.1f);
    }
}

void UnitBase::DrawMarker(const Transform& point, float radius) {
    Gizmos::color = Color::red;
    Gizmos::DrawWireSphere(point.GetPosition(), radius);
    Gizmos::DrawRay(point.GetPosition(), point.GetForward() * 0.5f);
}
