/*
 * Chases a player by switching its own Update on and off. Entering the trigger sets the target and
 * enables the script, and leaving undoes both. While enabled, Update moves the mine and calls
 * Strike once it is close enough, which destroys it.
 */
#include "ship/projectiles/chaser_mine.h"

#include "effects/camera/camera_shake.h"
#include "foundation/names.h"
#include "platform/physics/collider.h"
#include "ship/player_ship_base.h"
#include "world/object_pool.h"

VELTRANE_COMPONENT(ChaserMine);

namespace {
constexpr int shakeLevel = 2;
}

void ChaserMine::Describe(Schema& schema) {
    ProjectileBase::Describe(schema);
    schema.Field("chaseSpeed", chaseSpeed);
}

void ChaserMine::Start() {
    GetTransform().SetParent(nullptr);
    // The mine sleeps until OnTriggerEnter enables it, so trigger events have to reach a disabled
    // script.
    SetEnabled(false);
}

void ChaserMine::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag(TagNames::player)) return;
    target = other.GetTransform();
    SetEnabled(true);
}

void ChaserMine::OnTriggerExit(Collider& other) {
    if (!other.CompareTag(TagNames::player)) return;
    target = nullptr;
    // Update stops refreshing the velocity once the script is disabled, so the last value would
    // linger.
    velocity = Vector3::zero;
    SetEnabled(false);
}

void ChaserMine::Update() {
    if (!target) return;
    const Vector3 from = GetTransformPosition();
    const Vector3 to = target->GetPosition();
    const float seconds = Time::GetDeltaTime();
    // With a chaseSpeed of 4 and 0.02 seconds, the step is 0.04 at distance 2 and 0.16 at distance
    // 0.5. The cap of 1 prevents overshooting.
    const float share = std::min(1.0f, seconds * chaseSpeed / (to - from).SqrMagnitude());
    GetTransform().SetPosition(Vector3::Lerp(from, to, share));
    // Nothing moves the mine but this step; its velocity only tells those who watch the shots where it is going.
    if (seconds > 0) velocity = (GetTransformPosition() - from) / seconds;
    if (Vector3::Distance(GetTransformPosition(), to) < radius) Strike();
}

void ChaserMine::Strike() {
    PlayerShipBase& ship = *PlayerShipBase::mainShip;
    ship.TakeDamage(damage, GetTransformPosition(), 0);
    if (hitEffect >= 0) ObjectPool::SpawnAt(hitEffect, GetTransformPosition());
    CameraShake::ShakeAt(shakeLevel, ship.GetPosition());
    Destroy(GetGameObject());
}
