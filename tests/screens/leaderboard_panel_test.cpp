/*
 * Shows the leaderboard panel for an unlocked tile and joins its texts into one string, with a bar
 * after each, which the tests search or match as a whole. Each call of Show spawns a new panel, so
 * a change in connection, sign-in, friends or server reply has to be made before the call that
 * should see it.
 */
#include "screens/stage/leaderboard_panel.h"

#include "foundation/game_config.h"
#include "levels/tiles/stage_select_panel.h"
#include "online/social_test.h"
#include "platform/text/text_mesh.h"
#include "progression/event_window.h"

namespace {

class LeaderboardPanelTest : public SocialTest {
protected:
    LeaderboardPanelTest() {
        Spawn("prefab: managers/localization");
        GameConfig::GetInstance().friendsNeeded = 3;
        tile.SetUnlocked(true);
        // The server's time lies between start and end, so the event is running with 25 hours and
        // 2 minutes to go, which the first pattern below expects as 25:0 and so on. The reply must
        // be in place before the event window is first created.
        replies[ServerPaths::eventWindow] = R"({"waitStart": "2030-06-01 00:00:00", "start": "2030-06-02 00:00:00",
            "serverTime": "2030-06-03 00:00:00", "end": "2030-06-04 01:02:00", "nextStart": "2030-06-09 00:00:00"})";
        EventWindow::GetInstance();
    }

    /// Shows a new panel, and gives every text that it then displays. No name may run into the score beside it.
    std::string Show() {
        auto& panel = Spawn<LeaderboardPanel>("prefab: screens/leaderboard_panel");
        panel.ShowForNode(tile);
        RunSeconds(0.5f);
        std::string texts;
        for (const auto& text : panel.GetComponentsInChildren<TextMesh>()) {
            texts += text->GetText() + "|";
            if (text->GetName() == "Name") {
                // The width allowed is 76 units, with a hundredth added for rounding.
                EXPECT_LE(text->GetBounds().GetSize().x, 76.01f) << text->GetText();
            }
        }
        return texts;
    }

    StageSelectPanel tile;
};

TEST_F(LeaderboardPanelTest, ItNamesTheFirstObstacle) {
    Application::OverrideReachability(false);
    EXPECT_THAT(Show(), testing::HasSubstr("internet"));
    Application::OverrideReachability(true);
    EXPECT_THAT(Show(), testing::HasSubstr("Sign in"));
    SignIn();
    EXPECT_THAT(Show(), testing::HasSubstr("|0/3|"));
    AddGameCenterFriend("a", 1);
    Board().RefreshFriends(LeaderboardIds::totalScore);
    RunSeconds(1);
    EXPECT_THAT(Show(), testing::HasSubstr("|1/3|"));
}

TEST_F(LeaderboardPanelTest, ItShowsThreeRowsAroundThePlayerAndSkipsWhatItCannotUse) {
    for (const char* id : {"a", "b", "c", "d-who-chose-a-name-that-is-far-too-long"}) AddGameCenterFriend(id, 1);
    SignIn();
    // An entry without a score, one without an id and one from a stranger are passed over. Of the
    // two usable entries for "a", the first counts: the last case shows 10, not 98.
    const std::string others = R"([{"id": "a"}, {"score": 7}, {"id": "stranger", "score": 99}, {"id": "a", "score": 10},
        {"id": "a", "score": 98}, {"id": "b", "score": 20}, {"id": "c", "score": 30}, {"id": "d-who-chose-a-name-that-is-far-too-long", "score": 40},)";
    // With 50 the player leads and sees ranks 1 to 3. With 25, below 40 and 30, the player is
    // third, between ranks 2 and 4. With 5 the player is last and sees ranks 3 to 5.
    const std::pair<int, const char*> cases[] = {
        {50, R"(.*\|25:0.:..\|1\|.*\|50\|2\|NAME OF D-WHO-CHOSE-A-NAME-THAT-IS-FAR-TOO-LONG\|40\|3\|NAME OF C\|30\|)"},
        {25, R"(.*\|2\|NAME OF C\|30\|3\|.*\|25\|4\|NAME OF B\|20\|)"},
        {5, R"(.*\|3\|NAME OF B\|20\|4\|NAME OF A\|10\|5\|.*\|5\|)"}};
    for (const auto& [score, expected] : cases) {
        replies[ServerPaths::friendScores] = others + R"({"id": ")" + Board().GetLocalGameCenterRecord()->id +
                                             R"(", "score": )" + std::to_string(score) + "}]";
        EXPECT_THAT(Show(), testing::MatchesRegex(expected));
    }
}

}  // namespace
