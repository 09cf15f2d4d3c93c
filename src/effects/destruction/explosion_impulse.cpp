/*
 * Turns explosions into pushes on a list of receivers. Receivers join and leave through static
 * events, and the power weapon and the ship's explosion call in the same way. Each of these ends
 * in ExplodeWith, which gives every receiver within the radius a direction, a strength and a delay
 * that grow out of its distance.
 */
#include "effects/destruction/explosion_impulse.h"

#include "effects/destruction/impulse_receiver.h"
#include "foundation/display/quality_manager.h"
#include "platform/input/input.h"
#include "ship/player_ship_base.h"
#include "ship/weapons/pickup_power_weapon.h"

VELTRANE_COMPONENT(ExplosionImpulse);

namespace {
/// For the ship's blast and for its end.
constexpr int shipLevel = 3;
}  // namespace

void ImpulsePreset::Describe(Schema& schema) {
    schema.Field("radius", radius);
    schema.Field("intensity", intensity);
    schema.Field("waveSpeed", waveSpeed);
}

bool ExplosionImpulse::IsAllowed() {
    const QualityPreset* preset = QualityManager::GetCurrentPreset();
    return !preset || preset->optionalEffects;
}

void ExplosionImpulse::Describe(Schema& schema) {
    schema.Field("presetLevel1", presets[0]);
    schema.Field("presetLevel2", presets[1]);
    schema.Field("presetLevel3", presets[2]);
    schema.Field("presetLevel4", presets[3]);
    schema.Field("swaySpeed", swaySpeed);
    schema.Field("swayAmount", swayAmount);
}

void ExplosionImpulse::Awake() {
    SingletonBehaviour::Awake();
    // An instance that did not register stops before it subscribes, so it does not answer the same
    // events as the registered one.
    if (!IsRegistered()) return;
    // Without subscriptions the receiver list stays empty, so a later Explode call finds nothing
    // to push.
    if (!IsAllowed()) return SetEnabled(false);
    // A receiver announces itself once, in its Start, so this has to be subscribed by then.
    ImpulseReceiver::OnReceiverAdded.Add(this, &ExplosionImpulse::AddReceiver);
    ImpulseReceiver::OnReceiverRemoved.Add(this, &ExplosionImpulse::RemoveReceiver);
    PickupPowerWeapon::OnPowered.Add(this, &ExplosionImpulse::OnPowerUsed);
    PlayerShipBase::OnShipExploded.Add(this, &ExplosionImpulse::OnShipExploded);
}

/// Keys for trying the presets out.
void ExplosionImpulse::Update() {
    if (Input::GetKeyDown(KeyCode::Alpha8)) ExplodeAtMainShip(1);
    if (Input::GetKeyDown(KeyCode::Alpha9)) ExplodeAtMainShip(2);
    if (Input::GetKeyDown(KeyCode::Alpha0)) ExplodeAtMainShip(3);
}

void ExplosionImpulse::Explode(int level, Vector3 centre) {
    // Levels count from 1 and the array from 0, so level 3 takes presets[2].
    if (level >= 1 && level <= std::ssize(presets)) ExplodeWith(presets[level - 1], centre);
}

void ExplosionImpulse::ExplodeWith(const ImpulsePreset& preset, Vector3 centre) {
    for (const Ref<ImpulseReceiver>& receiver : receivers) {
        if (!receiver) continue;
        // Height is left out, so receivers lean along the ground and distance is measured on the
        // level.
        const Vector3 offset = (receiver->GetTransform().GetPosition() - centre).WithY(0);
        const float distance = offset.Magnitude();
        // This also keeps a radius of 0 away from the divisions below.
        if (distance >= preset.radius) continue;
        // With a radius of 20 and an intensity of 1, a receiver 10 units away gets 0.5 squared, or
        // 0.25. At a wave speed of 40 the push reaches it after 0.25 seconds.
        const float strength = Mathf::Square(1 - distance / preset.radius) * preset.intensity;
        receiver->Push(offset.Normalized(), strength, distance / preset.waveSpeed);
    }
}

void ExplosionImpulse::AddReceiver(ImpulseReceiver& receiver) { receivers.push_back(receiver); }
void ExplosionImpulse::RemoveReceiver(ImpulseReceiver& receiver) { receivers.Remove(receiver); }
void ExplosionImpulse::OnPowerUsed() { ExplodeAtMainShip(shipLevel); }
void ExplosionImpulse::OnShipExploded(PlayerShipBase& ship) { Explode(shipLevel, ship.GetPosition()); }

void ExplosionImpulse::ExplodeAtMainShip(int level) {
    if (PlayerShipBase::mainShip) Explode(level, PlayerShipBase::mainShip->GetPosition());
}
