#include "screens/friends/panel_home.h"

#include "foundation/game_state.h"
#include "online/social_test.h"
#include "platform/text/text_mesh.h"

namespace {

class PanelHomeTest : public SocialTest {
protected:
    PanelHomeTest() { Spawn("prefab: managers/localization"); }

    // The path starts at the panel and must exist, since the result of Find is used unchecked. A
    // child under a hidden parent counts as inactive too.
    bool IsActive(const char* path) const {
        return panel->GetTransform().Find(path)->GetGameObject().IsActiveInHierarchy();
    }

    Ref<PanelHome> panel;
};

TEST_F(PanelHomeTest, ItShowsTheScoreUntilThereIsARankingAndSwitchesItsBadgesAtOnce) {
    GameObject& home = Spawn("{name: Home}");
    panel = Spawn<PanelHome>("prefab: screens/friends/connect_panel");
    panel->GetTransform().SetParent(home.GetTransform(), Keep::LocalPose);
    panel->RememberHome();
    PrefsStore::SetScrambledInt(PrefKeys::BestScore(GameState::GetModeKey()), 1234);
    FriendScoreStore::GetInstance().GetSavedRecords().push_back(
        FriendRecord::ConstructRanked(true, "a", "A", "", 5, 1));

    // Signed in nowhere, a saved ranking does not count. The score is grouped as in the rankings and on the cards.
    panel->Refresh();
    EXPECT_EQ(panel->GetTransform().Find("Content/Score/Value")->GetComponent<TextMesh>()->GetText(), "000 001 234");
    EXPECT_TRUE(IsActive("Content/Gift"));
    // The flag is stored before the event is raised, and no Refresh follows, so the badges must
    // switch from the event alone.
    FacebookService::SetConnectRewardGranted(1);
    FacebookService::OnConnectRewardGranted.Raise();
    EXPECT_FALSE(IsActive("Content/Gift"));
    EXPECT_TRUE(IsActive("Content/Done"));

    SignIn();
    panel->Refresh();
    EXPECT_FALSE(IsActive("Content/Score"));
    EXPECT_FALSE(IsActive("Content/SignInGamePanel"));

    // Borrowed into another layout, it goes home and hides.
    GameObject& other = Spawn("{name: Other, position: [5, 5, 0]}");
    panel->GetTransform().SetParent(other.GetTransform(), Keep::LocalPose);
    panel->ReturnAndHide();
    EXPECT_EQ(panel->GetTransform().GetParent().Get(), &home.GetTransform());
    EXPECT_FALSE(IsActive("Content"));
}

}  // namespace
