/*
 * Decides how a run ends and saves what it earned. A win passes from WatchForEnd or EndNow through
 * EndLevel and its countdown to Finish, waiting for a playing sequence if there is one. A loss
 * comes from the ship's last explosion through CompleteLevel, and an abandoned run goes through
 * StopPlay. These paths share `state` and `endDelay`: setting the delay to `never` holds back a
 * win that is already counting down.
 */
#include "foundation/game_state.h"
#include "foundation/names.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "foundation/statistics_tracker.h"
#include "levels/flow/results_watch.h"
#include "levels/level_manager.h"
#include "levels/sequences/sequence_player.h"
#include "levels/spawning/path_spawner.h"
#include "online/ads/ad_mediation.h"
#include "online/friends/online_records.h"
#include "online/server_protocol.h"
#include "online/social/social_data_service.h"
#include "progression/items/item_store.h"
#include "progression/player_progress.h"
#include "ui/missions/save_keys.h"
#include "world/game_camera.h"

namespace {

constexpr float pauseAfterSequence = 0.5f;

/// Coins are only added up during play.
void SaveStars() { PlayerProgress::SetStars(PlayerProgress::GetStarsForRun()); }

void SaveStageProgress() {
    const PlayMode mode = GameState::GetMode();
    const int level = GameState::GetLevel();
    const int difficulty = GameState::GetLevelSetting();
    // Only the campaign marks the level as done, but a win at difficulty 1 or 2 is noted in any
    // mode. Difficulty 0 gets no such note.
    if (mode == PlayMode::Campaign) GameState::MarkLevelDone(mode, level);
    if (difficulty == 1 || difficulty == 2) PrefsStore::SetInt(PrefKeys::DifficultyWon(mode, level, difficulty), 1);
}

}  // namespace

void LevelManager::WatchForEnd() {
    if (!allWavesCleared) {
        // A spawner that has been destroyed counts as cleared. With no required spawners the
        // condition holds at the first check.
        const auto isCleared = [](const Ref<PathSpawner>& spawner) { return !spawner || spawner->IsWaveCleared(); };
        if (!std::ranges::all_of(requiredSpawners, isCleared)) return;
        // Kept for good, so the event is raised once and the spawners are not asked again.
        allWavesCleared = true;
        OnAllWavesCleared.Raise();
    }
    if (!endMarker || !endMarker->IsActiveInHierarchy()) return;
    if (GameCamera::Instance->GetPosition().z >= endMarker->GetTransform().GetPosition().z) EndLevel(endDelays.y);
}

void LevelManager::HideEndMarker() {
    if (endMarker) endMarker->SetActive(false);
}

void LevelManager::EndNow() {
    OnEndNow.Raise();
    EndLevel(0);
}

void LevelManager::EndLevel(float delay) {
    // The delay starts at infinity, so the first call sets it. With 3 seconds left, a call with 1
    // cuts the wait to 1 and a call with 5 changes nothing.
    endDelay = std::min(endDelay, delay);
    // The running countdown reads `endDelay` each frame and picks up the shorter value itself; a
    // second start would announce the ending twice.
    if (IsLevelEnding()) return;
    state = State::Ending;
    OnLevelEnding.Raise();
    StopCoroutine(&LevelManager::CountDownToEnd);
    StartCoroutine(&LevelManager::CountDownToEnd);
}

void LevelManager::HurryEndingWhenClear() {
    if (IsLevelEnding() && livePickups.empty() && activeBlockers.empty()) EndLevel(endDelays.x);
}

Routine LevelManager::CountDownToEnd() {
    // Infinity less a frame's time is still infinity, so a delay of `never` parks this loop until
    // EndLevel sets a finite one.
    while (endDelay > 0) {
        endDelay -= Time::GetDeltaTime();
        co_await WaitForEndOfFrame{};
    }
    if (SequencePlayer::Instance && SequencePlayer::Instance->IsActive()) {
        SequencePlayer::OnSequenceFinished.AddUnique(this, &LevelManager::OnSequenceFinished);
    } else {
        Finish();
    }
}

void LevelManager::OnSequenceFinished() {
    SequencePlayer::OnSequenceFinished.Remove(this, &LevelManager::OnSequenceFinished);
    if (lives >= 1) StartCoroutine(FinishAfterSequence());
}

Routine LevelManager::FinishAfterSequence() {
    co_await WaitForSeconds{pauseAfterSequence};
    // The run may have been lost or left during the pause, and then it must not be won.
    if (IsLevelEnding()) Finish();
}

void LevelManager::Finish() {
    // Set before anything is saved, so that an explosion from here on costs no life.
    won = true;
    // The whole budget counts as earned, whatever distance was really flown. It is paid before the
    // results are saved and announced.
    if (distanceBudget > 0) PayDistancePoints(distanceBudget);
    SaveResults();
    AwaitResultsHidden();
}

void LevelManager::SaveResults() {
    SaveStars();
    AdMediation::EnableAds(GameState::GetLevel() > 0);
    SaveStageProgress();
    SendRunSummary();
    // Coins and progress are stored by now, so listeners can read them.
    OnResultsSaved.Raise();
    SpawnAtCamera(finishEffect);
    if (OnlineRecords::Instance) OnlineRecords::Instance->OnLevelCompleted();
    // A first win is not followed by an ad.
    if (StatisticsTracker::GetLevelCounterS1() <= 0) AdMediation::SetSkipCount(AdPlacementNames::results, 1);
    // Must follow the check above, which needs the count before this win.
    StatisticsTracker::SetLevelCounterS1(PrefsStore::AddToCount(StatisticsTracker::GetLevelCounterS1()));
}

void LevelManager::OnShipExploded() {
    // The results, medals and progress of a win are saved: a ship lost under the closing curtain loses nothing.
    if (won) return;
    endDelay = never;
    OnLivesChanged.Raise(--lives);
    // Compared with exactly 0, so a further explosion, which would take the lives to -1, does not
    // lose the run twice.
    if (lives == 0) CompleteLevel();
}

void LevelManager::CompleteLevel() {
    SaveStars();
    ResetChain(false);
    lowestHealthFraction = 0;
    SendRunSummary();
    OnLevelCompleted.Raise();
    spawnedCompletionEffect = SpawnAtCamera(completionEffect);
    // Set after the event, so listeners of OnLevelCompleted still find the level running; StopPlay
    // sets it before its own event.
    state = State::Completed;
    StatisticsTracker::SetLevelCounterS2(PrefsStore::AddToCount(StatisticsTracker::GetLevelCounterS2()));
    AwaitResultsHidden();
}

void LevelManager::StopPlay() {
    // The balance shows the coins of a run that was left, and a purchase would save them in passing; a crash before
    // one would take them away again.
    SaveStars();
    // A countdown that ran on would win the level behind the map.
    endDelay = never;
    state = State::Completed;
    OnPlayStopped.Raise();
}

void LevelManager::OnApplicationPause(bool paused) {
    // A paused application may be ended without another call.
    if (paused) SaveStars();
}

void LevelManager::SendRunSummary() const {
    ServerJson::TextTable run;
    const auto report = [&run](const char* key, int value) {
        // Zero values are left out of the report.
        if (value > 0) run[key] = std::to_string(value);
    };
    // Seven coin pieces at a factor of 1 are reported as 14.
    report(StatKeys::coins, Mathf::RoundToInt(static_cast<float>(coinsCollected) * 2 * ItemStore::GetNeutralFactor()));
    report(StatKeys::rescues, bonusObjectsCollected);
    report(StatKeys::kills, kills);
    report(StatKeys::playTime, Mathf::RoundToInt(playTime));

    ServerJson::TextTable player;
    player[StatKeys::powerRating] = std::to_string(PlayerProgress::GetPowerRating());
    int missions = 0;
    for (int level = 1; level <= GameState::stageCount; ++level)
        missions += SaveKeys::SumMissionStates(level, PlayMode::Campaign);
    if (missions > 0) player[StatKeys::missions] = std::to_string(missions);
    SocialDataService::PostPlayerStats(run, player);
}

void LevelManager::AwaitResultsHidden() {
    if (auto* hidden = FindResultsHiddenEvent()) hidden->AddUnique(this, &LevelManager::OnResultsHidden);
}

void LevelManager::OnResultsHidden() {
    FindResultsHiddenEvent()->Remove(this, &LevelManager::OnResultsHidden);
    // The effect hangs on the camera or its rig and is released before the camera is switched.
    // After a win there is none.
    if (spawnedCompletionEffect) spawnedCompletionEffect->GetTransform().SetParent(nullptr);
    GameCamera::Instance->SetCameraEnabled(false, true, false);
}
