/*
 * Checks what the launched ship fires and when: charging, the pressure setting, jammed weapons,
 * equipment from upgrades and the payment for coins. Hand and InputFeed supply the touches, and
 * Fires tells whether a weapon shoots. Several tests go through a list of cases on one ship
 * without resetting it, so a later case starts from what the earlier one left.
 */
#include <climits>

#include "foundation/pref_keys.h"
#include "foundation/statistics_tracker.h"
#include "support/ship_test.h"

using testing::ElementsAre;
using ShipFiringTest = ShipTest;

TEST_F(ShipFiringTest, AChargeStartsOnlyWhenAFingerLandsCloseToAnother) {
    Screen::SetDisplay(600, 800, 100);
    Own(ItemId::ChargeShot);
    Launch();
    // Damages the paint first, so that the end of the charge has to bring back the scorched
    // material and not a fresh one.
    Hit(10);
    const Renderer& paint = *ship->GetModel()->GetComponent<Renderer>();
    const Shared<Material> scorched = paint.GetSharedMaterial();

    Hand::Press({200, 300}, 0);
    Hand::Press({350, 300}, 1);
    // The second finger landed 150 pixels away, which is too far, and sliding to within 10 does
    // not make up for it. Landing at 149 does start a charge.
    Hand::Move({210, 300}, 1);
    EXPECT_TRUE(ship->IsUnderControl());
    Hand::Release(1);

    Hand::Press({349, 300}, 1);
    RunSeconds(1);
    EXPECT_EQ(ship->GetState(), ShipState::Charging);
    EXPECT_FALSE(Fires(EquipmentKeys::mainGun));
    EXPECT_TRUE(paint.GetSharedMaterial()->IsKeywordEnabled("GLOW"));

    Hand::Release(1);
    EXPECT_TRUE(ship->IsUnderControl());
    EXPECT_TRUE(Fires(EquipmentKeys::mainGun));
    EXPECT_EQ(paint.GetSharedMaterial(), scorched);
}

TEST_F(ShipFiringTest, AHardPressChargesWhenItIsSetToAndAnOverheldChargeDestroysTheShip) {
    Own(ItemId::ChargeShot);
    Launch();
    const EventCounter started(PlayerShipBase::OnHardPressStarted), ended(PlayerShipBase::OnHardPressEnded);
    // Without the charge mode a hard press raises its two events and leaves the ship under
    // control.
    Hand::PressHard({300, 300});
    RunFrames(5);
    EXPECT_TRUE(ship->IsUnderControl());
    Hand::ReleaseHard();
    EXPECT_EQ(started.Count(), 1);
    EXPECT_EQ(ended.Count(), 1);

    PlayerShipBase::SetPressureMode(PressureMode::Charge);
    Hand::PressHard({300, 300});
    // The charge still holds at 4.9 seconds and has destroyed the ship by 5.1, so the limit lies
    // between.
    RunSeconds(4.9f);
    EXPECT_EQ(ship->GetState(), ShipState::Charging);
    RunSeconds(0.2f);
    EXPECT_EQ(ship->GetState(), ShipState::Exploded);
}

TEST_F(ShipFiringTest, ThePressureSettingStepsOverWhatIsNotOwned) {
    Hover();
    EXPECT_FALSE(PlayerShipBase::IsAnyPressureOptionAvailable());
    // With nothing owned there is no mode to stop at, so the setting ends at None.
    PlayerShipBase::NextPressureMode();
    EXPECT_EQ(PlayerShipBase::GetPressureMode(), PressureMode::None);

    PlayerProgress::RaiseUpgradeLevel5(0);
    List<int> stored;
    PlayerShipBase::OnPressureModeChanged.Add(this,
                                              [&](PressureMode mode) { stored.push_back(static_cast<int>(mode)); });
    PlayerShipBase::NextPressureMode();
    PlayerShipBase::SetPressureEnabled(false);
    PlayerShipBase::SetPressureEnabled(true);
    PlayerShipBase::PreviousPressureMode();
    PlayerShipBase::PreviousPressureMode();
    // The event is raised for skipped modes as well. The step forward passes 1 and 3 and stops at
    // 5, switching off and on gives 4 and 5, the first step back runs 3, 1, 0, and the second
    // wraps round to 9 and stops at 5.
    EXPECT_THAT(stored, ElementsAre(1, 3, 5, 4, 5, 3, 1, 0, 9, 5));
}

TEST_F(ShipFiringTest, ThePressureSettingFindsAnOwnedActionOnADeviceWithoutPressure) {
    Hover();
    PlayerProgress::RaiseUpgradeLevel5(0);
    for (const auto step : {PlayerShipBase::NextPressureMode, PlayerShipBase::PreviousPressureMode}) {
        InputFeed::SetPressureSupported(false);
        // The step still picks Beam, but the getter reports None until pressure is supported
        // again. The second round starts with Beam already chosen and has to end there too.
        step();
        EXPECT_EQ(PlayerShipBase::GetPressureMode(), PressureMode::None);
        InputFeed::SetPressureSupported(true);
        EXPECT_EQ(PlayerShipBase::GetPressureMode(), PressureMode::Beam);
    }
}

TEST_F(ShipFiringTest, JammedWeaponsShowTheMarkerAndComeBackByThemselves) {
    Launch();
    const GameObject& marker = ship->GetTransform().Find("WeaponsOff")->GetGameObject();
    // Nothing enables the guns again by hand. The jam lasts 2 seconds and is looked at 0.1 before
    // and after its end.
    ship->SetFiringEnabled(false, true, 2);
    RunSeconds(1.9f);
    EXPECT_TRUE(marker.IsActiveSelf());
    EXPECT_FALSE(Fires(EquipmentKeys::mainGun));
    RunSeconds(0.2f);
    EXPECT_FALSE(marker.IsActiveSelf());
    EXPECT_TRUE(Fires(EquipmentKeys::mainGun));
}

TEST_F(ShipFiringTest, UpgradesAndItemsEquipTheShipAndPickupsRaiseWhatIsOwned) {
    PlayerProgress::RaiseUpgradeLevel0(15);
    PlayerProgress::RaiseUpgradeLevel1(23);
    // Level 0 already means owned, so the second gun is fitted, while the blast, which was not
    // raised, stays off.
    PlayerProgress::RaiseUpgradeLevel2(0);
    Own(ItemId::StartLevel);
    Launch();
    EXPECT_EQ(ship->GetMaxHealth(), 30);
    EXPECT_EQ(ship->GetEquipment(EquipmentKeys::mainGun).GetTierPosition().tier, 2);
    EXPECT_TRUE(ship->GetEquipment(EquipmentKeys::secondGun).IsActiveAndEnabled());
    EXPECT_FALSE(ship->GetEquipment(EquipmentKeys::blast).IsActiveAndEnabled());
    EXPECT_EQ(ship->GetMainGunLevel(), 1);

    const EventCounter levelUps(PlayerShipBase::OnWeaponLevelUp);
    Collect<ShipPickupB>();
    Collect<ShipPickupA>();
    EXPECT_EQ(ship->GetMainGunLevel(), 2);
    EXPECT_EQ(ship->GetSideWeaponLevel(), 0);
    EXPECT_EQ(levelUps.Count(), 2);
}

// A save may hold a balance or a coin count at or near the largest int, and a sum that wrapped was saved negative.
TEST_F(ShipFiringTest, CoinsStopTheBalanceAndTheCoinCountAtTheLargestInt) {
    PrefsStore::SetScrambledInt(PrefKeys::Milestone("prologueFinished"), 1);
    Launch();
    // Five coins are worth 10 stars and 10 on the coin count. From INT_MAX - 11 the sum ends one
    // below the limit, from INT_MAX - 10 it lands on it, and from INT_MAX - 1 it would pass it by
    // 9 and has to stop.
    const struct {
        int before;
        int after;
    } cases[] = {{INT_MAX - 11, INT_MAX - 1}, {INT_MAX - 10, INT_MAX}, {INT_MAX - 1, INT_MAX}, {INT_MAX, INT_MAX}};
    for (const auto& [before, after] : cases) {
        PlayerProgress::SetStars(before);
        StatisticsTracker::SetCoinTotal(before);
        Collect<ShipPickupC>("kind: FiveCoins");
        EXPECT_EQ(PlayerProgress::GetStars(), after) << before;
        // The coin total reaches the preferences with this call, so it comes before the read.
        StatisticsTracker::SaveTotals();
        EXPECT_EQ(PrefsStore::GetScrambledInt(PrefKeys::coinTotal), after) << before;
        PlayerProgress::SetStars(PlayerProgress::GetStarsForRun());
        EXPECT_EQ(PrefsStore::GetScrambledInt(PrefKeys::stars), after) << before;
    }
}

TEST_F(ShipFiringTest, CoinsPayStarsAndGrantNoShield) {
    PlayerProgress::SetStars(100);
    Launch();
    List<std::pair<int, int>> reports;
    PlayerShipBase::OnPickupCollected.Add(
        this, [&](PickupBase&, int gained, int balance) { reports.emplace_back(gained, balance); });
    Collect<ShipPickupC>("kind: Coin");
    Collect<ShipPickupC>("kind: FiveCoins");
    Collect<MagnetPickup>("kind: Magnet");
    // Each pickup reports its gain and the balance after it: 100 + 2 = 102, then 102 + 10 = 112.
    // The magnet is reported too, with a gain of 0.
    EXPECT_THAT(reports, ElementsAre(std::pair{2, 102}, std::pair{10, 112}, std::pair{0, 112}));
    // The balance at the start of the run stays as it was while the coins add up.
    EXPECT_EQ(ship->GetStartStars(), 100);
    EXPECT_FALSE(ship->GetShield());
}
