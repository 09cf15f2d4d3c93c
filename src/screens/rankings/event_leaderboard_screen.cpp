/*
 * Fetches the standing of an event from the server, finds the players' names and fills three pages
 * of rankings. Opening sends the friends' ids. The reply fills one ranking for each category, the
 * social hub is asked for the names, and the rows are built a frame after they arrive. Failures on
 * the way end in ShowMessage, which chooses between a text and an invitation to connect. Handlers
 * for names and sign-ins are added when a request starts and removed when it is answered or the
 * screen is disabled. Leaving waits for the curtain to cover the screen.
 */
#include "screens/rankings/event_leaderboard_screen.h"

#include "effects/music/persistent_music_set.h"
#include "foundation/application_manager.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_text.h"
#include "foundation/names.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "online/device/native_utils.h"
#include "online/friends/friend_score_store.h"
#include "online/notifications/push_registration.h"
#include "online/server_json.h"
#include "online/server_protocol.h"
#include "online/social/facebook_service.h"
#include "online/social/social_hub.h"
#include "online/social/social_identity.h"
#include "platform/text/text_mesh.h"
#include "progression/event_window.h"
#include "screens/friends/panel_home.h"
#include "tween/transitions/show_hide_transition.h"
#include "ui/lists/page_swiper.h"
#include "ui/navigation/nav_panels.h"
#include "ui/screen_curtain.h"
#include "ui/ui_manager.h"

VELTRANE_COMPONENT(EventLeaderboardScreen);

namespace {

// What a press can ask for. Several control names may stand for one entry, so ButtonNames does the
// translation.
enum class Button {
    close = 0,
    openPrompt = 1,
    hidePrompt = 2,
    acceptNotifications = 3,
    platformLeaderboard = 4,
    firstPage = 5,
    secondPage = 6,
    thirdPage = 7,
    connectFacebook = 8,
    signInGameCenter = 9,
};

const std::map<std::string, Button, std::less<>>& ButtonNames() {
    // Built on the first call and shared by all later ones.
    static const std::map<std::string, Button, std::less<>> names{
        {"Back", Button::close},
        {"Notifications", Button::openPrompt},
        {"NotNow", Button::hidePrompt},
        {"Allow", Button::acceptNotifications},
        {"Leaderboard", Button::platformLeaderboard},
        {"Page1", Button::firstPage},
        {"Page2", Button::secondPage},
        {"Page3", Button::thirdPage},
        {"ConnectFacebook", Button::connectFacebook},
        // The connect panel's own buttons, while it invites a player who is signed out.
        {"ConnectSocialPanel", Button::connectFacebook},
        {"SignInGamePanel", Button::signInGameCenter},
    };
    return names;
}

/// The members of the server's standing, by category.
constexpr std::array categoryMembers{StandingMembers::friends, StandingMembers::region, StandingMembers::nearby,
                                     StandingMembers::world};
/// The platform's view waits this long, so that the music has faded.
constexpr float platformViewDelay = 0.5f;

bool IsOnline() { return ApplicationManager::IsInternetReachable(); }

}  // namespace

void EventLeaderboardScreen::TitlePair::Describe(Schema& schema) {
    schema.Field("titles", titles);
    schema.Field("ornaments", ornaments);
}

bool EventLeaderboardScreen::TitlePair::Holds(const LocalizedText& text) const {
    // Compares addresses, so it finds this very text object and not one with equal wording. Empty
    // places in the pair match nothing.
    return std::ranges::any_of(titles, [&](const Ref<LocalizedText>& title) { return title.Get() == &text; });
}

void EventLeaderboardScreen::Describe(Schema& schema) {
    ScreenBase::Describe(schema);
    schema.Field("pages", pages).Required();
    schema.Field("notificationPrompt", notificationPrompt).Required();
    schema.Field("promptBadge", promptBadge).Required();
    schema.Field("connectPanel", connectPanel).Required();
    schema.Field("pageControl", pageControl);
    schema.Field("titlePairs", titlePairs);
    schema.Field("leftOffset", leftOffset);
    schema.Field("rightOffset", rightOffset);
    schema.Field("offlineTextKey", offlineTextKey);
    schema.Field("noDataTextKey", noDataTextKey);
    schema.Field("gameCenterIdMarker", gameCenterIdMarker);
    schema.Field("loadingPanel", loadingPanel).Required();
    schema.Field("messagePanel", messagePanel).Required();
    schema.Field("messageText", messageText).Required();
}

void EventLeaderboardScreen::Awake() {
    ScreenBase::Awake();
    // The last control in the hierarchy is offered every touch first.
    if (controls.Count() > 1) std::ranges::rotate(controls, controls.end() - 1);
}

// The root stays active, so these two run once at wake and once when the screen is destroyed.

void EventLeaderboardScreen::OnEnable() {
    ScreenBase::OnEnable();
    for (const TitlePair& pair : titlePairs) {
        for (const Ref<LocalizedText>& title : pair.titles) {
            // A title's width changes with its text, so the ornaments are placed again each time a
            // text is applied.
            if (title) title->OnApplied.AddWhileEnabled(this, &EventLeaderboardScreen::PlaceOrnaments);
        }
    }
    UiManager::OnLeaveAfterCover19.AddWhileEnabled(this, &EventLeaderboardScreen::OpenFromMap);
}

void EventLeaderboardScreen::OnDisable() {
    // These handlers were added while requests were running, on events that belong to other
    // classes, so an unanswered request must not leave them behind.
    SocialHub::OnFriendsLoaded.Remove(this, &EventLeaderboardScreen::OnNamesLoaded);
    SocialHub::OnFriendsFailed.Remove(this, &EventLeaderboardScreen::OnNamesFailed);
    RemoveFacebookHandlers();
    RemoveGameCenterHandlers();
    ScreenCurtain::OnCovered.Remove(this, &EventLeaderboardScreen::OnCoveredForClose);
    ScreenBase::OnDisable();
}

void EventLeaderboardScreen::Start() {
    connectPanel->RememberHome();
    for (const TitlePair& pair : titlePairs) {
        // One title is enough to find its pair, and PlaceOrnaments measures both. This gives the
        // ornaments a place before any further text is applied.
        if (pair.titles[0]) PlaceOrnaments(*pair.titles[0]);
    }
    Close();
    if (pageControl) pageControl->OnSideStep.Add(this, &EventLeaderboardScreen::OnPageArrow);
}

void EventLeaderboardScreen::OpenFromMap() {
    Open();
    // The screen opens first and the curtain lifts after it, so the change happens out of sight.
    ScreenCurtain::GetInstance().Show(false);
}

void EventLeaderboardScreen::Open() {
    ScreenBase::Open();
    RequestLeaderboard();
}

// The standing.

void EventLeaderboardScreen::RequestLeaderboard() {
    pages->Setup();
    const List<std::string> ids = GetIds(SocialHub::GetInstance().GetFriendsCopy());
    // Without friends there is nothing to ask the server, so the outcome is decided at once, with
    // no loading panel.
    if (ids.empty()) {
        ShowMessage(Localization::Get(noDataTextKey));
    } else {
        ShowLoading(true);
        SocialIdentity::PostIdentity(
            EventWindow::GetInstance().GetEventId(), ids,
            [screen = Ref<EventLeaderboardScreen>(this)](bool succeeded, const std::string& text) {
                // The reply may come after the screen is gone, so the captured reference is tested
                // before use.
                if (screen) screen->OnLeaderboardReply(succeeded, text);
            });
    }
    if (PrefsStore::GetInt(PrefKeys::pushAccepted) != 0) HidePromptBadge();
}

void EventLeaderboardScreen::OnLeaderboardReply(bool succeeded, const std::string& text) {
    // A failed request and a reply that is not a JSON object are treated alike.
    const std::optional<Json> standing = succeeded ? ServerJson::ParseObject(text, "the event standing") : std::nullopt;
    if (!standing) return ShowMessage(Localization::Get(noDataTextKey));
    FriendMap allPlayers;
    // The friends come first and in a form of their own, so they have a separate reader. The other
    // three categories share ReadPairs.
    ReadFriends(standing->Find(categoryMembers[0]), allPlayers);
    for (const Category category : {Category::region, Category::nearby, Category::world})
        ReadPairs(category, standing->Find(categoryMembers[static_cast<int>(category) - 1]), allPlayers);
    // Checked over all categories together: a single player in any of them is enough to go on.
    if (allPlayers.empty()) return ShowMessage(Localization::Get(noDataTextKey));

    // AddUnique, because the standing can be requested again before the names of the first request
    // have arrived.
    SocialHub::OnFriendsLoaded.AddUnique(this, &EventLeaderboardScreen::OnNamesLoaded);
    SocialHub::OnFriendsFailed.AddUnique(this, &EventLeaderboardScreen::OnNamesFailed);
    List<std::string> gameCenterIds;
    for (const std::string& id : GetIds(allPlayers)) {
        // Only ids that contain the marker are looked up. OnNamesLoaded later drops each player
        // for whom no name came back.
        if (Text::Contains(id, gameCenterIdMarker)) gameCenterIds.push_back(id);
    }
    SocialHub::GetInstance().LoadPlayers(gameCenterIds);
}

void EventLeaderboardScreen::ReadFriends(const Json* entries, FriendMap& allPlayers) {
    Ranking& friends = Get(Category::friends);
    // Cleared first, so a second reply replaces the ranking and does not add to it. A missing
    // member therefore leaves it empty.
    friends = {};
    for (const Json& element : entries ? entries->GetElements() : Json::Elements{}) {
        // Each element's text is parsed as JSON of its own, and one that yields no object is
        // skipped without losing the rest.
        const std::optional<Json> entry = Json::Parse(element.ToText());
        if (!entry || !entry->IsObject()) continue;
        const std::string id = ServerJson::GetText(*entry, ServerMembers::id);
        // The first entry of an id wins. The list and the map must hold the same ids, since
        // OnNamesLoaded removes from both.
        if (id.empty() || friends.byId.Contains(id)) continue;
        // An unreadable score counts as 0 and the player stays in the list.
        const std::int64_t score = Text::ParseLong(ServerJson::GetText(*entry, ServerMembers::score)).value_or(0);
        const Shared<FriendRecord> record =
            FriendRecord::ConstructRanked(true, id, id, "", score, friends.ranking.Count() + 1);
        friends.ranking.push_back(record);
        friends.byId[id] = record;
        // One record for each id is enough here, because this map only serves to collect the ids
        // and to tell whether there are any.
        if (!allPlayers.Contains(id)) allPlayers[id] = record;
    }
    FriendScoreStore::SortByScore(friends.ranking);
    // The ranks given while reading follow the order of arrival, so they are written again after
    // the sort.
    for (int i = 0; i < friends.ranking.Count(); ++i) friends.ranking[i]->rank = i + 1;
}

void EventLeaderboardScreen::ReadPairs(Category category, const Json* entries, FriendMap& allPlayers) {
    // The list is flat, with ids and scores in turn. Of five elements a, 10, b, 20, c, the loop
    // reads the pairs at 0 and 2 and stops, as c has no score. Adding one to the index, where
    // subtracting one from the size would wrap around, also makes an empty list end at once.
    Ranking& listed = Get(category);
    listed = {};
    const Json::Elements& elements = entries ? entries->GetElements() : Json::Elements{};
    // An id whose score is missing from the end of the list is left out.
    for (std::size_t i = 0; i + 1 < elements.size(); i += 2) {
        const std::string id = elements[i].ToText();
        if (id.empty() || listed.byId.Contains(id)) continue;
        const int score = Text::ParseInt(elements[i + 1].ToText()).value_or(0);
        const Shared<FriendRecord> record =
            FriendRecord::ConstructRanked(false, id, id, "", score, listed.ranking.Count() + 1);
        listed.ranking.push_back(record);
        listed.byId[id] = record;
        if (!allPlayers.Contains(id)) allPlayers[id] = record;
    }
}

void EventLeaderboardScreen::OnNamesLoaded(const FriendMap& players) {
    // The hub raises these events for other requests too, so both handlers go as soon as one
    // answer is in.
    SocialHub::OnFriendsLoaded.Remove(this, &EventLeaderboardScreen::OnNamesLoaded);
    SocialHub::OnFriendsFailed.Remove(this, &EventLeaderboardScreen::OnNamesFailed);
    const FriendScoreStore& store = FriendScoreStore::GetInstance();
    for (const auto& [id, player] : players) {
        // A player linked to a known Facebook friend is shown under that friend's name. Without a
        // link, or when the friend is not found, the game service's name is used.
        const Shared<FriendRecord> facebookFriend =
            store.HasLinkedId(id) ? store.FindFacebookFriend(store.GetLinkedId(id)) : nullptr;
        // A player can stand in several rankings with a separate record and rank in each, so the
        // name is written to every one.
        for (Ranking& listed : rankings) {
            if (const Shared<FriendRecord> record = FindRecord(listed.byId, id))
                record->name = facebookFriend ? facebookFriend->name : player->name;
        }
    }
    for (Ranking& listed : rankings) {
        // Runs backwards because a removal shifts only the entries behind it, so the indexes still
        // to come stay right.
        for (int i = listed.ranking.Count() - 1; i >= 0; --i) {
            // A copy, since the id is still needed after the record has left the list. The ranks
            // of those who remain are not changed.
            const std::string id = listed.ranking[i]->id;
            if (players.Contains(id)) continue;
            listed.ranking.RemoveAt(i);
            listed.byId.Remove(id);
        }
    }
    StartCoroutine(FillPagesNextFrame());
}

void EventLeaderboardScreen::OnNamesFailed() {
    SocialHub::OnFriendsLoaded.Remove(this, &EventLeaderboardScreen::OnNamesLoaded);
    SocialHub::OnFriendsFailed.Remove(this, &EventLeaderboardScreen::OnNamesFailed);
    ShowMessage(Localization::Get(noDataTextKey));
}

Routine EventLeaderboardScreen::FillPagesNextFrame() {
    co_await NextFrame{};
    // The loading panel stays up until this point, so it gives way only when the rows are about to
    // be built.
    messagePanel->SetActive(false);
    loadingPanel->SetActive(false);
    connectPanel->ReturnAndHide();
    // The pages follow the buttons Page1 to Page3: the world, then region and nearby together in
    // two sections, then the friends.
    pages->pages[0].BuildRows(GetRanking(Category::world));
    pages->pages[1].BuildRowsTwoSections(GetRanking(Category::region), GetRanking(Category::nearby));
    pages->pages[2].BuildRows(GetRanking(Category::friends));
}

// Panels.

void EventLeaderboardScreen::ShowLoading(bool show) {
    loadingPanel->SetActive(show);
    // Showing this panel hides the message and the connect panel, so only one of the three is
    // visible. Hiding it leaves the other two as they are.
    if (!show) return;
    messagePanel->SetActive(false);
    connectPanel->ReturnAndHide();
}

void EventLeaderboardScreen::ShowMessagePanel(bool show) {
    messagePanel->SetActive(show);
    if (!show) return;
    // Keeps the same rule as ShowLoading, from the side of the message.
    loadingPanel->SetActive(false);
    connectPanel->ReturnAndHide();
}

void EventLeaderboardScreen::SetMessage(const std::string& text) {
    messageText->SetText(text);
    // The fit is only possible when the text object also has a LocalizedText. Otherwise the text
    // is set as it is.
    if (const Ref<LocalizedText> box = messageText->GetComponent<LocalizedText>()) box->FitToBounds();
}

void EventLeaderboardScreen::ShowMessage(const std::string& text) {
    // Being offline outweighs the caller's text, which would otherwise put the blame on missing
    // data.
    if (!IsOnline()) {
        SetMessage(Localization::Get(offlineTextKey));
        return ShowMessagePanel(true);
    }
    // Both services are needed. With just one of them the caller's text is dropped and the connect
    // panel appears.
    if (FacebookService::IsSessionValid() && SocialHub::IsSignedIn()) {
        SetMessage(text);
        return ShowMessagePanel(true);
    }
    // The messages are for a player on both services; anyone else is invited to connect, and sees their own score.
    ShowConnectPanel();
}

void EventLeaderboardScreen::ShowConnectPanel() {
    loadingPanel->SetActive(false);
    messagePanel->SetActive(false);
    connectPanel->ReturnHome();
    connectPanel->Refresh();
}

void EventLeaderboardScreen::PlaceOrnaments(const LocalizedText& applied) {
    const auto pair = std::ranges::find_if(titlePairs, [&](const TitlePair& each) { return each.Holds(applied); });
    // A title that belongs to no pair has no ornaments to move.
    if (pair == titlePairs.end()) return;
    float halfWidth = 0;
    for (const Ref<LocalizedText>& title : pair->titles) {
        // Extents are half the size, measured from the centre. With titles of 1.5 and 2 the larger
        // counts, so both ornaments clear the wider title.
        if (title) halfWidth = std::max(halfWidth, title->GetTextMesh().GetBounds().extents.x);
    }
    const Vector3 place = applied.GetTransform().GetLocalPosition();
    const Vector3 reach{halfWidth, 0, 0};
    // With a half width of 2, the left ornament moves 2 further left than its offset says, and the
    // right one below 2 further right. Both start from the position of the title that was just
    // applied.
    if (pair->ornaments[0]) pair->ornaments[0]->SetLocalPosition(place + leftOffset - reach);
    if (pair->ornaments[1]) pair->ornaments[1]->SetLocalPosition(place + rightOffset + reach);
}

// Buttons.

void EventLeaderboardScreen::OnClick(TouchControlBase& control, int, Ref<Camera>) {
    const auto named = ButtonNames().find(control.GetName());
    // A control whose name is not in the table does nothing here.
    if (named == ButtonNames().end()) return;
    switch (named->second) {
        case Button::close: return CloseWithCurtain();
        case Button::openPrompt: return OpenPrompt();
        case Button::hidePrompt: return notificationPrompt->Show(false);
        case Button::acceptNotifications: return AcceptNotifications();
        case Button::platformLeaderboard: return ShowPlatformLeaderboard();
        case Button::firstPage: return pages->GoToPage(0);
        case Button::secondPage: return pages->GoToPage(1);
        case Button::thirdPage: return pages->GoToPage(2);
        case Button::connectFacebook: return ConnectFacebook();
        case Button::signInGameCenter: return SignInGameCenter();
    }
}

void EventLeaderboardScreen::PlayClickSound() {
    // Goes back one step at a time: an open prompt is closed first, and only without one does the
    // screen itself close.
    notificationPrompt->IsVisible() ? notificationPrompt->Show(false) : CloseWithCurtain();
    ScreenBase::PlayClickSound();
}

void EventLeaderboardScreen::OnPageArrow(bool forward) { forward ? pages->NextPage() : pages->PreviousPage(); }

void EventLeaderboardScreen::OpenPrompt() {
    PrefsStore::SetInt(PrefKeys::pushPromptSeen, 1);
    notificationPrompt->Show(true);
    PrefsStore::SetInt(PrefKeys::pushAccepted, 1);
    HidePromptBadge();
}

void EventLeaderboardScreen::AcceptNotifications() {
    // The answer is stored whether or not the check below lets the registration go ahead.
    PrefsStore::SetInt(PrefKeys::pushAccepted, 1);
    notificationPrompt->Show(false);
    if (NativeUtils::CheckNotificationsShown() && PushRegistration::Instance)
        PushRegistration::Instance->RegisterForPush();
    HidePromptBadge();
}

void EventLeaderboardScreen::HidePromptBadge() { promptBadge->SetActive(false); }

void EventLeaderboardScreen::ShowPlatformLeaderboard() {
    // Another press during the wait starts it again, so the platform's view opens once and not
    // once for each press.
    StopAllCoroutines();
    if (PersistentMusicSet::Exists()) PersistentMusicSet::GetInstance().Stop();
    StartCoroutine(ShowLeaderboardLater());
}

Routine EventLeaderboardScreen::ShowLeaderboardLater() {
    co_await WaitForSeconds{platformViewDelay};
    SocialHub::GetInstance().ShowLeaderboard(LeaderboardIds::totalScore);
}

void EventLeaderboardScreen::ConnectFacebook() {
    // Success and failure lead to the same handler, and both are connected before the login
    // starts, so an immediate answer is not lost.
    FriendScoreStore::OnFacebookPlayerReady.AddUnique(this, &EventLeaderboardScreen::OnFacebookAnswered);
    FacebookService::OnLoginFailed.AddUnique(this, &EventLeaderboardScreen::OnFacebookAnswered);
    connectPanel->ReturnAndHide();
    FriendScoreStore::GetInstance().LoginFacebook();
}

/// The standing goes by the game service's friends, so it is asked for again once they are known.
void EventLeaderboardScreen::SignInGameCenter() {
    // A player who is already signed in needs no answer to wait for, so the standing is requested
    // straight away.
    if (SocialHub::IsSignedIn()) return RequestLeaderboard();
    SocialHub::OnFriendsUpdated.AddUnique(this, &EventLeaderboardScreen::OnGameCenterAnswered);
    SocialHub::OnSignInFailed.AddUnique(this, &EventLeaderboardScreen::OnGameCenterAnswered);
    connectPanel->ReturnAndHide();
    ShowLoading(true);
    bool hasStarted = false;
    // The lambda refers to a local variable, so it must leave the event before this method
    // returns. It notices only a start that happens during the call below.
    FriendScoreStore::OnGameCenterSignInStarted.Add(this, [&hasStarted] { hasStarted = true; });
    FriendScoreStore::GetInstance().SignInGameCenter();
    FriendScoreStore::OnGameCenterSignInStarted.RemoveAll(this);
    // The store may hold the sign-in back while it links the player's accounts; then nothing would answer.
    if (!hasStarted && !SocialHub::GetInstance().IsAuthenticating()) {
        // Without this step the loading panel would stay up for good, so the player gets the
        // connect panel back and can try again.
        RemoveGameCenterHandlers();
        ShowConnectPanel();
    }
}

void EventLeaderboardScreen::OnGameCenterAnswered() {
    // Whichever event came first removes both handlers, so one sign-in leads to one new request. A
    // failed sign-in asks again too, and the outcome then decides which panel appears.
    RemoveGameCenterHandlers();
    StartCoroutine(RequestNextFrame());
}

void EventLeaderboardScreen::RemoveGameCenterHandlers() {
    SocialHub::OnFriendsUpdated.Remove(this, &EventLeaderboardScreen::OnGameCenterAnswered);
    SocialHub::OnSignInFailed.Remove(this, &EventLeaderboardScreen::OnGameCenterAnswered);
}

Routine EventLeaderboardScreen::RequestNextFrame() {
    co_await NextFrame{};
    RequestLeaderboard();
}

void EventLeaderboardScreen::RemoveFacebookHandlers() {
    // Called on closing and on disabling as well, so a late login answer does not reach a screen
    // that is no longer in use.
    FriendScoreStore::OnFacebookPlayerReady.Remove(this, &EventLeaderboardScreen::OnFacebookAnswered);
    FacebookService::OnLoginFailed.Remove(this, &EventLeaderboardScreen::OnFacebookAnswered);
}

// Closing.

void EventLeaderboardScreen::CloseWithCurtain() {
    // Pending work, such as filling the pages or opening the platform's view, must not go on while
    // the screen is leaving.
    StopAllCoroutines();
    // The screen stays open until the curtain covers it. Pressing again meanwhile adds no second
    // handler.
    ScreenCurtain::OnCovered.AddUnique(this, &EventLeaderboardScreen::OnCoveredForClose);
    ScreenCurtain::GetInstance().Show(true);
    RemoveFacebookHandlers();
    RemoveGameCenterHandlers();
}

void EventLeaderboardScreen::OnCoveredForClose() {
    // The curtain covers for other screens too, and a handler left here would close this screen
    // again the next time.
    ScreenCurtain::OnCovered.Remove(this, &EventLeaderboardScreen::OnCoveredForClose);
    ScreenBase::Close();
    // Raised after the base class has closed the screen. The curtain is not lifted here.
    OnClosed.Raise();
}
