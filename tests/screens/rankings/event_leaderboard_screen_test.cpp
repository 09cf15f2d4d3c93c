/*
 * Drives the event leaderboard over faked services: canned server replies, added friends and
 * sign-ins go in, and page rows, rankings, panels and messages come out. The fixture keeps an
 * event running; a test spawns the screens, opens the board directly or from the map, and reads it
 * by paths below View. Replies and friends must be in place before the step that needs them, as
 * the board fetches its standing when it opens and again after a sign-in.
 */
#include "screens/rankings/event_leaderboard_screen.h"

#include "foundation/game_config.h"
#include "foundation/input_layer.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_text.h"
#include "online/social_test.h"
#include "platform/graphics/camera.h"
#include "platform/text/text_mesh.h"
#include "progression/event_window.h"
#include "support/hand.h"
#include "tween/transitions/show_hide_transition.h"
#include "ui/lists/list_row_view.h"
#include "ui/lists/page_swiper.h"
#include "ui/screen_curtain.h"
#include "ui/screen_manager.h"
#include "ui/ui_manager.h"

namespace {

using Category = EventLeaderboardScreen::Category;

class EventLeaderboardScreenTest : public SocialTest {
protected:
    EventLeaderboardScreenTest() {
        for (const char* manager : {"localization", "curtain", "game", "stage_settings", "item_store", "card_manager"})
            Spawn(std::string("prefab: managers/") + manager);
        Spawn("prefab: rig/missions");
        // The server time lies a day after the start and a little more than a day before the end,
        // so the event is running. The reply is stored before EventWindow is asked for, so that it
        // can be found.
        replies[ServerPaths::eventWindow] = R"({"waitStart": "2030-06-01 00:00:00", "start": "2030-06-02 00:00:00",
            "serverTime": "2030-06-03 00:00:00", "end": "2030-06-04 01:02:00", "nextStart": "2030-06-09 00:00:00"})";
        EventWindow::GetInstance();
    }

    // Takes one or more prefab names parted by commas, which are pasted into the list in the spawn
    // text. Two frames run before the board is looked up, to give the screen manager time to
    // create it.
    void SpawnScreens(const std::string& prefabs) {
        Spawn("{prefab: rig/screens, overrides: {Screens: {components: {ScreenManager: {screenPrefabs: [" + prefabs +
              "]}}}}}");
        RunFrames(2);
        ScreenCurtain::GetInstance().ShowImmediate(false);
        board = FindObjectOfType<EventLeaderboardScreen>();
    }
    void OpenBoard() {
        SpawnScreens("screens/event_leaderboard");
        board->Open();
        RunSeconds(1);
    }

    static Vector2 PointOf(const Transform& transform) {
        return ScreenManager::GetInstance().uiCamera->WorldToScreenPoint(transform.GetPosition()).XY();
    }
    void Tap(const std::string& path) const {
        Hand::Tap(PointOf(*board->GetTransform().Find("View/" + path)));
        RunSeconds(0.5f);
    }
    bool IsShown(const std::string& path) const {
        return board->GetTransform().Find("View/" + path)->GetGameObject().IsActiveInHierarchy();
    }
    std::string Message() const {
        return board->GetTransform().Find("View/Message/Text")->GetComponent<TextMesh>()->GetText();
    }

    /// "rank:name" of the rows that a page shows, a blank row as "-".
    std::string Page(int index) const {
        List<std::string> shown;
        // Pages are named from 1 while index counts from 0, so Page(0) reads Page1. A page without
        // rows gives an empty string.
        for (const Ref<ListRowView>& row : board->GetTransform()
                                               .Find("View/Swiper/Strip/Page" + std::to_string(index + 1))
                                               ->GetComponentsInChildren<ListRowView>()) {
            shown.push_back(row->GetText().empty() ? "-" : row->GetBadgeText() + ":" + row->GetText());
        }
        return Text::Join(shown, " ");
    }
    // Reads the board's records by id and score rather than its rows, so that parsing can be
    // checked apart from what the pages show.
    std::string Ranking(Category category) const {
        List<std::string> entries;
        for (const auto& record : board->GetRanking(category))
            entries.push_back(Text::Format("{}:{}:{}", record->rank, record->id, record->score));
        return Text::Join(entries, " ");
    }

    // The two seconds let a change of screen and its curtain finish. There may be no current
    // screen, so that is tested before its name is read. Touch must be on again too, or the player
    // could do nothing on the screen.
    static bool EndsUncoveredOn(const char* screen) {
        RunSeconds(2);
        const Ref<ScreenBase> current = ScreenManager::GetInstance().GetCurrentScreen();
        return current && current->GetName() == screen && current->IsShown() &&
               !ScreenCurtain::GetInstance().IsVisible() && InputLayer::IsTouchEnabled();
    }

    Ref<EventLeaderboardScreen> board;
};

TEST_F(EventLeaderboardScreenTest, TheMapsEventButtonLeadsToThePagesAndTheyLeadBack) {
    for (const char* id : {"ann", "bo", "cy", "di", "ed"}) AddGameCenterFriend(id, 100);
    GameConfig::GetInstance().friendsNeeded = 5;
    for (const int level : {1, 2, 3}) PrefsStore::SetInt(PrefKeys::StageState(PlayMode::Campaign, level), 1);
    SignIn();
    // "stranger" is unknown to the game service, so it has no name to be shown by.
    replies[ServerPaths::standing] = R"({
        "friends": ["{\"id\": \"bo\", \"score\": \"300\"}", "{\"id\": \"ann\", \"score\": \"450\"}",
                    "{\"id\": \"stranger\", \"score\": \"900\"}", "{\"id\": \"ed\", \"score\": \"120\"}"],
        "world": ["stranger", "9000", "cy", "800", "ann", "450"],
        "region": ["cy", "800", "ann", "450"],
        "nearby": ["ann", "450", "ed", "120", "di", "90"]})";
    SpawnScreens("screens/map, screens/event_leaderboard");
    ASSERT_TRUE(EndsUncoveredOn(ScreenNames::map));
    const Ref<UiManager> map = ScreenManager::GetInstance().GetScreen(ScreenNames::map).As<UiManager>();
    const auto tapOnMap = [&](const std::string& path) {
        Hand::Tap(PointOf(*map->GetTransform().Find("View/" + path)));
        RunSeconds(1);
    };
    const EventCounter closed(EventLeaderboardScreen::OnClosed);

    for (const bool byButton : {true, false}) {
        tapOnMap("Window/Chart/Event");
        ASSERT_EQ(GameState::GetMode(), PlayMode::Event);
        tapOnMap("Top/Buttons/EventFriends");
        ASSERT_TRUE(EndsUncoveredOn(ScreenNames::eventLeaderboard));
        // The world list places stranger first, cy second and ann third. The stranger's row is
        // left out, and the others keep ranks 2 and 3 instead of moving up.
        EXPECT_EQ(Page(0), "2:Name of cy 3:Name of ann");
        // A player is listed once on a page, and keeps the place that the server gave.
        EXPECT_EQ(Page(1), "1:Name of cy 2:Name of ann - 2:Name of ed 3:Name of di");
        // Friends are sorted by score, whatever their order in the reply: stranger 900, ann 450,
        // bo 300, ed 120. The nameless first place is again skipped, so the rows start at 2.
        EXPECT_EQ(Page(2), "2:Name of ann 3:Name of bo 4:Name of ed");
        EXPECT_FALSE(IsShown("Loading"));

        Tap("Page3");
        RunSeconds(1);
        EXPECT_EQ(board->GetTransform().Find("View/Swiper")->GetComponent<PageSwiper>()->GetCurrentPage(), 2);
        byButton ? Tap("Back") : Hand::HitKey(KeyCode::Escape);
        EXPECT_TRUE(EndsUncoveredOn(ScreenNames::map));
        EXPECT_FALSE(board->IsVisible());
    }
    EXPECT_EQ(closed.Count(), 2);
}

TEST_F(EventLeaderboardScreenTest, TheStandingIsReadWhateverShapeItComesIn) {
    AddGameCenterFriend("a", 1);
    SignIn();
    for (const char* id : {"b", "c", "d"}) services.otherPlayers.push_back({id, "Name of " + std::string(id), false});
    // Duplicates keep the first; a score that is no number counts 0; an id without its score at the end is left out.
    replies[ServerPaths::standing] = R"({
        "friends": ["{\"id\": \"a\", \"score\": \"5\"}", "not an object", "{\"id\": \"b\", \"score\": \"7\"}",
                    "{\"id\": \"\", \"score\": \"8\"}", "{\"id\": \"c\", \"score\": \"seven\"}",
                    "{\"id\": \"b\", \"score\": \"70\"}", "{\"id\": \"d\", \"score\": \"7\"}"],
        "world": ["a", "3", "b", "x", "a", "9", "c"],
        "nearby": "no list"})";
    OpenBoard();
    // The text that is no object and the entry with an empty id are dropped, and b keeps 7 instead
    // of 70. Then b and d tie at 7 and stay in the order in which they came, with ranks 1 and 2.
    EXPECT_EQ(Ranking(Category::friends), "1:b:7 2:d:7 3:a:5 4:c:0");
    EXPECT_EQ(Ranking(Category::world), "1:a:3 2:b:0");
    // A list that is absent and a value that is no list both leave an empty ranking, and the page
    // that joins these two has no rows.
    EXPECT_EQ(Ranking(Category::region), "");
    EXPECT_EQ(Ranking(Category::nearby), "");
    EXPECT_EQ(Page(0), "1:Name of a 2:Name of b");
    EXPECT_EQ(Page(1), "");
}

TEST_F(EventLeaderboardScreenTest, ItSaysWhatIsMissingWhenBothServicesAreOnAndOtherwiseInvitesToConnect) {
    AddGameCenterFriend("bo", 1);
    // Gives an empty string when no message is up, so the connect panel is checked separately. The
    // board is read when the lambda is called, so SpawnScreens must have run by then. Sign-ins and
    // replies add up from one call to the next, which makes the order of the situations matter.
    const auto show = [&](const char* situation) {
        board->Open();
        RunSeconds(1);
        EXPECT_FALSE(IsShown("Loading")) << situation;
        return IsShown("Message") ? Message() : "";
    };
    SpawnScreens("screens/event_leaderboard");
    // Short of both services, the connect panel invites the player in the message's place.
    EXPECT_EQ(show("signed out"), "");
    EXPECT_TRUE(IsShown("ConnectPanel/Content/SignInGamePanel"));
    EXPECT_TRUE(IsShown("ConnectPanel/Content/ConnectSocialPanel"));
    SignIn();
    EXPECT_EQ(show("nobody answers, signed in to one service"), "");
    EXPECT_FALSE(IsShown("ConnectPanel/Content/SignInGamePanel"));
    EXPECT_TRUE(IsShown("ConnectPanel/Content/ConnectSocialPanel"));
    LogIn();
    EXPECT_EQ(show("nobody answers, signed in to both"), Localization::Get("friends.noFriends"));
    EXPECT_FALSE(IsShown("ConnectPanel/Content"));
    replies[ServerPaths::standing] = R"({"friends": [], "world": []})";
    EXPECT_EQ(show("an empty standing"), Localization::Get("friends.noFriends"));
    Application::OverrideReachability(false);
    EXPECT_EQ(show("offline"), Localization::Get("social.offline"));
    EXPECT_FALSE(IsShown("ConnectPanel/Content"));
}

TEST_F(EventLeaderboardScreenTest, TheConnectPanelSignsInAndTheStandingFollows) {
    AddGameCenterFriend("ann", 1);
    replies[ServerPaths::standing] = R"({"world": ["ann", "40"]})";
    OpenBoard();
    ASSERT_TRUE(IsShown("ConnectPanel/Content"));
    // While signed out, the board has sent no request for the standing; the sign-in below is what
    // brings it.
    EXPECT_TRUE(posts[ServerPaths::standing].empty());
    Tap("ConnectPanel/Content/SignInGamePanel");
    RunSeconds(1.5f);
    EXPECT_TRUE(SocialHub::IsSignedIn());
    EXPECT_EQ(Page(0), "1:Name of ann");
    EXPECT_FALSE(IsShown("ConnectPanel/Content"));
    EXPECT_FALSE(IsShown("Loading"));

    Tap("ConnectPanel/Content/ConnectSocialPanel");
    EXPECT_FALSE(IsShown("ConnectPanel/Content")) << "it is put away while the social network answers";
}

TEST_F(EventLeaderboardScreenTest, APlayerLinkedToASocialFriendIsShownByThatName) {
    AddGameCenterFriend("gcAnn", 1);
    login.friends = {{"fbAnn", "Ann of the Skies"}};
    // These replies tie gcAnn to fbAnn during the sign-ins, so they are set beforehand. The link
    // is asserted before the board opens, because the expected name depends on it.
    replies[ServerPaths::friendScores] = R"([{"id": "fbAnn", "score": 1}])";
    replies[ServerPaths::lookup] = R"(["fbAnn", ""])";
    SignIn();
    LogIn();
    ASSERT_TRUE(Board().HasLinkedId("gcAnn"));
    replies[ServerPaths::standing] = R"({"world": ["gcAnn", "40", "fbAnn", "30"]})";
    OpenBoard();
    // Through the link, gcAnn with 40 and fbAnn with 30 are one player, so the second entry is
    // left out as a duplicate and a single row remains.
    EXPECT_EQ(Page(0), "1:Ann of the Skies");
}

TEST_F(EventLeaderboardScreenTest, ThePromptIsPutAwayFirstAndTheOtherButtonsDoTheirPart) {
    AddGameCenterFriend("a", 1);
    SignIn();
    OpenBoard();
    ASSERT_TRUE(IsShown("Notifications/Badge"));
    Tap("Notifications");
    EXPECT_TRUE(IsShown("Prompt"));
    EXPECT_FALSE(IsShown("Notifications/Badge"));
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::pushPromptSeen), 1);
    // The first back request goes to the prompt alone, and the board behind it must stay open.
    Hand::HitKey(KeyCode::Escape);
    RunSeconds(1);
    EXPECT_FALSE(IsShown("Prompt"));
    EXPECT_TRUE(board->IsShown());

    InstallFake<FakeNotifications>();
    Tap("Notifications");
    Tap("Prompt/Allow");
    EXPECT_FALSE(IsShown("Prompt"));
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::pushAccepted), 1);

    // Hand::Tap is called directly because the fixture's Tap would let half a second pass. The
    // service's view must not be requested at once, yet exactly one request must be there 0.6
    // seconds later.
    Hand::Tap(PointOf(*board->GetTransform().Find("View/Leaderboard")));
    EXPECT_TRUE(services.shownViews.empty());
    RunSeconds(0.6f);
    ASSERT_EQ(services.shownViews.Count(), 1);
    EXPECT_EQ(services.shownViews[0].second, LeaderboardIds::totalScore);

    const int requests = posts[ServerPaths::standing].Count();
    Tap("ConnectFacebook");
    RunSeconds(1.5f);
    EXPECT_TRUE(FacebookService::IsSessionValid());
    EXPECT_EQ(posts[ServerPaths::standing].Count(), requests + 1);
}

TEST_F(EventLeaderboardScreenTest, TheOrnamentsKeepClearOfTheWiderTitleOfAPair) {
    OpenBoard();
    Transform& page = *board->GetTransform().Find("View/Swiper/Strip/Page1");
    LocalizedText& heading = *page.Find("Heading")->GetComponent<LocalizedText>();
    LocalizedText& shadow = *page.Find("Shadow")->GetComponent<LocalizedText>();
    const auto gap = [&] { return page.Find("Right")->GetLocalPosition().x - page.Find("Left")->GetLocalPosition().x; };
    const float before = gap();
    // Only the heading gets the new language, so the shadow keeps its long text and becomes the
    // wider of the two. The ornaments must make room for it although the change came through the
    // heading.
    shadow.GetTextMesh().SetText("A title that is far wider");
    heading.ApplyLanguage(Language::German);
    const float wider = gap();
    EXPECT_GT(wider, before + 20);
    // The extent is half the width, so the gap is the shadow's full width plus 16: a text 200 wide
    // gives 2 * 100 + 16 = 216.
    EXPECT_NEAR(wider, 2 * shadow.GetTextMesh().GetBounds().extents.x + 16, 1e-3f);
}

}  // namespace
