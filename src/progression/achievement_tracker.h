#pragma once

#include <bitset>

#include "foundation/singleton_behaviour.h"

class UnitBase;

/// The numbers of the achievements that have a condition, and the figures in their conditions.
namespace Achievement {
inline constexpr int campaignWithFirstCard = 1;
inline constexpr int eventPlayed = 2;
inline constexpr int rewardClaimed = 3;
inline constexpr int killedAgain = 4;
inline constexpr int stageSweptClean = 5;
inline constexpr int allCards = 6;
inline constexpr int allItems = 7;
/// Card 4 earns this one too.
inline constexpr int hardestCampaign = 10;
/// Plus the card's number, from 2.
inline constexpr int campaignWithCard = 6;
/// Plus the stage's number.
inline constexpr int stageMissions = 20;

inline constexpr int stageToSweep = 5;
inline constexpr int lastRewardedCard = 11;
inline constexpr int missionCount = 4;
inline constexpr int missionDifficulty = 2;
}  // namespace Achievement

/// Decides when an achievement is earned and reports it to the social service. It survives scene loads.
class AchievementTracker : public SingletonBehaviour<AchievementTracker> {
public:
    /// Achievements are numbered from 1. Not every number has a condition.
    static constexpr int achievementCount = 33;

    /// What the social service calls it.
    static std::string GetAchievementId(int number) { return "achievement" + std::to_string(number); }
    static float GetPercent(int count, int total) { return count < total ? 100.0f * count / total : 100; }

    void Describe(Schema& schema) override;

    bool IsDone(int number) const { return done.test(number); }
    /// Reads anew what is done, as is needed after a reset of the progress.
    void Resubscribe();
    /// For after a sign-in.
    void ReportAllDone() const;
    /// Reports what was earned in the middle of play.
    void ReportPending() const;

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { OnApplicationPause(true); }

private:
    void Subscribe();
    /// Does nothing when it is done already.
    void Complete(int number);

    void OnLevelStarting();
    void OnRewardButtonPressed();
    void OnUnitKilled(UnitBase& unit);
    void OnLevelWon();
    void OnLevelWonWithCard();
    void OnMissionStep();
    void OnCardsChanged();
    void OnItemsChanged();

    int killThreshold = 1;
    int pressThreshold = 1;

    /// By number.
    std::bitset<achievementCount + 1> done;
    int kills = 0;
    int presses = 0;
};
