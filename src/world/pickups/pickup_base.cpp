/*
 * Runs a pickup from its announcement to its removal. Start gives it a random velocity, Update
 * slows it and watches the screen's lower edge, and touching the main ship collects it. Collection
 * and loss both end in Despawn.
 */
#include "world/pickups/pickup_base.h"

#include "effects/audio/sound_bank.h"
#include "levels/level_manager.h"
#include "platform/animation/animation.h"
#include "platform/physics/collider.h"
#include "ship/player_ship_base.h"
#include "world/game_camera.h"
#include "world/spawn_root.h"

VELTRANE_COMPONENT(PickupBase);

namespace {

constexpr float launchSeconds = 0.1f;
// The square of a speed of 0.1, compared with SqrMagnitude to save a square root.
constexpr float restingSpeedSquared = 0.01f;
constexpr float despawnDistance = 4;

}  // namespace

void PickupBase::Describe(Schema& schema) {
    schema.Field("kind", kind);
    schema.Field("scatterSpeed", scatterSpeed);
    schema.Field("collectEffect", collectEffect);
    schema.Field("collectSound", collectSound);
    schema.Field("damping", damping);
    schema.Field("magnetWeight", magnetWeight);
    schema.Field("amount", amount);
}

void PickupBase::Awake() {
    if (const auto animation = GetComponent<Animation>()) animation->Sample();
    pickupCollider = GetComponent<Collider>();
    RaiseSpawned();
    LevelManager::OnLevelStarted.Add(this, &PickupBase::RaiseSpawned);
}

void PickupBase::Scatter() {
    velocity = GameCamera::DrawScatter(GetPosition(), scatterSpeed);
    for (const Ref<Animation>& animation : GetComponentsInChildren<Animation>()) {
        // Starts each animation at a random point, so that coins dropped together do not move in
        // step.
        if (animation->GetClip()) animation->GetState(animation->GetClip()).SetNormalizedTime(Random::Value());
    }
}

void PickupBase::Enable() {
    // Tells Update to leave the collider alone until the delayed call switches it back on.
    launched = true;
    SetColliderEnabled(false);
    Invoke(&PickupBase::EnableCollider, launchSeconds);
}

void PickupBase::SetColliderEnabled(bool on) {
    if (pickupCollider) pickupCollider->SetEnabled(on);
}

void PickupBase::Update() {
    // Also ends the hold of a subclass that switched its collider off in Awake.
    if (!launched) EnableCollider();
    Drift();
    if (GameCamera::Instance && GameCamera::Instance->IsBelowTopEdge(GetPosition(), despawnDistance)) Despawn();
    GameCamera::AlignInArena(GetTransform());
}

void PickupBase::Drift() {
    if (velocity.SqrMagnitude() <= restingSpeedSquared) return;
    // With damping 1 and a frame of 0.02 s, 98% of the velocity is left.
    velocity = Vector3::Lerp(velocity, Vector3::zero, damping * Time::GetDeltaTime());
    SetPosition(GetPosition() + velocity * Time::GetDeltaTime());
}

void PickupBase::OnTriggerEnter(Collider& other) {
    const Ref<PlayerShipBase> ship = PlayerShipBase::mainShip;
    if (!despawned && ship && &other.GetGameObject() == &ship->GetGameObject()) Collect(*ship);
}

void PickupBase::Collect(PlayerShipBase& /*ship*/) {
    if (collectSound) SoundBank::GetInstance().PlayClip(collectSound);
    RaiseCollected();
    Despawn();
}

void PickupBase::Despawn() {
    // A pickup can be both touched and left behind, so the flag lets only the first call raise the
    // event and destroy the object.
    if (std::exchange(despawned, true)) return;
    OnDespawned.Raise(*this);
    SpawnRoot::DestroyObject(GetGameObject());
}
