/*
 * Takes a unit from a hit to its removal. Damage passes through Absorb, which lowers the health
 * and reports the killing hit once, and Die then starts a coroutine that spreads the death over
 * several frame ends. The drop and the effect come first, then the events, then the wreck and its
 * attachments, and the object is destroyed last. The dead flag is set before Die is called, so
 * further hits cannot start the sequence again.
 */
#include "effects/camera/camera_shake.h"
#include "effects/damage/hit_flash.h"
#include "effects/destruction/debris.h"
#include "effects/motion/drift_and_turn.h"
#include "foundation/display/quality_manager.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "levels/spawning/path_spawner.h"
#include "ship/player_ship_base.h"
#include "world/game_camera.h"
#include "world/pickups/bonus_dropper.h"
#include "world/units/unit_base.h"

namespace {

/// Of the unit's speed.
constexpr float wreckFallShare = 0.8f;

bool CanShipUse(PickupKind kind) {
    if (kind == PickupKind::Beam || kind == PickupKind::SureBeam) return PlayerShipBase::HasUpgradeB();
    return kind != PickupKind::SideWeapon || PlayerShipBase::HasUpgradeC();
}

}  // namespace

// Sets and reports the value but kills nothing; a unit set to 0 here dies in the next Absorb.
void UnitBase::SetHealth(float value) {
    health = value;
    OnHealthChanged.Raise(health, maxHealth);
}

void UnitBase::TakeDamage(float damage) {
    if (Absorb(damage)) Die(true, GetDefaultDeathPosition());
}

void UnitBase::TakeDamageAt(float damage, Vector3 hitPoint) {
    if (Absorb(damage)) Die(false, dieAtHitPoint ? hitPoint : GetDefaultDeathPosition());
}

void UnitBase::Kill(Vector3 position) {
    if (!std::exchange(dead, true)) Die(false, position);
}

// Health is not clamped, so 15 damage on 10 health reports -5. A one-hit unit raises a second
// event with 0. An invulnerable unit loses nothing but still flashes.
bool UnitBase::Absorb(float damage) {
    if (dead) return false;
    if (!invulnerable) {
        SetHealth(health - damage);
        if (oneHit) SetHealth(0);
    }
    if (health <= Mathf::Epsilon) return !std::exchange(dead, true);
    if (hitFlash) hitFlash->Flash();
    return false;
}

Vector3 UnitBase::GetDefaultDeathPosition() const {
    return spawner ? GameCamera::ProjectToPlayPlane(GetTargetPoint()) : GetCentre();
}

void UnitBase::ClearWreck() { wreck = deathEffectPrefab = nullptr; }

void UnitBase::Die(bool /*byDamage*/, Vector3 position) {
    deathPosition = position;
    Destroy(GetComponent<HitFlash>());
    StartCoroutine(DeathRoutine());
}

Routine UnitBase::DeathRoutine() {
    // Must precede the effect, which may move deathPosition to the effect point; the drop belongs
    // where the unit died.
    ReleaseDrop();
    ShowDeathEffect();
    co_await WaitForEndOfFrame{};
    AnnounceDeath();
    co_await WaitForEndOfFrame{};
    if (wreck) {
        ReleaseWreck();
        co_await WaitForEndOfFrame{};
        MoveAttachments();
    }
    Destroy(GetGameObject());
}

void UnitBase::ReleaseDrop() {
    if (!hasDrop || !CanShipUse(dropKind)) return;
    BonusDropper::Instance->Drop(dropKind, false, dropAssigned, false, deathPosition, 1);
}

void UnitBase::ShowDeathEffect() {
    if (effectPoint) deathPosition = effectPoint->GetPosition();
    if (deathEffectPrefab) {
        Instantiate(deathEffectPrefab, deathPosition, GetTransform().GetRotation());
    } else if (explosionPrefab && QualityManager::deathEffectsEnabled) {
        CameraShake::ShakeAt(shakeLevel, deathPosition);
        const Transform& model = effectFollowsBody && body ? *body : explosionPrefab->GetTransform();
        Instantiate(explosionPrefab, deathPosition, model.GetRotation());
    }
}

void UnitBase::AnnounceDeath() {
    OnUnitKilled.Raise(*this);
    OnKilled.Raise(*this);
    // The exchange skips the write when an earlier run has already stored the kill.
    if (saveKilledFlag && !std::exchange(killedBefore, true)) PrefsStore::SetInt(PrefKeys::UnitKilled(unitId), 1);
    if (spawner) spawner->OnUnitRemoved(*this, GameCamera::ProjectToPlayPlane(GetTargetPoint()));
}

void UnitBase::ReleaseWreck() {
    const bool shrinks = std::abs(wreckShrink) > Mathf::Epsilon;
    Transform& hulk = wreck->GetTransform();
    // The heave may have carried the body away from the root, so the wreck takes over the place
    // where the model was seen.
    if (spawner && body) {
        hulk.SetPosition(GetTargetPoint());
        if (shrinks) hulk.SetLocalScale(body->GetLocalScale());
    }
    // Without a parent outside the unit, the wreck would be destroyed along with it.
    hulk.SetParent(GetTransform().GetParent());
    wreck->SetActive(true);

    if (const Ref<DriftAndTurn> drift = wreck->GetComponent<DriftAndTurn>()) drift->driftVelocity = pathVelocity;
    if (const Ref<Debris> debris = wreck->GetComponent<Debris>()) {
        // A unit flying at 5 leaves a wreck that falls at 4.
        debris->SetFallSpeed(velocity.Magnitude() * wreckFallShare);
        if (body) debris->SetStartRotation(body->GetRotation());
        if (shrinks) debris->SetShrinkFactor(wreckShrink);
    }
}

void UnitBase::MoveAttachments() {
    for (const auto& [item, newParent] : wreckAttachments) {
        // The wreck is tested again because a frame end has passed since its release and it may be
        // gone.
        if (item && wreck) item->SetParent(newParent ? *newParent : wreck->GetTransform());
    }
}
