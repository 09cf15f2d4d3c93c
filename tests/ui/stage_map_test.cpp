/*
 * Runs the stage map with its real managers, screens and popups and checks what it shows, unlocks,
 * offers and remembers. A test first stores the player's progress, then calls OpenMap, which
 * spawns the managers and menus and waits until the map can be touched. From there it taps parts
 * of the map by their path, or raises the events by which other screens report back, and reads the
 * result from the parts, from GameState and from the stored values. These are shared by the whole
 * program, so the order of storing and opening matters throughout.
 */
#include "foundation/game_config.h"
#include "foundation/game_state.h"
#include "foundation/input_layer.h"
#include "foundation/pending_offer_slots.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "foundation/web/version_checker.h"
#include "levels/hud/pause_screen.h"
#include "online/social/game_center_hub.h"
#include "online/sync/cloud_sync_controller.h"
#include "platform/scene/scene_manager.h"
#include "platform/text/text_mesh.h"
#include "progression/energy_timer.h"
#include "progression/event_window.h"
#include "progression/player_progress.h"
#include "progression/reward_manager.h"
#include "screens/hangar/collection_buttons.h"
#include "screens/hangar/drawer_buttons.h"
#include "screens/popups/quit_confirm_popup.h"
#include "screens/popups/reward_ad_popup.h"
#include "screens/rewards/reward_reveal_screen.h"
#include "screens/shop/shop_item_visuals.h"
#include "screens/shop/upgrade_shop_screen.h"
#include "support/fake_plugins.h"
#include "support/menu_test.h"
#include "ui/missions/save_keys.h"
#include "ui/screen_curtain.h"
#include "ui/ui_manager.h"

namespace {

using testing::HasSubstr;

constexpr PlayMode campaign = PlayMode::Campaign;
// Any number beyond the limit will do. The test that starts with 9 plays finds them too few and
// one more start enough.
constexpr int playsPastRewardThreshold = 100;
constexpr const char* rewardScreens = "screens/map, screens/reward_ad, screens/reward_reveal";

class StageMapTest : public MenuTest {
protected:
    StageMapTest() { PlayerProgress::SetPhase(PlayerProgress::phaseRegular); }

    static void SetMissions(int level, int difficulty, const List<int>& states) {
        // The list runs over the missions of one difficulty from the first on. A state of 1 is an
        // achievement the player has already been shown, and 2 is one still to be revealed.
        for (int i = 0; i < states.Count(); ++i)
            PrefsStore::SetInt(SaveKeys::Compose(level, i, difficulty, campaign), states[i]);
    }
    static int GetState(int level) { return PrefsStore::GetInt(PrefKeys::StageState(campaign, level)); }

    // The managers are spawned before the menus, because the map reads them as it opens. Anything
    // a test stores to shape the first look of the map has to be stored before this call, and a
    // test that needs the reward or energy managers spawns managers/progression first.
    void OpenMap(const std::string& screens = "screens/map") {
        for (const char* name : {"managers/application", "managers/game", "managers/stage_settings",
                                 "managers/item_store", "managers/card_manager", "managers/curtain", "rig/missions"})
            Spawn(std::string("prefab: ") + name);
        map = SpawnMenus(screens).GetScreen("UiManager").As<UiManager>();
        Settle();
    }
    /// The map with the reward popup and the reveal, the free reward ready, and the player past the first plays.
    void OpenMapWithRewardReady() {
        PrefsStore::SetInt(PrefKeys::playCount, playsPastRewardThreshold);
        RewardManager& rewards = RewardManager::GetInstance();
        // Setting the elapsed time to the whole interval makes the reward ready at once. The
        // RewardManager must already exist here, so callers spawn managers/progression beforehand.
        rewards.SetElapsed(rewards.GetInterval());
        OpenMap(rewardScreens);
    }
    static void Settle() {
        RunSeconds(1);
        // Touches can be back while the curtain is still fading, so both are awaited. The time
        // around this wait lets the map's own opening and reveals run, which start after the
        // curtain.
        EXPECT_TRUE(RunUntil([] { return InputLayer::IsTouchEnabled() && !ScreenCurtain::GetInstance().IsVisible(); }));
        RunSeconds(0.5f);
    }

    Transform& Part(const std::string& path) const { return *map->GetTransform().Find("View/" + path); }
    // Asks whether the object and all its parents are active. A control has a shown state of its
    // own, which the next method reads, so the two can differ for one and the same part.
    bool IsUp(const std::string& path) const { return Part(path).GetGameObject().IsActiveInHierarchy(); }
    bool IsShownControl(const std::string& path) const {
        return Part(path).GetComponent<TouchControlBase>()->IsShown();
    }
    // Finds an object by its path in the whole scene, for the popups that lie outside the map. The
    // wait covers the fade or the movement that follows a tap.
    static void TapObject(const std::string& path) {
        const Vector3 place = GameObject::Find(path)->GetTransform().GetPosition();
        Hand::Tap(At(place.x, place.y));
        RunSeconds(0.8f);
    }
    std::string TextOf(const std::string& path) const { return Part(path).GetComponent<TextMesh>()->GetText(); }
    void Tap(const std::string& path) const {
        const Vector3 place = Part(path).GetPosition();
        Hand::Tap(At(place.x, place.y));
        RunSeconds(0.8f);
    }
    static void Swipe(float fromX, float toX) {
        // The height of -47 lies on the mission pages, so a swipe from right to left asks for the
        // next difficulty.
        Hand::Drag(At(fromX, -47), At(toX, -47));
        RunSeconds(1);
    }

    Ref<UiManager> map;
};

TEST_F(StageMapTest, ANewPlayerGetsTheFirstStageAndStartsItBehindTheCurtain) {
    OpenMap();
    EXPECT_EQ(map->GetUnlockedStageCount(), 1);
    // Read with a default of 1, the value can be 0 only if it was stored, so opening the map has
    // used up the request to show it.
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::showMap, 1), 0);
    EXPECT_EQ(TextOf("Bottom/Details/Missions/Frame/Title"), "Stage 01");
    EXPECT_EQ(TextOf("Bottom/Details/Missions/Frame/Best"), "000 000 000");
    EXPECT_FALSE(IsUp("Bottom/Details/Missions/Frame/Tabs/Tab1"));

    const EventCounter started(UiManager::OnStartPressed), left(UiManager::OnLeaveAfterCover21);
    // Hand::Tap is used here because Tap would let 0.8 s pass. The start is announced and touches
    // are off at once, before the curtain appears, so a second tap cannot start the stage twice.
    Hand::Tap(At(0, -89));
    EXPECT_EQ(started.Count(), 1);
    EXPECT_FALSE(ScreenCurtain::GetInstance().IsVisible());
    EXPECT_FALSE(InputLayer::IsTouchEnabled());
    RunSeconds(3);
    EXPECT_EQ(left.Count(), 1);
    EXPECT_FALSE(map->IsVisible());
}

TEST_F(StageMapTest, MergesTheWaitingCloudValuesOnlyWhileTheSyncIsOn) {
    FakeCloudStore& cloud = InstallFake<FakeCloudStore>();
    const std::string stage = PrefKeys::StageState(campaign, 3);
    PrefsStore::SetInt(PrefKeys::cloudEnabled, 0);
    OpenMap();
    // Heard while the sync is off, as after a reset of the progress.
    cloud.ChangeRemotely(PrefKeys::cloudEntry, Json::MakeObject({{stage, "2"}}).Serialize());
    RunFrames(2);
    for (const bool isOn : {false, true}) {
        if (isOn) CloudSyncController::GetInstance().Enable();
        // Switching the map off and on makes it look at the waiting values again. The first round
        // must leave stage 3 at 0, and the second, with the sync on, takes over the 2.
        map->GetGameObject().SetActive(false);
        map->GetGameObject().SetActive(true);
        EXPECT_EQ(GetState(3), isOn ? 2 : 0) << isOn;
    }
}

TEST_F(StageMapTest, StaysClosedWhenTheSceneIsToBePlayed) {
    PrefsStore::SetInt(PrefKeys::showMap, 0);
    OpenMap();
    EXPECT_FALSE(map->IsVisible());
    // The first stage is unlocked even though the map stays closed, so the level about to be
    // played has its state.
    EXPECT_EQ(GetState(1), 1);
}

TEST_F(StageMapTest, ALockedStageSaysWhatItNeedsAndCannotBePlayed) {
    GameState::MarkLevelDone(campaign, 1);
    OpenMap();
    const EventCounter started(UiManager::OnStartPressed);

    // With the first stage done but none of its missions, the second stage lacks one mission. The
    // third names the stage before it instead, as that one is not open yet.
    Tap("Window/Chart/Stage2");
    EXPECT_EQ(TextOf("Bottom/Details/Locked/Needs"), "Missions still needed: 1");
    Tap("Window/Chart/Stage3");
    EXPECT_EQ(TextOf("Bottom/Details/Locked/Title"), "Stage 03");
    EXPECT_THAT(TextOf("Bottom/Details/Locked/Needs"), HasSubstr("stage before"));
    EXPECT_TRUE(IsUp("Bottom/Details/Locked"));
    Tap("Bottom/Buttons/Play");
    EXPECT_EQ(started.Count(), 0);
    // Looking at a locked stage changes the details but not the current level, so Play has nothing
    // to start.
    EXPECT_EQ(GameState::GetLevel(), 1);

    Tap("Window/Chart/Stage1");
    EXPECT_TRUE(IsUp("Bottom/Details/Missions/Pages/Page1"));
    EXPECT_FALSE(IsUp("Bottom/Details/Locked"));
}

TEST_F(StageMapTest, ComingBackFromALevelRevealsItsMissionsAndUnlocksOneStage) {
    OpenMap();
    map->Close();
    // The curtain is down and the progress is stored before the event below, just as when a level
    // hands back to the map.
    ScreenCurtain::GetInstance().ShowImmediate(true);
    GameState::MarkLevelDone(campaign, 1);
    SetMissions(1, 0, {2, 2, 1, 2});
    UiManager::SetReviewState(UiManager::ReviewState::Due);
    const EventCounter shown(UiManager::OnUiEvent14);

    PauseScreen::OnLeaveFinished.Raise();
    const LevelTile& first = map->GetTile(0, campaign);
    EXPECT_TRUE(first.HasNewInColumn(0));
    // The four states were 2, 2, 1 and 2, a sum of 7. They are stored as 1 each by now, a sum of
    // 4, while the tile itself still knows which were new, so that the reveal can show them.
    EXPECT_EQ(SaveKeys::SumMissionStates(1, campaign), 4);
    EXPECT_EQ(GetState(2), 0);

    Settle();
    RunSeconds(1);
    // The reveal has used up the new missions, and only then does the next stage open. One stage
    // opens at a time, so the third stays at 0.
    EXPECT_FALSE(first.HasNewInColumn(0));
    EXPECT_EQ(shown.Count(), 1);
    EXPECT_EQ(GetState(2), 1);
    EXPECT_EQ(GetState(3), 0);
    EXPECT_EQ(UiManager::GetReviewState(), UiManager::ReviewState::Asked);
    EXPECT_TRUE(map->IsBannerShown());
    EXPECT_TRUE(map->GetTile(1, campaign).IsMarkerActive());

    // Choosing the new stage counts as having seen it, which takes away the banner and the marker.
    Tap("Window/Chart/Stage2");
    EXPECT_EQ(GameState::GetLevel(), 2);
    EXPECT_FALSE(map->IsBannerShown());
    EXPECT_FALSE(map->GetTile(1, campaign).IsMarkerActive());
}

TEST_F(StageMapTest, OnlyEarnedDifficultiesCanBeTurnedToAndEachStageRemembersItsOwn) {
    for (const int difficulty : {0, 1, 2}) SetMissions(1, difficulty, {1, 1, 1, 1});
    PrefsStore::SetInt(PrefKeys::StageState(campaign, 2), 1);
    OpenMap();

    // All four missions of the first difficulty are done, so the second is open. Turning to it
    // also stores that its medal has been shown.
    Swipe(30, -30);
    EXPECT_EQ(GameState::GetLevelSetting(), 1);
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::MedalShown(campaign, 1, 1)), 1);
    // The button on the page leads to the third difficulty just as a swipe would. The swipe after
    // it has to stop there.
    Tap("Bottom/Details/Missions/Pages/Page2/NextPage");
    Swipe(30, -30);
    EXPECT_EQ(GameState::GetLevelSetting(), 2) << "the fourth needs the campaign finished";

    Tap("Window/Chart/Stage2");
    // Nothing is done on the second stage, so neither a swipe nor a tap on its pages may leave the
    // first difficulty.
    Swipe(30, -30);
    Hand::Tap(At(0, -47));
    EXPECT_EQ(GameState::GetLevelSetting(), 0);

    // The first stage comes back with the difficulty it was left on, although the second was shown
    // with 0 in between.
    Tap("Window/Chart/Stage1");
    EXPECT_EQ(GameState::GetLevelSetting(), 2);
    Tap("Bottom/Details/Missions/Frame/Tabs/Tab1");
    EXPECT_EQ(GameState::GetLevelSetting(), 0);
}

TEST_F(StageMapTest, TheArenaSaysWhatItNeedsAndIsPlayedOnceEnoughMissionsAreDone) {
    OpenMap();
    const EventCounter started(UiManager::OnStartPressed);
    Tap("Window/Chart/Arena1");
    EXPECT_TRUE(IsUp("Window/Chart/Arena1/Needs"));
    EXPECT_TRUE(IsUp("Bottom/Details/Locked"));
    EXPECT_EQ(TextOf("Bottom/Details/Locked/Title"), "Arena 01");
    EXPECT_EQ(TextOf("Bottom/Details/Locked/Needs"), "Missions still needed: 12");
    Tap("Bottom/Buttons/Play");
    EXPECT_EQ(started.Count(), 0);
    // Left on the locked arena, the map opens again on the last open stage.
    map->ReturnWithRefresh();
    Settle();
    EXPECT_EQ(GameState::GetMode(), campaign);
    EXPECT_EQ(GameState::GetSceneName(), "stage1");

    // Three difficulties with four missions each make exactly the 12 missions the arena asks for.
    for (const int difficulty : {0, 1, 2}) SetMissions(1, difficulty, {1, 1, 1, 1});
    map->ReturnWithRefresh();
    Settle();
    Tap("Window/Chart/Arena1");
    // The tap selects the arena right away, without a refresh, because the number of missions is
    // checked again when the tile is chosen.
    EXPECT_EQ(GameState::GetSceneName(), "arena1");
    // Only just opened, it keeps the look of a closed tile until the map is next built.
    EXPECT_TRUE(IsUp("Window/Chart/Arena1/Locked"));
    EXPECT_FALSE(IsUp("Window/Chart/Arena1/Unlocked"));
    // Its marks come up where the count of missions it needed lay, and the count has gone.
    EXPECT_TRUE(IsUp("Window/Chart/Arena1/Progress"));
    EXPECT_FALSE(IsUp("Window/Chart/Arena1/Needs"));
    map->ReturnWithRefresh();
    Settle();
    EXPECT_EQ(TextOf("Bottom/Details/Missions/Frame/Title"), "Arena 01");
    EXPECT_FALSE(IsUp("Window/Chart/Arena1/Locked"));
    EXPECT_TRUE(IsUp("Window/Chart/Arena1/Unlocked"));
}

TEST_F(StageMapTest, TheEventIsSelectedOnceItsTileIsOpen) {
    InstallFake<FakeGameServices>().isAuthenticated = true;
    for (const int level : {1, 2, 3}) PrefsStore::SetInt(PrefKeys::StageState(campaign, level), 1);
    OpenMap();
    Tap("Window/Chart/Event");
    // The services report a signed-in player, but without the GameCenterHub added below the map
    // does not take that into account, and the tile stays closed.
    EXPECT_EQ(GameState::GetMode(), campaign) << "nobody is signed in";

    Add<GameCenterHub>();
    GameConfig::GetInstance().friendsNeeded = 0;
    // A tile is opened while the map is refreshed, so the hub and the changed number of friends
    // take effect only after this.
    map->ReturnWithRefresh();
    Settle();
    Tap("Window/Chart/Event");
    EXPECT_EQ(GameState::GetMode(), PlayMode::Event);
    EXPECT_TRUE(map->GetTile(0, PlayMode::Event).IsOpen());
}

TEST_F(StageMapTest, AnEventCanBePlayedOnlyWhileItsWindowIsOpen) {
    PlayerProgress::SetStartedFlag(true);
    InstallFake<FakeGameServices>().isAuthenticated = true;
    for (const int level : {1, 2, 3}) PrefsStore::SetInt(PrefKeys::StageState(campaign, level), 1);
    OpenMap();
    Add<GameCenterHub>();
    GameConfig::GetInstance().friendsNeeded = 0;
    const EventCounter started(UiManager::OnStartPressed);
    const int energy = EnergyTimer::GetInstance().GetCount();
    // The server's clock at a time of the week.
    const auto setServerTime = [](const std::string& now) {
        // The reply carries the server's time along with the window, so the tests move through the
        // day without depending on the clock of the machine.
        EventWindow::GetInstance().HandleReply(true, Json::MakeObject({{"start", "2041-01-05 10:00:00"},
                                                                       {"end", "2041-01-05 14:00:00"},
                                                                       {"serverTime", now},
                                                                       {"waitStart", "2041-01-05 02:00:00"},
                                                                       {"nextStart", "2041-01-12 10:00:00"}})
                                                         .Serialize());
    };

    // At 9 the event is still an hour away. Its tile can be chosen all the same, but Play must
    // neither start it nor take energy.
    setServerTime("2041-01-05 09:00:00");
    map->ReturnWithRefresh();
    Settle();
    Tap("Window/Chart/Event");
    ASSERT_EQ(GameState::GetMode(), PlayMode::Event);
    Tap("Bottom/Buttons/Play");
    EXPECT_EQ(started.Count(), 0) << "between events";
    EXPECT_EQ(EnergyTimer::GetInstance().GetCount(), energy);

    // The event begins while its tile is selected.
    setServerTime("2041-01-05 11:00:00");
    // There is no refresh in between, so the window is looked at when Play is tapped. At 11 it
    // lies between 10 and 14, and the start costs one energy.
    Tap("Bottom/Buttons/Play");
    EXPECT_EQ(started.Count(), 1);
    EXPECT_EQ(EnergyTimer::GetInstance().GetCount(), energy - 1);
}

TEST_F(StageMapTest, HandsOverToTheShopAndComesBackUncovered) {
    OpenMap();
    const EventCounter left(UiManager::OnLeaveAfterCover16);
    Tap("Bottom/Buttons/Shop");
    // The map announces that it is leaving only once the curtain covers it, so the event is
    // awaited rather than expected right after the tap.
    ASSERT_TRUE(RunUntil([&] { return left.Count() == 1; }));

    // Stands in for the shop closing. The map has to come back with its details open and no
    // curtain left over it.
    UpgradeShopScreen::OnEvent1.Raise();
    Settle();
    EXPECT_TRUE(map->IsShown());
    EXPECT_TRUE(IsUp("Bottom/Details/Missions/Pages/Page1"));
}

TEST_F(StageMapTest, TheQuitPopupSuspendsTheDetailsAndButtons) {
    OpenMap();
    const TouchControlBase& friends = *map->FindControl("Friends");
    // The event is raised without opening the real popup, since the map reacts to the event alone.
    // Closing must restore just what opening took away.
    QuitConfirmPopup::OnOpened.Raise();
    RunSeconds(1);
    EXPECT_FALSE(IsUp("Bottom/Details/Missions/Frame"));
    EXPECT_FALSE(friends.IsInteractable());

    QuitConfirmPopup::OnClosed.Raise();
    RunSeconds(1);
    EXPECT_TRUE(IsUp("Bottom/Details/Missions/Frame"));
    EXPECT_TRUE(friends.IsInteractable());
}

TEST_F(StageMapTest, TheDrawerShowsWhatIsNewAndCoversTheBar) {
    // A newest card together with a return from a level makes the badge appear on the drawer's
    // button. Both are stored before the map opens and reads them.
    PrefsStore::SetInt(PrefKeys::newestCard, 2);
    PrefsStore::SetInt(PrefKeys::returnedFromLevel, 1);
    OpenMap();
    const EventCounter started(UiManager::OnStartPressed);
    EXPECT_TRUE(IsUp("Bottom/Buttons/Drawer/Badge"));

    Tap("Bottom/Buttons/Drawer");
    Tap("Bottom/Tray/Tray/Cards");
    EXPECT_FALSE(IsUp("Bottom/Buttons/Drawer/Badge"));
    // The open drawer lies over Play, so the tap must not fall through and start a stage.
    Tap("Bottom/Buttons/Play");
    EXPECT_EQ(started.Count(), 0);

    // The second request finds the drawer shut, and must not spoil its next opening.
    for (int i = 0; i < 2; ++i) {
        Hand::HitKey(KeyCode::Escape);
        RunSeconds(1);
        EXPECT_LT(Part("Bottom/Tray/Tray").GetLocalPosition().y, -100);
    }
    Tap("Bottom/Buttons/Drawer");
    // The comparison is exact: a drawer shut twice must still open to its full height and not stop
    // part of the way.
    EXPECT_EQ(Part("Bottom/Tray/Tray").GetLocalPosition().y, 0);
}

TEST_F(StageMapTest, LeavingForASideSceneFromALockedStageKeepsTheLastUnlockedOne) {
    WriteAsset("scenes/settings.yaml", "children: [{name: Empty}]");
    PrefsStore::SetInt(PrefKeys::StageState(campaign, 2), 1);
    OpenMap();
    Tap("Window/Chart/Stage6");
    // Stage 6 is locked but selected when the map is left. The level kept for the way back is 2,
    // the last one that is open.
    Tap("Top/Buttons/Settings");
    EXPECT_TRUE(RunUntil([] { return SceneManager::GetActiveSceneName() == "settings"; }));
    EXPECT_EQ(GameState::GetLevel(), 2);
}

TEST_F(StageMapTest, OffersWaitForTheUpdateNoticeAndAreAnnouncedOnce) {
    // The flag is set before the map opens, because the map decides on opening whether to show the
    // update notice.
    Add<VersionChecker>().SetFlag(true);
    const EventCounter notices(UiManager::OnUiEvent15), offers(UiManager::OnConditionMet);
    const auto offer = [] { PendingOfferSlots::GetInstance().OfferKind2(0, 10, ""); };
    OpenMap();
    EXPECT_EQ(notices.Count(), 1);
    // While the notice has the player's attention the offer is kept but not announced.
    offer();
    EXPECT_EQ(offers.Count(), 0);

    PendingOfferSlots::GetInstance().ClearSlot(0);
    // Once the notices are checked again the map is free to announce an offer. It does so for the
    // first of the two and stays quiet for the second.
    map->CheckPendingNotices();
    offer();
    offer();
    EXPECT_EQ(offers.Count(), 1);

    PendingOfferSlots::GetInstance().ClearSlot(0);
    map->CheckPendingNotices();
    RewardAdPopup::OnOpened.Raise();
    offer();
    EXPECT_EQ(offers.Count(), 1) << "not while the reward popup is open";
    // The offer made under the popup was not announced and did not use up the announcement, so the
    // next one after closing is counted.
    RewardAdPopup::OnClosed.Raise();
    offer();
    EXPECT_EQ(offers.Count(), 2);
}

TEST_F(StageMapTest, TheFreeRewardIsOfferedOnceReadyAndRevealedFromTheGift) {
    PrefsStore::SetInt(PrefKeys::playCount, 9);
    Spawn("prefab: managers/progression");
    RewardManager& rewards = RewardManager::GetInstance();
    rewards.SetElapsed(rewards.GetInterval());
    OpenMap(rewardScreens);
    const ScreenManager& screens = ScreenManager::GetInstance();
    const auto isPopupUp = [&] { return screens.GetScreen(ScreenNames::rewardAd)->IsVisible(); };
    EXPECT_FALSE(IsUp("Top/Buttons/FreeReward/Badge")) << "a tap only tells how many flights are left";
    Tap("Top/Buttons/FreeReward");
    EXPECT_FALSE(isPopupUp()) << "not before the player has played enough for rewards";

    // Counts as one more start and takes the player from 9 plays past the limit. The badge needs
    // some time to come up, hence the wait.
    UiManager::OnStartPressed.Raise();
    RunSeconds(2.5f);
    EXPECT_TRUE(IsUp("Top/Buttons/FreeReward/Badge"));
    Tap("Top/Buttons/FreeReward");
    ASSERT_TRUE(isPopupUp());
    EXPECT_FALSE(IsUp("Top/Buttons/Gift"));
    // Claiming closes the popup but pays nothing yet. The reward waits behind the gift, and the
    // bar below makes way until it is fetched.
    TapObject("RewardAdPopup/View/FreeReward/Claim");
    EXPECT_FALSE(isPopupUp());
    EXPECT_FALSE(IsUp("Top/Buttons/FreeReward/Badge"));
    EXPECT_FALSE(IsShownControl("Bottom/Buttons/Shop"));
    ASSERT_TRUE(IsShownControl("Top/Buttons/Gift")) << "the only way on while rewards wait";

    // A second offer waits behind the first, so the gift comes back for it, and then stays away.
    PendingOfferSlots::GetInstance().OfferKind2(PendingOfferSlots::giftSlot, 20, "");
    // Read after the claim and before the first gift, so the sum at the end shows that the 500 of
    // the free reward and the 20 of the offer are both paid on the reveal.
    const int stars = PlayerProgress::GetStars();
    // Each round fetches one reward. In the first the gift comes back during the reveal because
    // the offer still waits, and in the second it stays away.
    for (const bool isMoreWaiting : {true, false}) {
        Tap("Top/Buttons/Gift");
        const Ref<ScreenBase> reveal = screens.GetScreen(ScreenNames::rewardReveal);
        ASSERT_TRUE(RunUntil([&] { return reveal->IsShown(); }));
        RunSeconds(2);
        EXPECT_EQ(IsShownControl("Top/Buttons/Gift"), isMoreWaiting);
        EXPECT_TRUE(IsShownControl("Bottom/Buttons/Drawer"));
        TapObject("RewardRevealScreen/View/Prompt/Claim");
        ASSERT_TRUE(RunUntil([&] { return !reveal->IsVisible(); }));
    }
    EXPECT_EQ(PlayerProgress::GetStars(), stars + 500 + 20);
}

TEST_F(StageMapTest, TheFreeRewardsTagCountsDownAndGoesOnceTheRewardIsReady) {
    PrefsStore::SetInt(PrefKeys::playCount, playsPastRewardThreshold);
    Spawn("prefab: managers/progression");
    OpenMap(rewardScreens);
    RewardManager& rewards = RewardManager::GetInstance();
    rewards.RequestServerTime();
    ASSERT_TRUE(RunUntil([&] { return rewards.HasServerTime(); })) << "the timer runs by the server's clock";
    // Ten seconds are left, too many for the reward to become ready while the tag is read and read
    // again a second later.
    rewards.SetElapsed(rewards.GetInterval() - 10);
    Tap("Top/Buttons/FreeReward");
    ASSERT_TRUE(IsUp("Top/Buttons/FreeReward/Hint"));
    const std::string early = TextOf("Top/Buttons/FreeReward/Hint");
    EXPECT_EQ(early, rewards.GetTimeLeftText());
    RunSeconds(1);
    EXPECT_NE(TextOf("Top/Buttons/FreeReward/Hint"), early) << "the tag follows the timer";

    // A tag still saying a second is left would contradict the badge that comes up.
    rewards.SetElapsed(rewards.GetInterval() - 0.5f);
    ASSERT_TRUE(RunUntil([&] { return rewards.IsReady(); }));
    RunFrames(2);
    EXPECT_TRUE(IsUp("Top/Buttons/FreeReward/Badge"));
    EXPECT_FALSE(IsUp("Top/Buttons/FreeReward/Hint"));
}

TEST_F(StageMapTest, TheRefillPanelComesBackWithItsButtonWhenAClaimedRewardIsRevealed) {
    Spawn("prefab: managers/progression");
    // Energy has to be below its full count before the map opens, as the panel shows only while
    // some is missing.
    EnergyTimer::GetInstance().SetCount(2);
    OpenMapWithRewardReady();
    ASSERT_TRUE(IsUp("Bottom/Buttons/RefillDisplay/Panel")) << "energy is missing";

    Tap("Top/Buttons/FreeReward");
    TapObject("RewardAdPopup/View/FreeReward/Claim");
    EXPECT_FALSE(IsUp("Bottom/Buttons/RefillDisplay/Panel")) << "the bar makes way for the gift";
    Tap("Top/Buttons/Gift");
    const Ref<ScreenBase> reveal = ScreenManager::GetInstance().GetScreen(ScreenNames::rewardReveal);
    ASSERT_TRUE(RunUntil([&] { return reveal->IsShown(); }));
    RunSeconds(2);
    // The button and its panel have to return together, already during the reveal, and both must
    // still be there after it ends.
    EXPECT_TRUE(IsShownControl("Bottom/Buttons/EnergyRefill"));
    EXPECT_TRUE(IsUp("Bottom/Buttons/RefillDisplay/Panel"));
    TapObject("RewardRevealScreen/View/Prompt/Claim");
    ASSERT_TRUE(RunUntil([&] { return !reveal->IsVisible(); }));
    EXPECT_TRUE(IsUp("Bottom/Buttons/RefillDisplay/Panel"));
}

TEST_F(StageMapTest, TheRefillPanelComesAndGoesWithItsButton) {
    Spawn("prefab: managers/progression");
    EnergyTimer::GetInstance().SetCount(2);
    OpenMap();
    struct Step {
        const char* event;
        std::function<void()> raise;
        bool shown;
    };
    // The steps build on each other, and what they expect alternates between hidden and shown.
    // Each one therefore has to cause a change, and an event that does nothing is noticed. A new
    // step must keep this alternation.
    const List<Step> steps{
        {"the map opening under an offer", [] { UiManager::OnOpened.Raise(); }, false},
        {"a reveal", [] { RewardRevealScreen::OnRevealStarted.Raise(false); }, true},
        {"offers waiting", [] { UiManager::OnConditionMet.Raise(); }, false},
        {"the guide's end", [] { ShopItemVisuals::OnChanged.Raise(); }, true},
        {"the map opening again", [] { UiManager::OnOpened.Raise(); }, false},
        {"nothing waiting", [] { UiManager::OnConditionUnmet.Raise(); }, true},
        {"the map opening after an event", [] { UiManager::OnOpened.Raise(); }, false},
        // The button sells energy after an event as after a stage, so it shows its price and wait there too.
        {"nothing waiting after an event",
         [] {
             GameState::SetMode(PlayMode::Event);
             UiManager::OnConditionUnmet.Raise();
         },
         true},
    };
    for (const Step& step : steps) {
        step.raise();
        // Gives the button and the panel time to finish fading, since both are compared with the
        // same expected state.
        RunSeconds(1);
        EXPECT_EQ(IsShownControl("Bottom/Buttons/EnergyRefill"), step.shown) << step.event;
        EXPECT_EQ(IsUp("Bottom/Buttons/RefillDisplay/Panel"), step.shown) << step.event;
    }
}

TEST_F(StageMapTest, BackFromAVisitWithTheFreeRewardReadyTheMapOpensUnderItsOffer) {
    Spawn("prefab: managers/progression");
    OpenMapWithRewardReady();
    const ScreenManager& screens = ScreenManager::GetInstance();
    const Ref<ScreenBase> popup = screens.GetScreen(ScreenNames::rewardAd);
    // Leaves the map for the shop and comes back through the shop's event, as the player would.
    // The map must be fully gone before the event is raised, or it would not open anew.
    const auto visitShop = [this] {
        Tap("Bottom/Buttons/Shop");
        EXPECT_TRUE(RunUntil([this] { return !map->IsVisible(); }));
        UpgradeShopScreen::OnEvent1.Raise();
        Settle();
    };
    visitShop();
    // Nobody tapped the reward button: the return alone brings up the popup. The details and the
    // lower buttons are away meanwhile, and the gift is already there.
    ASSERT_TRUE(popup->IsShown());
    EXPECT_TRUE(GameObject::Find("RewardAdPopup/View/FreeReward")->IsActiveInHierarchy());
    EXPECT_FALSE(IsUp("Bottom/Details/Missions/Frame"));
    EXPECT_FALSE(IsShownControl("Bottom/Buttons/Shop"));
    EXPECT_FALSE(IsShownControl("Bottom/Buttons/Play"));
    EXPECT_TRUE(IsShownControl("Top/Buttons/Gift"));
    EXPECT_TRUE(PendingOfferSlots::GetInstance().HasAny()) << "the reward is granted as the map opens";

    // Declining the popup only closes it. The reward was granted when the map opened, so it still
    // waits behind the gift.
    TapObject("RewardAdPopup/View/FreeReward/Later");
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_TRUE(IsUp("Bottom/Details/Missions/Frame"));
    Tap("Top/Buttons/Gift");
    const Ref<ScreenBase> reveal = screens.GetScreen(ScreenNames::rewardReveal);
    ASSERT_TRUE(RunUntil([&] { return reveal->IsShown(); }));
    RunSeconds(2);
    // Play is back while the reveal is still up. The shop's button is checked only after the
    // reveal has gone and another half second has passed.
    EXPECT_TRUE(IsShownControl("Bottom/Buttons/Play"));
    TapObject("RewardRevealScreen/View/Prompt/Claim");
    ASSERT_TRUE(RunUntil([&] { return !reveal->IsVisible(); }));
    RunSeconds(0.5f);
    EXPECT_TRUE(IsShownControl("Bottom/Buttons/Shop"));

    // With the reward taken, the next return is a plain one.
    visitShop();
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_TRUE(IsShownControl("Bottom/Buttons/Shop"));
}

}  // namespace
