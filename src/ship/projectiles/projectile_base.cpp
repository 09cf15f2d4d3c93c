/*
 * Creates shots, runs their clocks and ends them. Spawn sets the owner, damage and velocity before
 * Launch starts the clocks, and Start settles what depends on the owner and the collider. Each
 * Update counts down the lifetime or the grace, then tests ships and blasts if the shot has no
 * collider; a ship in reach goes to the virtual OnHit. Expiry, leaving the area and absorption all
 * end in Despawn, which tells the listeners before it gives up the trail and the object.
 */
#include "ship/projectiles/projectile_base.h"

#include "levels/level_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "ship/player_ship_base.h"
#include "ship/projectiles/blast_projectile.h"
#include "world/game_camera.h"
#include "world/object_pool.h"
#include "world/spawn_root.h"
#include "world/units/unit_base.h"

VELTRANE_COMPONENT(ProjectileBase);

namespace {

constexpr float playerGraceSeconds = 0.15f;
constexpr float enemyGraceSeconds = 1;
constexpr float enemyAreaMargin = 1;
constexpr float lastMomentSeconds = 0.1f;
constexpr float trailLingerSeconds = 3;

// Comparing squares spares a square root, and a distance of exactly `reach` counts as touching.
bool Touches(Vector3 a, Vector3 b, float reach) { return (a - b).SqrMagnitude() <= reach * reach; }

/// Keeps the speed on screen the same however far from the camera a shot flies.
float GetPerspectiveFactor(Vector3 position) {
    const Vector3 camera = GameCamera::GetCameraPositionStatic();
    // The height is taken from a plane at y 0. With the camera at 10, a shot right below it gets 1
    // on the plane and 1.5 at a depth of 5.
    return Vector3::Distance(camera, position) / camera.y;
}

}  // namespace

Ref<ProjectileBase> ProjectileBase::Spawn(Ref<ProjectileBase> prefab, Vector3 position, Vector3 velocity, float damage,
                                          const Source& source) {
    if (!prefab) return nullptr;
    // Only the direction is flattened, and the full speed is kept: (3, 4, 0) flies along x at 5
    // before the perspective factor.
    const Vector3 direction = velocity.WithY(0).Normalized();
    const Ref shot = SpawnRoot::InstantiateProjectile(prefab, position, Quaternion::LookRotation(direction));
    // Launch picks the grace by owner, so this has to be set before it.
    shot->isPlayerShot = source.isPlayer;
    shot->GetGameObject().SetActive(true);
    shot->SetDamage(damage);
    shot->SetTopMargin(source.topMargin);
    // A player's shot ignores the scrolling and an enemy's world-space shot takes all of it. Other
    // shots keep their prefab's share.
    if (source.isPlayer || source.worldSpace) shot->cameraCarry = source.isPlayer ? 0 : 1;
    shot->SetVelocity(direction * velocity.Magnitude() * (source.isPlayer ? 1 : GetPerspectiveFactor(position)));
    shot->Launch();
    if (prefab->launchEffect >= 1) {
        const Vector3 muzzle = source.worldSpace ? position : GameCamera::ProjectToPlayPlane(position);
        ObjectPool::PlaceInstance(prefab->launchEffect - 1, muzzle, shot->GetRotation());
    }
    return shot;
}

void ProjectileBase::Describe(Schema& schema) {
    schema.Field("lifetime", lifetime);
    schema.Field("radius", radius);
    schema.Field("damage", damage);
    schema.Field("trailPrefab", trailPrefab);
    schema.Field("hitEffect", hitEffect);
    schema.Field("launchEffect", launchEffect);
    schema.Field("expireEffect", expireEffect);
    schema.Field("cameraCarry", cameraCarry);
    schema.Field("worldSpace", worldSpace);
    schema.Field("dieOutside", dieOutside);
    schema.Field("absorbable", absorbable);
}

void ProjectileBase::SetPosition(Vector3 position) {
    // Projection would lose the real point, and Advance builds each step on it.
    logicalPosition = position;
    GetTransform().SetPosition(worldSpace ? position : GameCamera::ProjectToPlayPlane(position));
}

Vector3 ProjectileBase::WithCameraCarry(Vector3 own) const { return own + GameCamera::ScrollVelocity * cameraCarry; }

void ProjectileBase::OnEnable() {
    if (lifetime > 0) LevelManager::OnLevelCompleted.AddWhileEnabled(this, &ProjectileBase::ExpireSoon);
}

// A shot without a time limit has 0 left, and the minimum leaves it at that.
void ProjectileBase::ExpireSoon() { lifeLeft = std::min(lifeLeft, lastMomentSeconds); }

void ProjectileBase::Launch() {
    lifeLeft = lifetime;
    graceLeft = isPlayerShot ? playerGraceSeconds : enemyGraceSeconds;
    // Start attaches the trail, so the rest serves a shot that is launched again later. It also
    // turns on a collider that CountDownGrace switched off.
    if (!trail) return;
    for (const Ref<Transform>& child : GetTransform().GetChildren()) child->GetGameObject().SetActive(true);
    if (const Ref collider = GetComponent<Collider>()) collider->SetEnabled(true);
}

void ProjectileBase::Start() {
    // Seeds the logical position from the place of instantiation, before any Advance reads it.
    SetPosition(GetTransformPosition());
    if (trailPrefab) AttachTrail();
    areaMargin = isPlayerShot ? 0 : enemyAreaMargin;
    // Decided once, so a collider that is added later does not stop the distance tests, and one
    // that is merely disabled does not start them.
    testShipsByDistance = !GetComponent<Collider>();
}

void ProjectileBase::AttachTrail() {
    // A parent marks a child of the shot, which is used as it is; a prefab has none and is
    // instantiated.
    const bool isOwnChild = static_cast<bool>(trailPrefab->GetTransform().GetParent());
    trail =
        (isOwnChild ? trailPrefab : Instantiate(trailPrefab, GetTransformPosition(), GetRotation()))->GetTransform();
    trail->SetParent(GetTransform());
}

void ProjectileBase::Update() {
    const bool isOutside =
        dieOutside && !GameCamera::Instance->IsInsideBoundsWithMargin(GetTransformPosition(), areaMargin, topMargin);
    // A running lifetime ends at once outside the area, and only a shot without one gets the
    // grace.
    if (lifeLeft > 0) {
        CountDownLife(isOutside);
    } else if (isOutside) {
        CountDownGrace();
    }
    if (!testShipsByDistance) return;
    TestShips();
    if (absorbable && IsAbsorbed()) Despawn(false);
}

void ProjectileBase::CountDownLife(bool isOutside) {
    lifeLeft -= Time::GetDeltaTime();
    if (lifeLeft > 0 && !isOutside) return;
    if (expireEffect >= 1 && GameCamera::Instance->IsInsideView(GetTransformPosition(), 0, false))
        ShowEffect(expireEffect);
    Despawn(false);
}

void ProjectileBase::CountDownGrace() {
    if (graceLeft <= 0) Despawn(false);
    // A player's shot loses its collider here, so it cannot hit units beyond the area while its
    // grace runs.
    if (const Ref collider = GetComponent<Collider>(); collider && isPlayerShot) collider->SetEnabled(false);
    // Coming back inside does not refill the grace, so separate spells outside add up.
    graceLeft -= Time::GetDeltaTime();
}

void ProjectileBase::TestShips() {
    const List<Ref<PlayerShipBase>>& ships = PlayerShipBase::ships;
    for (int index = 0; index < ships.Count(); ++index) {
        PlayerShipBase* const ship = ships[index].Get();
        if (!ship || ship->IgnoresShots() || !Reaches(*ship)) continue;
        // A hit may take a ship off the list or add one, so the rest are tested as the list stood before it. Copied
        // only here: most shots in most frames hit nothing.
        const List<Ref<PlayerShipBase>> rest(ships.begin() + index + 1, ships.end());
        OnHit(*ship->GetHitSphere(), ship);
        for (const Ref<PlayerShipBase>& other : rest) {
            // Asked again for each ship, because the first hit may have changed the answer.
            if (other && !other->IgnoresShots()) HitShip(other);
        }
        return;
    }
}

void ProjectileBase::HitShip(Ref<PlayerShipBase> ship) {
    if (ship && Reaches(*ship)) OnHit(*ship->GetHitSphere(), ship);
}

bool ProjectileBase::Reaches(const PlayerShipBase& ship) const {
    // A shot of radius 0.2 reaches a ship of hit radius 0.3 at up to 0.5 between their centres.
    return Touches(GetTransformPosition(), ship.GetHitCentre(), radius + ship.GetHitRadius());
}

bool ProjectileBase::IsAbsorbed() const {
    return std::ranges::any_of(absorbers, [&](const Ref<BlastProjectile>& blast) {
        return blast && Touches(GetTransformPosition(), blast->GetCentre(), radius + blast->GetRadius());
    });
}

void ProjectileBase::Despawn(bool hit) {
    // Raised first, while the shot still has its trail and place. HomingProjectile gives back its
    // reservation here.
    OnDespawned.Raise(*this, hit);
    if (!hit && LevelManager::Instance) ++LevelManager::Instance->shotsMissed;
    if (trail) {
        // Moved up to the shot's parent, or the trail would vanish together with the shot.
        trail->SetParent(GetTransform().GetParent());
        Destroy(trail->GetGameObject(), trailLingerSeconds);
    }
    SpawnRoot::DestroyProjectile(this);
}

void ProjectileBase::ShowEffect(int number) {
    // Entry 1 is index 0 of the pool, so 0 shows nothing.
    if (number >= 1) ObjectPool::SpawnAtObject(number - 1, *this);
}

Ref<UnitBase> ProjectileBase::FindUnit(const Collider& collider) {
    // The unit is sought on the body's object, so a collider on one of its child objects finds it
    // too.
    const Ref<Rigidbody> body = collider.GetAttachedRigidbody();
    return body ? body->GetComponent<UnitBase>() : nullptr;
}

Ref<PlayerShipBase> ProjectileBase::FindShip(const Collider& collider, Ref<PlayerShipBase> known) {
    return known ? known : collider.GetComponent<PlayerShipBase>();
}
