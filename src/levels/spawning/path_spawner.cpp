/*
 * Releases a wave of units one by one when the camera comes near, and settles the wave as they are
 * removed. Update first tests a coarse distance, then the exact range, and from then on spawns by
 * timer. Each unit receives the shared path and a link to this spawner, through which removals and
 * escapes come back. The last removal pays the bonus. PrepareWave resets the counters, so the same
 * spawner can run again after Restart.
 */
#include "levels/spawning/path_spawner.h"

#include "foundation/display/screen_resolution.h"
#include "foundation/game_config.h"
#include "levels/level_manager.h"
#include "levels/spawning/path_spline.h"
#include "platform/assets/resources.h"
#include "platform/graphics/gizmos.h"
#include "world/game_camera.h"
#include "world/pickups/bonus_dropper.h"
#include "world/units/unit_base.h"

VELTRANE_COMPONENT(PathSpawner);

namespace {

/// How far ahead of the camera, in its distance steps, a spawner starts to test its range.
constexpr int usualPixelLead = 32;
constexpr int prologuePixelLead = 50;

// Height over width.
constexpr float shortAspect = 1.33f;
constexpr float tallAspect = 1.77f;

}  // namespace

void PathSpawner::Describe(Schema& schema) {
    schema.Field("unitPrefab", unitPrefab).Required();
    schema.Field("pathFile", pathFile);
    schema.Field("unitCount", unitCount);
    schema.Field("spawnInterval", spawnInterval);
    schema.Field("activationRange", activationRange);
    schema.Field("followCamera", followCamera);
    schema.Field("endPhaseFollowMode", endPhaseFollowMode);
    schema.Field("holdTimeTall", holdTimeTall);
    schema.Field("holdTimeShort", holdTimeShort);
    schema.Field("holdRateFromDifficulty", holdRateFromDifficulty);
    schema.Field("speedUpWhileFollowing", speedUpWhileFollowing);
    schema.Field("waveBonus", waveBonus);
    schema.Field("hasBonusDrop", hasBonusDrop);
    schema.Field("dropKind", dropKind);
    schema.Field("objectToShow", objectToShow);
    schema.Field("previewAt", previewAt);
    schema.Field("pathStartDelay", pathStartDelay);
    schema.Field("pathEndMode", pathEndMode);
    schema.Field("keepRotation", keepRotation);
    schema.Field("bankAlongPath", bankAlongPath);
    schema.Field("noWreck", noWreck);
    schema.Field("rollCurve", rollCurve);
    schema.Field("rollScale", rollScale);
    schema.Field("heaveCurve", heaveCurve);
    schema.Method("BuildRollCurve", &PathSpawner::BuildRollCurve);
}

void PathSpawner::Start() {
    PrepareWave();
    activationOffset = GameCamera::ScaleNegativeScroll(GetTransform().GetPosition().y);
    trackingMode = followCamera;
    pixelLead = GameState::GetLevel() == 0 ? prologuePixelLead : usualPixelLead;
    LevelManager::OnLevelStarted.Add(this, &PathSpawner::OnLevelStarted);
    LevelManager::OnLevelCompleted.Add(this, &PathSpawner::OnLevelEnded);
    LevelManager::OnResultsSaved.Add(this, &PathSpawner::OnLevelEnded);

    if (!hasBonusDrop) return;
    // From here on a SecondGun drop counts as MainGun, both for GiveDrop and for the test in
    // FinishWave.
    if (dropKind == PickupKind::SecondGun) dropKind = PickupKind::MainGun;
    // Matches unitsLeft after its decrement. In a wave of four, 3 picks the first unit and 0 the
    // last.
    dropIndex = Random::Range(0, unitCount);
}

// Shared by Start and Restart. The drop index is not drawn again, so a repeated wave gives its
// drop to the same place in the order.
void PathSpawner::PrepareWave() {
    started = hasSpawned = false;
    unitsLeft = unitCount;
    unitsRemoved = unitsRammed = 0;
    holdTime = ComputeHoldTime();
    // The path must exist before the sync, which sets its origin.
    BuildPath();
    SyncWithTransform();
}

void PathSpawner::Restart() {
    PrepareWave();
    // SendAlongPath parents the units here, so destroying the children clears the wave. Anything
    // else parented here goes as well.
    for (const Ref<Transform>& child : GetTransform().GetChildren()) Destroy(child->GetGameObject());
}

void PathSpawner::BuildPath() {
    if (!pathFile) return;
    path = std::make_shared<PathSpline>(pathFile->GetText(), GetTransform(), GetTransform().GetPosition());
    // An unusable path becomes null, so the other methods need to test only the pointer.
    if (path->IsEmpty()) path = nullptr;
}

void PathSpawner::SyncWithTransform() {
    const Vector3 position = GetTransform().GetPosition();
    triggerPixel = GameCamera::Instance->ScaleToPixels(position.z);
    // Runs each frame through LateUpdate, so the path travels with a spawner that moves.
    if (path) path->SetOrigin(position);
}

float PathSpawner::ComputeHoldTime() const {
    // The tall value serves all screens unless the short one is longer.
    if (holdTimeShort <= holdTimeTall) return holdTimeTall;
    const float aspect =
        static_cast<float>(ScreenResolution::GetHeight()) / static_cast<float>(ScreenResolution::GetWidth());
    // With 4 seconds short and 2 tall, an aspect of 1.55 lies halfway and gives 3. Aspects outside
    // the two limits take the nearer end.
    return Mathf::Lerp(holdTimeShort, holdTimeTall, Mathf::InverseLerp(shortAspect, tallAspect, aspect));
}

void PathSpawner::OnLevelStarted() {
    if (!holdRateFromDifficulty) return;
    // A speed factor of 2 uses up the hold time twice as fast, so 3 seconds last 1.5.
    holdRate = GameConfig::GetInstance().GetReferenceByIndex(GameState::GetLevelSetting()).speedFactor;
}

void PathSpawner::Update() {
    // A cheap test on whole steps. With a trigger at 100 and a lead of 32, nothing below runs
    // before the camera reaches step 68.
    if (triggerPixel - GameCamera::Instance->distanceStep > pixelLead) return;
    // Once the last unit is out, started is false again, and unitsLeft keeps the wave from
    // starting over.
    if (!started && unitsLeft > 0) StartWhenInRange();
    // The hold begins with the first unit, not with the start of the level.
    if (hasSpawned && holdTime >= 0) holdTime -= Time::GetDeltaTime() * holdRate;
    if (!started) return;
    spawnTimer -= Time::GetDeltaTime();
    if (spawnTimer <= 0) SpawnUnit();
}

void PathSpawner::StartWhenInRange() {
    const float distance = GetTransform().GetPosition().z - GameCamera::Instance->GetPosition().z;
    // The offset shortens the range: 5 less an offset of 1 starts the wave below a distance of 4.
    // A spawner already passed has a negative distance and starts too.
    if (distance >= activationRange - activationOffset) return;
    StoreCameraPosition();
    started = true;
    // Update goes on to the timer, so the first unit appears in this same frame.
    spawnTimer = 0;
}

void PathSpawner::SpawnUnit() {
    spawnTimer = spawnInterval;
    // Turns false with the last unit, which ends the spawning.
    started = --unitsLeft > 0;
    // Emptied on first use, so later units and repeated waves leave the object alone.
    if (objectToShow) std::exchange(objectToShow, nullptr)->SetActive(true);

    GameObject& instance = *Instantiate(unitPrefab);
    UnitBase& unit = *instance.GetComponent<UnitBase>();
    if (noWreck) unit.ClearWreck();
    // Handlers get the unit before it has a spawner, path or drop from here.
    OnUnitSpawned.Raise(instance);
    SendAlongPath(unit);
    if (hasBonusDrop && unitsLeft == dropIndex) GiveDrop(unit);
    hasSpawned = true;
}

void PathSpawner::SendAlongPath(UnitBase& unit) {
    unit.SetSpawner(this);
    unit.pathStartDelay = pathStartDelay;
    unit.keepRotation = keepRotation;
    unit.bankAlongPath = bankAlongPath;
    unit.pathEndMode = pathEndMode;
    unit.SetRollCurve(rollCurve, rollScale);
    unit.SetHeaveCurve(heaveCurve);
    if (path) unit.SetPath(path);
    unit.GetTransform().SetParent(GetTransform());
    // Turns the unit to the path's first direction, around the vertical axis only.
    if (path && !keepRotation)
        unit.GetTransform().SetRotation(Quaternion::AngleAxis(path->GetStartHeading(), Vector3::up));
}

void PathSpawner::GiveDrop(UnitBase& unit) const {
    BonusDropper& dropper = *BonusDropper::Instance;
    // When the dropper refuses the kind, the unit gets neither drop nor marker.
    if (!dropper.DropForWeapon(dropKind)) return;
    unit.AssignDrop(dropKind);
    Transform& marker = Instantiate(dropper.dropMarkerPrefab)->GetTransform();
    marker.SetParent(unit.GetBody() ? *unit.GetBody() : unit.GetTransform());
    marker.SetLocalPosition(Vector3::zero);
}

void PathSpawner::StoreCameraPosition() { triggerDepth = GameCamera::Instance->GetPosition().z; }

float PathSpawner::GetScrollOffset() {
    // While the wave holds or does not follow, each call moves the reference to the camera, so the
    // offset grows from zero afterwards. If the camera was at 50 on the last such call and is at
    // 53 now, the result is 3.
    if (!followCamera || holdTime > 0) {
        StoreCameraPosition();
        return 0;
    }
    const GameCamera& camera = *GameCamera::Instance;
    return (trackingMode ? camera.GetTrackedPosition() : camera.GetPosition()).z - triggerDepth;
}

void PathSpawner::OnUnitRemoved(UnitBase& unit, Vector3 position) {
    ++unitsRemoved;
    if (unit.GetFlag()) ++unitsRammed;
    // Added before FinishWave, so the chain tier is worked out with this kill included.
    LevelManager::Instance->AddChainKills(1);
    if (unitsRemoved >= unitCount) FinishWave(position);
}

void PathSpawner::FinishWave(Vector3 position) {
    LevelManager& level = *LevelManager::Instance;
    level.AddScore(waveBonus);
    level.ProcessChainTier();
    // A MainGun is handed to a unit by GiveDrop and is not dropped again at the wave's end.
    if (hasBonusDrop && dropKind != PickupKind::MainGun) {
        BonusDropper::Instance->Drop(dropKind, /*silent=*/false, /*assigned=*/false, /*launch=*/false, position, 1);
    }
    level.CountWaveCleared();
    if (unitsRammed == unitCount) OnWaveDestroyed.Raise();
    OnWaveFinished.Raise();
}

void PathSpawner::ReportEscape(UnitBase& /*unit*/) {
    // Only the first escape resets the chain; later ones are ignored.
    if (!std::exchange(escapeReported, true)) LevelManager::Instance->ResetChain(true);
}

void PathSpawner::BuildRollCurve() {
    constexpr float stepLength = 2;
    constexpr float rollPerDegree = 0.7f;
    // Lets the curve be built before Start has made the path.
    if (!path) BuildPath();
    if (!path) return;

    rollCurve = {};
    // The step is a fraction of the path: 2 units on a length of 40 give 0.05, or about 20 keys.
    const float step = stepLength / path->GetLength();
    const auto direction = [&](float t) { return path->GetPoint(t + step) - path->GetPoint(t); };
    for (float t = 0; t < 1; t += step) {
        const Vector3 now = direction(t);
        const Vector3 next = direction(t + step);
        // Beyond its end the path has no direction to turn to.
        const float turn = next == Vector3::zero ? 0 : Vector3::Angle(now, next);
        // The cross product gives the side. A turn of 10 degrees from forward towards the right
        // yields a roll of -7.
        rollCurve.AddKey(t, rollPerDegree * turn * Mathf::Sign(Vector3::Cross(next, now).y));
    }
}

void PathSpawner::OnDrawGizmos() {
    const Vector3 position = GetTransform().GetPosition();
    Gizmos::color = Color(1, 0.6f, 0.1f);
    Gizmos::DrawWireSphere(position, 0.25f);
    Gizmos::DrawRay(position, GetTransform().GetForward() * -activationRange);
    if (!path) return;
    path->DrawPointsGizmo(position);
    path->DrawPathGizmo(heaveCurve, previewAt);
}
