/*
 * Flies a second ship beside a leader. Attach links it to the leader's events and puts it at the
 * follow point, where it stays rigidly until the leader comes under control; from then on springs
 * let it trail in x and z. LateUpdate does the moving, then refreshes the hit sphere and applies
 * contact damage. The main gun is switched on and off with the leader's charge, and the leader's
 * explosion takes the wingman with it.
 */
#include "ship/wingman_ship.h"

#include "effects/post/pixel_render_mode.h"
#include "platform/graphics/renderer.h"
#include "progression/cards/card.h"
#include "ship/weapons/levelled_weapon_base.h"
#include "world/object_pool.h"
#include "world/pickups/pickup_kinds.h"

VELTRANE_COMPONENT(WingmanShip);

namespace {

/// How quickly the wingman takes on the leader's bank.
constexpr float bankRate = 20;
constexpr int explosionShakePreset = 1;
/// An entry of the object pool.
constexpr int explosionEffect = 13;

}  // namespace

void WingmanShip::Describe(Schema& schema) {
    PlayerShipBase::Describe(schema);
    schema.Field("modelRoot", modelRoot).Required();
    schema.Field("modelCopy", modelCopy);
    schema.Field("springDamping", springDamping);
    schema.Field("springStiffness", springStiffness);
    schema.Field("gunLevel", gunLevel);
    schema.Field("magnetLevel", magnetLevel);
}

void WingmanShip::Awake() {
    SuspendDamage();
    isLethalSaveUsed = true;
    MountWeapons();
    SetState(ShipState::WingmanWaiting);
    SetPixelMode(false);

    OnShipExploded.Add(this, &WingmanShip::OnLeaderExploded);
    OnShowcaseCardChanged.Add(this, &WingmanShip::ApplyActiveCardLook);
    ShipPickupB::OnCollected.Add(this, &WingmanShip::UpgradeEquipment);
    PixelRenderMode::OnModeChanged.Add(this, &WingmanShip::SetPixelMode);
    Register();
}

void WingmanShip::Attach(PlayerShipBase& ship, Vector3 offset) {
    leader = ship;
    leaderModel = ship.GetModel();
    followOffset = offset;
    ship.OnChargeAvailableChanged.Add(this, &WingmanShip::OnLeaderChargeAvailable);
    ship.OnStateChanged.Add(this, &WingmanShip::OnLeaderStateChanged);

    GetTransform().SetPosition(GetFollowPoint());
    // RestSprings reads the ship's position, so the ship has to be placed first.
    RestSprings();
    if (modelCopy) {
        modelCopy->SetLocalScale(modelRoot->GetTransform().GetLocalScale());
        modelCopy->SetLocalRotation(modelRoot->GetTransform().GetLocalRotation());
    }
}

void WingmanShip::LateUpdate() {
    if (leaderModel) Follow();
    RefreshHitSphere();
    ApplyContactDamage();
}

void WingmanShip::Follow() {
    Vector3 position = GetFollowPoint();
    if (GetState() != ShipState::WingmanWaiting) {
        const Vector3 sprung{Pull(springX, position.x), position.y, Pull(springZ, position.z)};
        // A blend of 1 gives the exact follow point and 0 the sprung one. It runs down over one
        // second, so the change from rigid to springy following shows no jump.
        position = Vector3::Lerp(sprung, position, followBlend);
        followBlend = std::max(followBlend - Time::GetDeltaTime(), 0.0f);
    }
    GetTransform().SetPosition(position);
    // At 50 frames a second this closes 0.4 of the remaining angle each frame.
    model->SetRotation(
        Quaternion::Slerp(model->GetRotation(), leaderModel->GetRotation(), Time::GetDeltaTime() * bankRate));
}

float WingmanShip::Pull(SpringValue& spring, float goal) const {
    spring.target = goal;
    // Copied at each step, so changes to the two fields take effect in flight.
    spring.damping = springDamping;
    spring.stiffness = springStiffness;
    spring.Step(Time::GetDeltaTime());
    return spring.GetValue();
}

void WingmanShip::RestSprings() {
    springX.SetState(GetPosition().x, 0);
    springZ.SetState(GetPosition().z, 0);
}

void WingmanShip::OnLeaderStateChanged(ShipState leaderState) {
    if (leaderState != ShipState::Controlled) return;
    // The springs are not stepped while the ship waits, so without this they would pull from an
    // old position.
    RestSprings();
    followBlend = 1;
    SetState(ShipState::WingmanFlying);
}

void WingmanShip::OnLeaderChargeAvailable(bool on) { GetEquipment(EquipmentKeys::mainGun).SetFiringEnabled(on); }

void WingmanShip::OnLeaderExploded(PlayerShipBase& ship) {
    // The event also reports other ships; only the leader's explosion counts.
    if (&ship != leader.Get()) return;
    SetHealth(0);
    Explode();
}

void WingmanShip::Explode() {
    // These events belong to the leader, which may go on raising them after the wingman is gone.
    // Before Attach there is no leader to unsubscribe from.
    if (leader) {
        leader->OnChargeAvailableChanged.RemoveAll(this);
        leader->OnStateChanged.RemoveAll(this);
    }
    BreakApart(explosionShakePreset);
    ObjectPool::SpawnAt(explosionEffect, model->GetPosition());
    GetGameObject().SetActive(false);
    Destroy(GetGameObject());
}

void WingmanShip::SetupWeapons() {
    health = maxHealth = baseHealth;
    maxSpeed = GetUnboostedSpeed();
    SetFixedEquipmentLevel(EquipmentKeys::mainGun, gunLevel);
    ApplyStartLevels();
}

void WingmanShip::SetupAddons() {
    if (magnetLevel > 0) InstallMagnet(magnetLevel);
}

void WingmanShip::ApplyCardLook(const Card& card) { renderers[0]->SetSharedMaterial(card.GetWingmanMaterial()); }

void WingmanShip::SetPixelMode(bool on) { Sharpen(*modelRoot, on); }
