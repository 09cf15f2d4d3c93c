/*
 * Plays through the ranking shown after a run, which moves from the saved order of friends to the
 * present one. Tests fill two sides: Save writes the snapshot seen last time, while
 * AddGameCenterFriend and SetTotal provide today's scores. OpenAfterRun then shows the screen and
 * reports the total, and the rows, the pushes and the rewritten snapshot tell what happened. A
 * local HTTP handler collects the targets of the pushes. Other tests cover the window of rows, the
 * switches, messages, rewards and reopening.
 */
#include "screens/rankings/friend_ranking_screen.h"

#include "foundation/game_state.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_text.h"
#include "online/notifications/push_registration.h"
#include "online/social_test.h"
#include "platform/graphics/camera.h"
#include "platform/text/text_mesh.h"
#include "progression/player_progress.h"
#include "support/hand.h"
#include "ui/controls/slider_control.h"
#include "ui/lists/list_row_view.h"
#include "ui/screen_curtain.h"
#include "ui/screen_manager.h"

namespace {

class FriendRankingScreenTest : public SocialTest {
protected:
    FriendRankingScreenTest() {
        for (const char* manager : {"localization", "curtain"}) Spawn(std::string("prefab: managers/") + manager);
        // The address and the handler behind it are in place before PushRegistration is spawned.
        setenv("VELTRANE_PUSH_SERVER_ADDRESS", pushAddress, 1);
        Http::Serve(pushAddress, [this](const HttpRequest& request) {
            // A request without a target is recorded as "", so it still shows up in the list and
            // fails a comparison.
            pushedTo.push_back(WWWForm::Parse(request.body).Find("target").value_or(""));
            return HttpResponse{};
        });
        Spawn("{components: {PushRegistration: {}}}");
        Spawn(
            "{prefab: rig/screens, overrides: {Screens: {components: {ScreenManager: {screenPrefabs: "
            "[screens/friend_ranking]}}}}}");
        RunFrames(2);
        screen = FindObjectOfType<FriendRankingScreen>();
    }

    // Only the first campaign stage gets a score, so the total equals the number passed in.
    static void SetTotal(int score) { PrefsStore::SetScrambledInt(PrefKeys::BestScore(PlayMode::Campaign, 1), score); }

    static void Save(const List<std::pair<std::string, int>>& ranking) {
        FriendList& saved = Board().GetSavedRecords();
        saved.clear();
        for (const auto& [id, score] : ranking)
            saved.push_back(FriendRecord::ConstructRanked(true, id, id, "", score, saved.Count() + 1));
    }

    /// As the results screen does: open behind the curtain, then lift it.
    void OpenAfterRun() {
        ScreenCurtain::GetInstance().ShowImmediate(true);
        ScreenManager::GetInstance().ShowScreen(ScreenNames::friendRanking);
        ScreenCurtain::GetInstance().Show(false);
        // The screen is asked for before the score is reported, so the report finds it already
        // opening. The three seconds after it let the whole change play out.
        Hub().ReportScore(FriendScoreStore::ComputeLocalScore(), LeaderboardIds::totalScore, true);
        RunSeconds(3);
    }

    /// "rank:id" of each row that is shown, top first.
    std::string Rows() const {
        List<std::string> shown;
        for (const Ref<ListRowView>& row : screen->GetRows()) {
            // The list can hold rows that are switched off; they are left out of the text.
            if (row->GetGameObject().IsActiveSelf()) shown.push_back(row->GetBadgeText() + ":" + row->GetRecordId());
        }
        return Text::Join(shown, " ");
    }

    static void TapAt(const Transform& transform) {
        const Vector3 place = transform.GetPosition();
        Hand::Tap(ScreenManager::GetInstance().uiCamera->WorldToScreenPoint(place).XY());
    }
    // The path has to lead to an active object, because the result of the lookup is used without a
    // check.
    static void Tap(const std::string& path) { TapAt(GameObject::Find(path)->GetTransform()); }

    // A hidden object is not found, so this is false for hidden and missing ones alike.
    static bool IsShown(const std::string& path) { return GameObject::Find(path) != nullptr; }
    static std::string Message() {
        return GameObject::Find("FriendRankingScreen/View/Message/Text")->GetComponent<TextMesh>()->GetText();
    }

    static constexpr const char* pushAddress = "http://push.test";
    Ref<FriendRankingScreen> screen;
    List<std::string> pushedTo;
};

TEST_F(FriendRankingScreenTest, AClimbIsPlayedAsOneStepAndEachOvertakenFriendHearsOfIt) {
    for (const auto& [id, score] : {std::pair{"a", 500}, {"b", 400}, {"c", 300}, {"d", 200}})
        AddGameCenterFriend(id, score);
    SetTotal(450);
    SignIn();
    // The player was fifth with 100 and now has 450, which passes b, c and d but not a. Those
    // three, and nobody else, are to be told.
    Save({{"a", 500}, {"b", 400}, {"c", 300}, {"d", 200}, {"me", 100}});
    EventCounter revealed{FriendRankingScreen::OnRevealed};
    OpenAfterRun();
    EXPECT_EQ(revealed.Count(), 1);
    EXPECT_EQ(Rows(), "1:a 2:me 3:b 4:c 5:d");
    EXPECT_EQ(screen->GetStep(), FriendRankingScreen::Step::Idle);
    EXPECT_THAT(pushedTo, testing::ElementsAre("b", "c", "d"));
    // The snapshot now holds what was seen, so the next visit plays nothing again.
    EXPECT_EQ(Describe(Board().GetSavedRecords()), "a:500 me:450 b:400 c:300 d:200");
    // The text above gives only the order of the list. Falling heights show that the rows also
    // came to rest in that order on the screen.
    const List<Ref<ListRowView>>& rows = screen->GetRows();
    for (int i = 1; i < rows.Count(); ++i)
        EXPECT_LT(rows[i]->GetLocalPosition().y, rows[i - 1]->GetLocalPosition().y) << "row " << i;
}

TEST_F(FriendRankingScreenTest, ThePlayersTotalBeforeAnythingWasFlownIsNoScoreToShow) {
    AddGameCenterFriend("a", 500);
    SetTotal(450);
    SignIn();
    Save({{"a", 500}, {"me", 0}});
    // Tells a hidden value, "(none)", from a missing row, "(no row)", so a failure shows which of
    // the two occurred.
    const auto ownValue = [&]() -> std::string {
        for (const Ref<ListRowView>& row : screen->GetRows()) {
            if (row->GetRecordId() != "me") continue;
            return row->GetValueTransform()->GetGameObject().IsActiveSelf() ? row->GetValueText() : "(none)";
        }
        return "(no row)";
    };
    // The opening is written out because the three seconds in OpenAfterRun would run past the
    // Score step, where the value still has to be hidden.
    ScreenCurtain::GetInstance().ShowImmediate(true);
    ScreenManager::GetInstance().ShowScreen(ScreenNames::friendRanking);
    ScreenCurtain::GetInstance().Show(false);
    Hub().ReportScore(FriendScoreStore::ComputeLocalScore(), LeaderboardIds::totalScore, true);
    ASSERT_TRUE(RunUntil([&] { return screen->GetStep() == FriendRankingScreen::Step::Score; }));
    EXPECT_EQ(ownValue(), "(none)");
    RunSeconds(3);
    EXPECT_EQ(ownValue(), "000 000 450");
}

TEST_F(FriendRankingScreenTest, AFriendWhoPassesThePlayerPushesTheRowDown) {
    for (const auto& [id, score] : {std::pair{"a", 500}, {"b", 90}}) AddGameCenterFriend(id, score);
    AddGameCenterFriend("c", 600);
    SetTotal(100);
    SignIn();
    // Friend c was last with 50 and now has 600, so the player drops from rank 2 to rank 3. The
    // player overtook nobody, and no push goes out.
    Save({{"a", 500}, {"me", 100}, {"b", 90}, {"c", 50}});
    OpenAfterRun();
    EXPECT_EQ(Rows(), "1:c 2:a 3:me 4:b");
    EXPECT_TRUE(pushedTo.empty());
}

TEST_F(FriendRankingScreenTest, GoneFriendsLeaveAndNewOnesJoinBeforeTheRowsAreBuilt) {
    for (const auto& [id, score] : {std::pair{"a", 500}, {"new", 50}}) AddGameCenterFriend(id, score);
    SetTotal(100);
    SignIn();
    // The snapshot knows "gone", who is no longer a friend, and lacks "new", who is one now. The
    // rows have to follow today's friends.
    Save({{"a", 500}, {"gone", 300}, {"me", 100}});
    OpenAfterRun();
    EXPECT_EQ(Rows(), "1:a 2:me 3:new");
}

TEST_F(FriendRankingScreenTest, ManyFriendsAreTrimmedToTheWindowAroundThePlayer) {
    for (int i = 0; i < 39; ++i) AddGameCenterFriend(Text::Format("f{:02}", i), 1000 - i);
    SetTotal(1000 - 30);  // below f29 and above f30
    SignIn();
    OpenAfterRun();
    EXPECT_EQ(screen->GetRows().Count(), 10);
    // The player has index 30 of 40 and the window starts at 24, which leaves them in row 6.
    EXPECT_EQ(screen->GetRows()[6]->GetRecordId(), "me");

    // Each case holds the index, the count, and the expected first and last index. The window is
    // ten wide with six above the player, as 30 gives 24 to 33. It is held at both ends: 3 gives 0
    // to 9, and 38 gives 30 to 39. A list of five is kept whole.
    const std::array<std::array<int, 4>, 4> cases{{{3, 40, 0, 9}, {30, 40, 24, 33}, {38, 40, 30, 39}, {2, 5, 0, 4}}};
    for (const auto& [index, count, first, last] : cases) {
        int gotFirst = -1, gotLast = -1;
        FriendRankingScreen::GetWindow(index, count, gotFirst, gotLast);
        EXPECT_EQ(std::pair(gotFirst, gotLast), std::pair(first, last)) << index << " of " << count;
    }
}

TEST_F(FriendRankingScreenTest, ATapFlipsASwitchAndADragSnapsItToWhereItWasGoing) {
    AddGameCenterFriend("a", 500);
    SetTotal(100);
    OpenAfterRun();
    const Ref<SliderControl> gameSwitch =
        GameObject::Find("FriendRankingScreen/View/Services/GameSwitch/Knob")->GetComponent<SliderControl>();
    Tap("FriendRankingScreen/View/Services/GameSwitch");
    RunSeconds(3);
    EXPECT_TRUE(Hub().IsAuthenticated());
    EXPECT_EQ(gameSwitch->GetValue(), 1);
    EXPECT_EQ(Rows(), "1:a 2:me");

    // A drag that goes left, turns back a little and is let go short of the middle still ends on.
    const Vector3 knob = gameSwitch->GetTransform().GetPosition();
    const Camera& camera = *ScreenManager::GetInstance().uiCamera;
    auto at = [&](float x) { return camera.WorldToScreenPoint(knob + Vector3{x, 0, 0}).XY(); };
    Hand::Press(at(0));
    // The last step, from -3 to -2.5, goes right, so the switch returns to on and the player stays
    // signed in.
    for (float x : {-1.0f, -2.0f, -3.0f, -2.5f}) {
        Hand::Move(at(x));
        RunFrames(8);
    }
    Hand::Release();
    RunFrames(2);
    EXPECT_EQ(gameSwitch->GetValue(), 1);
    EXPECT_TRUE(Hub().IsAuthenticated());

    Tap("FriendRankingScreen/View/Services/GameSwitch");
    RunFrames(2);
    EXPECT_EQ(gameSwitch->GetValue(), 0);
}

TEST_F(FriendRankingScreenTest, EachSwitchOpensWhereItsServiceStands) {
    const auto position = [](const std::string& name) {
        return GameObject::Find("FriendRankingScreen/View/Services/" + name + "/Knob")
            ->GetComponent<SliderControl>()
            ->GetValue();
    };
    SignIn();
    OpenAfterRun();
    EXPECT_EQ(position("GameSwitch"), 1);
    EXPECT_EQ(position("SocialSwitch"), 0);
    Hand::HitKey(KeyCode::Escape);
    RunSeconds(2);

    // The session appears while the screen is closed and without a tap, so the knob can only learn
    // of it on opening.
    login.hasSession = true;
    OpenAfterRun();
    EXPECT_EQ(position("SocialSwitch"), 1);
}

TEST_F(FriendRankingScreenTest, MessagesNeedBothServicesOnlineAndTheOfflineOneAlways) {
    OpenAfterRun();
    EXPECT_EQ(Message(), Localization::Get("friends.connectPrompt")) << "signed out";
    EXPECT_FALSE(IsShown("FriendRankingScreen/View/Loading"));
    // The score panel is put away whenever a panel shows.
    EXPECT_FALSE(IsShown("FriendRankingScreen/View/ScorePanel/Content"));
    // German says it at length, and the message shrinks to its panel.
    Localization::SetLanguage(Language::German);
    // Refreshing after the change of language writes the message again, this time in German.
    screen->Refresh();
    const Ref<GameObject> text = GameObject::Find("FriendRankingScreen/View/Message/Text");
    EXPECT_EQ(Message(), Localization::Get("friends.connectPrompt"));
    // The hundredth of a unit allows for rounding when the text is scaled to its box.
    EXPECT_LE(text->GetComponent<TextMesh>()->GetBounds().GetSize().x,
              text->GetComponent<LocalizedText>()->fitBox.x + 0.01f);
    Localization::SetLanguage(Language::English);

    // Nothing is saved yet, so being offline leaves only the message to show. Once Save has filled
    // the snapshot, the message has to go.
    Application::OverrideReachability(false);
    screen->Refresh();
    EXPECT_EQ(Message(), Localization::Get("social.offline"));

    // Offline, a saved ranking is shown as it was.
    Save({{"a", 500}, {"me", 100}});
    screen->Refresh();
    EXPECT_FALSE(IsShown("FriendRankingScreen/View/Message"));

    Application::OverrideReachability(true);
    SignIn();
    // Only the game service is signed in here, so the message is dropped. The same call goes
    // through as soon as the second service has a session.
    screen->ShowMessage("only one service");
    EXPECT_FALSE(IsShown("FriendRankingScreen/View/Message"));
    login.hasSession = true;
    screen->ShowMessage("both services");
    EXPECT_EQ(Message(), "both services");
}

TEST_F(FriendRankingScreenTest, OfflineWithASavedRankingShowsItUnchanged) {
    SignIn();
    Application::OverrideReachability(false);
    // No friends were added and no total was set, so the rows can come only from this snapshot.
    Save({{"a", 500}, {"me", 100}, {"b", 50}});
    ScreenManager::GetInstance().ShowScreen(ScreenNames::friendRanking);
    RunSeconds(1);
    EXPECT_EQ(Rows(), "1:a 2:me 3:b");
}

TEST_F(FriendRankingScreenTest, AWaitingRewardIsClaimedFromItsRowAndTheHintGoes) {
    ASSERT_EQ(PlayerProgress::GetPhase(), 0);
    AddGameCenterFriend("a", 500);
    // The reward waits in the preferences under the friend's id, and has to be there before the
    // rows are built.
    PrefsStore::SetInt(PrefKeys::FriendReward("a"), 40);
    SetTotal(100);
    SignIn();
    OpenAfterRun();
    ASSERT_EQ(Rows(), "1:a 2:me");
    const Ref<TouchControlBase> claim = screen->GetRows()[0]->claimControl;
    ASSERT_TRUE(claim->GetGameObject().IsActiveInHierarchy());
    EXPECT_EQ(claim->GetName(), "0");
    EXPECT_TRUE(IsShown("RewardHint(Clone)"));
    // Kept so that the claim is measured as a gain of 40, whatever number of stars the player
    // starts with.
    const int stars = PlayerProgress::GetStars();
    TapAt(claim->GetTransform());
    RunFrames(2);
    EXPECT_EQ(PlayerProgress::GetStars(), stars + 40);
    // Back at 0, the reward no longer waits and cannot be claimed a second time.
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::FriendReward("a")), 0);
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::rewardHintDue, 1), 0);
    EXPECT_FALSE(IsShown("RewardHint(Clone)"));
}

TEST_F(FriendRankingScreenTest, ItClosesBehindTheCurtainAndCanBeOpenedByNameAgain) {
    AddGameCenterFriend("a", 500);
    SignIn();
    EventCounter closed{FriendRankingScreen::OnClosed};
    for (int visit = 0; visit < 2; ++visit) {
        OpenAfterRun();
        ASSERT_TRUE(screen->IsShown());
        // The first visit leaves by the button and the second by the key. Reaching the second
        // visit at all shows that the screen opens again.
        visit == 0 ? Tap("FriendRankingScreen/View/Back") : Hand::HitKey(KeyCode::Escape);
        RunSeconds(2);
        EXPECT_EQ(closed.Count(), visit + 1);
        EXPECT_FALSE(screen->IsVisible());
        // The curtain stays down for whatever comes next, while the screen stays enabled and
        // registered for its next opening.
        EXPECT_TRUE(ScreenCurtain::GetInstance().IsVisible());
        EXPECT_TRUE(screen->IsEnabled());
        EXPECT_TRUE(ScreenManager::GetInstance().GetScreen(ScreenNames::friendRanking));
    }
}

TEST_F(FriendRankingScreenTest, OpenedByNameAfterASignInElsewhereItAsksForTheRankingItShows) {
    AddGameCenterFriend("a", 500);
    AddGameCenterFriend("b", 300);
    SignIn();
    for (int visit = 0; visit < 2; ++visit) {
        // Opened without OpenAfterRun, so no reported score sets off a ranking and the screen has
        // to ask for one itself. The second visit checks that it does so again and leaves no
        // loading sign behind.
        ScreenManager::GetInstance().ShowScreen(ScreenNames::friendRanking);
        RunSeconds(2);
        ASSERT_TRUE(screen->IsShown());
        EXPECT_EQ(Rows(), "1:a 2:b 3:me") << visit;
        EXPECT_FALSE(IsShown("FriendRankingScreen/View/Loading")) << visit;
        Hand::HitKey(KeyCode::Escape);
        RunSeconds(2);
    }
}

}  // namespace
