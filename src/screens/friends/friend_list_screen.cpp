/*
 * Shows one friends list to a player signed in to Facebook, Game Center, both or neither. Open
 * resets the view and asks the score store for friends; the answer arrives in OnFriendsRanked,
 * which fills entries and starts RankAndBuild, and that calls BuildRows here. OnClick turns a
 * control's name into an action. A sign-in goes through the store, and the events that follow make
 * the view busy and later open the screen again. The handlers for these events are held from Open
 * to Close. Sign-in states are read from the services at each reset, not kept here.
 */
#include "screens/friends/friend_list_screen.h"

#include "effects/music/persistent_music_set.h"
#include "foundation/application_manager.h"
#include "foundation/localization/localization.h"
#include "foundation/names.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "foundation/web/version_checker.h"
#include "online/friends/friend_score_store.h"
#include "online/social/facebook_service.h"
#include "online/social/social_hub.h"
#include "platform/services/device_plugin.h"
#include "platform/text/text_mesh.h"
#include "screens/friends/panel_home.h"
#include "ui/controls/touch_button.h"
#include "ui/lists/list_row_view.h"
#include "ui/lists/scroll_list.h"
#include "ui/screen_curtain.h"
#include "ui/screen_manager.h"

VELTRANE_COMPONENT(FriendListScreen);

namespace {

enum class Button {
    leave = 0,
    back = 1,
    signOutSocial = 2,
    signInGame = 3,
    signOutGame = 4,
    leaderboard = 5,
    notifications = 6,
    dashboard = 7,
    notNow = 8,
    allow = 9,
    achievements = 10,
    connectSocial = 11,
    signInGameAgain = 12,
    connectSocialForReward = 13,
    connectSocialAgain = 14,
    share = 15,
};

/// The buttons that FriendListScreenAlt has too go by the shared names.
const std::map<std::string, Button, std::less<>>& ButtonNames() {
    static const std::map<std::string, Button, std::less<>> names{
        {FriendListButtons::leave, Button::leave},
        {FriendListButtons::back, Button::back},
        {FriendListButtons::signOutSocial, Button::signOutSocial},
        {"SignInGame", Button::signInGame},
        {"SignOutGame", Button::signOutGame},
        {FriendListButtons::leaderboard, Button::leaderboard},
        {FriendListButtons::notifications, Button::notifications},
        {FriendListButtons::dashboard, Button::dashboard},
        {FriendListButtons::notNow, Button::notNow},
        {FriendListButtons::allow, Button::allow},
        {FriendListButtons::achievements, Button::achievements},
        {"ConnectSocial", Button::connectSocial},
        {"SignInGamePanel", Button::signInGameAgain},
        {FriendListButtons::connectSocialForReward, Button::connectSocialForReward},
        {"ConnectSocialPanel", Button::connectSocialAgain},
        {"Share", Button::share},
    };
    return names;
}

FriendScoreStore& Store() { return FriendScoreStore::GetInstance(); }
bool IsOnline() { return ApplicationManager::IsInternetReachable(); }
bool IsOnBoth() { return FacebookService::IsSessionValid() && SocialHub::IsSignedIn(); }

void ShowControl(const Ref<TouchControlBase>& control, bool visible) {
    if (control) control->SetVisible(visible);
}

}  // namespace

void FriendListScreen::Describe(Schema& schema) {
    // The controls and objects not marked Required may be absent, and each use of them below is
    // guarded by a null test.
    FriendListBase::Describe(schema);
    schema.Field("facebookRewardButton", facebookRewardButton).Required();
    schema.Field("facebookButton", facebookButton).Required();
    schema.Field("facebookExtraA", facebookExtraA);
    schema.Field("facebookSignedIn", facebookSignedIn).Required();
    schema.Field("facebookExtraB", facebookExtraB);
    schema.Field("listButtonA", listButtonA);
    schema.Field("listButtonB", listButtonB);
    schema.Field("gameCenterIndicator", gameCenterIndicator).Required();
    schema.Field("gameCenterSignIn", gameCenterSignIn);
    schema.Field("gameCenterSignedIn", gameCenterSignedIn);
    schema.Field("shownOnEnable", shownOnEnable);
    schema.Field("hiddenOnEnable", hiddenOnEnable);
    schema.Field("rewardText", rewardText).Required();
    schema.Field("rewardAmount", rewardAmount);
    schema.Field("attachedPanel", attachedPanel).Required();
    schema.Field("listFrame", listFrame).Required();
    schema.Field("extraRow", extraRow).Required();
    schema.Field("extraRowEnabled", extraRowEnabled);
}

// The root stays active, so this runs once, at wake; the handlers last until the screen is destroyed.

void FriendListScreen::OnEnable() {
    FriendListBase::OnEnable();
    if (hiddenOnEnable) hiddenOnEnable->SetActive(false);
    if (shownOnEnable) shownOnEnable->SetActive(true);
    // Remembered while the panel is still in its own place, as ReturnHome and ReturnAndHide later
    // bring it back there.
    attachedPanel->RememberHome();
    attachedPanel->GetGameObject().SetActive(false);
    // Without mail on the device the extra row stays off, whatever the scene asked for.
    extraRowEnabled = extraRowEnabled && DevicePlugin::Get().CanSendMail();
    // The label's own text serves as the pattern and is overwritten by the result, so this can
    // fill it just once.
    rewardText->SetText(Text::Format(rewardText->GetText(), rewardAmount));
}

void FriendListScreen::Start() {
    extraRow->SetActive(false);
    FriendListBase::Start();
}

void FriendListScreen::Open() {
    FriendListBase::Open();
    // The order matters. Subscribing first lets an early answer be heard, and it also clears
    // OnUncovered, so the prompt has to be armed after it. ResetView takes the loading sign away,
    // so the request that shows it comes next.
    Subscribe();
    ResetView();
    RequestRefresh();
    ArmAutomaticPrompt();
}

void FriendListScreen::Close() {
    FriendListBase::Close();
    Unsubscribe();
    // The answer that would free the buttons is no longer heard after Unsubscribe, so they are
    // freed here.
    SetListButtonsInteractable(true);
}

void FriendListScreen::Subscribe() {
    // Open also runs on a screen that is already open, after a sign-in or sign-out; without this
    // the handlers would be added twice.
    Unsubscribe();
    FriendScoreStore::OnFriendsRanked.Add(this, &FriendListScreen::OnFriendsRanked);
    FriendScoreStore::OnFacebookLoginStarted.Add(this, &FriendListScreen::OnFacebookLoginStarted);
    FriendScoreStore::OnGameCenterSignInStarted.Add(this, &FriendListScreen::OnGameCenterSignInStarted);
    FacebookService::OnLoginFailed.Add(this, &FriendListScreen::OnFacebookLoginFailed);
    SocialHub::OnSignInFailed.Add(this, &FriendListScreen::OnGameCenterSignInFailed);
    for (Event<>* changed : {&FriendScoreStore::OnGameCenterPlayerReady, &FriendScoreStore::OnFacebookPlayerReady,
                             &FriendScoreStore::OnFacebookLoggedOut, &FriendScoreStore::OnGameCenterSignedOut})
        changed->Add(this, &FriendListScreen::OnSignInChanged);
}

void FriendListScreen::Unsubscribe() {
    FriendScoreStore::OnFriendsRanked.Remove(this, &FriendListScreen::OnFriendsRanked);
    FriendScoreStore::OnFacebookLoginStarted.Remove(this, &FriendListScreen::OnFacebookLoginStarted);
    FriendScoreStore::OnGameCenterSignInStarted.Remove(this, &FriendListScreen::OnGameCenterSignInStarted);
    FacebookService::OnLoginFailed.Remove(this, &FriendListScreen::OnFacebookLoginFailed);
    SocialHub::OnSignInFailed.Remove(this, &FriendListScreen::OnGameCenterSignInFailed);
    for (Event<>* changed : {&FriendScoreStore::OnGameCenterPlayerReady, &FriendScoreStore::OnFacebookPlayerReady,
                             &FriendScoreStore::OnFacebookLoggedOut, &FriendScoreStore::OnGameCenterSignedOut})
        changed->Remove(this, &FriendListScreen::OnSignInChanged);
    // Drops a prompt armed by Open if the screen closes before the curtain has lifted.
    ScreenCurtain::OnUncovered.RemoveAll(this);
}

void FriendListScreen::PlayClickSound() {
    // Goes back one step: an open prompt is closed and the screen stays; otherwise this leaves as
    // the back button does.
    if (notificationPrompt->IsVisibleInHierarchy()) return HidePrompt();
    PutHintAway();
    CoverThen(&FriendListScreen::LeaveByBack);
}

void FriendListScreen::OnClick(TouchControlBase& control, int, Ref<Camera>) {
    const auto named = ButtonNames().find(control.GetName());
    if (named == ButtonNames().end()) return;
    switch (named->second) {
        case Button::leave: return CoverThen(&FriendListScreen::LeaveScene);
        case Button::back: PutHintAway(); return CoverThen(&FriendListScreen::LeaveByBack);
        case Button::signOutSocial:
            attachedPanel->ReturnHome();
            Store().LogoutFacebook();
            return Open();
        case Button::signInGame:
        case Button::signInGameAgain: return SignInGameCenter();
        case Button::signOutGame:
            attachedPanel->ReturnHome();
            Store().SignOutGameCenter();
            return Open();
        case Button::leaderboard: return OpenLeaderboard();
        case Button::notifications: return ShowPrompt();
        case Button::dashboard: return OpenDashboard();
        case Button::notNow: return HidePrompt();
        case Button::allow: return AskForNotifications();
        case Button::achievements: return OpenAchievements();
        case Button::connectSocial:
        case Button::connectSocialForReward:
        case Button::connectSocialAgain: return LoginFacebook();
        case Button::share: return ShareInvitation();
    }
}

void FriendListScreen::SignInGameCenter() {
    // ResetView clears the loading sign and may show the connect panel when no service is signed
    // in, so ShowBusy has to follow it to hide the panel and show loading. LoginFacebook keeps the
    // same order.
    ResetView();
    ShowBusy();
    Store().SignInGameCenter();
    OnGameCenterSignInRequested.Raise();
}

void FriendListScreen::LoginFacebook() {
    ResetView();
    ShowBusy();
    Store().LoginFacebook();
    OnFacebookLoginRequested.Raise();
}

// What the list shows.

void FriendListScreen::ResetView() {
    UpdateSignInState();
    PutHintAway();
    listFrame->SetActive(false);
    rowsById.clear();
    entries.clear();
    localRowIndex = -1;
    BuildRows({});
    for (const Ref<ListRowView>& row : rows) row->GetGameObject().SetActive(false);
    // Comes after BuildRows, which hides the connect panel, the loading sign and the message; any
    // earlier, whatever this shows would be wiped at once.
    ShowConnectivityState();
    list->indicator.SetVisible(false);
    // A preference never stored leaves the badge as it is; stored as 0 it shows the badge, and any
    // other value hides it.
    if (PrefsStore::HasKey(PrefKeys::pushAccepted))
        SetNotificationBadge(PrefsStore::GetInt(PrefKeys::pushAccepted) == 0);
}

bool FriendListScreen::RequestRefresh() {
    // Either service is enough, but the device has to be online. On false nothing has changed. On
    // true the buttons stay locked until an answer, a reset that finds the store idle, or Close.
    if (!(FacebookService::IsSessionValid() || SocialHub::IsSignedIn()) || !IsOnline()) return false;
    ShowLoading(true);
    SetListButtonsInteractable(false);
    Store().RefreshFriends(LeaderboardIds::totalScore);
    return true;
}

void FriendListScreen::ShowMessage(const std::string& text) {
    entries.clear();
    // On both services a message always shows, with the offline text in place of the given one
    // when there is no connection. On one or none, only the offline text shows, and online the
    // call does no more than clear entries.
    if (IsOnBoth()) {
        messageText->SetText(IsOnline() ? text : Localization::Get(offlineTextKey));
        return ShowMessagePanel(true);
    }
    if (IsOnline()) return;
    messageText->SetText(Localization::Get(offlineTextKey));
    ShowMessagePanel(true);
}

void FriendListScreen::ShowConnectivityState() {
    if (!IsOnline()) return ShowMessage(Localization::Get(offlineTextKey));
    // Signed in to neither service, nothing will fill the list, and the messages are for players on both.
    if (!FacebookService::IsSessionValid() && !SocialHub::IsSignedIn()) return ShowConnectPanel(true);
    if (!IsOnBoth()) return;
    ShowLoading(false);
    ShowMessagePanel(false);
    SetFacebookState(FacebookState::signedIn);
}

void FriendListScreen::UpdateSignInState() {
    SetFacebookState(FacebookService::IsSessionValid() ? FacebookState::signedIn : FacebookState::signedOut);
    gameCenterIndicator->SetActive(false);
    ShowControl(listButtonB, false);
    ShowControl(gameCenterSignIn, !SocialHub::IsSignedIn());
    if (gameCenterSignedIn) gameCenterSignedIn->SetActive(SocialHub::IsSignedIn());
    SetListButtonsInteractable(!Store().IsBusy());
}

// Everything goes off first, so each state only has to name what it shows: signingIn leaves all of
// it hidden, signedIn shows one control, and signedOut offers a login button.
void FriendListScreen::SetFacebookState(FacebookState state) {
    ShowControl(facebookButton, false);
    ShowControl(facebookRewardButton, false);
    ShowControl(facebookSignedIn, false);
    ShowControl(listButtonA, false);
    if (facebookExtraA) facebookExtraA->SetActive(false);
    if (facebookExtraB) facebookExtraB->SetActive(false);
    if (state == FacebookState::signedIn) return facebookSignedIn->SetVisible(true);
    if (state != FacebookState::signedOut) return;
    // The plain button is for a player who already had the connect reward; until then the reward
    // button takes its place.
    facebookButton->SetVisible(FacebookService::IsConnectRewardGranted());
    facebookRewardButton->SetVisible(!facebookButton->IsVisibleInHierarchy());
}

void FriendListScreen::ShowConnectPanel(bool show) {
    if (!show) return attachedPanel->ReturnAndHide();
    attachedPanel->GetGameObject().SetActive(true);
    attachedPanel->Refresh();
}

void FriendListScreen::ShowBusy() {
    ShowConnectPanel(false);
    ShowLoading(true);
}

void FriendListScreen::SetListButtonsInteractable(bool interactable) {
    for (const Ref<TouchButton>& button : {listButtonA, listButtonB}) {
        if (button) button->SetInteractable(interactable);
    }
}

void FriendListScreen::BuildRows(const FriendList& shown) {
    ShowConnectPanel(false);
    extraRow->GetTransform().SetParent(GetTransform(), Keep::LocalPose);
    extraRow->SetActive(false);
    ClearRows();
    ShowLoading(false);
    ShowMessagePanel(false);
    listFrame->SetActive(true);
    // PlaceRows returns the first free spot, where the extra row goes, so it closes the list
    // whatever entries were skipped.
    Vector3 place = PlaceRows(shown);
    if (extraRowEnabled && !shown.empty()) {
        extraRow->GetTransform().SetParent(rowParent, Keep::LocalPose);
        extraRow->GetTransform().SetLocalPosition(place);
        place -= Vector3::up * list->GetSpacing();
        extraRow->SetActive(true);
    }
    PlaceHint();
    ScrollList::Rows content;
    // The rows go in first and in order, so an index into rows, such as localRowIndex, also fits
    // the content that ScrollToIndex works on.
    for (const Ref<ListRowView>& row : rows) content.push_back(row->GetTransform());
    if (extraRowEnabled) content.push_back(extraRow->GetTransform());
    list->SetContent(std::move(content));
}

// Answers from the store and the services.

void FriendListScreen::OnFriendsRanked(const FriendList& ranked) {
    // Freed on any answer, the empty one included, since RequestRefresh locked them.
    SetListButtonsInteractable(true);
    if (ranked.empty()) {
        // The message shows only when both services are signed in. Signed in to one, the player would otherwise
        // find an empty frame, so they are listed alone, as the service has not ranked them with nobody to rank.
        ShowLoading(false);
        if (const Shared<FriendRecord> player = MakeLonePlayer()) {
            entries = {player};
            StartCoroutine(RankAndBuild());
        }
        // The build is started before the message: ShowMessage clears the entries that
        // RankAndBuild reads, and BuildRows hides the message panel.
        StartCoroutine(ShowMessageNextFrame(Localization::Get(noFriendsTextKey)));
        return;
    }
    entries = ranked;
    StartCoroutine(RankAndBuild());
}

// Lighter than ResetView: the rows are hidden but stay in the list until the next ClearRows
// destroys them, and the sign-in controls are left for the caller to set.
void FriendListScreen::ResetForSignIn() {
    extraRow->GetTransform().SetParent(GetTransform(), Keep::LocalPose);
    extraRow->SetActive(false);
    rowsById.clear();
    entries.clear();
    localRowIndex = -1;
    for (const Ref<ListRowView>& row : rows) row->GetGameObject().SetActive(false);
    list->indicator.SetVisible(false);
}

void FriendListScreen::OnFacebookLoginStarted() {
    ResetForSignIn();
    SetFacebookState(FacebookState::signingIn);
    ShowBusy();
}

void FriendListScreen::OnGameCenterSignInStarted() {
    ResetForSignIn();
    if (listButtonB) listButtonB->ShowImmediate(false);
    // The indicator takes the button's place until the answer comes.
    if (gameCenterSignIn) gameCenterSignIn->ShowImmediate(false);
    gameCenterIndicator->SetActive(true);
    ShowBusy();
}

// The sign-in hid the invitation and the rows; opening again brings back what there is to show.
void FriendListScreen::OnFacebookLoginFailed(const std::string&) {
    SetFacebookState(FacebookState::signedOut);
    OnSignInChanged();
}

void FriendListScreen::OnGameCenterSignInFailed(const std::string&) { StartCoroutine(EndGameCenterSignIn()); }

void FriendListScreen::OnSignInChanged() {
    // Of several changes in one frame, the last restarts the wait, so two events in a row give one
    // Open.
    reopening.Stop();
    reopening = StartCoroutine(ReopenNextFrame());
}

void FriendListScreen::Reopen() { Open(); }

Routine FriendListScreen::ReopenNextFrame() {
    // Open removes and adds the handlers of the events that lead here, so it waits until the event
    // being raised is over.
    co_await NextFrame{};
    Reopen();
}

Routine FriendListScreen::EndGameCenterSignIn() {
    co_await NextFrame{};
    // UpdateSignInState, reached through Reopen, shows the sign-in button again if the player is
    // still signed out.
    gameCenterIndicator->SetActive(false);
    if (listButtonB) listButtonB->SetVisible(false);
    attachedPanel->ReturnHome();
    Reopen();
}

void FriendListScreen::OnApplicationPause(bool paused) {
    if (paused) {
        // Kept for the resume: a list that was online at the pause is left as it is, and just one
        // that was offline is refreshed, at once or when WaitForInternet sees the connection.
        wasOnlineAtPause = IsOnline();
        return;
    }
    if (!wasOnlineAtPause && IsVisible()) {
        if (IsOnline()) {
            ResetView();
            RequestRefresh();
        } else {
            StartCoroutine(WaitForInternet());
        }
    }
    // The music starts again only where the menus already play it.
    if (PersistentMusicSet::Exists()) PersistentMusicSet::GetInstance().CallCurrentA();
}
