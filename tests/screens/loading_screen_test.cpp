/*
 * Checks which hint the loading screen shows and when the screen goes away, in its two roles: the
 * display that starts a level, run by ShowForLevelLoad, and the level's own screen, which the
 * later tests open through the menus. The showMap preference tells the two apart, and
 * nextLoadingHint carries the place in the list from one to the other. Random draws are replaced
 * by fixed ones where chance decides.
 */
#include "screens/stage/loading_screen.h"

#include "foundation/game_state.h"
#include "foundation/input_layer.h"
#include "foundation/localization/localization.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "platform/text/text_mesh.h"
#include "progression/items/item_id.h"
#include "progression/items/item_store.h"
#include "support/menu_test.h"
#include "ui/screen_curtain.h"
#include "ui/ui_manager.h"

namespace {

class LoadingScreenTest : public MenuTest {
protected:
    LoadingScreenTest() {
        for (const char* name : {"localization", "game", "item_store", "curtain"})
            Spawn(std::string("prefab: managers/") + name);
        WriteAsset("scenes/stage1.yaml", "children: []");
    }

    /// What the display that starts a level shows: its hint, or the empty text.
    std::string ShowForLevelLoad() {
        PrefsStore::SetInt(PrefKeys::showMap, 1);
        GameObject& screen = Spawn("prefab: screens/loading");
        // This event sets the display going; two frames later the hint has been chosen and can be
        // read.
        UiManager::OnLeaveAfterCover21.Raise();
        RunFrames(2);
        const Transform& hint = *screen.GetTransform().Find("View/Hint");
        const std::string shown =
            hint.GetGameObject().IsActiveSelf() ? hint.Find("Text")->GetComponent<TextMesh>()->GetText() : "";
        // Before it loads the level.
        DestroyImmediate(screen);
        return shown;
    }

    static std::string Hint(const char* key) { return Localization::Get(key); }

    const EventCounter dismissed{LoadingScreen::OnDismissed};
};

TEST_F(LoadingScreenTest, TheItemHintComesOnceThenEachHintInTurnThenOneLoadInTen) {
    // Granting the item makes its hint due, and that one comes ahead of the list. The six hints
    // after it still start from the first, so it does not use up a turn.
    ItemStore::GetInstance().GrantItem(KeyOf(ItemId::ChargeShot), true);
    EXPECT_EQ(ShowForLevelLoad(), Hint("hint.charge"));
    for (const char* key :
         {"hint.slowMotion", "hint.upgrade", "hint.chain", "hint.missions", "hint.rescue", "hint.powerUps"}) {
        EXPECT_EQ(ShowForLevelLoad(), Hint(key));
    }
    // The limit is exclusive: a draw of 0.09 brings a hint and 0.1 brings none. The fixed source
    // answers each draw with the same number, so 0.09 also picks the hint, near the start of the
    // list.
    for (const auto& [draw, hint] : {std::pair{0.09f, Hint("hint.slowMotion")}, {0.1f, std::string()}}) {
        Random::SetSource([draw] { return draw; });
        EXPECT_EQ(ShowForLevelLoad(), hint) << draw;
    }
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::itemHintDue), 0);
}

// The hint that sends the player to the pause screen for "Drag anywhere" was drawn for one who had chosen it there.
TEST_F(LoadingScreenTest, TheHintToDragAnywhereIsLeftOutOnceThePlayerDoes) {
    PrefsStore::SetInt(PrefKeys::nextLoadingHint, 6);
    for (const auto& [mode, hint] :
         {std::pair{ControlMode::Absolute, "hint.steering"}, {ControlMode::Relative, "hint.powerUps"}}) {
        GameState::SetControlMode(mode);
        // One load in ten draws a hint, and the draw lands at four fifths of the list.
        int draws = 0;
        // Odd draws return 0.05, which passes the one-in-ten chance, and even ones 0.8, which
        // picks the hint. The counter starts again for each mode, so that the chance is drawn
        // first both times.
        Random::SetSource([&draws] { return ++draws % 2 == 1 ? 0.05f : 0.8f; });
        EXPECT_EQ(ShowForLevelLoad(), Hint(hint)) << static_cast<int>(mode);
        // The source holds a reference to the counter, which ends with this pass, so it has to be
        // removed before then.
        Random::SetSource({});
    }
}

TEST_F(LoadingScreenTest, TheLevelsOwnScreenRepeatsTheHintAndWaitsForContinue) {
    ASSERT_EQ(ShowForLevelLoad(), Hint("hint.slowMotion"));
    PrefsStore::SetInt(PrefKeys::showMap, 0);
    SpawnMenus("screens/loading");
    RunSeconds(1);
    ScreenBase& screen = ScreenManager::GetInstance().GetScreenByName("LoadingScreen");
    EXPECT_EQ(screen.GetTransform().Find("View/Hint/Text")->GetComponent<TextMesh>()->GetText(),
              Hint("hint.slowMotion"));
    // The display before it moved the place from 0 to 1, and repeating leaves it there.
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::nextLoadingHint), 1) << "no new hint is drawn";
    EXPECT_EQ(dismissed.Count(), 0);

    const Vector3 button = screen.GetTransform().Find("View/Launch")->GetPosition();
    Hand::Tap(At(button.x, button.y));
    EXPECT_TRUE(RunUntil([&] { return dismissed.Count() == 1; }, 2));
    RunSeconds(1);
    EXPECT_FALSE(screen.IsVisible());
    EXPECT_TRUE(ScreenCurtain::GetInstance().IsVisible()) << "for the shop to lift";
}

TEST_F(LoadingScreenTest, TheLevelsOwnScreenLeavesAtOnceWithNothingToRepeat) {
    // A place far past the end of the list leaves no hint to repeat, so the dismissal must come
    // without a tap.
    PrefsStore::SetInt(PrefKeys::nextLoadingHint, 99);
    PrefsStore::SetInt(PrefKeys::showMap, 0);
    SpawnMenus("screens/loading");
    EXPECT_TRUE(RunUntil([&] { return dismissed.Count() == 1; }, 2));
    RunSeconds(1);
    EXPECT_FALSE(ScreenManager::GetInstance().GetScreenByName("LoadingScreen").IsVisible());
}

}  // namespace
