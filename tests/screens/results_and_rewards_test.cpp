/*
 * Plays the results, reward and card selection screens with scripted touches, keys and events,
 * then checks saved values, visible texts and event counts. The base fixture spawns the managers
 * and loads one screen prefab over a level rig; the derived ones add the steps to end a run or
 * claim a reward. A test puts saved state or an offer in place first, opens the screen by an event
 * or a call, and lets frames run before it looks. Objects are found by path, and one that cannot
 * be found counts as hidden.
 */
#include "effects/text/score_counter.h"
#include "foundation/display/quality_manager.h"
#include "foundation/game_state.h"
#include "foundation/input_layer.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "levels/flow/scene_start_screen.h"
#include "levels/hud/hud_controller.h"
#include "levels/level_manager.h"
#include "online/ads/ad_mediation.h"
#include "platform/animation/animation.h"
#include "platform/particles/particle_system.h"
#include "platform/services/application.h"
#include "platform/text/text_mesh.h"
#include "progression/cards/card_manager.h"
#include "progression/items/item_store.h"
#include "progression/player_progress.h"
#include "screens/hangar/card_select_screen.h"
#include "screens/hangar/item_status_panel.h"
#include "screens/results/results_screen.h"
#include "screens/rewards/reward_reveal_screen.h"
#include "support/fake_plugins.h"
#include "support/menu_test.h"
#include "ui/missions/save_keys.h"
#include "ui/missions/saved_state_widget.h"
#include "ui/screen_curtain.h"
#include "ui/ui_manager.h"

namespace {

class PrizeScreenTest : public MenuTest {
protected:
    PrizeScreenTest() {
        GameState::SetLevel(1);
        // The managers have to exist before a screen is loaded. A derived fixture may load its
        // screen in its own initialiser list, which still runs after this constructor.
        for (const char* manager : {"application", "game", "item_store", "curtain"})
            Spawn(std::string("prefab: managers/") + manager);
    }

    template <class T>
    Ref<T> Load(const std::string& prefab) {
        Spawn("prefab: rig/level");
        Spawn("prefab: rig/missions");
        // Inactive children are searched too, so a screen that starts hidden is found. The
        // reference is tested after the two frames, and if it is empty by then the whole scene is
        // searched instead.
        const Ref<T> screen = SpawnMenus(prefab).GetComponentInChildren<T>(Search::IncludeInactive);
        RunFrames(2);
        return screen ? screen : FindObjectOfType<T>();
    }

    // The "(hidden)" result lets a test expect absence with the same comparison as a text. An
    // object that is found must carry a TextMesh.
    static std::string TextOf(const std::string& path) {
        const Ref<GameObject> object = GameObject::Find(path);
        return object ? object->GetComponent<TextMesh>()->GetText() : "(hidden)";
    }

    static bool AwaitShown(const std::string& path) {
        return RunUntil([&] { return static_cast<bool>(GameObject::Find(path)); });
    }

    // The object must already be shown, so callers wait with AwaitShown first. Its world x and y
    // serve directly as menu coordinates for At.
    static void Tap(const std::string& path) {
        const Vector3 place = GameObject::Find(path)->GetTransform().GetPosition();
        Hand::Tap(At(place.x, place.y));
    }

    static bool IsCovered() { return ScreenCurtain::GetInstance().IsVisible(); }
};

class ResultsScreenTest : public PrizeScreenTest {
protected:
    /// The level is empty, so the coin and no-damage bonuses make 7,000 with it.
    void EndRun(int score, int missionsDone = 0) {
        screen = Load<ResultsScreen>("screens/results");
        // The goals must be set up before they can be completed, and missionsDone may not exceed
        // their number, since it indexes the list.
        SaveKeys::GetInstance().SetupGoals();
        for (int i = 0; i < missionsDone; ++i) SaveKeys::GetInstance().GetGoals()[i]->CompleteNow();
        LevelManager::Instance->SetScoreQuietly(score);
    }

    void Win(int score, int missionsDone = 0) {
        EndRun(score, missionsDone);
        // The level is quit first and the next scene's start is announced after it. The lost run
        // below raises LevelManager::OnLevelCompleted before these same two events; a win does
        // without it.
        HudController::OnLevelQuit.Raise();
        SceneStartScreen::OnStarting.Raise(false);
    }

    static int Best() { return PrefsStore::GetScrambledInt(PrefKeys::BestScore("stage1")); }

    Ref<ResultsScreen> screen;
    EventCounter bests{ResultsScreen::OnBestScoreRaised};
    EventCounter finishes{ResultsScreen::OnFinished};
};

TEST_F(ResultsScreenTest, AWinCountsUpThroughEachMedalToANewBest) {
    GameState::SetLevelSetting(2);
    Win(1000, 3);
    // The run is worth 1,000 + 7,000 = 8,000 points, and with the multiplier 112,000. No frame has
    // run since Win, so the best is saved before the count is animated.
    EXPECT_EQ(Best(), 8000 * 14);
    EXPECT_EQ(bests.Count(), 1);

    ASSERT_TRUE(AwaitShown("Multiplier/Value"));
    EXPECT_EQ(TextOf("Sheet/Total"), "8,000");
    // Frames only run forward, so the steps must appear in this order and a skipped one fails
    // under its own label. Starting from ×11, the three completed missions lead to ×14.
    for (const char* step : {"×11", "×12", "×13", "×14"}) {
        EXPECT_TRUE(RunUntil([&] { return TextOf("Multiplier/Value") == step; })) << step;
    }
    ASSERT_TRUE(AwaitShown("View/Share"));
    EXPECT_EQ(TextOf("Sheet/Total"), "112,000");
    EXPECT_EQ(TextOf("Sheet/Caption"), "New best!");
    // A level without coins reads 0% and still pays its coin bonus. With 2,000 of the 7,000 coming
    // from here, the no-damage bonus is the other 5,000.
    EXPECT_EQ(TextOf("Coins/Counter"), "0%");
    EXPECT_EQ(TextOf("Coins/Bonus"), "+2000");
    EXPECT_EQ(TextOf("Kills/Bonus"), "(hidden)");

    Tap("Prompt/Continue");
    EXPECT_TRUE(RunUntil([&] { return finishes.Count() == 1; }));
    EXPECT_FALSE(screen->IsVisible());
}

TEST_F(ResultsScreenTest, EqualToTheBestIsNoNewBestAndEveryItemAddsATenth) {
    // The seed must equal the result exactly: 8,000 points × 5 is 40,000, and the tenth for the
    // items makes 44,000. One point less here would turn the run into a new best.
    PrefsStore::SetScrambledInt(PrefKeys::BestScore("stage1"), 44000);
    // Ninety grants go round items 1 to 24: three full rounds make 72, and the other 18 give items
    // 1 to 18 a fourth copy. The timed items 25 to 30 follow with one each.
    for (int grant = 0; grant < 90; ++grant) ItemStore::GetInstance().GrantItem(PrefKeys::Item(grant % 24 + 1), true);
    for (int timed = 25; timed <= 30; ++timed) ItemStore::GetInstance().GrantItem(PrefKeys::Item(timed), true);
    Win(1000, 4);
    RunSeconds(1.5f);
    Hand::Tap(At(0, 0));

    // The limit of 3 is what puts the touch to the test, as the count has to end within it.
    EXPECT_TRUE(RunUntil([] { return static_cast<bool>(GameObject::Find("View/Share")); }, 3)) << "a touch hurries it";
    EXPECT_EQ(TextOf("Sheet/Total"), "44,000");
    EXPECT_EQ(TextOf("AllItems/Bonus"), "+10%");
    EXPECT_EQ(TextOf("Sheet/Caption"), "Total");
    EXPECT_EQ(bests.Count(), 0);
}

TEST_F(ResultsScreenTest, ALostRunFadesInWithoutTheCurtainOrTheLevelsScoreAndTheBackKeyLeaves) {
    EndRun(500);
    InputLayer::SetTouchEnabled(true);  // as the ship does once it has flown in
    LevelManager::OnLevelCompleted.Raise();
    // The counter must exist at this point, or its absence after the quit would prove nothing.
    ASSERT_TRUE(FindObjectOfType<ScoreCounter>());
    HudController::OnLevelQuit.Raise();
    SceneStartScreen::OnStarting.Raise(false);
    EXPECT_FALSE(IsCovered());
    // It would show through the backdrop behind the title as they fade in.
    EXPECT_FALSE(FindObjectOfType<ScoreCounter>());
    // Nor does Continue stand out in full in front of the backdrop that is fading in.
    const auto continueAlpha = [] {
        // A label that is not there yet counts as fully transparent. The first check below
        // therefore passes either way, and the later wait for more than 0.99 proves that the label
        // does come.
        const Ref<GameObject> label = GameObject::Find("View/Prompt/Continue/Label");
        return label ? label->GetComponent<TextMesh>()->GetColor().a : 0.0f;
    };
    RunFrames(2);
    EXPECT_LT(continueAlpha(), 0.1f);
    ASSERT_TRUE(AwaitShown("View/Share"));
    EXPECT_TRUE(RunUntil([&] { return continueAlpha() > 0.99f; }));
    // A lost run still saves its score as the best. The expected value is taken from the screen's
    // own result, so bonuses need not be worked out here.
    EXPECT_EQ(Best(), screen->GetResult().finalScore);

    Hand::HitKey(KeyCode::Escape);
    // A fixed wait, not one that ends at the first event, so that a second OnFinished would be
    // counted too.
    RunSeconds(3);
    EXPECT_EQ(finishes.Count(), 1);
}

TEST_F(ResultsScreenTest, AnOldScreenshotIsNeverSharedAndAFailedOneGivesOneAlert) {
    const FakeDevice& device = InstallFake<FakeDevice>();
    const std::filesystem::path old = Application::GetPersistentDataPath() / "screenshot.png";
    // This makes an empty directory under the picture's name, which takes the place of an old
    // screenshot.
    std::filesystem::create_directories(old);
    Win(0);
    ASSERT_TRUE(AwaitShown("View/Share"));
    Tap("View/Share");
    // Touch is off while the capture is awaited and must be back on after it, whether or not a
    // picture came.
    EXPECT_FALSE(InputLayer::IsTouchEnabled());
    RunSeconds(4);
    EXPECT_FALSE(std::filesystem::exists(old));
    EXPECT_EQ(device.alerts.size(), 1u);
    EXPECT_TRUE(InputLayer::IsTouchEnabled());

    // With something inside it, the directory can no longer be deleted by std::filesystem::remove,
    // which does delete an empty one.
    std::filesystem::create_directories(old / "in the way");  // the capture cannot begin
    Tap("View/Share");
    RunSeconds(4);
    EXPECT_EQ(device.alerts.size(), 2u);
    EXPECT_EQ(TakeErrors().Count(), 1);
    EXPECT_TRUE(InputLayer::IsTouchEnabled());
}

class RewardRevealTest : public PrizeScreenTest {
protected:
    // Members are initialised in the order they are declared, so the screen is loaded before the
    // counters exist and nothing raised during loading is counted.
    RewardRevealTest() : screen(Load<RewardRevealScreen>("screens/reward_reveal")) {
        Spawn("{name: ItemStatus, prefab: screens/item_status}");
        // Starting covered gives meaning to the check in Claim that the curtain has been lifted.
        ScreenCurtain::GetInstance().ShowImmediate(true);
    }

    /// By the button, or else by the back request.
    void Claim(bool byTouch = true) {
        // A failed ASSERT_TRUE leaves only this helper, not the test that called it, so the
        // caller's later checks still run.
        ASSERT_TRUE(AwaitShown("Prompt/Claim"));
        RunSeconds(1);
        byTouch ? Tap("Prompt/Claim") : Hand::HitKey(KeyCode::Escape);
        EXPECT_TRUE(RunUntil([&] { return !screen->IsVisible(); }));
        EXPECT_FALSE(IsCovered());
        EXPECT_TRUE(InputLayer::IsTouchEnabled());
    }

    Ref<RewardRevealScreen> screen;
    PendingOfferSlots& slots = PendingOfferSlots::GetInstance();
    EventCounter claims{RewardRevealScreen::OnClaimed};
    EventCounter grants{RewardRevealScreen::OnRewardGranted};
};

TEST_F(RewardRevealTest, StarsAreCreditedAtOnceAndPileUpWithTheAmount) {
    screen->OpenDefault();
    // The 150 stars are there before any claim or frame, unlike a card piece, which waits for the
    // claim.
    EXPECT_EQ(PlayerProgress::GetStars(), 150);
    Claim();
    EXPECT_EQ(claims.Count(), 1);

    slots.OfferKind2(PendingOfferSlots::giftSlot, 300, "");
    screen->Open();
    RunSeconds(2);
    EXPECT_EQ(TextOf("StarVisual/Amount"), "300");
    EXPECT_EQ(TextOf("Gift/Sender"), "a friend");
    // An amount of 300 brings out the left star of the pile but not the upper left one.
    EXPECT_TRUE(GameObject::Find("StarVisual/Left"));
    EXPECT_FALSE(GameObject::Find("StarVisual/UpperLeft"));
    Claim();
    // 150 + 300 = 450, read after the claim, so claiming does not credit the stars a second time.
    // The claimed slot is empty again.
    EXPECT_EQ(PlayerProgress::GetStars(), 450);
    EXPECT_EQ(grants.Count(), 2);
    EXPECT_FALSE(slots.FirstFilled());
}

TEST_F(RewardRevealTest, ATouchOnTheClaimSparksAndTheRaysSpinOut) {
    screen->OpenDefault();
    ASSERT_TRUE(AwaitShown("Prompt/Claim"));
    RunSeconds(1);
    const ParticleSystem& burst = *GameObject::Find("View/ClaimBurst")->GetComponent<ParticleSystem>();
    EXPECT_FALSE(burst.IsPlaying());
    Tap("Prompt/Claim");
    // Two frames let the tap take effect, while the screen has not yet closed and its objects can
    // still be found.
    RunFrames(2);
    EXPECT_TRUE(burst.IsPlaying());
    EXPECT_EQ(GameObject::Find("StarVisual/Rays")->GetComponent<Animation>()->GetState("rays").speed, 5);
    EXPECT_TRUE(RunUntil([&] { return !screen->IsVisible(); }));
}

TEST_F(RewardRevealTest, ADeviceWithoutOptionalEffectsRevealsWithoutTheRays) {
    // The preset is applied before the screen opens, so that the reveal is built under it.
    Spawn<QualityManager>("prefab: managers/quality").ApplyPresetById(1);
    screen->OpenDefault();
    Claim();
    // The screen is hidden by now, and GameObject::Find would miss the rays even if they existed.
    // Searching from the screen's own transform tells the two cases apart.
    EXPECT_FALSE(screen->GetTransform().Find("View/StarVisual/Rays"));
    EXPECT_EQ(claims.Count(), 1);
}

TEST_F(RewardRevealTest, APieceIsGrantedOnlyByTheClaim) {
    const Card& card = *CardManager::GetInstance().GetCardDefinitionById("card3");
    slots.OfferKind0(0, "card3", 2, "");
    screen->Open();
    RunSeconds(3);
    EXPECT_FALSE(card.HasAnyPiece());
    // Claims with the back key, which has to grant the piece just as the button does.
    Claim(false);
    EXPECT_TRUE(card.HasPiece(2));
}

TEST_F(RewardRevealTest, ATimedItemTicksInItsPanelAndTurnsTheNextItemIntoStars) {
    slots.OfferKind1(0, "item25", "");
    screen->Open();
    Claim();
    RunSeconds(2);
    // The text depends on the frames run by Claim and by the wait, so a change to either timing
    // can move it by a second.
    EXPECT_EQ(TextOf("ItemStatus/Panel/Time"), "14:57");

    slots.OfferKind1(0, "item2", "");
    screen->Open();
    Claim();
    // While the timed item runs, the next item is not added to the store but paid out as 500
    // stars.
    EXPECT_EQ(ItemStore::GetInstance().GetCount("item2"), 0);
    EXPECT_EQ(PlayerProgress::GetStars(), 500);

    // Cutting the time to a tenth of a second lets the item run out within the next wait, and its
    // panel has to go with it.
    ItemStore::GetInstance().FirstRunningTimedEntry()->SetTimeLeft(0.1f);
    RunSeconds(1);
    EXPECT_EQ(TextOf("ItemStatus/Panel/Time"), "(hidden)");
}

TEST(ItemStatusPanelTest, TheTimeLeftShowsWholeMinutesAndSecondsCutDown) {
    // Fractions are dropped, never rounded up: 59.9 stays at 00:59, and 125.7 is two minutes and
    // 5.7 seconds, shown as 02:05.
    const std::pair<float, const char*> cases[] = {{59.9f, "00:59"}, {60, "01:00"}, {125.7f, "02:05"}, {0, "00:00"}};
    for (const auto& [seconds, shown] : cases) EXPECT_EQ(ItemStatusPanel::FormatTime(seconds), shown) << seconds;
}

TEST_F(RewardRevealTest, AnAdRewardLeavesWaitingOffersAloneAndAnAbandonedAdLiftsTheCurtain) {
    slots.OfferKind2(0, 700, "");
    screen->ArmAdReward();
    AdMediation::OnAdFinished.Raise("energy", false);
    EXPECT_TRUE(RunUntil([] { return !IsCovered(); }));
    EXPECT_FALSE(screen->IsVisible());

    // The reward is armed again for the second ad. Its grant must be the only one counted, and the
    // offer of 700 stars must still wait in slot 0.
    screen->ArmAdReward();
    AdMediation::OnAdFinished.Raise("energy", true);
    Claim();
    EXPECT_EQ(grants.Count(), 1);
    EXPECT_TRUE(slots.IsFilled(0));
}

TEST_F(PrizeScreenTest, OnlyACompleteCardBecomesActive) {
    Load<CardSelectScreen>("screens/card_select");
    const EventCounter closes(CardSelectScreen::OnClosed);
    CardManager& cards = CardManager::GetInstance();
    cards.GetCardEntryByNumber(4)->CompleteAll();
    // Two of the five bits are set, which the screen later shows as "2/5".
    cards.GetCardEntryByNumber(7)->SetPieceMask(0b00101);
    PrefsStore::SetInt(PrefKeys::newestCard, 4);
    ScreenCurtain::GetInstance().ShowImmediate(true);
    UiManager::OnLeaveAfterCover20.Raise();
    RunSeconds(2);
    // Card 4 is marked as the newest, yet the screen opens on another card's name and resets the
    // mark to 0.
    EXPECT_EQ(TextOf("Info/Name"), "Petrel");
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::newestCard), 0);

    Tap("View/Card4");
    RunSeconds(1);
    EXPECT_EQ(TextOf("Info/Name"), "Cormorant");
    Tap("View/Card7");
    RunSeconds(1);
    EXPECT_EQ(TextOf("Progress/Count"), "2/5");
    // The marker moves to the incomplete card as well, but its name stays hidden and card 4,
    // chosen before it, remains the active one.
    EXPECT_EQ(GameObject::Find("View/Selected")->GetTransform().GetPosition().x,
              GameObject::Find("View/Card7")->GetTransform().GetPosition().x);
    EXPECT_EQ(TextOf("Info/Name"), "(hidden)");
    EXPECT_EQ(cards.GetActiveCard().GetNumber(), 4);

    Tap("View/Back");
    EXPECT_TRUE(RunUntil([&] { return closes.Count() == 1; }));
}

}  // namespace
