#pragma once

#include "platform/math/animation_curve.h"
#include "platform/scripting.h"

class PathSpline;
class TextAsset;
class UnitBase;
enum class PathEndMode;
enum class PickupKind;

/// Releases a wave of one enemy along a path when the camera comes near, and pays for it once all are destroyed.
class PathSpawner : public Script {
public:
    /// Every unit of a wave was rammed.
    static inline Event<> OnWaveDestroyed;
    Event<GameObject&> OnUnitSpawned;
    /// The whole wave is destroyed. It never is once a unit has escaped.
    Event<> OnWaveFinished;

    void Describe(Schema& schema) override;

    Ref<GameObject> GetUnitPrefab() const { return unitPrefab; }
    int GetUnitCount() const { return unitCount; }
    bool IsWaveCleared() const { return unitsRemoved == unitCount; }
    /// Whether the difficulty's speed factor applies to the wave's units.
    bool ScalesSpeedWithDifficulty() const { return !followCamera || speedUpWhileFollowing; }

    /// How far the camera has carried the wave along.
    float GetScrollOffset();
    /// The scroll offset starts again from here.
    void StoreCameraPosition();
    void OnUnitRemoved(UnitBase& unit, Vector3 position);
    void ReportEscape(UnitBase& unit);
    /// Removes the wave's units and waits to release it again.
    void Restart();
    void SyncWithTransform();
    /// Replaces the roll curve by one that banks into the path's turns.
    void BuildRollCurve();

    void OnDrawGizmos() override;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override { SyncWithTransform(); }

private:
    void PrepareWave();
    void BuildPath();
    float ComputeHoldTime() const;
    void OnLevelStarted();
    void OnLevelEnded() { trackingMode = endPhaseFollowMode; }
    void StartWhenInRange();
    void SpawnUnit();
    void SendAlongPath(UnitBase& unit);
    void GiveDrop(UnitBase& unit) const;
    void FinishWave(Vector3 position);

    Ref<GameObject> unitPrefab;
    /// Without one the units stay where they appear.
    Shared<TextAsset> pathFile;
    int unitCount = 0;
    /// Seconds.
    float spawnInterval = 0;
    /// The wave starts when the camera is this near in depth.
    float activationRange = 5;
    /// After the hold time the wave travels along with the camera.
    bool followCamera = true;
    /// Once the level has ended, the wave goes by the camera's tracked position.
    bool endPhaseFollowMode = false;
    /// Seconds, on screens of 16:9 and of 4:3.
    float holdTimeTall = 0;
    float holdTimeShort = 0;
    bool holdRateFromDifficulty = false;
    bool speedUpWhileFollowing = false;
    int waveBonus = 100;
    bool hasBonusDrop = false;
    PickupKind dropKind{};
    /// Switched on with the first unit.
    Ref<GameObject> objectToShow;
    /// The fraction of the path that the gizmo marks.
    float previewAt = 0;

    // Handed to each unit.
    float pathStartDelay = 0;
    PathEndMode pathEndMode{};
    bool keepRotation = false;
    bool bankAlongPath = false;
    bool noWreck = false;
    AnimationCurve rollCurve;
    float rollScale = 1;
    AnimationCurve heaveCurve;

    Shared<PathSpline> path;
    bool started = false;
    bool hasSpawned = false;
    int unitsLeft = 0;
    int unitsRemoved = 0;
    int unitsRammed = 0;
    /// The drop goes to the unit that leaves this many still to spawn.
    int dropIndex = 0;
    bool escapeReported = false;
    float spawnTimer = 0;
    float holdTime = 0;
    float holdRate = 1;
    bool trackingMode = false;
    float triggerDepth = 0;
    float activationOffset = 0;
    int triggerPixel = 0;
    int pixelLead = 0;
};
