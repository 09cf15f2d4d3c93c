/*
 * Checks the event ranking that opens after an event level: once the score is posted, the screen
 * shows the friends' event scores as sorted rows, or a message instead. FinishEventLevel plays the
 * end of a level, Rows and Message read the result, and Escape with two seconds of run time closes
 * the screen before another round. Replies that a round relies on must be set before
 * FinishEventLevel, because posting and asking happen while it runs.
 */
#include "screens/rankings/event_ranking_screen.h"

#include "foundation/game_state.h"
#include "foundation/input_layer.h"
#include "foundation/localization/localization.h"
#include "levels/flow/scene_start_screen.h"
#include "online/social_test.h"
#include "platform/graphics/camera.h"
#include "platform/text/text_mesh.h"
#include "progression/event_window.h"
#include "support/hand.h"
#include "ui/lists/list_row_view.h"
#include "ui/screen_curtain.h"
#include "ui/screen_manager.h"

namespace {

class EventRankingScreenTest : public SocialTest {
protected:
    EventRankingScreenTest() {
        for (const char* manager : {"localization", "curtain"}) Spawn(std::string("prefab: managers/") + manager);
        replies[ServerPaths::eventWindow] = R"({"waitStart": "2030-06-01 00:00:00", "start": "2030-06-02 00:00:00",
            "serverTime": "2030-06-03 00:00:00", "end": "2030-06-04 01:02:00", "nextStart": "2030-06-09 00:00:00"})";
        // Posting succeeds unless a test erases the postScore reply to have the score refused.
        replies[ServerPaths::postScore] = replies[ServerPaths::store] = "ok";
        EventWindow::GetInstance();
        GameState::SetMode(PlayMode::Event);
        Spawn(
            "{prefab: rig/screens, overrides: {Screens: {components: {ScreenManager: {screenPrefabs: "
            "[screens/event_ranking]}}}}}");
        RunFrames(2);
        ScreenCurtain::GetInstance().ShowImmediate(false);
        screen = FindObjectOfType<EventRankingScreen>();
    }

    /// As an event level ends: the score is posted and the screen opens itself behind the lifting curtain.
    void FinishEventLevel(int score) {
        // The score goes out before the start event is raised, and the three seconds leave time
        // for the answers and for the screen to open.
        SocialHub::PostEventScore(score);
        SceneStartScreen::OnStarting.Raise(false);
        RunSeconds(3);
    }
    void SetFriendScores(const std::string& entries) { replies[ServerPaths::friendScores] = "[" + entries + "]"; }

    /// "rank:id" of each row that is shown, top first.
    std::string Rows() const {
        List<std::string> shown;
        for (const Ref<ListRowView>& row : screen->GetRows()) {
            if (row->GetGameObject().IsActiveSelf()) shown.push_back(row->GetBadgeText() + ":" + row->GetRecordId());
        }
        return Text::Join(shown, " ");
    }
    bool IsShown(const std::string& path) const {
        return screen->GetTransform().Find("View/" + path)->GetGameObject().IsActiveInHierarchy();
    }
    std::string Message() const {
        return IsShown("Message")
                   ? screen->GetTransform().Find("View/Message/Text")->GetComponent<TextMesh>()->GetText()
                   : "";
    }

    Ref<EventRankingScreen> screen;
};

TEST_F(EventRankingScreenTest, AfterAnEventLevelItRanksTheFriendsByTheirEventScores) {
    for (const char* id : {"a", "b", "c", "d"}) AddGameCenterFriend(id, 100);
    SignIn();
    // A second entry for one player, and a player who is no friend, are left out.
    SetFriendScores(R"({"id": "a", "score": "300"}, {"id": "b", "score": 500}, {"id": "me", "score": 400},
        {"id": "stranger", "score": 900}, {"id": "a", "score": 999}, {"id": "c", "score": "many"},
        {"id": "d", "score": 300})");
    const EventCounter closed(FriendRankingScreen::OnClosed);
    FinishEventLevel(400);
    ASSERT_TRUE(screen->IsShown());
    EXPECT_FALSE(ScreenCurtain::GetInstance().IsVisible());
    EXPECT_FALSE(screen->IsConnecting());
    // Equal scores keep the order in which they came, a rank apart.
    EXPECT_EQ(Rows(), "1:b 2:me 3:a 4:d");
    EXPECT_FALSE(screen->IsChangePending()) << "a first showing has nothing to play";
    EXPECT_EQ(Describe(Board().GetCachedList()), "b:500 me:400 a:300 d:300");
    EXPECT_FALSE(IsShown("Loading"));

    Hand::HitKey(KeyCode::Escape);
    RunSeconds(2);
    EXPECT_EQ(closed.Count(), 1);
    EXPECT_FALSE(screen->IsVisible());
    // Closing only hides the screen; the manager still finds it by name, so it can be shown after
    // the next level.
    EXPECT_TRUE(ScreenManager::GetInstance().GetScreen(ScreenNames::eventRanking));
}

TEST_F(EventRankingScreenTest, AFriendNamedAgainThroughALinkedIdIsRankedOnceWithTheFirstScore) {
    AddGameCenterFriend("gcAnn", 1);
    login.friends = {{"fbAnn", "Ann of the Skies"}};
    SetFriendScores(R"({"id": "fbAnn", "score": 1})");
    replies[ServerPaths::lookup] = R"(["fbAnn", ""])";
    SignIn();
    LogIn();
    ASSERT_TRUE(Board().HasLinkedId("gcAnn"));
    // The earlier reply served the linking; this one names the same friend under both ids. The
    // first entry's 300 counts and is filed under fbAnn, and the 900 is ignored. The posted 100
    // gets no row, as the reply has no entry for the player.
    SetFriendScores(R"({"id": "gcAnn", "score": 300}, {"id": "fbAnn", "score": 900})");
    FinishEventLevel(100);
    EXPECT_EQ(Describe(Board().GetCachedList()), "fbAnn:300");
    EXPECT_EQ(Rows(), "1:fbAnn");
}

TEST_F(EventRankingScreenTest, AClimbSinceTheLastShowingIsPlayedAndSavedForTheNext) {
    for (const char* id : {"a", "b"}) AddGameCenterFriend(id, 100);
    SignIn();
    SetFriendScores(R"({"id": "a", "score": 500}, {"id": "b", "score": 300}, {"id": "me", "score": 100})");
    FinishEventLevel(100);
    ASSERT_EQ(Rows(), "1:a 2:b 3:me");
    Hand::HitKey(KeyCode::Escape);
    RunSeconds(2);

    // The player goes from 100 to 450, past b with 300 but not past a with 500, so the rows must
    // end as a, me, b.
    SetFriendScores(R"({"id": "a", "score": 500}, {"id": "b", "score": 300}, {"id": "me", "score": 450})");
    FinishEventLevel(450);
    // Waits for the final order and the Idle step together, since the right order alone does not
    // show that the climb has finished playing.
    EXPECT_TRUE(
        RunUntil([&] { return Rows() == "1:a 2:me 3:b" && screen->GetStep() == FriendRankingScreen::Step::Idle; }));
    EXPECT_EQ(Describe(Board().GetCachedList()), "a:500 me:450 b:300");
}

TEST_F(EventRankingScreenTest, EveryAnswerThatBringsNoRankingEndsTheLoading) {
    login.friends = {{"social-a", "A"}};
    // The message is read before Refresh, so that it is the one the finished level left behind.
    // Refresh must then not leave the loading sign up, and Escape closes the screen for the next
    // situation.
    const auto finish = [&](const char* situation) {
        FinishEventLevel(10);
        EXPECT_FALSE(screen->IsConnecting()) << situation;
        const std::string message = Message();
        screen->Refresh();
        EXPECT_FALSE(IsShown("Loading")) << situation;
        Hand::HitKey(KeyCode::Escape);
        RunSeconds(2);
        return message;
    };
    SignIn();
    LogIn();
    // The replies go from an empty list to none and then to unreadable text. The first two have
    // messages of their own; the third shows none but logs an error, which TakeErrors collects.
    SetFriendScores("");
    EXPECT_EQ(finish("nobody has flown"), Localization::Get("friends.noEntries"));
    replies.erase(ServerPaths::friendScores);
    EXPECT_EQ(finish("the query fails"), Localization::Get("friends.noFriends"));
    replies[ServerPaths::friendScores] = "<html>";
    EXPECT_EQ(finish("the reply is unreadable"), "");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("cannot be read")));
    replies.erase(ServerPaths::postScore);
    EXPECT_EQ(finish("the score is not taken"), Localization::Get("friends.eventFailure"));
}

TEST_F(EventRankingScreenTest, WithoutFriendsSignedOutOrOfflineNothingIsLeftLoading) {
    ScreenManager::GetInstance().ShowScreen(ScreenNames::eventRanking);
    // The result is raised by hand, without a posted score, so the screen hears of a success while
    // there are no friends to rank.
    SocialHub::OnEventScorePosted.Raise(true, "ok");
    EXPECT_FALSE(screen->IsConnecting()) << "the hub knows no friends";
    Hand::HitKey(KeyCode::Escape);
    RunSeconds(2);

    SignIn();
    FinishEventLevel(10);
    EXPECT_FALSE(IsShown("Loading"));
    EXPECT_EQ(Message(), Localization::Get("friends.connectPrompt")) << "signed in to one service only";
    Hand::HitKey(KeyCode::Escape);
    RunSeconds(2);

    // After this no answer to a post can be waited for, so the loading has to end without one.
    Board().SignOutGameCenter();
    RunSeconds(1);
    FinishEventLevel(10);
    EXPECT_FALSE(IsShown("Loading")) << "signed out, no score was posted";
    Hand::HitKey(KeyCode::Escape);
    RunSeconds(2);

    Application::OverrideReachability(false);
    FinishEventLevel(10);
    EXPECT_EQ(Message(), Localization::Get("social.offline"));
    Hand::HitKey(KeyCode::Escape);
    RunSeconds(2);
    EXPECT_FALSE(screen->IsVisible());
}

}  // namespace

// By totals a would lead with 900 to 100, but by event scores b leads with 500 to 300, so the
// order of the rows tells which were used. The level ends while signed out, and the ranking is
// checked after ConnectGameCenter.
TEST_F(EventRankingScreenTest, SigningInOnTheScreenRanksTheFriendsByTheirEventScoresNotTheirTotals) {
    AddGameCenterFriend("a", 900);
    AddGameCenterFriend("b", 100);
    SetFriendScores(R"({"id": "a", "score": 300}, {"id": "b", "score": 500})");
    FinishEventLevel(50);
    ASSERT_TRUE(screen->IsShown());

    screen->ConnectGameCenter();
    RunSeconds(3);
    EXPECT_EQ(Rows(), "1:b 2:a");
    EXPECT_FALSE(screen->IsConnecting());
    screen->Refresh();
    EXPECT_FALSE(IsShown("Loading"));
}
