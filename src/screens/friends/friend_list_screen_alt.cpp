/*
 * Drives a friends list whose two sliders sign the player in to and out of Facebook and the game
 * service. Open adds the handlers, clears the list and asks the store for friends; the answer
 * comes back through OnFriendsRanked, which fills the entries and starts the coroutine that ranks
 * them, and BuildRows lays out the rows with the invitation below. A sign-out or a failed login
 * leads to Open again one frame later, so the sliders and the list are set afresh from the
 * services' own state. Open may therefore run on a list that is already open.
 */
#include "screens/friends/friend_list_screen_alt.h"

#include "effects/music/persistent_music_set.h"
#include "foundation/application_manager.h"
#include "foundation/localization/localization.h"
#include "foundation/names.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "foundation/web/version_checker.h"
#include "online/device/native_utils.h"
#include "online/friends/friend_score_store.h"
#include "online/social/facebook_service.h"
#include "online/social/social_hub.h"
#include "platform/text/text_mesh.h"
#include "screens/friends/target_toggle_alt.h"
#include "ui/controls/slider_control.h"
#include "ui/lists/list_row_view.h"
#include "ui/lists/scroll_list.h"
#include "ui/screen_curtain.h"
#include "ui/screen_manager.h"

VELTRANE_COMPONENT(FriendListScreenAlt);

namespace {

enum class Button {
    leave = 0,
    back = 1,
    leaderboard = 2,
    notifications = 3,
    dashboard = 4,
    notNow = 5,
    allow = 6,
    connectGame = 7,
    connectSocialForReward = 8,
    reconnectSocial = 9,
    disconnectGame = 10,
    signOutSocial = 11,
    mail = 12,
    achievements = 13,
};

// The table is built on the first call, not at program start, so it does not depend on the order
// in which other globals are set up.
const std::map<std::string, Button, std::less<>>& ButtonNames() {
    static const std::map<std::string, Button, std::less<>> names{
        {FriendListButtons::leave, Button::leave},
        {FriendListButtons::back, Button::back},
        {FriendListButtons::leaderboard, Button::leaderboard},
        {FriendListButtons::notifications, Button::notifications},
        {FriendListButtons::dashboard, Button::dashboard},
        {FriendListButtons::notNow, Button::notNow},
        {FriendListButtons::allow, Button::allow},
        {"ConnectGame", Button::connectGame},
        {FriendListButtons::connectSocialForReward, Button::connectSocialForReward},
        {"ReconnectSocial", Button::reconnectSocial},
        {"DisconnectGame", Button::disconnectGame},
        {FriendListButtons::signOutSocial, Button::signOutSocial},
        {"Mail", Button::mail},
        {FriendListButtons::achievements, Button::achievements},
    };
    return names;
}

/// Lets the click be heard before the mail composer covers the game.
constexpr float mailDelay = 0.5f;
// Exactly 0.5 counts as off: FlipSwitch turns it on, and SettleSwitch reports on only above it.
constexpr float switchMiddle = 0.5f;

FriendScoreStore& Store() { return FriendScoreStore::GetInstance(); }
bool IsOnline() { return ApplicationManager::IsInternetReachable(); }
bool IsOnEither() { return FacebookService::IsSessionValid() || SocialHub::IsSignedIn(); }

}  // namespace

/// On this list a drag of more than 5 units is a scroll, and picks no friend.
FriendListScreenAlt::FriendListScreenAlt() { tapThreshold = 5; }

void FriendListScreenAlt::Describe(Schema& schema) {
    FriendListBase::Describe(schema);
    schema.Field("notSignedInTextKey", notSignedInTextKey);
    schema.Field("hiddenOnOpen", hiddenOnOpen);
    schema.Field("invitePanel", invitePanel).Required();
    schema.Field("shownOnOpen", shownOnOpen);
    schema.Field("verticalGap", verticalGap);
    schema.Field("horizontalOffset", horizontalOffset);
    schema.Field("facebookSwitch", facebookSwitch).Required();
    schema.Field("gameCenterSwitch", gameCenterSwitch).Required();
}

// The root stays active, so this runs once, at wake; the handlers last until the screen is destroyed.

void FriendListScreenAlt::OnEnable() {
    FriendListBase::OnEnable();
    gameCenterSwitch->OnTapped.AddWhileEnabled(this, &FriendListScreenAlt::OnGameCenterSwitchTapped);
    gameCenterSwitch->OnDragEnded.AddWhileEnabled(this, &FriendListScreenAlt::OnGameCenterSwitchReleased);
    facebookSwitch->OnTapped.AddWhileEnabled(this, &FriendListScreenAlt::OnFacebookSwitchTapped);
    facebookSwitch->OnDragEnded.AddWhileEnabled(this, &FriendListScreenAlt::OnFacebookSwitchReleased);
}

void FriendListScreenAlt::OnDisable() {
    Unsubscribe();
    // Unsubscribe drops the curtain's OnUncovered handlers but not the OnCovered ones, so a move
    // still waiting for the curtain would otherwise outlive the disabled screen.
    ScreenCurtain::OnCovered.RemoveAll(this);
    FriendListBase::OnDisable();
}

void FriendListScreenAlt::Open() {
    FriendListBase::Open();
    Subscribe();
    ResetView();
    ArmAutomaticPrompt();
    if (hiddenOnOpen) hiddenOnOpen->SetActive(false);
    if (shownOnOpen) shownOnOpen->SetActive(true);
    // Must come before ShowMessage below, which hides this panel again when there is no internet.
    invitePanel->Show();
    ShowSignInState();
    if (!IsOnline()) {
        ShowMessage(Localization::Get(offlineTextKey));
    } else if (IsOnEither()) {
        ShowLoading(true);
    } else {
        ShowLoading(false);
        ShowMessagePanel(false);
    }
    RequestRefresh();
}

void FriendListScreenAlt::Close() {
    FriendListBase::Close();
    Unsubscribe();
}

void FriendListScreenAlt::Subscribe() {
    // Open also runs on an open list, so the old handlers go first; otherwise one answer from the
    // store could build the rows twice.
    Unsubscribe();
    FriendScoreStore::OnFriendsRanked.Add(this, &FriendListScreenAlt::OnFriendsRanked);
    FriendScoreStore::OnFacebookLoginStarted.Add(this, &FriendListScreenAlt::ResetForSignIn);
    FriendScoreStore::OnGameCenterSignInStarted.Add(this, &FriendListScreenAlt::ResetForSignIn);
    FacebookService::OnLoggedIn.Add(this, &FriendListScreenAlt::OnRefreshWanted);
    SocialHub::OnSignedIn.Add(this, &FriendListScreenAlt::OnRefreshWanted);
    FacebookService::OnLoginFailed.Add(this, &FriendListScreenAlt::OnLoginFailed);
    SocialHub::OnSignInFailed.Add(this, &FriendListScreenAlt::OnLoginFailed);
    // Another screen's switch may sign out, and this one's must then say so with the rows that are left.
    FriendScoreStore::OnFacebookLoggedOut.Add(this, &FriendListScreenAlt::OnSignedOut);
    FriendScoreStore::OnGameCenterSignedOut.Add(this, &FriendListScreenAlt::OnSignedOut);
}

void FriendListScreenAlt::Unsubscribe() {
    FriendScoreStore::OnFriendsRanked.Remove(this, &FriendListScreenAlt::OnFriendsRanked);
    FriendScoreStore::OnFacebookLoginStarted.Remove(this, &FriendListScreenAlt::ResetForSignIn);
    FriendScoreStore::OnGameCenterSignInStarted.Remove(this, &FriendListScreenAlt::ResetForSignIn);
    FacebookService::OnLoggedIn.Remove(this, &FriendListScreenAlt::OnRefreshWanted);
    SocialHub::OnSignedIn.Remove(this, &FriendListScreenAlt::OnRefreshWanted);
    FacebookService::OnLoginFailed.Remove(this, &FriendListScreenAlt::OnLoginFailed);
    SocialHub::OnSignInFailed.Remove(this, &FriendListScreenAlt::OnLoginFailed);
    FriendScoreStore::OnFacebookLoggedOut.Remove(this, &FriendListScreenAlt::OnSignedOut);
    FriendScoreStore::OnGameCenterSignedOut.Remove(this, &FriendListScreenAlt::OnSignedOut);
    ScreenCurtain::OnUncovered.RemoveAll(this);
}

void FriendListScreenAlt::PlayClickSound() {
    // Back closes the notification prompt first and leaves the screen only when no prompt is up,
    // so with the prompt open it takes two requests to leave.
    if (notificationPrompt->IsVisibleInHierarchy()) {
        HidePrompt();
    } else {
        PutHintAway();
        CoverThen(&FriendListScreenAlt::LeaveByBack);
    }
    FriendListBase::PlayClickSound();
}

void FriendListScreenAlt::OnClick(TouchControlBase& control, int, Ref<Camera>) {
    const auto named = ButtonNames().find(control.GetName());
    // Controls are told apart by name, and one whose name is not in the table is ignored, so a
    // button renamed in the scene stops working without an error here.
    if (named == ButtonNames().end()) return;
    switch (named->second) {
        case Button::leave: return CoverThen(&FriendListScreenAlt::LeaveScene);
        case Button::back: PutHintAway(); return CoverThen(&FriendListScreenAlt::LeaveByBack);
        case Button::leaderboard: return OpenLeaderboard();
        case Button::notifications: return ShowPrompt();
        case Button::dashboard: return OpenDashboard();
        case Button::notNow: return HidePrompt();
        case Button::allow: return AskForNotifications();
        case Button::connectGame: return ConnectGameCenter();
        case Button::connectSocialForReward:
        case Button::reconnectSocial: return ConnectFacebook();
        case Button::disconnectGame: return DisconnectGameCenter();
        case Button::signOutSocial: return DisconnectFacebook();
        case Button::mail: StartCoroutine(MailDelayed()); return;
        case Button::achievements: return OpenAchievements();
    }
}

// Signing in and out.

void FriendListScreenAlt::ConnectGameCenter() {
    // The end of a touch on the switch calls this or DisconnectGameCenter, so this test keeps a
    // touch that changed nothing from starting a second sign-in.
    if (SocialHub::IsSignedIn()) return;
    // The switch goes on before the service has answered, also when a button led here; if the
    // sign-in fails, OnLoginFailed reopens the screen and ShowSignInState sets it back.
    SetRest(*gameCenterSwitch, 1);
    ResetView();
    Store().SignInGameCenter();
    OnGameCenterSignInRequested.Raise();
}

void FriendListScreenAlt::ConnectFacebook() {
    if (FacebookService::IsSessionValid()) return;
    SetRest(*facebookSwitch, 1);
    ResetView();
    Store().LoginFacebook();
    OnFacebookLoginRequested.Raise();
}

void FriendListScreenAlt::DisconnectGameCenter() {
    if (!SocialHub::IsSignedIn()) return;
    SetRest(*gameCenterSwitch, 0);
    // No Open follows here, unlike in DisconnectFacebook: the screen is redrawn when the store
    // raises OnGameCenterSignedOut.
    Store().SignOutGameCenter();
}

void FriendListScreenAlt::DisconnectFacebook() {
    if (!FacebookService::IsSessionValid()) return;
    SetRest(*facebookSwitch, 0);
    Store().LogoutFacebook();
    Open();
}

void FriendListScreenAlt::ShowSignInState() {
    SetRest(*gameCenterSwitch, SocialHub::IsSignedIn() ? 1 : 0);
    SetRest(*facebookSwitch, FacebookService::IsSessionValid() ? 1 : 0);
}

void FriendListScreenAlt::SetRest(SliderControl& control, float value) {
    control.SetValue(value);
    control.SetPreviousValue(value);
}

void FriendListScreenAlt::FlipSwitch(SliderControl& control) {
    // Unequal values mean the knob was dragged, and SettleSwitch will choose its end. At rest on 0
    // both are 0, so a tap sets both to 1; the release that follows finds 1, above the middle, and
    // connects.
    if (control.GetValue() != control.GetPreviousValue()) return;
    SetRest(control, control.GetValue() <= switchMiddle ? 1.0f : 0.0f);
}

// The direction of the move decides, not the side of the middle: with 1 as the previous value and
// 0.7 now, the difference is -0.3, so the knob goes to 0 and the result is false although 0.7 is
// past the middle. Without a move the knob stays and its place is reported.
bool FriendListScreenAlt::SettleSwitch(SliderControl& control) {
    const float value = control.GetValue();
    const float previous = control.GetPreviousValue();
    // It rests where it snapped, so that the next tap flips it from there even when the service did not answer.
    if (value != previous) SetRest(control, value - previous >= 0 ? 1.0f : 0.0f);
    return control.GetValue() > switchMiddle;
}

void FriendListScreenAlt::OnGameCenterSwitchTapped() { FlipSwitch(*gameCenterSwitch); }
void FriendListScreenAlt::OnFacebookSwitchTapped() { FlipSwitch(*facebookSwitch); }

void FriendListScreenAlt::OnGameCenterSwitchReleased() {
    SettleSwitch(*gameCenterSwitch) ? ConnectGameCenter() : DisconnectGameCenter();
}

void FriendListScreenAlt::OnFacebookSwitchReleased() {
    SettleSwitch(*facebookSwitch) ? ConnectFacebook() : DisconnectFacebook();
}

void FriendListScreenAlt::OnLoginFailed(const std::string&) { OnSignedOut(); }

void FriendListScreenAlt::OnSignedOut() {
    // Several events in one frame, such as both services signing out, restart the wait and so lead
    // to a single Open.
    reopening.Stop();
    reopening = StartCoroutine(ReopenNextFrame());
}

Routine FriendListScreenAlt::ReopenNextFrame() {
    // Open removes and adds again the handlers of the very event that led here, so it waits until
    // that event has finished being raised.
    co_await NextFrame{};
    Open();
}

// What the list shows.

void FriendListScreenAlt::ResetView() {
    invitePanel->GetInviteControl().ShowImmediate(false);
    PutHintAway();
    ResetForSignIn();
    // ResetForSignIn only deactivates the rows, so the scroll list has to be told separately that
    // it holds nothing.
    list->SetContent({});
    // Until an answer has been saved the badge is left as it is; after that a saved 0 shows it and
    // other values hide it.
    if (PrefsStore::HasKey(PrefKeys::pushAccepted))
        SetNotificationBadge(PrefsStore::GetInt(PrefKeys::pushAccepted) == 0);
    ShowLoading(true);
}

// The row objects stay in the rows container and are merely hidden. The id lookup and the entries
// are emptied and the local index goes to -1, so none of them still points to a hidden row.
void FriendListScreenAlt::ResetForSignIn() {
    rowsById.clear();
    entries.clear();
    localRowIndex = -1;
    for (const Ref<ListRowView>& row : rows) row->GetGameObject().SetActive(false);
    list->indicator.SetVisible(false);
}

// Returns whether the store was asked, not whether friends arrived; those come through
// OnFriendsRanked. Offline it puts up a message, while signed in to neither service it returns
// false and leaves the view alone.
bool FriendListScreenAlt::RequestRefresh() {
    if (!IsOnline()) {
        ShowConnectivityMessage();
        return false;
    }
    if (!IsOnEither()) return false;
    Store().RefreshFriends(LeaderboardIds::totalScore);
    return true;
}

void FriendListScreenAlt::ShowConnectivityMessage() {
    entries.clear();
    ShowMessage(Localization::Get(IsOnline() ? notSignedInTextKey : offlineTextKey));
}

void FriendListScreenAlt::ShowMessage(const std::string& text) {
    messageText->SetText(text);
    ShowMessagePanel(true);
    invitePanel->Hide();
}

Routine FriendListScreenAlt::ShowConnectivityMessageNextFrame() {
    co_await NextFrame{};
    ShowConnectivityMessage();
}

void FriendListScreenAlt::BuildRows(const FriendList& shown) {
    // The hint may sit on a row that is about to go, and would go with it.
    PutHintAway();
    ClearRows();
    // PlaceRows gives the place for a next row, from which the invitation is positioned; the hint
    // may sit on a row, so it waits until the new ones are placed.
    const Vector3 place = PlaceRows(shown);
    PlaceHint();
    AppendInviteControl(place);
    ShowLoading(false);
    ShowMessagePanel(false);
}

void FriendListScreenAlt::AppendInviteControl(Vector3 place) {
    invitePanel->Show();
    ScrollList::Rows content;
    for (const Ref<ListRowView>& row : rows) content.push_back(row->GetTransform());
    if (invitePanel->IsMailAvailable()) {
        TouchControlBase& invite = invitePanel->GetInviteControl();
        invite.GetTransform().SetParent(rowParent, Keep::LocalPose);
        // For a next place at y -300 and the default gap and offset of 35, the invitation lands at
        // x -35, y -335.
        invite.GetTransform().SetLocalPosition({-horizontalOffset, place.y - verticalGap, place.z});
        invite.ShowImmediate(true);
        content.push_back(invite.GetTransform());
    }
    list->SetContent(std::move(content));
}

// Answers from the store.

void FriendListScreenAlt::OnFriendsRanked(const FriendList& ranked) {
    if (!ranked.empty()) {
        entries = ranked;
        StartCoroutine(RankAndBuild());
        return;
    }
    // An empty answer still gives a list, with the player alone. Only when no such record can be
    // made does a message take its place, a frame later.
    const Shared<FriendRecord> player = MakeLonePlayer();
    if (!player) {
        StartCoroutine(ShowConnectivityMessageNextFrame());
        return;
    }
    // The player alone: this list never says that there are no friends.
    entries = {player};
    StartCoroutine(RankAndBuild());
}

// Leaving the game for a moment.

void FriendListScreenAlt::OnApplicationPause(bool paused) {
    if (paused) {
        // Compared on return: only a visible list that was offline when the game was left is
        // reloaded by the first branch or made to wait for the internet.
        wasOnlineAtPause = IsOnline();
        return;
    }
    const bool wasVisible = IsVisible();
    if (!wasOnlineAtPause && wasVisible) {
        if (IsOnline()) {
            ResetView();
            RequestRefresh();
        } else {
            StartCoroutine(WaitForInternet());
        }
    }
    if (PersistentMusicSet::Exists()) PersistentMusicSet::GetInstance().CallCurrentA();
    // Opening a closed list here would put it over a level or another screen.
    if (wasVisible) Open();
}

Routine FriendListScreenAlt::MailDelayed() {
    co_await WaitForSeconds{mailDelay};
    // Used twice: the composer gets it as a callback, and it is called directly when
    // ShowMailComposer returns false.
    const auto tellNotSent = [] {
        NativeUtils::ShowAlert(Localization::Get("friends.invite"), Localization::Get("friends.mailFailed"),
                               {Localization::Get("ui.ok")});
    };
    if (!NativeUtils::ShowMailComposer("", Localization::Get("friends.mailSubject"),
                                       Localization::Get("friends.mailBody"), true, tellNotSent))
        tellNotSent();
}
