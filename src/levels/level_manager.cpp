/*
 * Sets up a level and runs it frame by frame. Start announces the level, creates the ship and its
 * wingmen under the scrolling rig, measures the level and subscribes to the events of the world.
 * BeginPlay, called when the shop is done or by name, then starts the play, and Update pays
 * distance points, keeps the time and watches for the end. A missing ship closes the scene, while
 * a missing wingman or backdrop is reported and left out.
 */
#include "levels/level_manager.h"

#include "foundation/content_damage.h"
#include "foundation/display/quality_manager.h"
#include "foundation/names.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "levels/flow/level_outro_flow.h"
#include "levels/hud/pause_screen.h"
#include "levels/spawning/endless_wave_spawner.h"
#include "levels/spawning/path_spawner.h"
#include "levels/stage_settings.h"
#include "online/analytics/analytics_service.h"
#include "online/social/social_data_service.h"
#include "platform/assets/resources.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/picture_rate.h"
#include "platform/services/application.h"
#include "progression/items/item_store.h"
#include "screens/shop/power_up_shop_screen.h"
#include "ship/projectiles/projectile_base.h"
#include "ship/wingman_ship.h"
#include "ui/missions/save_keys.h"
#include "world/collectibles/beam_catchable.h"
#include "world/game_camera.h"
#include "world/pickups/pickup_kinds.h"
#include "world/units/unit_base.h"

VELTRANE_COMPONENT(LevelManager);

namespace {

/// The prefab's file as the log and the alert name it: the whole path where it is there but unreadable.
std::string PrefabFile(const std::string& path) {
    const std::string file = "prefabs/" + path + ".yaml";
    const std::optional<std::filesystem::path> found = Resources::FindFile(file);
    return found ? found->string() : file;
}

constexpr float shotSpeedFactor = 0.75f;
/// The length of a level without an end marker.
constexpr float endlessLength = 50'000'000;
// The two offsets mirror each other in x, so the wingmen fly level with one another.
constexpr Vector3 leftWingmanOffset{-0.38f, 0, -0.23f};
constexpr Vector3 rightWingmanOffset{0.38f, 0, -0.23f};

}  // namespace

// The names given to schema.Method are what content calls, so renaming one means changing the
// content as well.
void LevelManager::Describe(Schema& schema) {
    schema.Field("scrollRig", scrollRig);
    schema.Field("killGoalLevel", killGoalLevel);
    schema.Field("relayFlag", relayFlag);
    schema.Field("requiredSpawners", requiredSpawners);
    schema.Field("endMarker", endMarker);
    schema.Field("endDelays", endDelays);
    schema.Field("lives", lives);
    schema.Field("chainBreakClip", chainBreakClip);
    schema.Field("chainTierEffects", chainTierEffects);
    schema.Field("completionEffect", completionEffect);
    schema.Field("finishEffect", finishEffect);
    schema.Method("BeginPlay", &LevelManager::BeginPlay);
    // A stage's scene asks for its backdrop once the stage has been selected, after this manager has started.
    schema.Method("SpawnStageBackdrop", &LevelManager::SpawnStageBackdrop);
    schema.Method("EndNow", &LevelManager::EndNow);  // as when an arena's time runs out
}

void LevelManager::Awake() {
    SetScore(0);
    // A static shared by the projectiles, set in Awake so that it holds before this manager's
    // Start creates the ship.
    ProjectileBase::speedFactor = shotSpeedFactor;
    if (AnalyticsService::Exists()) {
        AnalyticsService::GetInstance().LogPrefixedEvent(
            Text::Format("{}_{}", GameState::GetModeKey(), GameState::GetLevelSetting()));
    }
}

void LevelManager::OnEnable() {
    PlayerShipBase::OnShipExploded.AddWhileEnabled(this, &LevelManager::OnShipExploded);
    PowerUpShopScreen::OnDone.AddWhileEnabled(this, &LevelManager::BeginPlay);
}

// The order matters: `Instance` is set before the first event, so that its listeners can reach the
// manager, and the rig is settled before CreateShip hangs the ship on it.
void LevelManager::Start() {
    Instance = this;
    OnLevelStarting.Raise(GameState::GetModeKey(), GameState::GetLevelSetting());
    distanceBudget = StageSettings::GetInstance().GetDistanceBudget();
    EndlessWaveSpawner::Difficulty = 0;
    SocialDataService::GetOrCreate();
    // Without a quality manager in the scene the frame rate has to be set here.
    if (!QualityManager::Exists()) Application::SetTargetFrameRate(QualityManager::GetTargetFrameRate());

    if (!scrollRig) scrollRig = GameCamera::Instance->GetTransform();
    CreateShip();
    startDepth = scrollRig->GetPosition().z;
    // With the rig at depth 10 and the end marker at 510 the level is 500 long. The start depth
    // must be read first.
    levelLength = endMarker ? endMarker->GetTransform().GetPosition().z - startDepth : endlessLength;
    if (const Ref<GameObject> root = GameObject::Find(ObjectNames::liveTargets)) {
        // Units already placed under this object are gathered before Subscribe, since their
        // activation may have been announced before anyone here listened.
        liveTargets = root->GetComponentsInChildren<UnitBase>();
    }
    Subscribe();
}

void LevelManager::Subscribe() {
    PlayerShipBase::OnPickupCollected.Add(this, &LevelManager::OnPickupCollected);
    ScorePickup::OnCollected.Add(this, &LevelManager::OnLifePickupCollected);
    UnitBase::OnUnitActivated.Add(this, &LevelManager::OnUnitActivated);
    UnitBase::OnUnitKilled.Add(this, &LevelManager::OnEnemyKilled);
    PlayerShipBase::OnHealthChanged.Add(this, &LevelManager::OnShipHealthChanged);
    PlayerShipBase::OnShipDamaged.Add(this, &LevelManager::OnShipDamaged);
    PickupBase::OnSpawned.Add(this, &LevelManager::OnPickupSpawned);
    PickupBase::OnDespawned.Add(this, &LevelManager::OnPickupDespawned);
    BeamCatchable::OnActivated.Add(this, &LevelManager::OnBlockerActivated);
    BeamCatchable::OnDeactivated.Add(this, &LevelManager::OnBlockerDeactivated);
    BeamCatchable::OnRemoved.Add(this, &LevelManager::OnBlockerDeactivated);
    // Leaving through the pause screen abandons the run; it neither wins nor loses it.
    PauseScreen::OnLeaveCovered.Add(this, &LevelManager::StopPlay);
    LevelOutroFlow::OnOutroFinished.Add(this, &LevelManager::EndNow);
    // WatchForEnd passes over a hidden marker, so once the outro has started, it is the outro's
    // end that wins the level, through EndNow.
    LevelOutroFlow::OnOutroStarted.Add(this, &LevelManager::HideEndMarker);
}

// The stored index counts from 0 and the ships' files from 1: index 0 loads ship 1.
std::string LevelManager::GetShipPrefabPath() const { return ResourcePaths::Ship(GameState::GetStoredIndex() + 1); }

void LevelManager::CreateShip() {
    const Ref<GameObject> prefab = Resources::Load<GameObject>(GetShipPrefabPath());
    // Without its ship the flight would never begin, and the loading screen would wait for it.
    if (!prefab) return ContentDamage::LeaveOpenScene(PrefabFile(GetShipPrefabPath()) + ": there is no ship");

    Transform& ship = Instantiate(prefab)->GetTransform();
    const Ref<GameCamera> camera = scrollRig->GetComponent<GameCamera>();
    ship.SetParent(camera ? camera->GetRigTransform() : scrollRig);
    // Levels below 1 are flown without wingmen.
    if (PlayerShipBase::mainShip && GameState::GetLevel() >= 1) AttachWingmen(*PlayerShipBase::mainShip, false);
    // The prefab's own local pose is its place in the rig. It is applied after the parenting,
    // which could otherwise leave the ship with a different local pose.
    ship.SetLocalPosition(prefab->GetTransform().GetLocalPosition());
    ship.SetLocalRotation(prefab->GetTransform().GetLocalRotation());
}

// The two checks are independent, so the ship can get no wingman, one on either side, or both.
// Without an item store it gets none.
void LevelManager::AttachWingmen(PlayerShipBase& ship, bool alternate) {
    if (!ItemStore::Exists()) return;
    const ItemStore& items = ItemStore::GetInstance();
    if (items.HasItemN()) AttachToShip(ship, ResourcePaths::Wingman(1, alternate), leftWingmanOffset);
    if (items.HasItemO()) AttachToShip(ship, ResourcePaths::Wingman(2, alternate), rightWingmanOffset);
}

void LevelManager::AttachToShip(PlayerShipBase& ship, const std::string& prefabPath, Vector3 offset) {
    const Ref<WingmanShip> wingman = Resources::Load<WingmanShip>(prefabPath);
    // The level can be played without a wingman, so the loss is told and the flight goes on,
    // unlike in CreateShip.
    if (!wingman) return void(ContentDamage::TellMissing(PrefabFile(prefabPath) + ": there is no wingman"));
    Instantiate(wingman)->Attach(ship, offset);
}

void LevelManager::SpawnStageBackdrop() {
    const std::string& name = StageSettings::GetInstance().GetBackdropName();
    if (name.empty() || !GameCamera::Instance) return;
    const Camera& camera = *GameCamera::Instance->GetTargetObject();
    Transform& eye = camera.GetTransform();
    // One unit short of the far plane, beyond which nothing is drawn: with a far plane at 1000 the
    // backdrop stands 999 ahead.
    const Vector3 position = eye.GetPosition() + eye.GetForward() * (camera.farClipPlane - 1);
    const Ref<GameObject> prefab = Resources::Load<GameObject>(ResourcePaths::Backdrop(name));
    if (!prefab)
        return void(ContentDamage::TellMissing(PrefabFile(ResourcePaths::Backdrop(name)) + ": there is no backdrop"));
    // As a child of the camera it keeps that distance and stays square to the view however the
    // camera moves.
    Instantiate(prefab, position, eye.GetRotation())->GetTransform().SetParent(eye);
}

// Gives null for an effect that is not set, so callers pass their fields unchecked. In an arena
// the effect hangs on the rig and takes the camera's rotation once, at its creation; elsewhere it
// is a child of the camera and follows it fully.
Ref<GameObject> LevelManager::SpawnAtCamera(Ref<GameObject> effect) const {
    if (!effect) return nullptr;
    const GameCamera& camera = *GameCamera::Instance;
    Transform& spawned = Instantiate(effect)->GetTransform();
    spawned.SetParent(killGoalLevel ? *camera.GetRigTransform() : camera.GetTransform());
    if (killGoalLevel) spawned.SetRotation(camera.GetRotation());
    // Set after the parenting, so that zero means the parent's own position.
    spawned.SetLocalPosition(Vector3::zero);
    return spawned.GetGameObject();
}

// The totals and goals are worked out and the state is set before OnLevelStarted, so that its
// listeners find them ready.
void LevelManager::BeginPlay() {
    ComputeLevelTotals();
    if (SaveKeys::Exists()) SaveKeys::GetInstance().SetupGoals();
    state = State::Playing;
    PrefsStore::SetInt(PrefKeys::showcaseSelection, 0);
    OnLevelStarted.Raise();
}

void LevelManager::Update() {
    // Everything moves in a flight, which is drawn in full unless it is paused.
    if (IsLevelRunning() && Time::GetTimeScale() > 0) PictureRate::NoteChange();
    // Stands before the state check, so distance is still paid during the ending. A budget of 0
    // means that the level pays none.
    if (distanceBudget > 0) PayDistancePoints(DistanceValue());
    if (state != State::Playing) return;
    // The ending does not count towards the play time, and a pause adds nothing because the delta
    // is scaled.
    playTime += Time::GetDeltaTime();
    WatchForEnd();
}

void LevelManager::InvokeStateEvent() {
    if (relayFlag) OnRelayEvent.Raise();
}
