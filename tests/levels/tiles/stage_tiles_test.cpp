/*
 * Writes mission states, medal marks and locks into the preferences, opens the real map and reads
 * its tiles. Medals are checked in two ways: by whether their objects are switched on, and by what
 * a tile answers about the third one. Levels count from 1 in the save and in tile names, but
 * GetTile counts from 0.
 */
#include "foundation/game_state.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "levels/tiles/level_tile.h"
#include "progression/player_progress.h"
#include "support/menu_test.h"
#include "ui/missions/save_keys.h"
#include "ui/ui_manager.h"

namespace {

/// The tiles of the real map, read after it has opened over a prepared save.
class StageTilesTest : public MenuTest {
protected:
    StageTilesTest() { PlayerProgress::SetPhase(PlayerProgress::phaseRegular); }

    static void SetMissions(int level, PlayMode mode, int difficulty, const List<int>& states) {
        for (int i = 0; i < states.Count(); ++i)
            PrefsStore::SetInt(SaveKeys::Compose(level, i, difficulty, mode), states[i]);
    }

    void OpenMap() {
        for (const char* name : {"managers/game", "managers/stage_settings", "managers/item_store",
                                 "managers/card_manager", "managers/curtain", "rig/missions"})
            Spawn(std::string("prefab: ") + name);
        map = SpawnMenus("screens/map").GetScreen("UiManager").As<UiManager>();
        RunFrames(2);
    }
    // This reads the medal's own switch, so a hidden parent does not make a raised medal look
    // down.
    bool IsMedalUp(const std::string& tile, int medal) const {
        const std::string path = Text::Format("View/Window/Chart/{}/Medal{}", tile, medal);
        return map->GetTransform().Find(path)->GetGameObject().IsActiveSelf();
    }

    Ref<UiManager> map;
};

TEST_F(StageTilesTest, ATileShowsOnlyTheMedalsItHasNotPresentedUntilAskedForAll) {
    SetMissions(1, PlayMode::Campaign, 0, {1, 1, 1, 1});
    SetMissions(1, PlayMode::Campaign, 1, {1, 1, 1, 1});
    // Medal 1 is earned but already marked as shown, so it stays down while medal 2, also earned,
    // comes up.
    PrefsStore::SetInt(PrefKeys::MedalShown(PlayMode::Campaign, 1, 1), 1);
    // The arena's tile hides a medal whose column still holds a mission that is new.
    GameState::MarkLevelDone(PlayMode::Arena, 1);
    SetMissions(1, PlayMode::Arena, 0, {1, 2, 1, 1});
    OpenMap();

    EXPECT_FALSE(IsMedalUp("Stage1", 1));
    EXPECT_TRUE(IsMedalUp("Stage1", 2));
    EXPECT_FALSE(IsMedalUp("Arena1", 1));
    // Opening the map has rewritten the stored 2 as 1, yet the tile still remembers that the
    // mission is new.
    EXPECT_EQ(PrefsStore::GetInt(SaveKeys::Compose(1, 1, 0, PlayMode::Arena)), 1);
    EXPECT_TRUE(map->GetTile(0, PlayMode::Arena).IsMissionNew(1, 0));

    map->GetTile(0, PlayMode::Campaign).ShowMedals();
    map->GetTile(0, PlayMode::Arena).ShowMedals();
    EXPECT_TRUE(IsMedalUp("Stage1", 1));
    EXPECT_TRUE(IsMedalUp("Arena1", 1));
    // ShowMedals raises what is earned and no more: no missions were stored for the third column.
    EXPECT_FALSE(IsMedalUp("Stage1", 3));
}

TEST_F(StageTilesTest, TheThirdMedalNeedsItsColumnAnUnlockedLockAndTheFinishedCampaign) {
    SetMissions(1, PlayMode::Campaign, 2, {1, 1, 1, 1});
    SetMissions(2, PlayMode::Campaign, 2, {1, 1, 1, 0});
    OpenMap();
    struct Case {
        int level;
        // No stored lock and a stored 0 are different states: 0 lets the medal be earned, while a
        // missing value withholds it.
        std::optional<int> lock;
        int lastStage;
        bool earned;
    };
    // The first case meets all the conditions, and each of the others breaks exactly one of them.
    for (const Case& test : {Case{1, 0, 2, true}, Case{2, 0, 2, false}, Case{1, std::nullopt, 2, false},
                             Case{1, 1, 2, false}, Case{1, 0, 1, false}}) {
        // Without this the case with no lock would inherit the 0 of the case before it and count
        // as earned.
        PrefsStore::DeleteKey(PrefKeys::thirdMedalLock);
        if (test.lock) PrefsStore::SetInt(PrefKeys::thirdMedalLock, *test.lock);
        PrefsStore::SetInt(PrefKeys::CampaignState(), test.lastStage);
        // Lock and last stage change after the map has opened, so the answer must come from the
        // preferences as they are at this call.
        EXPECT_EQ(map->GetTile(test.level - 1, PlayMode::Campaign).HasMedal3(), test.earned)
            << "stage " << test.level << ", lock " << test.lock.value_or(-1) << ", last stage " << test.lastStage;
    }
}

}  // namespace
