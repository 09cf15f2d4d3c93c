/*
 * Turns a turret toward the player's ship. Aim runs from Update or LateUpdate, as aimMode says: it
 * checks that the ship is within reach along the field, chooses a point to aim at, reduces it to a
 * sideways deflection and passes that to Turn, which smooths the motion. The gun and its anchor
 * come from the first gun mount in Setup, and without a gun there is no aiming. The armed flag
 * holds back the aim and the guns while an arming delay runs. Deaths and disabling also feed the
 * level's kill chain.
 */
#include "world/units/turret_unit.h"

#include "levels/level_manager.h"
#include "platform/graphics/gizmos.h"
#include "ship/player_ship_base.h"
#include "world/game_camera.h"
#include "world/guns/gun_base.h"

VELTRANE_COMPONENT(TurretUnit);

namespace {

// How far up or down the field the ship may be for the turret to follow it.
constexpr float depthLimitInUpdate = 19;
constexpr float depthLimitInLateUpdate = 12;
// A step this large, or one in a frame this long, is kept from passing the target.
constexpr float largeStepDegrees = 5;
constexpr float longFrameSeconds = 0.1f;

}  // namespace

void TurretUnit::Describe(Schema& schema) {
    UnitBase::Describe(schema);
    schema.Field("tracking", tracking);
    schema.Field("turret", turret);
    schema.Field("turnGainRange", turnGainRange);
    schema.Field("smoothTimeRange", smoothTimeRange);
    schema.Field("armDelay", armDelay);
    schema.Field("anchorReference", anchorReference);
    schema.Field("aimMode", aimMode);
    schema.Method("StartTracking", &TurretUnit::StartTracking);
    schema.Method("StopTracking", &TurretUnit::StopTracking);
    schema.Method("Arm", &TurretUnit::Arm);
    schema.Method("SetTurretActive", &TurretUnit::SetTurretActive);
}

void TurretUnit::OnEnable() {
    UnitBase::OnEnable();
    if (armDelay <= 0) return;
    SetGunsActive(false);
    armed = false;
    // OnDisable cancels this call, so a turret that is disabled early is not armed while it is
    // off, and enabling it again starts the full delay anew.
    Invoke(&TurretUnit::Arm, armDelay);
}

void TurretUnit::OnDisable() {
    // A turret that is switched off while still alive resets the chain; a dead or neutral one
    // leaves it alone.
    if (health > 0 && !IsDead() && !neutral && LevelManager::Instance) LevelManager::Instance->ResetChain(false);
    CancelInvoke(&TurretUnit::Arm);
}

void TurretUnit::Start() {
    UnitBase::Start();
    if (tracking) StartTracking();
}

void TurretUnit::Update() {
    UnitBase::Update();
    if (aimMode == TurretAimMode::Update) Aim(depthLimitInUpdate);
}

void TurretUnit::LateUpdate() {
    UnitBase::LateUpdate();
    if (aimMode == TurretAimMode::LateUpdate) Aim(depthLimitInLateUpdate);
}

void TurretUnit::Die(bool byDamage, Vector3 position) {
    UnitBase::Die(byDamage, position);
    // A unit that has a spawner adds nothing to the chain here.
    if (spawner || !LevelManager::Instance) return;
    LevelManager::Instance->AddChainKills(1);
    LevelManager::Instance->ProcessChainTier();
}

Ref<Transform> TurretUnit::GetShipTransform() {
    return PlayerShipBase::mainShip ? &PlayerShipBase::mainShip->GetTransform() : nullptr;
}

void TurretUnit::StartTracking() {
    tracking = true;
    turnGain = Random::Range(turnGainRange.x, turnGainRange.y);
    smoothTime = Random::Range(smoothTimeRange.x, smoothTimeRange.y);
    target = GetShipTransform();
}

void TurretUnit::StopTracking() {
    tracking = false;
    // Tracking ends softly: the target is kept and Aim goes on, but a gain of zero lets the
    // remaining angular velocity die away rather than stopping the turret at once.
    turnGain = 0;
    smoothTime = Random::Range(smoothTimeRange.x, smoothTimeRange.y);
}

void TurretUnit::Arm() {
    armed = true;
    SetArmed(true);
}

void TurretUnit::SetTurretActive(bool on) {
    // Switching the turret on during the arming delay leaves the guns off; Arm turns them on when
    // the delay is over.
    SetArmed(on && armed);
    turret->GetGameObject().SetActive(on);
}

void TurretUnit::Setup(int difficulty) {
    UnitBase::Setup(difficulty);
    if (gunMounts.empty()) return;
    aimGun = gunMounts.front().gun;
    aimAnchor = gunMounts.front().anchor;
}

void TurretUnit::Aim(float depthLimit) {
    // A turret that is placed in the scene may start before the ship exists.
    if (tracking && !target) target = GetShipTransform();
    // The head, the gun and its anchor lie apart from the turret and from each other: asked for together, their
    // trips to memory overlap instead of following one another.
    Object::PrefetchSlot(turret.GetId());
    Object::PrefetchSlot(aimGun.GetId());
    Object::PrefetchSlot(aimAnchor.GetId());
    if (!gunMounts.empty()) __builtin_prefetch(&gunMounts.front().fire3D);
    if (!turret || !target || !IsTargetWithin(depthLimit)) return;
    if (!armed || !aimGun) return;
    turret->PrefetchPose();
    aimGun->PrefetchShotSpeed();
    // The gun reads the anchor's world matrix in its own update, which the aim's reading of the anchor does not
    // bring in: the whole pose.
    if (const Transform* anchor = aimAnchor.Get()) anchor->PrefetchPose();
    const Vector3 pivot = GameCamera::ProjectToPlayPlane(turret->GetPosition());
    aimPoint = ChooseAimPoint(pivot);
    Turn(GetDeflection(aimPoint - pivot));
}

bool TurretUnit::IsTargetWithin(float depthLimit) const {
    // In a kill goal level the turret follows the ship at any distance.
    if (LevelManager::Instance && LevelManager::Instance->IsKillGoalLevel()) return true;
    const Vector3 position = GetPosition();
    return std::abs(target->GetPosition().z - position.z - GameCamera::ScaleNegativeScroll(position.y)) <= depthLimit;
}

Vector3 TurretUnit::ChooseAimPoint(Vector3 pivot) const {
    const float shotSpeed = aimGun->GetShotSpeed();
    // The direct aim also covers a shot speed of zero, by which PredictAim would otherwise divide.
    if (gunMounts.front().fire3D || shotSpeed <= Mathf::Epsilon) return target->GetPosition();
    const float barrelLength = Vector3::Distance(turret->GetPosition(), aimAnchor->GetPosition());
    return PredictAim(pivot, target->GetPosition(), shotSpeed, barrelLength);
}

// The flight time depends on the point aimed at, which in turn depends on the flight time, so the
// estimate is refined once. Take a target 10 away, a shot speed of 20, a barrel of 2 and a scroll
// of 5 straight away from the pivot: the first pass gives 0.4 seconds and a point 12 away, the
// second 0.5 seconds and 12.5.
Vector3 TurretUnit::PredictAim(Vector3 pivot, Vector3 targetPosition, float shotSpeed, float barrelLength) {
    const auto afterFlightTo = [&](Vector3 point) {
        const float seconds = (Vector3::Distance(pivot, point) - barrelLength) / shotSpeed;
        return targetPosition + GameCamera::ScrollVelocity * seconds;
    };
    return afterFlightTo(afterFlightTo(targetPosition));
}

// The result is the sine of the sideways angle, from -1 to 1: a target 30 degrees to the right
// gives 0.5. Behind the turret the sine would shrink again, so a full -1 or 1 is returned there to
// keep the turn going.
float TurretUnit::GetDeflection(Vector3 toTarget) const {
    const Transform& frame = anchorReference ? *aimAnchor : *turret;
    const Vector3 direction = frame.InverseTransformDirection(toTarget).WithY(0).Normalized();
    return direction.z < 0 ? Mathf::Sign(direction.x) : direction.x;
}

void TurretUnit::Turn(float deflection) {
    // It is the smoothing's own velocity that turns the turret.
    Mathf::SmoothDamp(0, turnGain * deflection, angularVelocity, smoothTime);
    if (std::abs(angularVelocity) <= Mathf::Epsilon) return;

    const float seconds = Time::GetDeltaTime();
    float step = angularVelocity * seconds;
    if (seconds >= longFrameSeconds || std::abs(step) >= largeStepDegrees) {
        // The arctangent of a sine never exceeds the angle itself, so the limit stops at or short
        // of the target: for a target 30 degrees aside, 0.5 gives about 26.6 degrees. Smaller
        // steps in short frames are not limited.
        const float limit = std::atan(deflection) * Mathf::Rad2Deg;
        step = step > 0 ? std::min(step, limit) : std::max(step, limit);
    }
    const Quaternion turn = Quaternion::AngleAxis(step, Vector3::up);
    // With the turn on the left of the product, the first case rotates about the world's up axis
    // and the second about the up axis of the turret's parent.
    if (anchorReference) {
        turret->SetRotation(turn * turret->GetRotation());
    } else {
        turret->SetLocalRotation(turn * turret->GetLocalRotation());
    }
}

void TurretUnit::OnDrawGizmos() {
    UnitBase::OnDrawGizmos();
    Gizmos::color = Color::green;
    Gizmos::DrawWireCube(aimPoint, Vector3::one * 0.2f);
}
