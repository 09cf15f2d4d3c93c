/*
 * Keeps a list of pickups from their spawn, collect and despawn events and, while activeAmount is
 * above 0, moves those in range towards the magnet each frame. SetLevel fills current from the
 * level table; Activate copies its amount into activeAmount, and Deactivate clears that again. A
 * collected magnet pickup or enabled firing activates it, and disabled firing stops it unless the
 * event says to keep it.
 */
#include "world/addons/magnet.h"

#include "platform/graphics/gizmos.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "ship/player_ship_base.h"
#include "world/addons/level_table.h"
#include "world/pickups/pickup_kinds.h"

VELTRANE_COMPONENT(Magnet);

void MagnetLevel::Describe(Schema& schema) {
    schema.Field("range", range);
    schema.Field("speed", speed);
    schema.Field("activeAmount", activeAmount);
}

void Magnet::Describe(Schema& schema) {
    schema.Field("effectPrefab", effectPrefab);
    schema.Field("levels", levels).Required();
    schema.Method("StopIfActive", &Magnet::StopIfActive);
}

void Magnet::Awake() {
    PickupBase::OnSpawned.Add(this, &Magnet::Remember);
    PickupBase::OnCollected.Add(this, &Magnet::Forget);
    PickupBase::OnDespawned.Add(this, &Magnet::Forget);
    PlayerShipBase::OnFiringEnabledChanged.Add(this, &Magnet::OnFiringEnabledChanged);
    MagnetPickup::OnCollected.Add(this, &Magnet::Activate);
    // Off until the first Activate. Deactivate leaves the script enabled, and Update then returns
    // early.
    SetEnabled(false);
    if (effectPrefab) {
        effect = Instantiate(effectPrefab);
        effect->GetTransform().SetParent(GetTransform());
        effect->GetTransform().SetLocalPosition(Vector3::zero);
    }
}

// A running magnet takes the new range and speed at once, but the new activeAmount only at the
// next Activate.
void Magnet::SetLevel(int level) {
    current = {.range = ReadLevelTable(levels, &MagnetLevel::range, level),
               .speed = ReadLevelTable(levels, &MagnetLevel::speed, level),
               .activeAmount = ReadLevelTable(levels, &MagnetLevel::activeAmount, level)};
}

void Magnet::Activate() {
    activeAmount = current.activeAmount;
    SetEnabled(true);
    if (effect) effect->Play();
    OnActivated.Raise();
}

void Magnet::Deactivate() {
    activeAmount = 0;
    if (effect) effect->Stop();
    OnDeactivated.Raise();
}

void Magnet::StopIfActive() {
    if (IsActive()) Deactivate();
}

void Magnet::OnFiringEnabledChanged(bool enabled, bool keep) {
    if (enabled) return Activate();
    if (!keep) StopIfActive();
}

void Magnet::Remember(PickupBase& pickup) { knownPickups.push_back(pickup); }

void Magnet::Forget(PickupBase& pickup) { knownPickups.Remove(pickup); }

void Magnet::Update() {
    if (!IsActive()) return;
    // Refs to pickups that are gone must leave the list before the loop dereferences it.
    knownPickups.RemoveIf([](const Ref<PickupBase>& pickup) { return !pickup; });
    for (const Ref<PickupBase>& pickup : knownPickups) Pull(*pickup);
}

void Magnet::Pull(PickupBase& pickup) const {
    const Vector3 position = pickup.GetPosition();
    const Vector3 toMagnet = GetTransform().GetPosition() - position;
    // Falls from 1 at the magnet to 0 at the range: with range 4 and distance 2 it is 1 - 4 / 16 =
    // 0.75. A range of 0 gives minus infinity or, at distance 0, NaN, and the negated test below
    // rejects both.
    const float strength = 1 - toMagnet.SqrMagnitude() / Mathf::Square(current.range);
    // A coin that has just been thrown out has its collider off, and flies on undisturbed.
    if (!(strength > 0) || !pickup.GetComponent<Collider>()->IsEnabled()) return;
    // Strength 0.75, speed 3 and weight 1 make 6.75 units a second; twice the weight halves that.
    const float step = strength * Mathf::Square(current.speed) * Time::GetDeltaTime() / pickup.magnetWeight;
    pickup.SetPosition(position + toMagnet.Normalized() * step);
}

void Magnet::OnDrawGizmos() {
    Gizmos::color = Color::green;
    Gizmos::DrawWireSphere(GetTransform().GetPosition(), current.range);
}
