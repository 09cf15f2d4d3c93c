/*
 * Follows pickups from the request to the payout: BonusDropper decides whether something drops and
 * as what, the pickup moves or waits, and collecting it heals the ship or adds score. Results are
 * read from the count of each kind in the scene, from events and from the score. Where chance
 * decides, the random source is replaced by a fixed roll.
 */
#include "foundation/game_state.h"
#include "platform/text/text_mesh.h"
#include "support/field_test.h"
#include "world/labels/floating_label.h"
#include "world/pickups/bonus_dropper.h"
#include "world/pickups/pickup_kinds.h"
#include "world/units/unit_base.h"

namespace {

class PickupsTest : public FieldTest {
protected:
    // Drops away from the ship, so that the pickup is still there to be counted.
    static void Drop(PickupKind kind, bool assigned = false) {
        BonusDropper::Instance->Drop(kind, false, assigned, false, farFromShip, 1);
    }
};

TEST_F(PickupsTest, ALaunchedCoinWaitsBeforeItPaysOnce) {
    Play();
    EventCounter collected(ShipPickupC::OnCollected);
    EventCounter despawned(PickupBase::OnDespawned);
    BonusDropper::Instance->DropSingleCoins(1, true, ship->GetPosition(), 0);
    // The coin starts right on the ship, yet must not be collected within 5 frames. By frame 15 it
    // has been, exactly once.
    RunFrames(5);
    EXPECT_EQ(collected.Count(), 0);
    RunFrames(10);
    EXPECT_EQ(collected.Count(), 1);
    EXPECT_EQ(despawned.Count(), 1);
    EXPECT_EQ(level->GetScore(), 10);
}

TEST_F(PickupsTest, ScatterComeToRestAndAreLeftBehind) {
    Prepare();
    EventCounter spawned(PickupBase::OnSpawned);
    EventCounter collected(PickupBase::OnCollected);
    const Ref<PickupBase> coin = Place("pickups/coin", farFromShip).GetComponent<PickupBase>();
    Begin();
    EXPECT_EQ(spawned.Count(), 2);
    RunSeconds(3);
    const Vector3 rest = coin->GetPosition();
    // The coin drifts away from where it was placed and settles at height 0.
    EXPECT_NE(rest, farFromShip);
    EXPECT_EQ(rest.y, 0);

    camera->SetSpeed(2, 0);
    ASSERT_TRUE(RunUntil([&] { return !coin; }));
    // An uncollected pickup is removed once it is 4 units behind the lower edge of the view,
    // without counting as collected.
    EXPECT_NEAR(camera->viewMin.z - rest.z, 4, 0.1f);
    EXPECT_EQ(collected.Count(), 0);
}

TEST_F(PickupsTest, HealthHealsOrElsePays) {
    Play();
    const float full = ship->GetHealth();
    Place("pickups/health", ship->GetPosition());
    RunFrames(4);
    // At full health the pickup pays 500 instead of healing. Another 4 points come with each of
    // the two pickups, hence 504 here and 508 at the end.
    EXPECT_EQ(level->GetScore(), 504);
    EXPECT_EQ(FindObjectOfType<FloatingLabel>()->GetComponentInChildren<TextMesh>(Search::IncludeInactive)->GetText(),
              "+500");

    ship->SetHealth(full - 5);
    Place("pickups/health", ship->GetPosition());
    RunFrames(4);
    // Five health is missing and the pickup restores 4, so the ship ends 1 short of full and there
    // is no second payout of 500.
    EXPECT_EQ(ship->GetHealth(), full - 1);
    EXPECT_EQ(level->GetScore(), 508);
}

TEST_F(PickupsTest, PayoutsAddUpAndSmallKillsPaySingleCoins) {
    Play();
    Random::SetSource([] { return 0.9f; });  // a big coin whenever one is allowed
    const auto kill = [&](int coins) {
        UnitBase& unit = Spawn<UnitBase>("prefab: units/dart");
        unit.SetPosition(farFromShip);
        unit.coinValue = coins;
        // Only the event is raised. The unit is not damaged, so the coins come from the answer to
        // the event.
        UnitBase::OnUnitKilled.Raise(unit);
    };
    // A payout of 10 stays in single coins even though the roll favours big ones.
    kill(10);
    EXPECT_EQ(Count(PickupKind::Coin), 10);
    EXPECT_EQ(Count(PickupKind::FiveCoins), 0);
    // The counts include the first kill: 11 is paid as two fives and one single, which makes 11
    // singles in all.
    kill(11);
    EXPECT_EQ(Count(PickupKind::Coin), 11);
    EXPECT_EQ(Count(PickupKind::FiveCoins), 2);
}

TEST_F(PickupsTest, EachKindDropsItsOwnPrefabOnScreen) {
    Play();
    using enum PickupKind;
    for (const PickupKind kind :
         {Coin, MainGun, SecondGun, SideWeapon, Beam, Shield, Magnet, Blast, Health, Item, TimedItem, Card}) {
        BonusDropper::Instance->Drop(kind, true, false, false, {30, 0, 3}, 1);
        EXPECT_EQ(Count(kind), 1) << NameOfEnum(kind);
    }
    // Each was requested at x = 30, so a smaller x shows that it was brought back onto the screen.
    for (const Ref<PickupBase>& pickup : FindObjectsOfType<PickupBase>()) EXPECT_LT(pickup->GetPosition().x, 5);
    // Five-coin pickups come from payouts; asking for one by kind drops nothing.
    Drop(FiveCoins);
    EXPECT_EQ(Count(FiveCoins), 0);
}

TEST_F(PickupsTest, ChanceHealthIsRarerInEvents) {
    Play();
    // The same roll passes in normal play and fails in event mode, so the count stays at the one
    // from the first drop.
    Random::SetSource([] { return 0.4f; });
    Drop(PickupKind::ChanceHealth);
    EXPECT_EQ(Count(PickupKind::Health), 1);
    GameState::SetMode(PlayMode::Event);
    Drop(PickupKind::ChanceHealth);
    EXPECT_EQ(Count(PickupKind::Health), 1);
}

TEST_F(PickupsTest, RefusedWeaponDropsRaiseTheChanceAndADropResetsIt) {
    Play();
    const LevelledWeaponBase& gun = ship->GetEquipment(EquipmentKeys::mainGun);
    const float chance = gun.GetDropChance();
    // The roll is 0.07 above the starting chance, so the first request is refused.
    Random::SetSource([=] { return chance + 0.07f; });
    EXPECT_FALSE(BonusDropper::Instance->DropForWeapon(PickupKind::MainGun));
    Drop(PickupKind::MainGun);
    EXPECT_EQ(Count(PickupKind::MainGun), 0);
    // The two refusals, one from each method, have together raised the chance enough for the same
    // roll to pass. The success puts it back to its starting value.
    EXPECT_TRUE(BonusDropper::Instance->DropForWeapon(PickupKind::MainGun));
    EXPECT_EQ(gun.GetDropChance(), chance);

    // The roll is again above the chance, but an assigned drop is made regardless.
    Drop(PickupKind::MainGun, true);
    EXPECT_EQ(Count(PickupKind::MainGun), 1);
    EXPECT_FALSE(BonusDropper::Instance->DropForWeapon(PickupKind::Shield));
}

TEST_F(PickupsTest, ACachePaysOnceWhenTheCameraComesNear) {
    Play();
    const Ref<GameObject> cache = Spawn("{position: [3, 0, 5], components: {CoinCache: {coinValue: 3}}}");
    RunFrames(5);
    EXPECT_EQ(Count(PickupKind::Coin), 0);
    // With the camera as it was, the cache paid nothing. Once the camera moves it pays its three
    // coins and is destroyed, which rules out a second payout.
    camera->SetSpeed(1, 0);
    RunFrames(5);
    EXPECT_EQ(Count(PickupKind::Coin), 3);
    EXPECT_FALSE(cache);
}

}  // namespace
