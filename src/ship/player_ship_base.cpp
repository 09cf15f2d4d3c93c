/*
 * Sets a ship up and runs its frame. Waking reads the saved upgrade levels, mounts the weapons,
 * works out speed and bank, and subscribes to the game's events; the ship is registered only at
 * the end of that. Start adds what depends on the camera and on the renderers' bounds. From then
 * on a frame flies the ship first, so that the hit sphere is taken from the place it has just
 * reached, and deals contact damage last.
 */
#include "ship/player_ship_base.h"

#include "effects/post/pixel_render_mode.h"
#include "foundation/display/screen_resolution_manager.h"
#include "foundation/input_layer.h"
#include "levels/flow/level_outro_flow.h"
#include "levels/hud/hud_controller.h"
#include "levels/level_manager.h"
#include "platform/graphics/renderer.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/services/application.h"
#include "progression/player_progress.h"
#include "ship/charge_glow.h"
#include "ship/weapons/charge_weapon.h"
#include "ship/weapons/special_weapon.h"
#include "world/addons/hull_addon.h"
#include "world/addons/magnet.h"
#include "world/addons/ship_addon.h"
#include "world/game_camera.h"
#include "world/pickups/pickup_kinds.h"

VELTRANE_COMPONENT(PlayerShipBase);

namespace {

constexpr float bankStiffness = 50;

/// A ship that its items make faster banks less for the same speed.
float BankFactorFor(float speedRatio) { return Mathf::Lerp(28, 2, Mathf::InverseLerp(0.1f, 1.2f, speedRatio)); }

}  // namespace

void EquipmentSlot::Describe(Schema& schema) {
    schema.Field("prefab", prefab).Required();
    schema.Field("mount", mount).Required();
}

void PlayerShipBase::Describe(Schema& schema) {
    schema.Field("isInvulnerable", isInvulnerable);
    schema.Field("model", model).Required();
    schema.Field("startDepth", startDepth);
    schema.Field("chargeGlow", chargeGlow);
    schema.Field("smoothTime", smoothTime);
    schema.Field("chargeSlowdownPower", chargeSlowdownPower);
    schema.Field("equipmentSlots", equipmentSlots).Required();
    schema.Field("explosionPrefab", explosionPrefab).Required();
    schema.Field("weaponsOffMarker", weaponsOffMarker);
    schema.Field("exhaustParticles", exhaustParticles);
    schema.Field("showcaseEffects", showcaseEffects);
    schema.Field("baseHealth", baseHealth);
    schema.Field("baseSpeed", baseSpeed);
    schema.Field("hitSphere", hitSphere).Required();
    schema.Field("magnetPrefab", magnetPrefab);
    schema.Field("shieldPrefab", shieldPrefab);
    schema.Field("hullPrefab", hullPrefab);
    schema.Field("speedFactor", speedFactor);
    schema.Field("fingerLeadBase", fingerLeadBase);
    schema.Field("renderers", renderers).Required();
    schema.Field("isFiringBlocked", isFiringBlocked);
    schema.Field("bankOffset", bankOffset);
    schema.Field("extraHealth", extraHealth);
    schema.Field("overHealthDecay", overHealthDecay);

    // The two methods that switch firing off pass no delay, so firing stays off until something
    // enables it.
    schema.Method("EnableFiring", &PlayerShipBase::EnableFiring);
    schema.Method("EnableFiringAgain", &PlayerShipBase::EnableFiringAgain);
    schema.Method("DisableFiring", &PlayerShipBase::DisableFiring);
    schema.Method("DisableFiringWithMarker", &PlayerShipBase::DisableFiringWithMarker);
    schema.Method("HideMainGuns", &PlayerShipBase::HideMainGuns);
    schema.Method("ShowMainGuns", &PlayerShipBase::ShowMainGuns);
}

void PlayerShipBase::Awake() {
    // Set before Init, which ends by raising OnShipRegistered, so that listeners can already find
    // the main ship.
    mainShip = this;
    InputLayer::SetTouchEnabled(false);
    controlMode = GameState::GetControlMode();
    Init();
    startStars = PlayerProgress::GetStars();
}

void PlayerShipBase::Init() {
    // A first value without the camera's offset, which Start adds.
    hoverDepth = startDepth;
    hoverOffset.z = -1;
    FitSteeringToScreen();
    ScreenResolutionManager::OnResolutionChanged.AddUnique(this, &PlayerShipBase::FitSteeringToScreen);
    // The ship's own copies: SetLevelU5 and its siblings change these and leave the saved progress
    // alone.
    levelU5 = PlayerProgress::GetUpgradeLevel5();
    levelU6 = PlayerProgress::GetUpgradeLevel6();
    levelU7 = PlayerProgress::GetUpgradeLevel7();

    MountWeapons();
    chargeWeapon = FindEquipment(EquipmentKeys::mainGun).As<ChargeWeapon>();
    // Used without a null check here, in Subscribe and in Explode, so a ship that runs Init needs
    // a SpecialWeapon under the beam key.
    specialWeapon = FindEquipment(EquipmentKeys::beam).As<SpecialWeapon>();
    specialWeapon->GetGameObject().SetActive(true);

    maxSpeed = GetUnboostedSpeed() * GetSpeedItemFactor();
    // At a ratio of 1 the inverse lerp gives 0.9 / 1.1, about 0.82, and so some 6.7 degrees for
    // each unit of sideways speed; at 0.65 it gives 0.5 and 15 degrees.
    bankFactor = BankFactorFor(maxSpeed / baseSpeed);
    bankSpring.stiffness = bankStiffness;
    // Cleared once here, so that CanBeHurt can read the flag without asking where the game runs.
    if (!Application::IsEditor()) isInvulnerable = false;

    ApplyMipBias();
    Subscribe();
    SetFiringEnabled(false);
    SetState(ShipState::Hover);
    // Last, so that listeners receive a ship whose weapons, speed and state are in place.
    Register();
}

void PlayerShipBase::Subscribe() {
    specialWeapon->OnStarted.Add(this, &PlayerShipBase::OnSpecialWeaponStarted);
    specialWeapon->OnStopped.Add(this, &PlayerShipBase::OnSpecialWeaponStopped);
    // Deactivate, Leave, PrepareForLevel and Hide are virtual, so a derived ship's override is
    // what runs.
    LevelManager::OnLevelCompleted.Add(this, &PlayerShipBase::Deactivate);
    LevelManager::OnResultsSaved.Add(this, &PlayerShipBase::Leave);
    LevelManager::OnLevelStarted.Add(this, &PlayerShipBase::PrepareForLevel);
    LevelManager::OnPlayStopped.Add(this, &PlayerShipBase::Hide);
    ShipAddon::OnAddonEvent0.Add(this, &PlayerShipBase::OnShieldRaised);
    ShipAddon::OnAddonEvent1.Add(this, &PlayerShipBase::OnShieldLowered);
    PickupBase::OnCollected.Add(this, &PlayerShipBase::OnCoinPickup);
    HealthPickup::OnCollected.Add(this, &PlayerShipBase::OnHealthPickup);
    AddonPickup::OnCollected.Add(this, &PlayerShipBase::OnShipPickupC);
    ShipPickupB::OnCollected.Add(this, &PlayerShipBase::UpgradeEquipment);
    ShipPickupA::OnCollected.Add(this, &PlayerShipBase::UpgradeSideWeapon);
    HudController::OnPowerUpCStarted.Add(this, &PlayerShipBase::TakeButtonTouch);
    HudController::OnPowerUpAStarted.Add(this, &PlayerShipBase::TakeButtonTouch);
    GameState::OnControlModeChanged.Add(this, &PlayerShipBase::ApplyControlMode);
    PixelRenderMode::OnModeChanged.Add(this, &PlayerShipBase::ApplyMipBias);
    LevelOutroFlow::OnResultsShown.Add(this, &PlayerShipBase::HideMainGuns);
}

// Calling it again raises the event again but lists the ship only once. On the first call the
// listeners run before the ship is in `ships`.
void PlayerShipBase::Register() {
    OnShipRegistered.Raise(*this);
    if (!ships.Contains(this)) ships.push_back(this);
}

void PlayerShipBase::Start() {
    SetupWeapons();
    ApplyActiveCardLook();
    FitHoverToCamera();
    // Added after the camera's own handler, which moves it first.
    ScreenResolutionManager::OnResolutionChanged.AddUnique(this, &PlayerShipBase::FitHoverToCamera);
    // Level at start, so the boxes are as long as the hull.
    for (const Ref<Renderer>& renderer : renderers) {
        if (!renderer) continue;
        // Extents are half of a box's size, so parts 1 and 1.6 units long give a reach of 0.8.
        hullReach = std::max(hullReach, renderer->GetBounds().extents.z);
        hullHalfWidth = std::max(hullHalfWidth, renderer->GetBounds().extents.x);
    }
}

// Counts from startDepth each time, so repeated screen changes do not add up: a startDepth of -1
// and a camera offset of -3 give -4 however often this runs.
void PlayerShipBase::FitHoverToCamera() {
    hoverDepth = startDepth + (GameCamera::Instance ? GameCamera::Instance->GetCameraOffset().z : 0);
}

void PlayerShipBase::Update() {
    UpdateFlight();
    RefreshHitSphere();
    ApplyContactDamage();
}

void PlayerShipBase::UpdateFlight() {
    DecayOverHealth();
    UpdateChargeInput();
    Move();
}

// Explode has already taken out a ship that blew up; this covers a ship that is destroyed in
// another way.
void PlayerShipBase::OnDestroy() { ships.Remove(this); }
