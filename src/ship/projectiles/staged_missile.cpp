#include "ship/projectiles/staged_missile.h"

#include "foundation/names.h"
#include "levels/level_manager.h"
#include "platform/physics/collider.h"
#include "ship/player_ship_base.h"
#include "world/units/unit_base.h"

VELTRANE_COMPONENT(StagedMissile);

namespace {
/// This close below the plane counts as having reached it.
constexpr float arrivalDepth = 0.05f;
/// The share of the way to its target that the climbing missile turns in a frame.
constexpr float ascentTurnShare = 0.3f;
}  // namespace

void StagedMissile::Describe(Schema& schema) {
    SteeringProjectile::Describe(schema);
    schema.Field("firingBlockTime", firingBlockTime);
}

void StagedMissile::Launch() {
    SteeringProjectile::Launch();
    stage = Stage::Ascent;
    velocity = Vector3::up;
}

/// From the first, or its start would put a missile that is fired from below onto the plane at once.
void StagedMissile::Awake() {
    SteeringProjectile::Awake();
    worldSpace = true;
}

void StagedMissile::Start() {
    SteeringProjectile::Start();
    acceleration = accelBase;
    absorbable = false;
    LevelManager::OnResultsSaved.Add(this, &StagedMissile::Detonate);
}

void StagedMissile::Update() {
    SteeringProjectile::Update();
    if (stage == Stage::Ascent) {
        Ascend();
    } else if (stage == Stage::Homing) {
        Home();
    }
    FaceTravel();
}

void StagedMissile::Ascend() {
    if (GetPosition().y > -arrivalDepth) {
        stage = Stage::Homing;
        SetPosition(GetPosition().WithY(0));
    }
    const Vector3 forward = GetTransform().GetForward();
    // Without a target it climbs towards the plane a little way ahead.
    const Vector3 goal = target ? target->GetPosition() : GetPosition().WithY(0) + forward.WithY(0).Normalized();
    const Vector3 direction = Vector3::Lerp(forward, (goal - GetPosition()).Normalized(), ascentTurnShare);
    SetPosition(GetPosition() + velocity * Time::GetDeltaTime());
    ascentSpeed = Mathf::Clamp(Accelerate(ascentSpeed), speedFactor, speedFactor * maxSpeed);
    velocity = direction * ascentSpeed;
    if (stage == Stage::Homing) velocity.y = 0;
}

void StagedMissile::Home() {
    if (lockTimer > 0) {
        lockTimer -= Time::GetDeltaTime();
        if (lockTimer <= Mathf::Epsilon && !isPlayerShot) target = nullptr;
    }
    Steer();
    SearchIfDue();
    Advance(velocity);
    SetPosition(GetPosition().WithY(0));
}

void StagedMissile::FindTarget() {
    float mostHealth = 0;
    for (const Ref<UnitBase>& unit : LevelManager::GetActiveEnemies()) {
        if (!unit || !unit->IsOnScreen() || unit->GetTargetableMaxHealth() <= mostHealth) continue;
        mostHealth = unit->GetTargetableMaxHealth();
        SetTarget(*unit);
    }
}

void StagedMissile::OnHit(Collider& collider, Ref<PlayerShipBase> ship) {
    if (isPlayerShot) {
        Debug::LogWarning("{0}: a staged missile does nothing to units", GetPath());
        return Despawn(true);
    }
    if (!collider.CompareTag(TagNames::player)) return;
    if (const Ref victim = FindShip(collider, ship)) victim->SetFiringEnabled(false, true, firingBlockTime);
    Detonate();
}

void StagedMissile::Detonate() {
    ShowEffect(hitEffect);
    Despawn(true);
}
