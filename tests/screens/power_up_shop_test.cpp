/*
 * Plays the power-up shop inside the loaded first stage and checks what it does to stars, stocks,
 * panels and the start of the level. A test first writes the player's upgrades, stocks, items and
 * stars, then calls EnterShop, taps by panel path and compares the panels with PlayerProgress. The
 * preparation must come before EnterShop, since opening the shop already applies kept stocks and
 * granted items.
 */
#include "foundation/input_layer.h"
#include "foundation/localization/localization.h"
#include "foundation/names.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "levels/level_manager.h"
#include "platform/text/text_mesh.h"
#include "progression/items/item_id.h"
#include "progression/items/item_store.h"
#include "progression/player_progress.h"
#include "screens/shop/power_up_shop_screen.h"
#include "ship/player_ship_base.h"
#include "support/menu_test.h"
#include "ui/controls/touch_button.h"
#include "ui/screen_curtain.h"

namespace {

/// The real first stage, entered as it is from the map, with the shop over the hovering ship.
class PowerUpShopTest : public MenuTest {
protected:
    PowerUpShopTest() {
        PlayerProgress::SetStartedFlag(true);
        PrefsStore::SetInt(PrefKeys::showMap, 0);
        LoadScene(SceneNames::boot);
    }

    // Waits for touch as well as for the shop, because the tests tap right after it. A failed
    // ASSERT_TRUE returns from this helper only, and the calling test goes on.
    static void EnterShop() {
        LoadScene("stage1");
        ASSERT_TRUE(RunUntil([] { return Shop().IsShown() && InputLayer::IsTouchEnabled(); }));
    }

    static ScreenBase& Shop() { return ScreenManager::GetInstance().GetScreenByName(ScreenNames::powerUpShop); }
    static Transform& Find(const std::string& path) { return *Shop().GetTransform().Find("View/" + path); }
    static bool IsUp(const std::string& path) { return Find(path).GetGameObject().IsActiveInHierarchy(); }
    static const TouchButton& Button(const std::string& panel) {
        return *Find(panel + "/Buy").GetComponent<TouchButton>();
    }
    static std::string PriceOf(const std::string& panel) {
        return Find(panel + "/Buy/Price").GetComponent<TextMesh>()->GetText();
    }
    static Vector2 PointOf(const std::string& path) {
        return At(Find(path).GetPosition().x, Find(path).GetPosition().y);
    }
    static void Tap(const std::string& path) {
        Hand::Tap(PointOf(path));
        RunSeconds(0.25f);
    }
    // Sets a stock together with the flag that carries it through one opening of the shop. The
    // opening uses the flag up, and a stock without it starts from 0.
    static void KeepStock(int stock, int count) {
        PlayerProgress::SetStock(stock, count);
        PrefsStore::SetScrambledInt(PrefKeys::KeepStock(stock), 1);
    }
    static void Grant(ItemId item) { ItemStore::GetInstance().GrantItem(KeyOf(item), true); }
};

TEST_F(PowerUpShopTest, TheLastUnitCostsItsPriceOnceAndThenTheMaximumShows) {
    PlayerProgress::RaiseUpgradeLevel(UpgradeKind::U5, 0);
    KeepStock(0, 4);
    PlayerProgress::SetStars(200);
    EnterShop();
    EXPECT_EQ(PriceOf("Beam"), "90");
    EXPECT_FALSE(IsUp("Shield/Buy")) << "not owned";
    EXPECT_TRUE(IsUp("Shield/Locked"));

    // The first tap takes 200 - 90 = 110 stars and lifts the stock from 4 to 5. The 110 left would
    // pay for another unit, so it is the full stock that stops the second tap.
    Tap("Beam/Buy");
    Tap("Beam/Buy");
    EXPECT_EQ(PlayerProgress::GetStars(), 110);
    EXPECT_EQ(PlayerProgress::GetStock0(), 5);
    EXPECT_FALSE(Button("Beam").IsInteractable());
    EXPECT_EQ(PriceOf("Beam"), Localization::Get("powerUp.maximum"));
    EXPECT_FALSE(IsUp("Beam/Buy/ShortPrice"));
}

TEST_F(PowerUpShopTest, ItemsTopUpAKeptStockNoFurtherThanItsMaximum) {
    PlayerProgress::RaiseUpgradeLevel(UpgradeKind::U5, 0);
    PlayerProgress::RaiseUpgradeLevel(UpgradeKind::U6, 0);
    KeepStock(0, 4);
    // Two beam bonuses on a kept 4 would make 6, but the stock stops at 5. The shield has no kept
    // stock, so its one bonus gives 1.
    for (int i = 0; i < 2; ++i) Grant(ItemId::BeamBonus);
    Grant(ItemId::ShieldBonus);
    PlayerProgress::SetStars(10);
    EnterShop();
    EXPECT_EQ(PlayerProgress::GetStock0(), 5);
    EXPECT_EQ(PlayerProgress::GetStock2(), 1);
    EXPECT_EQ(PrefsStore::GetScrambledInt(PrefKeys::KeepStock(0)), 0);
    EXPECT_TRUE(IsUp("Shield/Buy/ShortPrice")) << "too few stars";
    EXPECT_FALSE(IsUp("Shield/Buy/Price"));

    // This second opening finds the flag at 0, so the 5 units are dropped and the two beam bonuses
    // count again: 0 + 2 = 2.
    Shop().Open();
    EXPECT_EQ(PlayerProgress::GetStock0(), 2) << "the flag was kept once";
}

TEST_F(PowerUpShopTest, AHardPressBindsItsPowerUpAndBuysNothing) {
    PlayerProgress::RaiseUpgradeLevel(UpgradeKind::U5, 0);
    PlayerProgress::RaiseUpgradeLevel(UpgradeKind::U7, 0);
    PlayerProgress::SetStars(500);
    EnterShop();
    // Stars and stock are checked after the release, because letting go must not count as a buying
    // tap as well.
    Hand::PressHard(PointOf("Blast/Buy"));
    RunFrames(3);
    Hand::ReleaseHard();
    RunSeconds(0.25f);
    EXPECT_EQ(PlayerShipBase::GetPressureMode(), PressureMode::Blast);
    EXPECT_TRUE(IsUp("Blast/Pressure"));
    EXPECT_FALSE(IsUp("Beam/Pressure"));
    EXPECT_EQ(PlayerProgress::GetStars(), 500);
    EXPECT_EQ(PlayerProgress::GetStock1(), 0);
}

TEST_F(PowerUpShopTest, NoGiftComesWithoutRoomOrWithoutWeaponsAndTheBackRequestTakesOff) {
    Grant(ItemId::TimedPowerUp);
    for (UpgradeKind kind : {UpgradeKind::U5, UpgradeKind::U6, UpgradeKind::U7})
        PlayerProgress::RaiseUpgradeLevel(kind, 0);
    const EventCounter done(PowerUpShopScreen::OnDone);
    // Level 1 shows the Beam panel but starts with kept stocks of 5 + 3 + 5 = 13; level 5 starts
    // with nothing and lacks that panel. Either way the granted item must add no unit. Both visits
    // load the same scene, so the level is set before EnterShop.
    for (const int level : {1, 5}) {
        GameState::SetLevel(level);
        if (level == 1) {
            for (int stock = 0; stock < PlayerProgress::stockCount; ++stock) KeepStock(stock, stock == 1 ? 3 : 5);
        }
        EnterShop();
        RunSeconds(2);
        EXPECT_EQ(PlayerProgress::GetStock0() + PlayerProgress::GetStock1() + PlayerProgress::GetStock2(),
                  level == 1 ? 13 : 0);
        EXPECT_EQ(IsUp("Beam"), level != 5);
        EXPECT_TRUE(InputLayer::IsTouchEnabled());

        Hand::HitKey(KeyCode::Escape);
        RunSeconds(1);
        EXPECT_FALSE(Shop().IsVisible());
        EXPECT_TRUE(LevelManager::Instance->IsLevelRunning());
        EXPECT_FALSE(ScreenCurtain::GetInstance().IsVisible());
        EXPECT_TRUE(InputLayer::IsTouchEnabled());
    }
    EXPECT_EQ(done.Count(), 2) << "once a visit";
}

}  // namespace
