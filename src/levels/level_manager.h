#pragma once

#include <limits>

#include "platform/scripting.h"

class BeamCatchable;
class PathSpawner;
class PickupBase;
class PlayerShipBase;
class ScorePickup;
class UnitBase;
enum class PickupKind;

/// Runs one level from its start to its results: creates the ship, keeps the score, the kill chain and the tallies,
/// and decides when the level is won or lost. There is one in every level's scene.
class LevelManager : public Script {
public:
    static constexpr int chainTierCount = 10;
    static constexpr int startOrder = std::numeric_limits<int>::min();  // Others' Start reads what its Start sets up.

    /// Set in Start.
    static inline Ref<LevelManager> Instance;
    /// An animation drives the level.
    static inline bool ScriptedSequenceFlag = false;

    /// The mode key and the difficulty, before the ship is created.
    static inline Event<const std::string&, int> OnLevelStarting;
    static inline Event<> OnLevelStarted;
    static inline Event<> OnAllWavesCleared;
    /// The countdown to the win has begun.
    static inline Event<> OnLevelEnding;
    static inline Event<> OnEndNow;
    /// The level was won.
    static inline Event<> OnResultsSaved;
    /// The run was lost.
    static inline Event<> OnLevelCompleted;
    /// The level was abandoned.
    static inline Event<> OnPlayStopped;
    /// Looping scenery has come round.
    static inline Event<> OnRelayEvent;

    static inline Event<int> OnScoreAdded;
    /// The score, and whether to animate the change.
    static inline Event<int, bool> OnScoreChanged;
    static inline Event<int> OnLivesChanged;
    /// The kills and the kill goal.
    static inline Event<int, int> OnKillsChanged;
    /// The count at which the tier began, the count, the count of the next tier, and the tier.
    static inline Event<int, int, int, int> OnChainChanged;

    void Describe(Schema& schema) override;

    /// Playing or ending. A won level stays in its ending.
    bool IsLevelRunning() const { return state == State::Playing || state == State::Ending; }
    bool IsLevelEnding() const { return state == State::Ending; }
    /// Lost or abandoned.
    bool IsLevelCompleted() const { return state == State::Completed; }
    /// An arena: it is won by kills, and its camera turns.
    bool IsKillGoalLevel() const { return killGoalLevel; }

    void BeginPlay();
    /// Plays without counting the level's totals or announcing the start.
    void SetPlaying() { state = State::Playing; }
    /// Wins the level after `delay` seconds. A countdown that is running is shortened, never lengthened.
    void EndLevel(float delay);
    void EndNow();
    /// Wins the level at once.
    void Finish();
    /// Loses the run.
    virtual void CompleteLevel();
    void StopPlay();
    void HideEndMarker();
    /// Raises OnRelayEvent in a level that asks for it.
    void InvokeStateEvent();

    int GetScore() const { return score; }
    void SetScore(int value);
    void SetScoreQuietly(int value);
    void AddScore(int points);
    void AddScoreQuietly(int points) { SetScoreQuietly(score + points); }
    /// The distance points earned so far, paid or not.
    int DistanceValue() const;
    void PayDistancePoints(int earned);

    virtual void AddChainKills(int count);
    /// Pays the oldest tier that the chain has reached and that is still unpaid.
    void ProcessChainTier();
    virtual void ResetChain(bool playSound);
    std::string GetChainCaption(int tier) const;
    int GetCurrentThreshold() const;
    int GetNextThreshold() const;
    int GetChainCount() const { return chainCount; }
    void SetChainCount(int value) { chainCount = value; }
    int GetChainBonusTotal() const { return chainBonusTotal; }
    void SetChainBonusTotal(int value) { chainBonusTotal = value; }

    int GetLives() const { return lives; }
    void SetLives(int value) { lives = value; }
    float GetLowestHealthFraction() const { return lowestHealthFraction; }
    bool WasDamaged() const { return damaged; }
    /// Scaled seconds.
    float GetPlayTime() const { return playTime; }
    /// Coin pieces: a large coin is five.
    int GetCoinsCollected() const { return coinsCollected; }
    int GetCoinValueCollected() const { return coinValueCollected; }
    /// The coin pieces that the level can yield.
    int GetMaximumStars() const { return maximumStars; }
    /// Raises the level's maximum, not the player's balance.
    void AddStars(int amount) { maximumStars += amount; }
    int GetKills() const { return kills; }
    int GetKillGoal() const { return killGoal; }
    int GetCountedSceneUnits() const { return countedSceneUnits; }
    int GetWavesCleared() const { return wavesCleared; }
    void CountWaveCleared() { ++wavesCleared; }
    int GetPathSpawnerCount() const { return pathSpawnerCount; }
    int GetBonusObjectsCollected() const { return bonusObjectsCollected; }
    void CountBonusObject() { ++bonusObjectsCollected; }

    /// The units in play; none without a level. Entries may be destroyed or listed twice.
    static const List<Ref<UnitBase>>& GetActiveEnemies();
    /// A copy, which stays as it is while its units die.
    static List<Ref<UnitBase>> GetActiveEnemyArray() { return GetActiveEnemies(); }
    bool IsPickupKindInView(PickupKind kind) const;

    /// Adds the wingmen that the player owns.
    static void AttachWingmen(PlayerShipBase& ship, bool alternate);
    static void AttachToShip(PlayerShipBase& ship, const std::string& prefabPath, Vector3 offset);
    /// Hangs the backdrop that the stage settings name in front of the gameplay camera, just short of its far plane.
    static void SpawnStageBackdrop();

    void OnApplicationPause(bool paused) override;

    // Counted by the weapons and their shots.
    int volleysFired = 0;
    int mainVolleysFired = 0;
    int shotsMissed = 0;

protected:
    enum class State { NotStarted = 0, Playing = 1, Completed = 3, Ending = 4 };

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    virtual std::string GetShipPrefabPath() const;

    State state = State::NotStarted;

private:
    static constexpr float never = std::numeric_limits<float>::infinity();

    void CreateShip();
    void Subscribe();
    void ComputeLevelTotals();
    void CountWave(const PathSpawner& spawner);
    void CountPlacedUnits();

    void OnPickupCollected(PickupBase& pickup, int coinValue);
    void OnLifePickupCollected(ScorePickup& pickup);
    void OnPickupSpawned(PickupBase& pickup);
    void OnPickupDespawned(PickupBase& pickup);
    void OnBlockerActivated(BeamCatchable& blocker);
    void OnBlockerDeactivated(BeamCatchable& blocker);
    void OnUnitActivated(UnitBase& unit);
    void OnEnemyKilled(UnitBase& unit);
    void OnShipHealthChanged(PlayerShipBase& ship, float fraction);
    void OnShipDamaged() { damaged = true; }
    void OnShipExploded();

    void WatchForEnd();
    void HurryEndingWhenClear();
    Routine CountDownToEnd();
    void OnSequenceFinished();
    Routine FinishAfterSequence();
    void SaveResults();
    void SendRunSummary() const;
    void AwaitResultsHidden();
    void OnResultsHidden();
    Ref<GameObject> SpawnAtCamera(Ref<GameObject> effect) const;

    /// Its depth is the level's progress, and it carries the ship. The gameplay camera's rig, unless set.
    Ref<Transform> scrollRig;
    bool killGoalLevel = false;
    bool relayFlag = false;
    /// Their waves must be destroyed before the end marker counts.
    List<Ref<PathSpawner>> requiredSpawners;
    Ref<GameObject> endMarker;
    /// Seconds to the win: x once nothing is left to collect, y from the end marker or the kill goal.
    Vector2 endDelays{5, 5};
    int lives = 1;
    /// A sound of the sound bank.
    Ref<GameObject> chainBreakClip;
    /// For tiers 1 to 10.
    List<Ref<GameObject>> chainTierEffects;
    /// Shown when the run is lost.
    Ref<GameObject> completionEffect;
    /// Shown when the level is won.
    Ref<GameObject> finishEffect;

    int score = 0;
    int chainCount = 0;
    int chainTier = 0;
    int chainBonusTotal = 0;
    std::deque<int> tierQueue;
    float startDepth = 0;
    float levelLength = 0;
    int distanceBudget = 0;
    int distancePointsPaid = 0;

    int coinsCollected = 0;
    int coinValueCollected = 0;
    int maximumStars = 0;
    int bonusObjectsCollected = 0;
    int kills = 0;
    int killGoal = 0;
    int countedSceneUnits = 0;
    int wavesCleared = 0;
    int pathSpawnerCount = 0;
    float playTime = 0;
    float lowestHealthFraction = 1;
    bool damaged = false;

    List<Ref<UnitBase>> liveTargets;
    List<Ref<PickupBase>> livePickups;
    List<Ref<BeamCatchable>> activeBlockers;
    bool allWavesCleared = false;
    /// Finished: the level stays won whatever befalls the ship.
    bool won = false;
    float endDelay = never;
    Ref<GameObject> spawnedCompletionEffect;
};
