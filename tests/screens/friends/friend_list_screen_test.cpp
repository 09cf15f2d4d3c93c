/*
 * Plays through the friend list that signs in from buttons, from its opening by the map to its
 * closing. The fixture sets up the managers and a rig with this screen alone, while each test
 * chooses its own friends, scores and sign-ins before calling OpenFromMap. Input goes through the
 * UI camera to simulated taps, and the results are read from rows, messages, stored preferences
 * and reported scores. Friends and logins come from the social fixture, so the order matters: what
 * is set before opening shapes the first list, and what comes later has to refresh it.
 */
#include "screens/friends/friend_list_screen.h"

#include "foundation/localization/localization.h"
#include "foundation/utilities/text_util.h"
#include "online/friends/friend_score_store.h"
#include "online/social_test.h"
#include "platform/graphics/camera.h"
#include "platform/text/text_mesh.h"
#include "support/hand.h"
#include "ui/lists/list_row_view.h"
#include "ui/lists/scroll_list.h"
#include "ui/screen_curtain.h"
#include "ui/screen_manager.h"
#include "ui/ui_manager.h"

namespace {

class FriendListScreenTest : public SocialTest {
protected:
    FriendListScreenTest() {
        for (const char* manager : {"localization", "curtain"}) Spawn(std::string("prefab: managers/") + manager);
        Spawn(
            "{prefab: rig/screens, overrides: {Screens: {components: {ScreenManager: {screenPrefabs: "
            "[screens/friend_list]}}}}}");
        // Two frames let the rig make its screen, which the lookup below then finds.
        RunFrames(2);
        screen = FindObjectOfType<FriendListScreen>();
    }

    /// As the map does: cover, then hand over.
    static void OpenFromMap() {
        ScreenCurtain::GetInstance().ShowImmediate(true);
        UiManager::OnLeaveAfterCover17.Raise();
        // Three seconds cover the opening and the lifting of the curtain; before that, a tap could
        // come too early.
        RunSeconds(3);
    }

    /// "rank:id" of each row, top first.
    std::string Rows() const {
        // Gives text such as "1:a 2:me", or "" when there are no rows.
        List<std::string> shown;
        for (const Ref<ListRowView>& row : screen->GetRows())
            shown.push_back(row->GetBadgeText() + ":" + row->GetRecordId());
        return Text::Join(shown, " ");
    }

    static void TapAt(const Transform& transform) {
        // Hand works in screen points while transforms hold world positions, so the UI camera has
        // to convert.
        Hand::Tap(ScreenManager::GetInstance().uiCamera->WorldToScreenPoint(transform.GetPosition()).XY());
    }
    static void Tap(const std::string& path) { TapAt(GameObject::Find(path)->GetTransform()); }

    Ref<FriendListScreen> screen;
};

TEST_F(FriendListScreenTest, SigningInFromItsButtonListsTheFriendsAndBackReturnsToTheMap) {
    AddGameCenterFriend("a", 500);
    AddGameCenterFriend("b", 50);
    // 100 lies between the friends' 500 and 50, so the player takes rank 2, which is row index 1.
    PrefsStore::SetScrambledInt(PrefKeys::BestScore(PlayMode::Campaign, 1), 100);
    OpenFromMap();
    EXPECT_TRUE(screen->IsShown());
    EXPECT_FALSE(ScreenCurtain::GetInstance().IsVisible());
    EXPECT_EQ(Rows(), "");
    Tap("FriendListScreen/View/Services/SignInGame");
    RunSeconds(4);
    EXPECT_EQ(Rows(), "1:a 2:me 3:b");
    EXPECT_EQ(screen->GetLocalRowIndex(), 1);

    EventCounter closed{FriendListScreen::OnClosedByBack};
    Tap("FriendListScreen/View/Back");
    RunSeconds(2);
    EXPECT_EQ(closed.Count(), 1);
    EXPECT_FALSE(screen->IsVisible());
    EXPECT_TRUE(ScreenManager::GetInstance().GetScreen(ScreenNames::friendList));
}

TEST_F(FriendListScreenTest, TheTotalScoreBoardIsSentOnlyTheStagesThatWereFlown) {
    // The map saves 0 as the best of a stage that it unlocks.
    PrefsStore::SetScrambledInt(PrefKeys::BestScore(PlayMode::Campaign, 1), 100);
    PrefsStore::SetScrambledInt(PrefKeys::BestScore(PlayMode::Campaign, 2), 0);
    // The arena's 60 joins the campaign's 100 in the total of 160 but gets no entry of its own.
    // Campaign stage 1 is reported with its 100, and stage 2 with its 0 is left out.
    PrefsStore::SetScrambledInt(PrefKeys::BestScore(PlayMode::Arena, 1), 60);
    SignIn();
    OpenFromMap();
    // Drops whatever signing in and opening have reported, so only the scores sent by the button
    // are compared.
    services.reportedScores.clear();
    Tap("FriendListScreen/View/Footer/Leaderboard");
    RunSeconds(1);
    // Flushing first makes sure that reports still queued in the hub are part of the comparison.
    Hub().FlushScores();
    EXPECT_THAT(services.reportedScores, testing::UnorderedElementsAre(testing::Pair(LeaderboardIds::totalScore, 160),
                                                                       testing::Pair(LeaderboardIds::Stage(1), 100)));
}

TEST_F(FriendListScreenTest, SignedOutTheListHoldsTheConnectPanelWhoseButtonSignsIn) {
    // The lookup gives null once the content is hidden or gone, and either counts as not shown.
    const auto isPanelShown = [] { return GameObject::Find("FriendListScreen/View/ConnectPanel/Content") != nullptr; };
    AddGameCenterFriend("a", 500);
    PrefsStore::SetScrambledInt(PrefKeys::BestScore(PlayMode::Campaign, 1), 100);
    OpenFromMap();
    ASSERT_TRUE(isPanelShown());
    EXPECT_EQ(GameObject::Find("ConnectPanel/Content/Score/Value")->GetComponent<TextMesh>()->GetText(),
              TextUtil::FormatScore(FriendScoreStore::ComputeLocalScore()))
        << "the friends are ranked by the total";
    Tap("ConnectPanel/Content/SignInGamePanel");
    RunSeconds(4);
    EXPECT_EQ(Rows(), "1:a 2:me");
    EXPECT_FALSE(isPanelShown());
}

TEST_F(FriendListScreenTest, ALongListKeepsTheWindowAboveThePlayer) {
    // Each case holds the count, the player's index, and the expected first and last index. Only
    // the top is cut: index 11 starts at 3 and index 10 at 2, eight above the player, while index
    // 5 starts at 0. The end stays at count - 1, and an index of -1 cuts nothing.
    const std::array<std::array<int, 4>, 5> cases{{
        {12, 11, 3, 11},
        {12, 10, 2, 11},
        {11, 5, 0, 10},
        {30, 5, 0, 29},
        {30, -1, 0, 29},
    }};
    for (const auto& [count, local, first, last] : cases) {
        // No case expects -1, so a result that GetWindow leaves unset fails the comparison.
        int gotFirst = -1, gotLast = -1;
        FriendListBase::GetWindow(count, local, 10, gotFirst, gotLast);
        EXPECT_EQ(std::pair(gotFirst, gotLast), std::pair(first, last)) << local << " of " << count;
    }
    // Eleven friends and the player make 12 records with the player at index 11. As in the first
    // case, indices 3 to 11 remain: nine rows, starting at rank 4.
    for (int i = 0; i < 11; ++i) AddGameCenterFriend(Text::Format("f{:02}", i), 1000 - i);
    PrefsStore::SetScrambledInt(PrefKeys::BestScore(PlayMode::Campaign, 1), 1);
    SignIn();
    OpenFromMap();
    EXPECT_EQ(screen->GetRows().Count(), 9);
    EXPECT_EQ(screen->GetRows().front()->GetBadgeText(), "4");
    EXPECT_EQ(screen->GetRows().back()->GetRecordId(), "me");
}

TEST_F(FriendListScreenTest, TouchingAFriendAsksForTheCardsButTouchingThePlayerDoesNot) {
    AddGameCenterFriend("a", 500);
    PrefsStore::SetScrambledInt(PrefKeys::BestScore(PlayMode::Campaign, 1), 100);
    SignIn();
    OpenFromMap();
    ASSERT_EQ(Rows(), "1:a 2:me");
    List<std::string> tapped;
    FriendListScreen::OnFriendTapped.Add(this, [&](const std::string& id) { tapped.push_back(id); });
    EventCounter cards{FriendListScreen::OnFriendCardsRequested};

    // Row 1 is the player's own, and touching it must not announce a friend.
    TapAt(screen->GetRows()[1]->GetTransform());
    RunFrames(2);
    EXPECT_TRUE(tapped.empty());

    TapAt(screen->GetRows()[0]->GetTransform());
    RunSeconds(2);
    EXPECT_THAT(tapped, testing::ElementsAre("a"));
    EXPECT_EQ(cards.Count(), 1);
    // The default of 1 makes the check fail if the key was never written.
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::friendRowHintDue, 1), 0);
}

TEST_F(FriendListScreenTest, TheHintOverTheNeighboursScoreStaysInsideTheListsFrame) {
    AddGameCenterFriend("a", 500);
    PrefsStore::SetScrambledInt(PrefKeys::BestScore(PlayMode::Campaign, 1), 100);
    SignIn();
    OpenFromMap();
    ASSERT_EQ(Rows(), "1:a 2:me");
    // It rides on the score of the row beside the player's.
    const Ref<Transform> hint = screen->GetRows()[0]->GetValueTransform()->Find("Hint");
    ASSERT_TRUE(hint && hint->GetGameObject().IsActiveInHierarchy());
    // Distances are taken from the screen's own middle, so they hold wherever the rig stands.
    const float middle = screen->GetTransform().GetPosition().x;
    // Content keeps within 69 units of the middle, where the frame's ring lies at 73.
    for (const char* part : {"Bubble", "Text"}) {
        const Bounds bounds = hint->Find(part)->GetComponent<Renderer>()->GetBounds();
        EXPECT_LE(bounds.GetMax().x - middle, 69) << part;
        EXPECT_GE(bounds.GetMin().x - middle, -69) << part;
    }
}

TEST_F(FriendListScreenTest, OfflineItSaysSoAndTheSecondVisitAsksAboutNotificationsOnce) {
    // A device that shows no notifications says so to the yes.
    const FakeDevice& device = InstallFake<FakeDevice>();
    // Set before the opening, so the first list is already built without a connection.
    Application::OverrideReachability(false);
    OpenFromMap();
    EXPECT_EQ(GameObject::Find("FriendListScreen/View/Message/Text")->GetComponent<TextMesh>()->GetText(),
              Localization::Get("social.offline"));
    EXPECT_FALSE(GameObject::Find("FriendListScreen/View/ConnectPanel/Content")) << "it would offer what cannot work";
    Application::OverrideReachability(true);
    Hand::HitKey(KeyCode::Escape);
    RunSeconds(2);
    // This is the second visit, and the connection is back; now the question about notifications
    // is due.
    OpenFromMap();
    ASSERT_TRUE(GameObject::Find("NotificationPrompt/Allow"));
    Tap("NotificationPrompt/Allow");
    RunSeconds(1);
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::pushAccepted), 1);
    EXPECT_FALSE(GameObject::Find("NotificationPrompt/Allow"));
    ASSERT_EQ(device.alerts.Count(), 1);
    EXPECT_EQ(device.alerts[0].message, Localization::Get("notifications.unavailable"));
    Hand::HitKey(KeyCode::Escape);
    RunSeconds(2);
    // A third visit shows that the answer was kept and the question does not return.
    OpenFromMap();
    EXPECT_FALSE(GameObject::Find("NotificationPrompt/Allow"));
}

TEST_F(FriendListScreenTest, WithNobodyToRankThePlayerIsListedAloneAndTheSignInGivesWayToItsState) {
    const auto isShown = [](const std::string& name) {
        return GameObject::Find("FriendListScreen/View/Services/" + name) != nullptr;
    };
    const auto message = [] {
        // Null stands for a hidden message and is read as "", so the callers need not tell the two
        // apart.
        const Ref<GameObject> text = GameObject::Find("FriendListScreen/View/Message/Text");
        return text ? text->GetComponent<TextMesh>()->GetText() : "";
    };
    OpenFromMap();
    EXPECT_TRUE(isShown("SignInGame"));
    EXPECT_FALSE(isShown("GameSignedIn"));

    Tap("FriendListScreen/View/Services/SignInGame");
    RunSeconds(4);
    EXPECT_EQ(Rows(), "1:me");
    EXPECT_EQ(screen->GetLocalRowIndex(), 0);
    EXPECT_EQ(message(), "") << "with one service there is no message";
    EXPECT_FALSE(isShown("SignInGame"));
    EXPECT_TRUE(isShown("GameSignedIn"));

    // The second service changes the player's id to social-me. With both connected and still no
    // friends, the message appears beside the player's row.
    LogIn();
    RunSeconds(2);
    EXPECT_EQ(Rows(), "1:social-me");
    EXPECT_EQ(message(), Localization::Get("friends.noFriends"));
}

}  // namespace
