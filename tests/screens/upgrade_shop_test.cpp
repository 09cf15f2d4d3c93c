/*
 * Drives the upgrade shop with simulated taps, drags and keys, and checks the balance, the timers,
 * the saved preferences and what is drawn. The fixture loads the managers and both screens, and
 * Enter sets a balance and a phase before it raises the events that show the shop, so a test
 * enters before it taps. Upgrade progress lives in PlayerProgress and UpgradeTimers rather than in
 * the screen, and carries over when a test enters again. A derived fixture adds the guided first
 * purchase, in which the popup and the shop take turns.
 */
#include <climits>

#include "foundation/input_layer.h"
#include "foundation/localization/localized_text.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "platform/graphics/renderer.h"
#include "platform/storage/pref_cache.h"
#include "platform/text/text_mesh.h"
#include "progression/upgrades/upgrade_shop_panel.h"
#include "progression/upgrades/upgrade_timers.h"
#include "screens/shop/countdown_prompt.h"
#include "screens/shop/upgrade_info_popup.h"
#include "screens/shop/upgrade_shop_screen.h"
#include "support/menu_test.h"
#include "ui/screen_curtain.h"
#include "ui/ui_manager.h"

namespace {

class UpgradeShopTest : public MenuTest {
protected:
    UpgradeShopTest() {
        // The managers are in place before the screens load, and the two frames after that let the
        // new objects settle before a test touches them.
        for (const char* manager : {"application", "game", "item_store", "progression", "curtain"})
            Spawn(std::string("prefab: managers/") + manager);
        menus = SpawnMenus("screens/upgrade_shop, screens/upgrade_info");
        shop = menus->GetScreen(ScreenNames::upgradeShop).As<UpgradeShopScreen>();
        RunFrames(2);
    }

    // Balance and phase are set before the events, so the shop shows itself with them already in
    // force. The map serves as the argument of the refresh event and ends with this call. The wait
    // of 1.5 seconds leaves the opening behind, so the taps that follow reach the panels. A test
    // may enter again to start over with another balance.
    void Enter(int stars, int phase = PlayerProgress::phaseRegular) {
        PlayerProgress::SetStars(stars);
        PlayerProgress::SetPhase(phase);
        UiManager map;
        UiManager::OnViewRefreshing.Raise(map);
        UiManager::OnLeaveAfterCover16.Raise();
        RunSeconds(1.5f);
    }

    Transform& InShop(const std::string& path) { return *shop->GetTransform().Find("View/" + path); }
    // The popup is looked up anew on each call, while the shop is kept in the fixture. Both
    // helpers dereference what Find returns, so a path has to name a child that exists.
    static Transform& InPopup(const std::string& path) {
        return *UpgradeInfoPopup::Find()->GetTransform().Find("View/" + path);
    }
    static Vector2 PointOf(const Transform& target) { return At(target.GetPosition().x, target.GetPosition().y); }
    /// Of the watched preferences, plain or scrambled, those that each frame changed from a tap on the target on,
    /// leaving out frames that changed none of them.
    static List<std::set<std::string>> ChangesByFrame(const Transform& target, const std::set<std::string>& watched) {
        List<std::set<std::string>> frames;
        // A key counts under its plain or its scrambled name but is reported under the plain one,
        // so a test need not know how a value is stored. Emptying the unsaved set after each look
        // leaves only newer writes for the next.
        const auto takeChanges = [&] {
            const std::set<std::string>& unsaved = PrefCache::Get().unsavedKeys;
            std::set<std::string> changed;
            for (const std::string& key : watched) {
                if (unsaved.contains(key) || unsaved.contains(PrefsStore::Scramble(key))) changed.insert(key);
            }
            if (!changed.empty()) frames.push_back(changed);
            PrefCache::Get().unsavedKeys.clear();
        };
        // Drops what entering the shop has written, which would otherwise count as a change made
        // by the press.
        PrefCache::Get().unsavedKeys.clear();
        // Press and release get a look of their own, so a write made inside either call is kept
        // apart from those of the frames that follow. The 30 frames then catch a write that comes
        // late.
        Hand::Press(PointOf(target));
        takeChanges();
        Hand::Release();
        takeChanges();
        for (int frame = 0; frame < 30; ++frame) {
            RunFrames();
            takeChanges();
        }
        return frames;
    }
    static bool IsActive(const Transform& target) { return target.GetGameObject().IsActiveInHierarchy(); }
    static bool IsUpgrading(const char* kind) { return UpgradeTimers::GetInstance().IsTimerRunning(kind); }
    // The half second lets the reaction to the tap play out before the caller checks anything.
    static void Tap(const Transform& target) {
        Hand::Tap(PointOf(target));
        RunSeconds(0.5f);
    }

    Ref<ScreenManager> menus;
    Ref<UpgradeShopScreen> shop;
};

TEST_F(UpgradeShopTest, APurchaseChargesOnceAndTheWaitCanBeBoughtOff) {
    // The first level costs 100 stars, so 99 is one short and no wait may start.
    Enter(99);
    Tap(InShop("List/A/U0/Buy"));
    EXPECT_FALSE(IsUpgrading("U0"));

    Enter(150);
    // Counts from after the refused tap. The count of 1 at the end shows that buying off the wait
    // is not reported as a second purchase.
    const EventCounter bought(UpgradeShopScreen::OnUpgradeBought);
    Tap(InShop("List/A/U0/Buy"));
    EXPECT_EQ(PlayerProgress::GetStars(), 50);
    // The stars go at once, 150 - 100 = 50, but the level rises only when the wait ends.
    EXPECT_EQ(PlayerProgress::GetUpgradeLevel0(), 0);
    RunSeconds(1);
    EXPECT_EQ(InShop("Stars").GetComponent<TextMesh>()->GetText(), "50");

    Tap(InShop("List/A/U0/Finish"));
    EXPECT_EQ(PlayerProgress::GetUpgradeLevel0(), 1);
    EXPECT_LT(PlayerProgress::GetStars(), 50);
    // The price of finishing early is not written down here, so the sum is checked instead: were
    // it 10, 40 stars left and 110 spent would still make 150.
    EXPECT_EQ(PlayerProgress::GetStars() + PlayerProgress::GetTotalSpent(), 150);
    EXPECT_EQ(bought.Count(), 1);
}

TEST_F(UpgradeShopTest, APurchaseAndItsEarlyEndAreEachSavedWholeInTheFrameOfTheirTap) {
    Enter(150);
    const std::set<std::string> bought = {PrefKeys::stars, PrefKeys::starsSpent, PrefKeys::TimerRunning("U0")};
    // One element means one frame. Were the stars written a frame before the timer, the list would
    // hold two smaller sets, and a save taken between them would have the charge without the wait.
    EXPECT_THAT(ChangesByFrame(InShop("List/A/U0/Buy"), bought), testing::ElementsAre(bought));

    const std::set<std::string> finished = {PrefKeys::stars, PrefKeys::starsSpent, PrefKeys::UpgradeLevel(0),
                                            PrefKeys::TimerRunning("U0"), PrefKeys::TimerFinished("U0")};
    EXPECT_THAT(ChangesByFrame(InShop("List/A/U0/Finish"), finished), testing::ElementsAre(finished));
}

// A save may hold a balance or a total spent at or near the largest int, and a sum that wrapped was saved negative.
TEST_F(UpgradeShopTest, APurchaseAndItsEarlyEndStopTheirSumsAtTheLargestInt) {
    // With 64 bits the expected sum of spent and paid cannot wrap in the test itself before it is
    // compared with the limit.
    constexpr std::int64_t largest = INT_MAX;
    const struct {
        int stars;
        int spent;
    } cases[] = {{INT_MAX, 0}, {INT_MAX, INT_MAX - 150}, {INT_MAX - 1, INT_MAX - 1}, {INT_MAX, INT_MAX}};
    for (const auto& [stars, spent] : cases) {
        PlayerProgress::SetTotalSpent(spent);
        Enter(stars);
        // The level is not reset between the cases, and each finished wait raises it by one, so
        // the price is read afresh for the current level.
        const int price = shop->GetPanel(UpgradeKind::U0).GetPrice(PlayerProgress::GetUpgradeLevel0());
        Tap(InShop("List/A/U0/Buy"));
        ASSERT_TRUE(IsUpgrading("U0"));
        // Read while the timer still runs, because the next tap ends it.
        const int cost = UpgradeTimers::GetInstance().GetFinishNowCost("U0");
        Tap(InShop("List/A/U0/Finish"));
        ASSERT_FALSE(IsUpgrading("U0"));

        const std::int64_t paid = std::int64_t{price} + cost;
        EXPECT_EQ(PlayerProgress::GetStars(), stars - paid) << stars << " stars, " << spent << " spent";
        EXPECT_EQ(PlayerProgress::GetTotalSpent(), std::min(spent + paid, largest)) << spent << " spent";
        // The saved values have to agree with those in memory. The balance is stored scrambled and
        // the total spent is stored plain.
        EXPECT_EQ(PrefsStore::GetScrambledInt(PrefKeys::stars), PlayerProgress::GetStars());
        EXPECT_EQ(PrefsStore::GetInt(PrefKeys::starsSpent), PlayerProgress::GetTotalSpent());
        RunSeconds(1);
        EXPECT_EQ(InShop("Stars").GetComponent<TextMesh>()->GetText(), std::to_string(PlayerProgress::GetStars()));
    }
}

// A title in any language fits its box, so the balance keeps clear of the whole box.
TEST_F(UpgradeShopTest, TheBalanceKeepsClearOfTheTitleAtAnyCount) {
    const auto bounds = [&](const char* path) { return InShop(path).GetComponent<Renderer>()->GetBounds(); };
    // The right end of the title's box: the position is its middle, so half the width is added.
    const float titleEnd =
        InShop("Title").GetPosition().x + InShop("Title").GetComponent<LocalizedText>()->fitBox.x / 2;
    for (const int stars : {100, 999999, INT_MAX}) {
        Enter(stars);
        RunSeconds(1);
        ASSERT_EQ(InShop("Stars").GetComponent<TextMesh>()->GetText(), std::to_string(stars));
        EXPECT_GT(bounds("Stars").GetMin().x, titleEnd) << stars;
        EXPECT_LT(bounds("Stars").GetMax().x, bounds("StarIcon").GetMin().x) << stars;
    }
    // Coming back from the ten digits of INT_MAX shows that the smaller size of a long number does
    // not stick.
    Enter(100);
    RunSeconds(1);
    EXPECT_EQ(InShop("Stars").GetComponent<TextMesh>()->characterSize, 4) << "a short balance keeps its size";
}

// The plate under a panel is white of itself: a wait that is running when the shop first shows, as after a restart,
// was drawn on it with its icon lost in the white.
TEST_F(UpgradeShopTest, APanelWaitingAtItsFirstShowingHasTheGroundOfAnOwnedOne) {
    for (const UpgradeKind kind : {UpgradeKind::U0, UpgradeKind::U1}) PlayerProgress::RaiseUpgradeLevel(kind, 2);
    // Started before the shop is entered, so the panel has no earlier showing without a wait.
    UpgradeTimers::GetInstance().StartUpgrade("U1", 2, GetUpgradeCap(UpgradeKind::U1));
    Enter(5000);
    ASSERT_TRUE(IsUpgrading("U1"));
    const auto groundOf = [&](const char* panel) {
        return InShop(std::string("List/A/") + panel + "/Ground").GetComponent<Renderer>()->GetMaterial()->GetColor();
    };
    // U0 is owned at the same level but idle, which makes it the reference. The check against
    // white rules out that both are merely blank.
    EXPECT_EQ(groundOf("U1"), groundOf("U0"));
    EXPECT_NE(groundOf("U1"), Color::white);
}

TEST_F(UpgradeShopTest, APowerUpIsConfirmedFirstAndComesChargedEvenWithoutTheShop) {
    Enter(5000);
    // Buying opens the popup first, and the hidden back button is the sign of it. Escape closes
    // it, empties its model and costs nothing.
    Tap(InShop("List/B/U5/Buy"));
    EXPECT_FALSE(IsActive(InShop("Back")));
    Hand::HitKey(KeyCode::Escape);
    RunSeconds(0.5f);
    EXPECT_TRUE(IsActive(InShop("Back")));
    EXPECT_EQ(InPopup("Model").GetChildCount(), 0);
    EXPECT_EQ(PlayerProgress::GetStars(), 5000);

    Tap(InShop("List/B/U5/Info"));
    Tap(InPopup("Confirm"));
    EXPECT_EQ(PlayerProgress::GetStars(), 5000 - shop->GetPanel(UpgradeKind::U5).GetPrice(upgradeNotOwned));
    // Calls the shop's handler directly, without the popup, for a second power-up.
    shop->OnConfirmPurchase("U6");
    EXPECT_EQ(PrefsStore::GetScrambledInt(PrefKeys::pressureMode), 5);

    // With the menus gone no screen can hand out the stock, so finishing the timer has to do it
    // alone.
    Destroy(menus->GetGameObject());
    RunFrames();
    UpgradeTimers::GetInstance().FinishTimerNow("U5");
    EXPECT_EQ(PlayerProgress::GetStock0(), 5);
    EXPECT_EQ(PrefsStore::GetScrambledInt(PrefKeys::KeepStock(0)), 1);
}

TEST_F(UpgradeShopTest, ScrollingReachesTheLastPanelsAndBuysNothing) {
    Enter(5000);
    const float start = InShop("List/D").GetPosition().x;
    const Vector2 button = PointOf(InShop("List/A/U0/Buy"));
    // The drag starts on a buy button that 5000 stars could pay for, so only its movement keeps it
    // from being a purchase.
    Hand::Drag(button, button - Vector2{80, 0});
    EXPECT_EQ(PlayerProgress::GetStars(), 5000);

    Tap(InShop("ScrollOn"));
    RunSeconds(0.5f);
    EXPECT_NEAR(InShop("List/D").GetPosition().x, 43, 0.1f) << "a click turns a page, which here is the last";
    Tap(InShop("ScrollBack"));
    RunSeconds(0.5f);
    EXPECT_NEAR(InShop("List/D").GetPosition().x, start, 0.1f);

    // Held for a full second, the button must not carry the list past 43, where the single click
    // also ended.
    Hand::Press(PointOf(InShop("ScrollOn")));
    RunSeconds(1);
    Hand::Release();
    EXPECT_NEAR(InShop("List/D").GetPosition().x, 43, 0.1f) << "holding on stops at the end";
}

TEST_F(UpgradeShopTest, LeavingNotesWhatIsAffordableAndHandsTheCurtainToTheMap) {
    Enter(100);
    const EventCounter closed(UpgradeShopScreen::OnEvent1);
    Hand::HitKey(KeyCode::Escape);
    RunSeconds(2);
    EXPECT_EQ(closed.Count(), 1);
    EXPECT_FALSE(shop->IsVisible());
    EXPECT_TRUE(ScreenCurtain::GetInstance().IsVisible());
    // 100 stars are exactly the first price of U0, so a balance equal to the price counts as
    // affordable.
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::UpgradeAffordable(0)), 1);
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::UpgradeAffordable(7)), 0);
}

class GuideTest : public UpgradeShopTest {
protected:
    // Walks through the guided purchase up to the running wait. In this phase the upgrade takes
    // all of the 40 stars, though its price is otherwise 100. The buy button is missing until the
    // popup is confirmed, the back button is missing while the guide leads, and the purchase
    // itself returns the phase to regular.
    void BuyTheFirstUpgrade() {
        Enter(40, PlayerProgress::phaseFirstUpgrade);
        EXPECT_FALSE(IsActive(InShop("List/A/U0/Buy")));
        Tap(InPopup("Ok"));
        EXPECT_FALSE(IsActive(InShop("Back")));
        Tap(InShop("List/A/U0/Buy"));
        EXPECT_EQ(PlayerProgress::GetStars(), 0);
        EXPECT_EQ(PlayerProgress::GetPhase(), PlayerProgress::phaseRegular);
        EXPECT_FALSE(IsActive(InPopup("Ok")));
    }

    // Made together with the fixture, so it counts from before the test body starts.
    const EventCounter finished{CountdownPrompt::OnFinished};
};

TEST_F(GuideTest, TheFirstUpgradeIsAffordableAndItsWaitEndsWithATap) {
    BuyTheFirstUpgrade();
    const Transform& free = *InPopup("Model").GetChild(0).Find("FinishFree");
    // This tap comes too early and must change nothing. The same spot works two seconds later.
    Tap(free);
    EXPECT_TRUE(IsUpgrading("U0")) << "the button is not there yet";
    RunSeconds(2);
    Tap(free);
    EXPECT_EQ(PlayerProgress::GetUpgradeLevel0(), 1);

    Tap(InPopup("Ok"));
    Tap(InShop("Back"));
    RunSeconds(2);
    EXPECT_FALSE(shop->IsVisible());
    // Asks for the price of level 0 although the level is now 1, to show that the lower price went
    // with the guided phase.
    EXPECT_EQ(shop->GetPanel(UpgradeKind::U0).GetPrice(0), 100);
}

TEST_F(GuideTest, TheWaitAlsoEndsByItself) {
    BuyTheFirstUpgrade();
    // Outlasts the wait without a tap on the free button. The level rises all the same, but
    // OnFinished is not raised.
    RunSeconds(16);
    Tap(InPopup("Ok"));
    EXPECT_EQ(finished.Count(), 0);
    EXPECT_EQ(PlayerProgress::GetUpgradeLevel0(), 1);
    EXPECT_TRUE(IsActive(InShop("Back")));
}

}  // namespace
