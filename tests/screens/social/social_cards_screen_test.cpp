/*
 * Tests the screen that sets the player's stage bests beside a friend's, on eight cards. Scores
 * come either from the game service, filled through services.scores, or from a fake server lookup
 * that answers out of stageBests. A pick in the ranking or the friends list names the friend, the
 * curtain covers the change of screens, and the cards load in counted steps before they appear one
 * after another. Dismissing them leads back to the screen of the pick. Where the player's own
 * scores are missing, the saved bests stand in; a friend has no such fallback.
 */
#include "screens/social/social_cards_screen.h"

#include "foundation/input_layer.h"
#include "online/social_test.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "platform/text/text_mesh.h"
#include "screens/friends/friend_list_screen.h"
#include "screens/rankings/friend_ranking_screen.h"
#include "support/hand.h"
#include "tween/transitions/show_hide_transition.h"
#include "ui/lists/list_row_view.h"
#include "ui/screen_curtain.h"
#include "ui/screen_manager.h"
#include "ui/ui_manager.h"

namespace {

class SocialCardsScreenTest : public SocialTest {
protected:
    SocialCardsScreenTest() {
        for (const char* manager : {"localization", "curtain"}) Spawn(std::string("prefab: managers/") + manager);
        // The stage bests that the server holds, by player; an unknown player has the empty text, as on the server.
        Http::Serve(std::string(address) + ServerPaths::lookup, [this](const HttpRequest& request) {
            // The body is a web form with JSON text in one of its fields. A missing field or text
            // that does not parse ends up as an empty Json value, not as a failure.
            const Json data =
                Json::Parse(WWWForm::Parse(request.body).Find(WebRequest::bodyField).value_or("")).value_or(Json());
            const bool isStageBests = ServerJson::GetText(data, ServerMembers::kind) == RequestKinds::stageBests;
            lookupCount += isStageBests ? 1 : 0;
            Json reply = Json::MakeArray();
            // The payload is JSON inside a JSON text, so it is parsed a second time to get the
            // list of ids.
            const Json ids = Json::Parse(ServerJson::GetText(data, ServerMembers::payload)).value_or(Json());
            // The reply holds one entry per id, in the order asked. Lookups of another kind get
            // empty texts, so that they do not disturb the tests.
            for (const Json& id : ids.GetElements()) reply.Append(isStageBests ? stageBests[id.ToText()] : "");
            return HttpResponse{.body = reply.Serialize()};
        });
        // The override replaces the rig's list of screens, so just the three that take part are
        // made.
        Spawn(
            "{prefab: rig/screens, overrides: {Screens: {components: {ScreenManager: {screenPrefabs: "
            "[screens/friend_ranking, screens/friend_list, screens/social_cards]}}}}}");
        RunFrames(2);
        // Starts uncovered; a test that needs the curtain puts it up itself.
        ScreenCurtain::GetInstance().ShowImmediate(false);
        cards = FindObjectOfType<SocialCardsScreen>();
        ranking = FindObjectOfType<FriendRankingScreen>();
        friendList = FindObjectOfType<FriendListScreen>();
    }

    static void SetBest(PlayMode mode, int stage, int score) {
        PrefsStore::SetScrambledInt(PrefKeys::BestScore(mode, stage), score);
    }
    void AddStageScore(const std::string& id, int stage, std::int64_t score) {
        // The player's own scores are filed under "me" and a friend's under the friend's id, which
        // also serves as the name.
        services.scores.push_back({LeaderboardIds::Stage(stage), score, id, id, 0, true});
    }

    static Vector2 PointOf(const Transform& transform) {
        // Goes through the UI camera, so a tap still hits its target wherever the layout puts it.
        return ScreenManager::GetInstance().uiCamera->WorldToScreenPoint(transform.GetPosition()).XY();
    }
    static void Tap(const std::string& path) { Hand::Tap(PointOf(GameObject::Find(path)->GetTransform())); }
    static bool IsShown(const std::string& path) { return GameObject::Find(path) != nullptr; }
    static std::string TextOf(const std::string& path) {
        return GameObject::Find("SocialCardsScreen/View/" + path)->GetComponent<TextMesh>()->GetText();
    }

    /// Friends on the social network are those whom the server has a score for.
    void LogInWithFriends(const List<std::string>& ids) {
        Json scores = Json::MakeArray();
        for (const std::string& id : ids) {
            // Friends and server scores must both be filled in before LogIn. Each friend gets a
            // score of 1, which later shows up as the friend's total.
            login.friends.push_back({id, "Name of " + id});
            scores.Append(Json::MakeObject({{ServerMembers::id, id}, {ServerMembers::score, 1}}));
        }
        replies[ServerPaths::friendScores] = scores.Serialize();
        LogIn();
    }

    /// As the ranking is reached after a run, with the curtain lifting over it.
    void OpenRanking() {
        ScreenCurtain::GetInstance().ShowImmediate(true);
        ScreenManager::GetInstance().ShowScreen(ScreenNames::friendRanking);
        ScreenCurtain::GetInstance().Show(false);
        // Reports the sum of the saved bests as the player's total, so SetBest has to be called
        // before the ranking is opened. The wait gives the ranking time to fill its rows.
        Hub().ReportScore(FriendScoreStore::ComputeLocalScore(), LeaderboardIds::totalScore, true);
        RunSeconds(3);
    }
    static void PickRow(const List<Ref<ListRowView>>& rows, const std::string& id) {
        for (const Ref<ListRowView>& row : rows) {
            // Returns straight after the tap, so the loop does not go on over rows that the tap
            // may change.
            if (row->GetRecordId() == id) return Hand::Tap(PointOf(row->GetTransform()));
        }
        // Reached when no row has the id. ADD_FAILURE marks the test as failed but lets it run on.
        ADD_FAILURE() << "no row for " << id;
    }
    void PickInRanking(const std::string& id) const { PickRow(ranking->GetRows(), id); }
    /// As the friends list does when a row is tapped.
    static void PickInList(const std::string& id) {
        // The tap names the friend and the later request opens the cards. The curtain is closed in
        // between, so that the change of screens is covered.
        FriendListScreen::OnFriendTapped.Raise(id, "Name of " + id);
        ScreenCurtain::GetInstance().ShowImmediate(true);
        FriendListScreen::OnFriendCardsRequested.Raise();
    }
    bool IsRevealed() const {
        // This runs frames until the cards have arrived or the wait gives up, so it moves time
        // forward despite its name. A card counts once its transition has finished, not when it
        // begins.
        return RunUntil([&] {
            return cards->IsShown() && std::ranges::all_of(cards->GetCards(), [](const StageCard& card) {
                       return card.root->IsActiveSelf() && card.visual->IsShown();
                   });
        });
    }

    /// "local:friend" of each card, with the markers: < the friend is ahead, > the player, = neither, x unscored.
    std::string Cards() const {
        List<std::string> described;
        for (const StageCard& card : cards->GetCards()) {
            // The unscored case is tested first, so the markers are not read for such a card. A
            // score of -1 means none, which makes a stage that neither side has played "-1x-1".
            const char* mark = !card.scoredObject->IsActiveSelf()       ? "x"
                               : card.localAheadMarker->IsActiveSelf()  ? ">"
                               : card.friendAheadMarker->IsActiveSelf() ? "<"
                                                                        : "=";
            described.push_back(Text::Format("{}{}{}", card.localScore, mark, card.friendScore));
        }
        return Text::Join(described, " ");
    }

    // The width of the bar's fill as a share of the whole, with 1 when the steps are done.
    float Progress() const { return cards->GetTransform().Find("View/Loading/Bar/Fill")->GetLocalScale().x; }

    static bool EndsUncoveredOn(const char* screen) {
        // Waits a fixed time, so that the answer describes where things have settled and not a
        // moment on the way.
        RunSeconds(2);
        const Ref<ScreenBase> current = ScreenManager::GetInstance().GetCurrentScreen();
        return current && current->GetName() == screen && current->IsShown() &&
               !ScreenCurtain::GetInstance().IsVisible() && InputLayer::IsTouchEnabled();
    }

    std::map<std::string, std::string> stageBests;
    // Counts the lookups of stage bests and leaves out other kinds, so that tests can tell how
    // many were really sent.
    int lookupCount = 0;
    Ref<SocialCardsScreen> cards;
    Ref<FriendRankingScreen> ranking;
    Ref<FriendListScreen> friendList;
};

TEST_F(SocialCardsScreenTest, AFriendPickedInTheRankingIsComparedStageByStageAndTheRankingComesBack) {
    AddGameCenterFriend("a", 900);
    AddStageScore("me", 1, 500);
    AddStageScore("me", 2, 200);
    AddStageScore("a", 1, 400);
    AddStageScore("a", 2, 200);
    AddStageScore("a", 3, 50);
    // Where the service has no score, the player's own saved best stands in; the friend has none.
    SetBest(PlayMode::Campaign, 3, 70);
    // The total is summed from the saved bests, 70 + 0, which is why it reads 70 below while the
    // cards show 500 and 200.
    SetBest(PlayMode::Campaign, 8, 0);
    SignIn();
    OpenRanking();
    const EventCounter dismissed(SocialCardsScreen::OnDismissed);
    const EventCounter toList(SocialCardsScreen::OnDismissedToFriendList);

    // Both ways out are tried on one fixture, so the second round also proves that the cards can
    // be opened again with the same result.
    for (const bool byButton : {true, false}) {
        PickInRanking("a");
        // The game service is asked stage by stage for both players: 8 × 2 = 16 steps.
        EXPECT_EQ(cards->GetStepsTotal(), 16);
        ASSERT_TRUE(IsRevealed());
        EXPECT_FLOAT_EQ(Progress(), 1);
        // Stage 8 is unlocked and was never flown, which is no win over the friend's none.
        EXPECT_EQ(Cards(), "500>400 200=200 70>50 -1x-1 -1x-1 -1x-1 -1x-1 -1x-1");
        // The totals are the ranking's, which the player came from.
        EXPECT_EQ(TextOf("Players/LocalTotal"), "000 000 070");
        EXPECT_EQ(TextOf("Players/FriendTotal"), "000 000 900");
        EXPECT_EQ(TextOf("Players/FriendName"), "Name of a");
        // Index 3 is stage 4, which the player has no score for, so a placeholder takes the place
        // of the number.
        EXPECT_FALSE(cards->GetCards()[3].localScoreText->GetGameObject().IsActiveSelf());
        EXPECT_TRUE(cards->GetCards()[3].localPlaceholder->IsActiveSelf());

        byButton ? Tap("SocialCardsScreen/View/Back") : Hand::HitKey(KeyCode::Escape);
        EXPECT_TRUE(EndsUncoveredOn(ScreenNames::friendRanking));
        EXPECT_FALSE(cards->IsVisible());
    }
    // One dismissal for each round, and none that leads to the friends list, since the pick came
    // from the ranking.
    EXPECT_EQ(dismissed.Count(), 2);
    EXPECT_EQ(toList.Count(), 0);
}

TEST_F(SocialCardsScreenTest, TheCardsComeOneAfterAnotherAndADismissalStopsThem) {
    AddGameCenterFriend("a", 900);
    SignIn();
    PickInList("a");
    // A card that waits may stay on screen, darkened, so its transition tells whether it has come.
    ASSERT_TRUE(RunUntil([&] { return cards->GetCards()[0].visual->IsVisible(); }));
    const auto shownCount = [&] {
        return std::ranges::count_if(cards->GetCards(), [](const StageCard& card) { return card.visual->IsVisible(); });
    };
    // Just the first card has begun to appear. Half a second later there must be more, but not yet
    // the full eight, or the dismissal would have nothing left to stop.
    EXPECT_EQ(shownCount(), 1);
    RunSeconds(0.5f);
    const auto shown = shownCount();
    EXPECT_GT(shown, 1);
    EXPECT_LT(shown, 8);
    cards->Dismiss();
    RunSeconds(2);
    // The count neither grows nor shrinks after the dismissal: waiting cards do not start, and
    // those that had come are not taken back one by one.
    EXPECT_EQ(shownCount(), shown);
}

TEST_F(SocialCardsScreenTest, OnTheSocialNetworkBothSidesComeFromTheServerInOneStepEachAndTheListComesBack) {
    LogInWithFriends({"f1"});
    // What the game posts has -1 for a stage that was never played.
    stageBests["social-me"] = R"({"stageScore1": 120, "stageScore2": -1, "stageScore3": 80})";
    stageBests["f1"] = R"({"stageScore1": 150, "stageScore3": 80})";
    const EventCounter toList(SocialCardsScreen::OnDismissedToFriendList);
    ScreenCurtain::GetInstance().ShowImmediate(true);
    UiManager::OnLeaveAfterCover17.Raise();
    ASSERT_TRUE(EndsUncoveredOn(ScreenNames::friendList));
    PickRow(friendList->GetRows(), "f1");
    // One lookup returns the stages of a player together, so two steps are enough here, against 16
    // with the game service.
    EXPECT_EQ(cards->GetStepsTotal(), 2);
    ASSERT_TRUE(IsRevealed());
    EXPECT_FLOAT_EQ(Progress(), 1);
    // Stage 2 is posted as -1 for the player and left out for the friend, and both come out as no
    // score. Equal scores on stage 3 put neither side ahead.
    EXPECT_EQ(Cards(), "120<150 -1x-1 80=80 -1x-1 -1x-1 -1x-1 -1x-1 -1x-1");
    // The totals are those of the list that the cards were opened from.
    EXPECT_EQ(TextOf("Players/LocalTotal"), "000 000 000");
    // The friend's total is the 1 given in LogInWithFriends, not 150 + 80 = 230 from the cards.
    EXPECT_EQ(TextOf("Players/FriendTotal"), "000 000 001");

    Tap("SocialCardsScreen/View/Back");
    EXPECT_TRUE(EndsUncoveredOn(ScreenNames::friendList));
    EXPECT_EQ(toList.Count(), 1);
    EXPECT_FALSE(cards->IsVisible());
}

TEST_F(SocialCardsScreenTest, AnAnswerToAnEarlierPickOrAfterTheDismissalChangesNothing) {
    LogInWithFriends({"f1", "f2"});
    stageBests["social-me"] = R"({"stageScore1": 100})";
    stageBests["f1"] = R"({"stageScore1": 10})";
    stageBests["f2"] = R"({"stageScore1": 20})";
    // Both picks ask in the same frame, so the first answer comes after the second pick.
    FriendListScreen::OnFriendTapped.Raise("f1", "Friend One");
    FriendListScreen::OnFriendTapped.Raise("f2", "Friend Two");
    ScreenCurtain::GetInstance().ShowImmediate(true);
    FriendListScreen::OnFriendCardsRequested.Raise();
    ASSERT_TRUE(IsRevealed());
    // Two picks with two sides each could make four lookups, but only three are sent.
    EXPECT_EQ(lookupCount, 3);
    EXPECT_EQ(cards->GetLocalTotal(), 100);
    // The total of 20 belongs to f2. A 10 here would mean that the answer for the earlier pick had
    // been let in.
    EXPECT_EQ(cards->GetFriendTotal(), 20);

    PickInList("f1");
    cards->Dismiss();
    RunSeconds(2);
    // The pick dismissed at once adds a single lookup, and its answer leaves the total at 0
    // without raising the error.
    EXPECT_EQ(lookupCount, 4);
    EXPECT_EQ(cards->GetLocalTotal(), 0);
    EXPECT_FALSE(IsShown("SocialCardsScreen/View/Error"));
}

TEST_F(SocialCardsScreenTest, WithoutAServerRecordThePlayerUsesTheSavedBestsAndTheFriendGetsTheError) {
    LogInWithFriends({"f1"});
    // The player is signed in to both services, yet the scores for this friend still come from the
    // server.
    SignIn();
    SetBest(PlayMode::Campaign, 1, 300);
    SetBest(PlayMode::Campaign, 5, 40);
    SetBest(PlayMode::Arena, 1, 5000);  // not one of the cards, so not in the total either
    stageBests["f1"] = R"({"stageScore1": 100})";
    PickInList("f1");
    ASSERT_TRUE(IsRevealed());
    // 300 + 40 = 340. The Arena best would push it to 5,340 if it were counted.
    EXPECT_EQ(cards->GetLocalTotal(), 340);
    // One side's score is enough for a card to count as scored, so stage 5 shows the player ahead
    // of a friend who has none.
    EXPECT_EQ(Cards(), "300>100 -1x-1 -1x-1 -1x-1 40>-1 -1x-1 -1x-1 -1x-1");

    // Text that cannot be parsed is a failed answer, not a friend without scores, so the error
    // replaces the loading bar.
    stageBests["f1"] = "a note that is no JSON";
    PickInList("f1");
    RunSeconds(2);
    EXPECT_TRUE(IsShown("SocialCardsScreen/View/Error"));
    EXPECT_FALSE(IsShown("SocialCardsScreen/View/Loading"));
    Hand::HitKey(KeyCode::Escape);
    RunSeconds(2);
    EXPECT_FALSE(cards->IsVisible());
}

TEST_F(SocialCardsScreenTest, SignedOutOrOfflineItSaysSoAtOnce) {
    AddGameCenterFriend("a", 900);
    for (const bool isOnline : {true, false}) {
        Application::OverrideReachability(isOnline);
        // Each round has one cause for the error: the first is online but signed out, the second
        // signed in but offline.
        if (!isOnline) SignIn();
        PickInList("a");
        RunSeconds(1.5f);
        EXPECT_TRUE(IsShown("SocialCardsScreen/View/Error"));
        EXPECT_FALSE(IsShown("SocialCardsScreen/View/Loading"));
        Tap("SocialCardsScreen/View/Back");
        RunSeconds(2);
        EXPECT_FALSE(cards->IsVisible());
    }
}

TEST_F(SocialCardsScreenTest, OnlyThePicturesOfTheTwoPlayersAreShown) {
    LogInWithFriends({"f1"});
    PickInList("f1");
    const auto pictureOf = [&](const char* side) {
        return cards->GetTransform()
            .Find(std::string("View/Players/") + side)
            ->GetComponent<Renderer>()
            ->GetMaterial()
            ->GetMainTexture();
    };
    // The picture shown before any arrives, kept so that the check below can tell that a
    // stranger's picture changed nothing.
    const Shared<Texture> unknown = pictureOf("FriendPicture");
    const auto stranger = std::make_shared<Texture2D>(4, 4);
    const auto theFriend = std::make_shared<Texture2D>(4, 4);
    const auto me = std::make_shared<Texture2D>(4, 4);
    FriendScoreStore::OnFriendPictureReady.Raise("stranger", stranger);
    EXPECT_EQ(pictureOf("FriendPicture"), unknown);
    FriendScoreStore::OnFriendPictureReady.Raise("f1", theFriend);
    // The same event serves both sides, and the id decides which picture is replaced.
    FriendScoreStore::OnFriendPictureReady.Raise("social-me", me);
    EXPECT_EQ(pictureOf("FriendPicture"), theFriend);
    EXPECT_EQ(pictureOf("LocalPicture"), me);
}

TEST_F(SocialCardsScreenTest, ANameIsCutFromItsEndToFitAndNeverBelowNothing) {
    TextMesh& name = *cards->GetTransform().Find("View/Players/FriendName")->GetComponent<TextMesh>();
    const std::string longName = "Wilhelmina Featherstonehaugh-Cholmondeley";
    cards->FitName(name, "Ada");
    EXPECT_EQ(name.GetText(), "Ada");
    cards->FitName(name, longName);
    EXPECT_TRUE(name.GetText().ends_with(Formats::ellipsis));
    EXPECT_LT(Text::Length(name.GetText()), Text::Length(longName));
    // The ellipsis takes three bytes, so cutting them off has to leave an exact beginning of the
    // long name.
    EXPECT_THAT(longName, testing::StartsWith(name.GetText().substr(0, name.GetText().size() - 3)));

    // Beyond the edge of the screen nothing fits, not even the empty text.
    name.GetTransform().SetLocalPosition({400, 0, 0});
    cards->FitName(name, longName);
    // Cutting stops once the name is used up and leaves the ellipsis alone, even though that does
    // not fit either.
    EXPECT_EQ(name.GetText(), Formats::ellipsis);
}

}  // namespace
