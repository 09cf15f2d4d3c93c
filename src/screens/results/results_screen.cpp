/*
 * Works out a run's result once, records the best score, and steers the ways into and out of the
 * results. PlayFromStart enters behind the curtain, ShowAfterQuit fades in over the level, and
 * ShowAtOnce opens without a count. The first two fill the view through PrepareView and get to
 * StartSequence when the curtain has lifted or the fade has ended. Continue covers the screen
 * again, and OnCovered then picks the friends' ranking, an ad or Finish.
 */
#include "screens/results/results_screen.h"

#include "effects/motion/unscaled_curve_mover.h"
#include "effects/text/score_counter.h"
#include "foundation/game_state.h"
#include "foundation/localization/localization.h"
#include "foundation/names.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "levels/flow/level_outro_flow.h"
#include "levels/flow/scene_start_screen.h"
#include "levels/hud/hud_controller.h"
#include "levels/level_manager.h"
#include "online/ads/ad_mediation.h"
#include "online/friends/friend_score_store.h"
#include "online/social/social_hub.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio_clip.h"
#include "platform/graphics/material.h"
#include "platform/text/text_mesh.h"
#include "progression/cards/card_manager.h"
#include "progression/event_window.h"
#include "screens/results/results_row.h"
#include "screens/screenshot_share.h"
#include "tween/transitions/fade_transition.h"
#include "ui/color_holder.h"
#include "ui/missions/save_keys.h"
#include "ui/preview/prefab_preview_screen.h"
#include "ui/screen_curtain.h"
#include "ui/screen_manager.h"
#include "ui/text/count_up_counter.h"

VELTRANE_COMPONENT(ResultsScreen);

namespace {

constexpr int multiplierPerDifficulty = 5;
constexpr int framesAfterAd = 5;

// Snaps the curtain shut before lifting it, so the lift starts from fully covered whatever state
// it was in.
void LiftCurtainFromCovered() {
    ScreenCurtain::GetInstance().ShowImmediate(true);
    ScreenCurtain::GetInstance().Show(false);
}

/// It is drawn over play, right behind the title, and would show through the backdrop.
void HideLevelScore() {
    for (const Ref<ScoreCounter>& counter : FindObjectsOfType<ScoreCounter>())
        counter->GetGameObject().SetActive(false);
}

}  // namespace

void ResultsScreen::Describe(Schema& schema) {
    ScreenBase::Describe(schema);
    schema.Field("titleText", titleText).Required();
    schema.Field("stageTitleKey", stageTitleKey).Required();
    schema.Field("otherTitleKey", otherTitleKey).Required();
    schema.Field("entryPanel", entryPanel).Required();
    schema.Field("promptPanel", promptPanel).Required();
    schema.Field("endControls", endControls);
    schema.Field("shareOverlay", shareOverlay);
    schema.Field("levelScoreCounter", levelScoreCounter).Required();
    schema.Field("coinRow", coinRow).Required();
    schema.Field("waveRow", waveRow).Required();
    schema.Field("killRow", killRow).Required();
    schema.Field("noDamageRow", noDamageRow).Required();
    schema.Field("allItemsRow", allItemsRow).Required();
    schema.Field("achievedObject", achievedObject).Required();
    schema.Field("missedObject", missedObject).Required();
    schema.Field("cursor", cursor).Required();
    schema.Field("cursorVisual", cursorVisual).Required();
    schema.Field("multiplierRow", multiplierRow).Required();
    schema.Field("multiplierPanel", multiplierPanel).Required();
    schema.Field("multiplierText", multiplierText).Required();
    schema.Field("medals", medals);
    schema.Field("medalAnimation", medalAnimation).Required();
    schema.Field("difficultyBadge", difficultyBadge).Required();
    schema.Field("secondBadge", secondBadge).Required();
    schema.Field("difficultyMaterials", difficultyMaterials);
    schema.Field("totalCounter", totalCounter).Required();
    schema.Field("captionText", captionText).Required();
    schema.Field("newBestObject", newBestObject);
    schema.Field("medalClip", medalClip);
    schema.Field("newBestClip", newBestClip);
    schema.Field("highlight", highlight).Required();
    schema.Field("fadeTransition", fadeTransition).Required();
    schema.Field("backdrop", backdrop).Required();
    schema.Field("fadeAlpha", fadeAlpha);
    schema.Field("stepWait", stepWait);
    schema.Field("speedFactor", speedFactor);
    schema.Field("allItemsFraction", allItemsFraction);
    // The medal clip's events find the two reveal methods by these strings, so the names here and
    // in the clip have to agree.
    schema.Method("PlayFromStart", &ResultsScreen::PlayFromStart);
    schema.Method("RevealNextMedal", &ResultsScreen::RevealNextMedal);
    schema.Method("RevealLastMedal", &ResultsScreen::RevealLastMedal);
}

void ResultsScreen::OnEnable() {
    ScreenBase::OnEnable();
    LevelOutroFlow::OnResultsShown.AddWhileEnabled(this, &ResultsScreen::OnOutroResultsShown);
    // In mode 2 just the closing scene leads here; the handlers below, resultsDue among them, are
    // not registered.
    if (GameState::IsMode2()) return;
    LevelManager::OnLevelCompleted.AddWhileEnabled(this, &ResultsScreen::PrepareFadeEntry);
    LevelManager::OnLevelCompleted.AddWhileEnabled(this, [this] { resultsDue = true; });
    LevelManager::OnResultsSaved.AddWhileEnabled(this, [this] { resultsDue = true; });
    HudController::OnLevelQuit.AddWhileEnabled(this, &ResultsScreen::ComputeResults);
    SceneStartScreen::OnStarting.AddWhileEnabled(this, &ResultsScreen::PlayFromStart);
    PrefabPreviewScreen::OnClosed.AddWhileEnabled(this, &ResultsScreen::PlayFromStart);
}

void ResultsScreen::Start() {
    // Has to be read before ShowMultiplier replaces the authored text with a formatted one.
    multiplierFormat = multiplierText->GetText();
    cursorHome = cursor->GetTransform().GetLocalPosition();
    entryPanel->HideImmediate();
    ShowEndControls(false);
}

void ResultsScreen::OnApplicationPause(bool paused) {
    // Without resultsDue, a pause in the middle of play would fix the result at that moment, as
    // only the first computation counts.
    if (paused && resultsDue) ComputeResults();
}

// Difficulty 1 gives 1 + 5 * 1 = 6 and difficulty 2 gives 11, as long as they are below
// difficultyCount. Zero and out-of-range settings give 1.
int ResultsScreen::GetBaseMultiplier() {
    const int difficulty = GameState::GetLevelSetting();
    return difficulty > 0 && difficulty < GameState::difficultyCount ? 1 + multiplierPerDifficulty * difficulty : 1;
}

void ResultsScreen::ComputeResults() {
    // The entry paths and the quit handler may all call this in any order; later calls leave
    // result and newBest unchanged.
    if (std::exchange(computed, true)) return;
    const int multiplier = GetBaseMultiplier() + SaveKeys::GetInstance().CountAchieved();
    result = RunResult::Of(*LevelManager::Instance, multiplier, allItemsFraction);
    RecordScore();
}

void ResultsScreen::RecordScore() {
    const std::string key = PrefKeys::BestScore(GameState::GetModeKey());
    const int previousBest = PrefsStore::GetScrambledInt(key);
    const int best = std::max(previousBest, result.finalScore);
    // Strictly greater, so equalling a best of 500 is no new best.
    newBest = best > previousBest;
    // Written before the total is worked out below, so that a sum over the stored bests takes this
    // run in.
    PrefsStore::SetScrambledInt(key, best);

    const int totalScore = FriendScoreStore::ComputeLocalScore();
    FriendScoreStore::GetInstance().SyncSnapshot();
    SocialHub& social = SocialHub::GetInstance();
    social.ReportScore(totalScore, LeaderboardIds::totalScore, true);
    if (GameState::IsMode0()) social.ReportScore(best, LeaderboardIds::Stage(GameState::GetLevel()), false);
    if (newBest) OnBestScoreRaised.Raise(totalScore);
}

void ResultsScreen::PlayFromStart(bool skip) {
    if (skip) return;
    PrepareView();
    OpenImmediate();
    playSequenceOnUncover = true;
    LiftCurtainFromCovered();
    // StartSequence removes itself when it runs, and adding it uniquely keeps a second start event
    // from launching two counts.
    ScreenCurtain::OnUncovered.AddUnique(this, &ResultsScreen::StartSequence);
}

void ResultsScreen::OnOutroResultsShown() {
    overClosingScene = true;
    // ShowAtOnce does not go through PrepareView, which computes the result on the other paths, so
    // it happens here.
    ComputeResults();
    ShowAtOnce();
}

void ResultsScreen::ShowAtOnce() {
    backdrop->SetEnabled(false);
    OpenImmediate();
    playSequenceOnUncover = false;
    promptPanel->Show(true);
    LiftCurtainFromCovered();
}

void ResultsScreen::PrepareFadeEntry() {
    fadeTransition->SetRendererBaseAlpha(*backdrop, fadeAlpha);
    // With these handlers gone, the entry behind the curtain cannot compete with the fade.
    SceneStartScreen::OnStarting.RemoveAll(this);
    PrefabPreviewScreen::OnClosed.RemoveAll(this);
    HudController::OnLevelQuit.AddUnique(this, &ResultsScreen::ShowAfterQuit);
}

void ResultsScreen::ShowAfterQuit() {
    HudController::OnLevelQuit.Remove(this, &ResultsScreen::ShowAfterQuit);
    HideLevelScore();
    PrepareView();
    // The backdrop alone fades in over the level, and the button would stand out in full in front of it.
    promptPanel->HideImmediate();
    playSequenceOnUncover = true;
    // Registered before Open, so that even a fade that ends at once is noticed. No curtain lifts
    // on this path, so OnFadedIn starts the sequence itself.
    fadeTransition->OnShown.AddUnique(this, &ResultsScreen::OnFadedIn);
    Open();
}

void ResultsScreen::OnFadedIn() {
    fadeTransition->OnShown.Remove(this, &ResultsScreen::OnFadedIn);
    promptPanel->Show(true);
    StartSequence();
}

bool ResultsScreen::TouchBegan(int touchId, Camera& camera, Vector3 position) {
    SpeedUp();
    return ScreenBase::TouchBegan(touchId, camera, position);
}

void ResultsScreen::OnClick(TouchControlBase& control, int, Ref<Camera>) {
    if (control.GetName() == "Continue") Continue();
    if (control.GetName() == "Share") Share();
}

// Also a way out of the screen: while the prompt is visible it calls Continue before the base's
// sound, and while it is hidden it does neither.
void ResultsScreen::PlayClickSound() {
    if (!promptPanel->IsVisible()) return;
    Continue();
    ScreenBase::PlayClickSound();
}

void ResultsScreen::Share() {
    StartCoroutine(
        ShareScreenshot(Text::Format(Localization::Get("results.shareText"), result.finalScore), shareOverlay));
}

void ResultsScreen::Continue() {
    if (EventWindow::Exists()) EventWindow::GetInstance().Refresh();
    CardManager::GetInstance().FetchGifts();
    // Added before the curtain moves, and uniquely, so repeated presses still lead to a single
    // OnCovered.
    ScreenCurtain::OnCovered.AddUnique(this, &ResultsScreen::OnCovered);
    ScreenCurtain::GetInstance().Show(true);
}

// Either count has to reach 2: none saved and two friends is enough, one of each is not.
bool ResultsScreen::HasFriendRanking() {
    const FriendScoreStore& friends = FriendScoreStore::GetInstance();
    return friends.GetSavedCount() > 1 || friends.GetFriendCount() > 1;
}

void ResultsScreen::OnCovered() {
    ScreenCurtain::OnCovered.Remove(this, &ResultsScreen::OnCovered);
    // If the player continues before the curtain has fully lifted, StartSequence is still
    // registered and would start a count at the next uncovering.
    ScreenCurtain::OnUncovered.Remove(this, &ResultsScreen::StartSequence);
    // Ends a count that is still running. The score was recorded in ComputeResults, so none of it
    // is lost.
    StopAllCoroutines();
    ScreenManager& screens = ScreenManager::GetInstance();
    if (HasFriendRanking() && screens.GetScreen(ScreenNames::friendRanking)) {
        CloseImmediate();
        screens.ShowScreen(ScreenNames::friendRanking);
        ScreenCurtain::GetInstance().Show(false);
    } else if (AdMediation::CanShowPlacement(AdPlacementNames::results)) {
        AdMediation::OnAdSkipped.AddUnique(this, &ResultsScreen::OnAdEnded);
        AdMediation::ShowPlacement(AdPlacementNames::results);
    } else {
        Finish();
    }
}

void ResultsScreen::OnAdEnded() {
    AdMediation::OnAdSkipped.Remove(this, &ResultsScreen::OnAdEnded);
    StartCoroutine(FinishAfterAd());
}

Routine ResultsScreen::FinishAfterAd() {
    // Waits by frames and not by seconds, so it passes even at a time scale of 0. The scale is
    // back at 1 before OnFinished is raised.
    for (int frame = 0; frame < framesAfterAd; ++frame) co_await WaitForEndOfFrame{};
    Time::SetTimeScale(1);
    Finish();
}

void ResultsScreen::Finish() {
    // Closes first, so that listeners to OnFinished find the screen already closed.
    CloseImmediate();
    OnFinished.Raise();
}
