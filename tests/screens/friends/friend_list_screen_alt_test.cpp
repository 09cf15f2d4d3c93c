/*
 * Plays through the friend list whose services are turned on and off by sliding switches. The
 * fixture spawns the managers and a screen rig holding just this screen, and OpenFromMap raises
 * the event that brings it up behind the curtain. Taps and drags start from world positions that
 * the UI camera turns into screen points; the results are read from the rows, the knobs, the
 * message and the services themselves. Simulated time has to run after each action, since signing
 * in, ranking and closing take effect over later frames. A second fixture loads whole scenes and
 * compares the screens they register.
 */
#include "screens/friends/friend_list_screen_alt.h"

#include "foundation/localization/localization.h"
#include "online/social_test.h"
#include "platform/graphics/camera.h"
#include "platform/scene/engine.h"
#include "platform/text/text_mesh.h"
#include "screens/friends/target_toggle_alt.h"
#include "support/hand.h"
#include "ui/controls/slider_control.h"
#include "ui/lists/list_row_view.h"
#include "ui/lists/scroll_list.h"
#include "ui/screen_curtain.h"
#include "ui/screen_manager.h"
#include "ui/ui_manager.h"

namespace {

class FriendListScreenAltTest : public SocialTest {
protected:
    FriendListScreenAltTest() {
        for (const char* manager : {"localization", "curtain"}) Spawn(std::string("prefab: managers/") + manager);
        Spawn(
            "{prefab: rig/screens, overrides: {Screens: {components: {ScreenManager: {screenPrefabs: "
            "[screens/friend_list_alt]}}}}}");
        // The screen can be looked up only after the rig has made it from its prefab list.
        RunFrames(2);
        screen = FindObjectOfType<FriendListScreenAlt>();
        // Taken before the first opening, while its path below View still leads to it. Part reads
        // screen, so the line above has to come first.
        hint = Part("Hint");
        // A score of 100 puts the player between friends with 500 and 50, which gives "1:a 2:me
        // 3:b".
        PrefsStore::SetScrambledInt(PrefKeys::BestScore(PlayMode::Campaign, 1), 100);
    }

    /// As the map does: cover, then hand over.
    static void OpenFromMap() {
        ScreenCurtain::GetInstance().ShowImmediate(true);
        UiManager::OnLeaveAfterCover17.Raise();
        RunSeconds(3);
    }

    /// "rank:id" of each row, top first.
    std::string Rows() const {
        List<std::string> shown;
        for (const Ref<ListRowView>& row : screen->GetRows())
            shown.push_back(row->GetBadgeText() + ":" + row->GetRecordId());
        return Text::Join(shown, " ");
    }

    static Vector2 ScreenPoint(Vector3 world) {
        return ScreenManager::GetInstance().uiCamera->WorldToScreenPoint(world).XY();
    }
    static void Tap(const std::string& path) {
        Hand::Tap(ScreenPoint(GameObject::Find(path)->GetTransform().GetPosition()));
    }
    /// Moves the knob through these distances from where it was along the switch and lets go, too slowly for a tap.
    static void DragKnob(const std::string& name, std::initializer_list<float> units) {
        const Vector3 knob = GameObject::Find(name + "/Knob")->GetTransform().GetPosition();
        Hand::Press(ScreenPoint(knob));
        for (const float distance : units) {
            // Each distance counts from the knob's starting place and not from the previous point:
            // {4, 2} goes out to 4, then back to 2.
            Hand::Move(ScreenPoint(knob + Vector3::right * distance));
            // The ten frames after each move stretch the touch, so that its release counts as the
            // end of a drag.
            RunFrames(10);
        }
        Hand::Release();
        RunSeconds(2);
    }
    // A value of 0 means the switch is off and 1 means it is on.
    static SliderControl& Switch(const std::string& name) {
        return *GameObject::Find(name + "/Knob")->GetComponent<SliderControl>();
    }
    /// Inactive ones too, by their path below View.
    GameObject& Part(const std::string& path) const {
        return screen->GetTransform().Find("View/" + path)->GetGameObject();
    }
    bool IsShown(const std::string& path) const { return Part(path).IsActiveInHierarchy(); }
    // A hidden text reads as "", so a message left over in the mesh does not count as shown.
    std::string Message() const {
        return IsShown("Message/Text") ? Part("Message/Text").GetComponent<TextMesh>()->GetText() : "";
    }

    // Installed by the member initialiser, hence before the constructor body spawns the managers
    // and the screen.
    FakeDevice& device = InstallFake<FakeDevice>();
    Ref<FriendListScreenAlt> screen;
    /// It moves into the rows.
    Ref<GameObject> hint;
};

TEST_F(FriendListScreenAltTest, TappingASwitchSignsInAndListsTheFriendsAndBackReturnsToTheMap) {
    AddGameCenterFriend("a", 500);
    AddGameCenterFriend("b", 50);
    EventCounter requested{FriendListScreenAlt::OnGameCenterSignInRequested};
    OpenFromMap();
    EXPECT_TRUE(screen->IsShown());
    EXPECT_FALSE(ScreenCurtain::GetInstance().IsVisible());
    EXPECT_EQ(Rows(), "");
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(Switch("GameSwitch").GetValue(), 0);

    Tap("GameSwitch");
    RunSeconds(4);
    EXPECT_EQ(Rows(), "1:a 2:me 3:b");
    EXPECT_EQ(screen->GetLocalRowIndex(), 1);
    EXPECT_EQ(Switch("GameSwitch").GetValue(), 1);
    // Signing in took one tap and has to raise one request, even though the knob moved and the
    // list was rebuilt as well.
    EXPECT_EQ(requested.Count(), 1);

    // A tap on a switch that is on turns the service off.
    Tap("GameSwitch");
    RunSeconds(1);
    EXPECT_EQ(Switch("GameSwitch").GetValue(), 0);
    EXPECT_FALSE(Board().IsGameCenterFriend("a"));

    EventCounter closed{FriendListScreenAlt::OnClosedByBack};
    Tap("FriendListScreenAlt/View/Back");
    RunSeconds(2);
    EXPECT_EQ(closed.Count(), 1);
    EXPECT_FALSE(screen->IsVisible());
    // Closing hides the screen but leaves it registered, so the map can open it again.
    EXPECT_TRUE(ScreenManager::GetInstance().GetScreen(ScreenNames::friendListAlt));
}

TEST_F(FriendListScreenAltTest, EachServicesNameLightsWithItsSwitchAndTheGamesNameSignsInToo) {
    OpenFromMap();
    EXPECT_FALSE(IsShown("Labels/ConnectGame/On"));
    Tap("FriendListScreenAlt/View/Labels/ConnectGame");
    RunSeconds(4);
    EXPECT_EQ(Switch("GameSwitch").GetValue(), 1);
    // No friend was added here, so a successful sign-in lists the player alone.
    EXPECT_EQ(Rows(), "1:me");
    EXPECT_TRUE(IsShown("Labels/ConnectGame/On"));
    EXPECT_FALSE(IsShown("Labels/ConnectGame/Off"));
    EXPECT_FALSE(IsShown("Labels/SocialLabel/On"));

    Tap("FriendListScreenAlt/View/Labels/SocialLabel");
    RunSeconds(1);
    EXPECT_FALSE(FacebookService::IsSessionValid()) << "only the switch connects the social network";
    Tap("SocialSwitch");
    RunSeconds(2);
    EXPECT_TRUE(IsShown("Labels/SocialLabel/On"));
}

TEST_F(FriendListScreenAltTest, ADraggedKnobSnapsToTheEndItLastMovedTowardsAndActsThere) {
    AddGameCenterFriend("a", 500);
    SignIn();
    OpenFromMap();
    ASSERT_EQ(Switch("GameSwitch").GetValue(), 1);
    ASSERT_EQ(Rows(), "1:a 2:me");

    // Out and part of the way back: off, which changes nothing, and the next tap still flips it.
    DragKnob("SocialSwitch", {4, 2});
    EXPECT_EQ(Switch("SocialSwitch").GetValue(), 0);
    EXPECT_FALSE(FacebookService::IsSessionValid());
    Tap("SocialSwitch");
    RunSeconds(2);
    EXPECT_EQ(Switch("SocialSwitch").GetValue(), 1);
    EXPECT_TRUE(FacebookService::IsSessionValid());

    // SignIn left this switch on, so a single move to the left turns it off and has to drop the
    // service's friends as well.
    DragKnob("GameSwitch", {-6});
    EXPECT_EQ(Switch("GameSwitch").GetValue(), 0);
    EXPECT_FALSE(Board().IsGameCenterFriend("a"));

    // The way turns right once, from -6 to -4, but the last move from -4 to -7 goes left, and that
    // decides for off.
    DragKnob("SocialSwitch", {-3, -6, -4, -7});
    EXPECT_EQ(Switch("SocialSwitch").GetValue(), 0);
    EXPECT_FALSE(FacebookService::IsSessionValid());
}

TEST_F(FriendListScreenAltTest, WithNobodyRankedItShowsThePlayerAloneOrSaysWhy) {
    OpenFromMap();
    // Raising the event by hand with an empty list stands in for a ranking that found nobody. The
    // same event gives three outcomes below, depending on the connection and the login.
    FriendScoreStore::OnFriendsRanked.Raise({});
    RunFrames(2);
    EXPECT_EQ(Rows(), "");
    EXPECT_EQ(Message(), Localization::Get("social.notSignedIn"));

    Application::OverrideReachability(false);
    FriendScoreStore::OnFriendsRanked.Raise({});
    RunFrames(2);
    EXPECT_EQ(Message(), Localization::Get("social.offline"));
    Application::OverrideReachability(true);

    // With a login the player has an id of their own to list, so a row takes the place of the
    // message. The fixture's 100 is shown padded to nine digits.
    LogIn();
    FriendScoreStore::OnFriendsRanked.Raise({});
    RunFrames(3);
    ASSERT_EQ(Rows(), "1:social-me");
    EXPECT_EQ(screen->GetRows()[0]->GetText(), "Social Me");
    EXPECT_EQ(screen->GetRows()[0]->GetValueText(), "000 000 100");
    EXPECT_EQ(screen->GetLocalRowIndex(), 0);
    EXPECT_EQ(Message(), "");
}

TEST_F(FriendListScreenAltTest, ALongListKeepsTheWindowAndADragOfSixUnitsPicksNoFriend) {
    // The friends score 1000 down to 990 and the player 1, which makes the player twelfth. Nine
    // rows remain, ranks 4 to 12, with the player last.
    for (int i = 0; i < 11; ++i) AddGameCenterFriend(Text::Format("f{:02}", i), 1000 - i);
    PrefsStore::SetScrambledInt(PrefKeys::BestScore(PlayMode::Campaign, 1), 1);
    SignIn();
    OpenFromMap();
    ASSERT_EQ(screen->GetRows().Count(), 9);
    EXPECT_EQ(screen->GetRows().front()->GetBadgeText(), "4");
    EXPECT_EQ(screen->GetRows().back()->GetRecordId(), "me");

    // The hint goes and is switched off before the friend is announced.
    List<std::string> tapped;
    FriendListScreenAlt::OnFriendTapped.Add(this, [&](const std::string& id, const std::string& name) {
        EXPECT_FALSE(hint->IsActiveInHierarchy());
        EXPECT_EQ(PrefsStore::GetInt(PrefKeys::friendRowHintDue, 1), 0);
        tapped.push_back(id + ":" + name);
    });
    // Counts the request for the cards, which has to follow the real tap once and must not come
    // from the drag.
    EventCounter cards{FriendListScreenAlt::OnFriendCardsRequested};
    ScrollList& list = *Part("List").GetComponent<ScrollList>();
    Camera& camera = *ScreenManager::GetInstance().uiCamera;
    const Vector3 row = screen->GetRows()[6]->GetTransform().GetPosition();
    // The list's tap event is raised directly with a drag of 6 units behind it, so the screen
    // itself has to turn it down.
    list.SetDragDistance(6);
    list.OnTapped.Raise(list, 0, camera, camera.WorldToScreenPoint(row));
    RunSeconds(1);
    EXPECT_TRUE(tapped.empty());

    ASSERT_TRUE(hint->IsActiveInHierarchy());
    // Row 6 lies six below rank 4 and so holds rank 10. The names count from 00, which makes that
    // friend f09.
    Hand::Tap(ScreenPoint(screen->GetRows()[6]->GetTransform().GetPosition()));
    RunSeconds(2);
    EXPECT_THAT(tapped, testing::ElementsAre("f09:Name of f09"));
    EXPECT_EQ(cards.Count(), 1);
    EXPECT_FALSE(screen->IsVisible());
}

TEST_F(FriendListScreenAltTest, TheInvitationFollowsTheRowsWhereMailCanBeSent) {
    AddGameCenterFriend("a", 500);
    SignIn();
    OpenFromMap();
    GameObject& invite = Part("List/Rows/Mail");
    ASSERT_TRUE(invite.IsActiveInHierarchy());
    // The invitation is placed from the last row: 16 units down, then 35 to the left and 2 further
    // down. A longer list moves it along.
    const Vector3 below = screen->GetRows().back()->GetTransform().GetLocalPosition() - Vector3::up * 16;
    EXPECT_THAT(invite.GetTransform().GetLocalPosition(), IsNear(below + Vector3{-35, -2, 0}));

    Tap("Rows/Mail");
    RunSeconds(1);
    ASSERT_EQ(device.mails.Count(), 1);
    EXPECT_EQ(device.mails[0].subject, Localization::Get("friends.mailSubject"));
    EXPECT_TRUE(device.mails[0].isHtml);

    // A mail that nothing on the device takes is told.
    device.canSendMail = false;
    Tap("Rows/Mail");
    RunSeconds(1);
    ASSERT_EQ(device.alerts.Count(), 1);
    EXPECT_EQ(device.alerts[0].message, Localization::Get("friends.mailFailed"));
    // The toggle looks at the device again before the screen is reopened; the friends then stay
    // listed while the invitation is gone.
    FindObjectOfType<TargetToggleAlt>()->CheckMail();
    Hand::HitKey(KeyCode::Escape);
    RunSeconds(2);
    OpenFromMap();
    EXPECT_EQ(Rows(), "1:a 2:me");
    EXPECT_FALSE(invite.IsActiveInHierarchy());
}

TEST_F(FriendListScreenAltTest, ThePanelOffersTheSocialConnectionThatSuitsThePlayer) {
    OpenFromMap();
    EXPECT_TRUE(IsShown("InvitePanel/Prompt/ConnectSocialForReward"));
    EXPECT_FALSE(IsShown("InvitePanel/Prompt/ReconnectSocial"));

    Tap("InvitePanel/Prompt/ConnectSocialForReward");
    RunSeconds(3);
    EXPECT_TRUE(FacebookService::IsSessionValid());
    EXPECT_EQ(Switch("SocialSwitch").GetValue(), 1);
    EXPECT_TRUE(IsShown("InvitePanel/Prompt/SignOutSocial"));
    EXPECT_FALSE(IsShown("InvitePanel/Prompt/ConnectSocialForReward"));

    Tap("InvitePanel/Prompt/SignOutSocial");
    RunSeconds(2);
    EXPECT_FALSE(FacebookService::IsSessionValid());
    EXPECT_EQ(Switch("SocialSwitch").GetValue(), 0);
    // After signing out, the panel offers to reconnect, and the screen stays open throughout.
    EXPECT_TRUE(IsShown("InvitePanel/Prompt/ReconnectSocial"));
    EXPECT_TRUE(screen->IsShown());
}

TEST_F(FriendListScreenAltTest, ResumingRebuildsAListThatWasShownAndOpensNoOther) {
    AddGameCenterFriend("a", 500);
    SignIn();
    // The screen has not been opened yet, so a pause and a resume must leave it closed.
    Engine::SetPaused(true);
    Engine::SetPaused(false);
    RunSeconds(1);
    EXPECT_FALSE(screen->IsVisible());

    OpenFromMap();
    ASSERT_EQ(Rows(), "1:a 2:me");
    Application::OverrideReachability(false);
    // The connection is lost before the pause, so the rebuild on resuming has to find it gone and
    // say so.
    Engine::SetPaused(true);
    Engine::SetPaused(false);
    RunSeconds(1);
    EXPECT_EQ(Message(), Localization::Get("social.offline"));
    // No resume follows this time: the rows have to come back from the connection's return alone.
    Application::OverrideReachability(true);
    RunSeconds(2);
    EXPECT_TRUE(screen->IsShown());
    EXPECT_EQ(Rows(), "1:a 2:me");
    EXPECT_EQ(Message(), "");
}

}  // namespace

namespace {

/// The screens that the open scene's manager has made.
std::set<std::string> RegisteredScreens() {
    std::set<std::string> names;
    for (const Ref<Transform>& child : ScreenManager::GetInstance().GetTransform().GetChildren()) {
        // The manager may have children that are not screens; only names it can look up again are
        // kept. The set makes their order irrelevant.
        if (ScreenManager::GetInstance().GetScreen(child->GetName())) names.insert(child->GetName());
    }
    return names;
}

class FriendsSwitchesSceneTest : public GameTest {};

TEST_F(FriendsSwitchesSceneTest, HoldsTheScreensOfAStageWithThisListInPlaceOfTheOther) {
    LoadScene(SceneNames::boot);
    // The key of the first campaign stage also serves as the name of its scene.
    LoadScene(PrefKeys::ModeKey(PlayMode::Campaign, 1));
    RunFrames(2);
    std::set<std::string> expected = RegisteredScreens();
    // Erasing one name proves that the stage held the other list. Without this check the
    // comparison could pass with nothing replaced.
    ASSERT_EQ(expected.erase(ScreenNames::friendList), 1);
    expected.insert(ScreenNames::friendListAlt);

    LoadScene(SceneNames::friendsSwitches);
    RunFrames(2);
    EXPECT_EQ(RegisteredScreens(), expected);
}

}  // namespace
