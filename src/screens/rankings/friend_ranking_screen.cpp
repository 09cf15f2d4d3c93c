/*
 * Shows the friends ranked by total score and signs the player in and out of Facebook and the game
 * service. A sign-in reports the local score, the report's answer has the store refresh the
 * friends, and the store's OnFriendsRanked leads to RebuildRanking, which merges the new ranking
 * into the saved one. `step` tells how far the display of changes has come, and it starts when the
 * curtain uncovers the screen. The waits for a sign-in, a ranking or the curtain are subscribed
 * before the request and dropped once answered, so that a quick answer is not missed and a late
 * one does not act twice.
 */
#include "screens/rankings/friend_ranking_screen.h"

#include "foundation/application_manager.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_text.h"
#include "foundation/names.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "levels/level_manager.h"
#include "online/ads/ad_mediation.h"
#include "online/friends/friend_score_store.h"
#include "online/social/facebook_service.h"
#include "online/social/social_hub.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/texture.h"
#include "platform/physics/collider.h"
#include "platform/text/text_mesh.h"
#include "screens/friends/target_toggle.h"
#include "screens/social/social_cards_screen.h"
#include "ui/color_holder.h"
#include "ui/controls/slider_control.h"
#include "ui/lists/list_row_view.h"
#include "ui/lists/scroll_list.h"
#include "ui/screen_curtain.h"

VELTRANE_COMPONENT(FriendRankingScreen);

namespace {

enum class Button { close = 0, connectFacebook = 1, connectGameCenter = 2 };

// The keys must match the names of the button objects. The transparent comparison lets find take
// other string types without building a std::string.
const std::map<std::string, Button, std::less<>>& ButtonNames() {
    static const std::map<std::string, Button, std::less<>> names{{"Back", Button::close},
                                                                  {"ConnectFacebook", Button::connectFacebook},
                                                                  {"ConnectGameCenter", Button::connectGameCenter}};
    return names;
}

// A knob at exactly this value counts as off, both in FlipSwitch, which then turns it on, and in
// SettleSwitch, which asks for more than the middle.
constexpr float switchMiddle = 0.5f;
/// Frames at the end of which the ad must have given the game back.
constexpr int framesAfterAd = 5;

bool IsOnline() { return ApplicationManager::IsInternetReachable(); }
bool IsOnGameCenter() { return SocialHub::IsSignedIn(); }
// One service is enough to have a ranking here, while ShowMessage asks for both.
bool IsSignedIn() { return FacebookService::IsSessionValid() || IsOnGameCenter(); }
FriendScoreStore& Store() { return FriendScoreStore::GetInstance(); }

}  // namespace

// The references marked as required are used below without a null test. `hintTarget` is not among
// them, so each use of it is guarded.
void FriendRankingScreen::Describe(Schema& schema) {
    ScreenBase::Describe(schema);
    schema.Field("defaultPicture", defaultPicture);
    schema.Field("slideCurve", slideCurve);
    schema.Field("hintTarget", hintTarget);
    schema.Field("hintPrefab", hintPrefab);
    schema.Field("rowPrefab", rowPrefab).Required();
    schema.Field("rowParent", rowParent).Required();
    schema.Field("list", list).Required();
    schema.Field("highlightColor", highlightColor).Required();
    schema.Field("normalColor", normalColor);
    schema.Field("scoreStepWait", scoreStepWait);
    schema.Field("slideStepWait", slideStepWait);
    schema.Field("slideDuration", slideDuration);
    schema.Field("settleWait", settleWait);
    schema.Field("offlineTextKey", offlineTextKey);
    schema.Field("noFriendsTextKey", noFriendsTextKey);
    schema.Field("eventNoEntriesTextKey", eventNoEntriesTextKey);
    schema.Field("eventFailureTextKey", eventFailureTextKey);
    schema.Field("connectTextKey", connectTextKey);
    schema.Field("loadingPanel", loadingPanel).Required();
    schema.Field("messagePanel", messagePanel).Required();
    schema.Field("messageText", messageText).Required();
    schema.Field("facebookSwitch", facebookSwitch).Required();
    schema.Field("gameCenterSwitch", gameCenterSwitch).Required();
    schema.Field("adPlacement", adPlacement);
}

// The root stays active, so these two run once at wake and once when the screen is destroyed.

void FriendRankingScreen::OnEnable() {
    ScreenBase::OnEnable();
    ShowLoading(true);
    savedControls = controls;
    LevelManager::OnLevelStarted.AddWhileEnabled(this, &FriendRankingScreen::OnLevelStarted);
    // A derived screen overrides this pair to listen to reports of its own instead.
    SubscribeScoreReports();
    gameCenterSwitch->OnDragEnded.AddWhileEnabled(this, &FriendRankingScreen::OnGameCenterSwitchReleased);
    gameCenterSwitch->OnTapped.AddWhileEnabled(this, &FriendRankingScreen::OnGameCenterSwitchTapped);
    facebookSwitch->OnDragEnded.AddWhileEnabled(this, &FriendRankingScreen::OnFacebookSwitchReleased);
    facebookSwitch->OnTapped.AddWhileEnabled(this, &FriendRankingScreen::OnFacebookSwitchTapped);
    list->OnTapped.AddWhileEnabled(this, &FriendRankingScreen::OnListTouched);
}

// Takes off what was added with AddUnique, including waits that may still be open, such as a
// sign-in, an ad or the cards. Handlers added with AddWhileEnabled are not repeated here.
void FriendRankingScreen::OnDisable() {
    FriendScoreStore::OnFriendPictureReady.Remove(this, &FriendRankingScreen::OnFriendPicture);
    FriendScoreStore::OnGameCenterSignedOut.Remove(this, &FriendRankingScreen::OnSignedOut);
    FriendScoreStore::OnFacebookLoggedOut.Remove(this, &FriendRankingScreen::OnSignedOut);
    UnsubscribeScoreReports();
    UnsubscribeRanked();
    RemoveSignInHandlers();
    AdMediation::OnAdSkipped.Remove(this, &FriendRankingScreen::OnAdDone);
    SocialCardsScreen::OnDismissed.Remove(this, &FriendRankingScreen::OnCardsDismissed);
    ScreenCurtain::OnCovered.RemoveAll(this);
    ScreenCurtain::OnUncovered.RemoveAll(this);
    ScreenBase::OnDisable();
}

void FriendRankingScreen::Start() {
    if (hintTarget) hintTarget->Hide();
    // The root stays active, so the screen has to be closed here to begin out of sight.
    Close();
    SetStepping(false);
}

void FriendRankingScreen::Open() {
    ScreenBase::Open();
    FriendScoreStore::OnGameCenterSignedOut.AddUnique(this, &FriendRankingScreen::OnSignedOut);
    FriendScoreStore::OnFacebookLoggedOut.AddUnique(this, &FriendRankingScreen::OnSignedOut);
    // Left as they were, the switches would tell of whatever the scene or the last visit set.
    SettleSwitches();
    // The changes are played from this handler, since behind the curtain nobody would see them.
    ScreenCurtain::OnUncovered.AddUnique(this, &FriendRankingScreen::OnCurtainUncovered);
    list->UpdateCollider(true);
    Refresh();
}

// A ranking that arrives after this is not built for a closed screen. OnCoveredForCards goes
// straight to ScreenBase::Close instead, which keeps these subscriptions while the cards are up.
void FriendRankingScreen::Close() {
    ScreenBase::Close();
    UnsubscribeRanked();
    FriendScoreStore::OnGameCenterSignedOut.Remove(this, &FriendRankingScreen::OnSignedOut);
    FriendScoreStore::OnFacebookLoggedOut.Remove(this, &FriendRankingScreen::OnSignedOut);
}

// This closes the screen besides playing the sound, which is why OnLevelStarted calls it when a
// level begins under an open ranking.
void FriendRankingScreen::PlayClickSound() {
    CloseWithCurtain();
    ScreenBase::PlayClickSound();
}

void FriendRankingScreen::OnLevelStarted() {
    if (IsVisible()) PlayClickSound();
}

// This and ShowMessagePanel call each other, but with false, which returns before calling back. At
// most one of the two panels is therefore left on by a call with true; a call with false leaves
// the other panel alone.
void FriendRankingScreen::ShowLoading(bool show) {
    loadingPanel->SetActive(show);
    if (!show) return;
    ShowMessagePanel(false);
    if (hintTarget) hintTarget->Hide();
}

void FriendRankingScreen::ShowMessagePanel(bool show) {
    messagePanel->SetActive(show);
    if (!show) return;
    ShowLoading(false);
    if (hintTarget) hintTarget->Hide();
}

void FriendRankingScreen::SetMessage(const std::string& text) {
    messageText->SetText(text);
    if (const Ref<LocalizedText> box = messageText->GetComponent<LocalizedText>()) box->FitToBounds();
}

// The rows stay in the list and are merely inactive, so `rows` being empty and no row being
// visible are different questions. Refresh asks both.
void FriendRankingScreen::HideRows() {
    for (const Ref<ListRowView>& row : rows) row->GetGameObject().SetActive(false);
}

void FriendRankingScreen::SubscribeRanked() {
    FriendScoreStore::OnFriendsRanked.AddUnique(this, &FriendRankingScreen::RebuildRanking);
}

void FriendRankingScreen::UnsubscribeRanked() {
    FriendScoreStore::OnFriendsRanked.Remove(this, &FriendRankingScreen::RebuildRanking);
}

// Offline with nothing saved there is just the offline text; offline and signed out, the panels go
// and the rows stay as they are; online and signed out, the invitation replaces the rows. A
// signed-in player gets the ranking, from the store's own data when offline.
void FriendRankingScreen::Refresh() {
    const bool isOffline = !IsOnline();
    if (isOffline && Store().GetSavedCount() == 0) return ShowMessage(Localization::Get(offlineTextKey));
    if (!IsSignedIn() && isOffline) {
        ShowLoading(false);
        return ShowMessagePanel(false);
    }
    if (!IsSignedIn()) {
        // The rows of an earlier sign-in would stand under the invitation.
        HideRows();
        SetMessage(Localization::Get(connectTextKey));
        return ShowMessagePanel(true);
    }
    if (Store().IsBusy()) {
        ShowLoading(true);
    } else {
        ShowLoading(false);
        ShowMessagePanel(false);
    }
    if (rows.empty() && hintTarget) hintTarget->Hide();
    SetStepping(false);
    // A change waiting to be played needs its rows in view, even while the store is busy.
    if (IsChangePending()) ShowLoading(false);
    // No answer can come from a service now, so the ranking is rebuilt at once from what the store
    // holds.
    if (isOffline) return RebuildRanking();
    // Opened by name after a sign-in elsewhere, it would wait for a ranking that nobody asked for.
    const bool hasRows =
        std::ranges::any_of(rows, [](const Ref<ListRowView>& row) { return row->GetGameObject().IsActiveSelf(); });
    // AwaitingRows means that rows are already expected, for instance after a sign-in, so no
    // second request is made.
    if (!hasRows && step != Step::AwaitingRows) AskForRanking();
}

// When the store is busy, this joins the refresh already running instead of starting another; its
// ranking arrives at the same handler.
void FriendRankingScreen::AskForRanking() {
    ShowLoading(true);
    SubscribeRanked();
    if (!Store().IsBusy()) Store().RefreshFriends(LeaderboardIds::totalScore);
}

// The text given is shown only online and with both services signed in. With one of them missing,
// both panels go away, so whatever rows there are stay uncovered.
void FriendRankingScreen::ShowMessage(const std::string& text) {
    if (!IsOnline()) {
        SetMessage(Localization::Get(offlineTextKey));
        return ShowMessagePanel(true);
    }
    if (!(FacebookService::IsSessionValid() && IsOnGameCenter())) {
        ShowLoading(false);
        return ShowMessagePanel(false);
    }
    SetMessage(text);
    ShowMessagePanel(true);
}

// Runs once for each subscription, as it takes itself off first. `oldRanking` points into the
// store rather than at a copy, so the merge works on the store's own saved records.
void FriendRankingScreen::RebuildRanking() {
    UnsubscribeRanked();
    if (!UpdateLocalScore()) return ShowMessage(Localization::Get(noFriendsTextKey));
    oldRanking = &Store().GetSavedRecords();
    MergeRanking(*oldRanking, Store().GetRankedFriends());
    RequestWindowScores();
    // Either list is enough to show rows: old records without new ones still count, and the
    // message is for both being empty.
    if (!oldRanking->empty() || !newRanking.empty()) {
        ShowLoading(false);
        ShowMessagePanel(false);
    } else {
        ShowMessage(Localization::Get(noFriendsTextKey));
    }
    if (IsVisible()) StartCoroutine(RestartRowAnimations());
}

// Acts only when the connection was missing at the pause and is back on return. A player who
// paused offline and comes back online gets a fresh ranking; one who was online all along keeps
// the rows on display.
void FriendRankingScreen::OnApplicationPause(bool paused) {
    if (paused) {
        wasOnlineAtPause = IsOnline();
        return;
    }
    if (wasOnlineAtPause || !IsOnline() || !IsVisible()) return;
    Refresh();
    // For a signed-out player, Refresh has already put up the invitation, and there is no ranking
    // to ask for.
    if (!IsSignedIn()) return;
    // Refresh asks for nothing while rows are visible, so the offline rows are hidden and the
    // request is made here.
    HideRows();
    ShowLoading(true);
    SubscribeRanked();
    Store().RefreshFriends(LeaderboardIds::totalScore);
}

// Signing in and out.

void FriendRankingScreen::SetRest(const Ref<SliderControl>& control, float value) {
    control->SetValue(value);
    control->SetPreviousValue(value);
}

// Called when the rows on display are about to go. The indices, the timer and the step are cleared
// together, so that nothing of a half-played change is carried over to the next ranking.
void FriendRankingScreen::ResetAnimation() {
    step = Step::Idle;
    changeTarget = changeSource = -1;
    slideTimer = 0;
    SetStepping(false);
}

// Does nothing for a player already signed in, so the button and the switch may both lead here.
// The switch shows on before the answer is known, and SettleSwitches puts it back if the sign-in
// fails.
void FriendRankingScreen::ConnectGameCenter() {
    if (IsOnGameCenter()) return;
    SetRest(gameCenterSwitch, 1);
    FriendScoreStore::OnGameCenterPlayerReady.AddUnique(this, &FriendRankingScreen::OnGameCenterReady);
    SocialHub::OnSignInFailed.AddUnique(this, &FriendRankingScreen::OnGameCenterFailed);
    HideRows();
    ShowLoading(true);
    ResetAnimation();
    Store().SignInGameCenter();
}

void FriendRankingScreen::ConnectFacebook() {
    if (FacebookService::IsSessionValid()) return;
    SetRest(facebookSwitch, 1);
    FriendScoreStore::OnFacebookPlayerReady.AddUnique(this, &FriendRankingScreen::OnFacebookReady);
    FacebookService::OnLoginFailed.AddUnique(this, &FriendRankingScreen::OnFacebookFailed);
    HideRows();
    ShowLoading(true);
    ResetAnimation();
    Store().LoginFacebook();
}

// The rows and panels are left alone here; they change in OnSignedOut, when the store tells that
// the service is gone.
void FriendRankingScreen::DisconnectGameCenter() {
    if (!IsOnGameCenter()) return;
    SetRest(gameCenterSwitch, 0);
    Store().SignOutGameCenter();
}

void FriendRankingScreen::DisconnectFacebook() {
    if (!FacebookService::IsSessionValid()) return;
    SetRest(facebookSwitch, 0);
    Store().LogoutFacebook();
}

// Ends the waits for both services at once. The answers below drop just their own service's pair,
// so that a sign-in to the other can still be pending.
void FriendRankingScreen::RemoveSignInHandlers() {
    FriendScoreStore::OnGameCenterPlayerReady.Remove(this, &FriendRankingScreen::OnGameCenterReady);
    SocialHub::OnSignInFailed.Remove(this, &FriendRankingScreen::OnGameCenterFailed);
    FriendScoreStore::OnFacebookPlayerReady.Remove(this, &FriendRankingScreen::OnFacebookReady);
    FacebookService::OnLoginFailed.Remove(this, &FriendRankingScreen::OnFacebookFailed);
}

// Success and failure go off as a pair; a failure handler left behind would answer for some later
// sign-in.
void FriendRankingScreen::OnGameCenterReady() {
    FriendScoreStore::OnGameCenterPlayerReady.Remove(this, &FriendRankingScreen::OnGameCenterReady);
    SocialHub::OnSignInFailed.Remove(this, &FriendRankingScreen::OnGameCenterFailed);
    OnSignedIn();
}

void FriendRankingScreen::OnFacebookReady() {
    FriendScoreStore::OnFacebookPlayerReady.Remove(this, &FriendRankingScreen::OnFacebookReady);
    FacebookService::OnLoginFailed.Remove(this, &FriendRankingScreen::OnFacebookFailed);
    OnSignedIn();
}

// The ranking is not asked for directly: the report's answer comes to OnGameCenterReported, which
// starts the refresh, and RebuildRanking is already listening for its result.
void FriendRankingScreen::OnSignedIn() {
    step = Step::AwaitingRows;
    SubscribeRanked();
    SocialHub::GetInstance().ReportScore(FriendScoreStore::ComputeLocalScore(), LeaderboardIds::totalScore, true);
}

void FriendRankingScreen::OnGameCenterFailed(const std::string&) {
    FriendScoreStore::OnGameCenterPlayerReady.Remove(this, &FriendRankingScreen::OnGameCenterReady);
    SocialHub::OnSignInFailed.Remove(this, &FriendRankingScreen::OnGameCenterFailed);
    // Waiting a frame lets the failure callback finish before the switches are set from the state
    // of the services.
    StartCoroutine(SettleNextFrame());
}

void FriendRankingScreen::OnFacebookFailed(const std::string&) {
    FriendScoreStore::OnFacebookPlayerReady.Remove(this, &FriendRankingScreen::OnFacebookReady);
    FacebookService::OnLoginFailed.Remove(this, &FriendRankingScreen::OnFacebookFailed);
    StartCoroutine(SettleNextFrame());
}

// The store has let go of that service's friends, whose rows a climb may still be playing.
void FriendRankingScreen::OnSignedOut() {
    // The step must be idle before Refresh looks at it, since a leftover AwaitingRows would keep
    // it from asking for a new ranking.
    ResetAnimation();
    SettleSwitches();
    Refresh();
}

void FriendRankingScreen::OnSignInFailed() {
    SettleSwitches();
    Refresh();
    // Online, the refresh waits for a ranking that only a sign-in would have asked for.
    if (IsSignedIn() && IsOnline()) RebuildRanking();
}

// The switches follow what the services say, not where the player left the knob.
void FriendRankingScreen::SettleSwitches() {
    SetRest(gameCenterSwitch, IsOnGameCenter() ? 1 : 0);
    SetRest(facebookSwitch, FacebookService::IsSessionValid() ? 1 : 0);
}

// A tap flips a switch before its touch ends; the end of the touch then acts on where the knob rests.

void FriendRankingScreen::FlipSwitch(const Ref<SliderControl>& control) {
    // Differing values mean that the knob has been dragged, which is left to SettleSwitch. A tap
    // on a switch resting at 0 sets both values to 1; SettleSwitch then finds no movement and
    // reports on.
    if (control->GetValue() != control->GetPreviousValue()) return;
    SetRest(control, control->GetValue() <= switchMiddle ? 1.0f : 0.0f);
}

// The direction of a drag decides, not how far it went: from 0 to 0.2 settles at 1, and from 1 to
// 0.8 settles at 0. Returns whether the switch is now on.
bool FriendRankingScreen::SettleSwitch(const Ref<SliderControl>& control) {
    const float value = control->GetValue();
    const float previous = control->GetPreviousValue();
    // It rests where it snapped, so that the next tap flips it from there.
    if (value != previous) SetRest(control, value - previous >= 0 ? 1.0f : 0.0f);
    return control->GetValue() > switchMiddle;
}

void FriendRankingScreen::OnGameCenterSwitchReleased() {
    SettleSwitch(gameCenterSwitch) ? ConnectGameCenter() : DisconnectGameCenter();
}

void FriendRankingScreen::OnFacebookSwitchReleased() {
    SettleSwitch(facebookSwitch) ? ConnectFacebook() : DisconnectFacebook();
}

// The answers to the score reports, which lead to the store's ranking.

void FriendRankingScreen::SubscribeScoreReports() {
    SocialHub::OnReportDone.AddUnique(this, &FriendRankingScreen::OnGameCenterReported);
    SocialHub::OnReportFailed.AddUnique(this, &FriendRankingScreen::OnGameCenterReportFailed);
    FacebookService::OnScorePosted.AddUnique(this, &FriendRankingScreen::OnFacebookScorePosted);
    FacebookService::OnScorePostFailed.AddUnique(this, &FriendRankingScreen::OnFacebookScorePostFailed);
}

void FriendRankingScreen::UnsubscribeScoreReports() {
    SocialHub::OnReportDone.Remove(this, &FriendRankingScreen::OnGameCenterReported);
    SocialHub::OnReportFailed.Remove(this, &FriendRankingScreen::OnGameCenterReportFailed);
    FacebookService::OnScorePosted.Remove(this, &FriendRankingScreen::OnFacebookScorePosted);
    FacebookService::OnScorePostFailed.Remove(this, &FriendRankingScreen::OnFacebookScorePostFailed);
}

void FriendRankingScreen::OnGameCenterReported(const std::string& leaderboardId) {
    // Reports to other boards raise the same event and say nothing about this ranking.
    if (leaderboardId != LeaderboardIds::totalScore) return;
    SubscribeRanked();
    Store().RefreshFriends(LeaderboardIds::totalScore);
}

void FriendRankingScreen::OnGameCenterReportFailed() {
    // With at most one friend and nothing saved there is nothing to rank, so the failure is told.
    // With one friend and three saved records, the ranking is rebuilt despite the failed report.
    if (Store().GetFriendCount() <= 1 && Store().GetSavedCount() < 1)
        return ShowMessage(Localization::Get(eventFailureTextKey));
    RebuildRanking();
}

// On both services the game service's answer alone drives the refresh, so that one sign-in does
// not start two. With Facebook by itself, its answer takes the same path.
void FriendRankingScreen::OnFacebookScorePosted() {
    if (!IsOnGameCenter()) OnGameCenterReported(LeaderboardIds::totalScore);
}

void FriendRankingScreen::OnFacebookScorePostFailed() {
    if (!IsOnGameCenter()) OnGameCenterReportFailed();
}

// Buttons, picking and closing.

void FriendRankingScreen::OnClick(TouchControlBase& control, int, Ref<Camera>) {
    // A control whose name is not in the table may be a row's reward: one named "3" claims the
    // reward of the row tagged 3. Names that are neither are ignored.
    const auto named = ButtonNames().find(control.GetName());
    if (named == ButtonNames().end()) {
        if (const std::optional<int> index = Text::ParseInt(control.GetName())) ClaimRowReward(*index);
        return;
    }
    switch (named->second) {
        case Button::close: return CloseWithCurtain();
        case Button::connectFacebook: return ConnectFacebook();
        case Button::connectGameCenter: return ConnectGameCenter();
    }
}

void FriendRankingScreen::ClaimRowReward(int index) {
    for (const Ref<ListRowView>& row : rows) {
        // Rows are found by their tag, not by their place in the list, and one without a count has
        // nothing to claim.
        if (row->GetTag() != index || !row->HasCount()) continue;
        row->Claim();
        if (isHintEnabled) PrefsStore::SetInt(PrefKeys::rewardHintDue, 0);
        // The hint goes with the reward it pointed at; a claim on another row leaves it standing.
        if (hintRow == index && hintInstance) {
            Destroy(*hintInstance);
            hintRow = -1;
        }
        return;
    }
}

void FriendRankingScreen::OnListTouched(ScrollList&, int, Camera& camera, Vector3 position) {
    // With nobody listening there are no cards to show, and the curtain would close for nothing.
    if (!OnFriendPicked.HasSubscribers()) return;
    const Ray ray = camera.ScreenPointToRay(position);
    for (const Ref<ListRowView>& row : rows) {
        // Hidden rows cannot be picked, and neither can the player's own. The first remaining row
        // that the ray hits ends the search, so one touch picks at most one friend.
        if (!row->GetGameObject().IsActiveSelf() || Store().IsLocalPlayerId(row->GetRecordId())) continue;
        const Ref<Collider> collider = row->GetComponent<Collider>();
        if (!collider || !collider->Raycast(ray)) continue;
        OnFriendPicked.Raise(row->GetRecordId(), row->GetText());
        SocialCardsScreen::OnDismissed.AddUnique(this, &FriendRankingScreen::OnCardsDismissed);
        ScreenCurtain::OnCovered.AddUnique(this, &FriendRankingScreen::OnCoveredForCards);
        ScreenCurtain::GetInstance().Show(true);
        return;
    }
}

void FriendRankingScreen::OnCoveredForCards() {
    ScreenCurtain::OnCovered.Remove(this, &FriendRankingScreen::OnCoveredForCards);
    // Leaves out this class's own Close, since the screen comes back after the cards and needs its
    // sign-out handlers until then.
    ScreenBase::Close();
    OnOpened.Raise();
}

// Goes to ScreenBase::Open directly, so the switches are not settled and Refresh does not run: the
// ranking returns as it was left.
void FriendRankingScreen::OnCardsDismissed() {
    ScreenBase::Open();
    ScreenCurtain::GetInstance().Show(false);
}

// Only starts the closing, which goes on in OnCoveredForClose once the curtain hides the screen.
// Running coroutines are stopped and the step is reset first, so no animation continues behind it.
void FriendRankingScreen::CloseWithCurtain() {
    FriendScoreStore::OnFacebookPlayerReady.Remove(this, &FriendRankingScreen::OnFacebookReady);
    FacebookService::OnLoginFailed.Remove(this, &FriendRankingScreen::OnFacebookFailed);
    FriendScoreStore::OnFriendPictureReady.Remove(this, &FriendRankingScreen::OnFriendPicture);
    StopAllCoroutines();
    step = Step::Idle;
    SetStepping(false);
    ScreenCurtain::OnCovered.AddUnique(this, &FriendRankingScreen::OnCoveredForClose);
    ScreenCurtain::GetInstance().Show(true);
    SocialHub::GetInstance().OnRankingOpened();
}

// The ad is shown while the curtain covers the screen. Without one the closing ends right here;
// with one it waits for OnAdDone.
void FriendRankingScreen::OnCoveredForClose() {
    ScreenCurtain::OnCovered.Remove(this, &FriendRankingScreen::OnCoveredForClose);
    if (!AdMediation::CanShowPlacement(adPlacement)) return FinishClose();
    AdMediation::OnAdSkipped.AddUnique(this, &FriendRankingScreen::OnAdDone);
    AdMediation::ShowPlacement(adPlacement);
}

void FriendRankingScreen::OnAdDone() {
    AdMediation::OnAdSkipped.Remove(this, &FriendRankingScreen::OnAdDone);
    StartCoroutine(RestoreTimeAfterAd());
}

// The event comes last, so its listeners find the screen already closed.
void FriendRankingScreen::FinishClose() {
    Close();
    OnClosed.Raise();
}

// Runs once for each opening. A pending change starts with its score step, no rows at all means
// waiting for some, and rows without a change need nothing further.
void FriendRankingScreen::OnCurtainUncovered() {
    ScreenCurtain::OnUncovered.Remove(this, &FriendRankingScreen::OnCurtainUncovered);
    OnRevealed.Raise();
    if (IsChangePending()) {
        list->UpdateCollider(true);
        SetStepping(true);
        step = Step::Score;
        ShowLoading(false);
        StartCoroutine(RestartRowAnimations());
    } else if (rows.empty()) {
        list->UpdateCollider(true);
        step = Step::AwaitingRows;
        SetStepping(false);
    }
}

void FriendRankingScreen::OnFriendPicture(const std::string& id, const Shared<Texture2D>& picture) {
    if (id.empty() || !picture) return;
    // Pictures arrive by id, possibly for a friend who has no row or whose row is gone, so both
    // the entry and the reference are tested.
    if (const Ref<ListRowView>* row = rowsById.Find(id); row && *row) (*row)->SetIcon(picture);
}

Routine FriendRankingScreen::SettleNextFrame() {
    co_await NextFrame{};
    OnSignInFailed();
}

// Switching an object off and on makes it start over, and with it the row's animations. A row may
// be destroyed during the frame's wait, hence the null test, and hidden rows must stay hidden.
Routine FriendRankingScreen::RestartRowAnimations() {
    co_await NextFrame{};
    for (const Ref<ListRowView>& row : rows) {
        if (!row || !row->GetGameObject().IsActiveSelf()) continue;
        row->GetGameObject().SetActive(false);
        row->GetGameObject().SetActive(true);
    }
}

// Counted in frames, the wait does not depend on the time scale, which is put back to 1 before the
// screen closes and its listeners go on.
Routine FriendRankingScreen::RestoreTimeAfterAd() {
    for (int frame = 0; frame < framesAfterAd; ++frame) co_await WaitForEndOfFrame{};
    Time::SetTimeScale(1);
    FinishClose();
}
