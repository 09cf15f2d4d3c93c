/*
 * Puts levelled weapons into a combat scene and checks how the level shapes their shots, their
 * rate and the chance of further pickups. Equipped weapons fire by themselves as frames run, while
 * a call to Fire adds a volley at once without any time passing. Tests that read shots by index
 * rely on this and on new shots coming last in GetShots. The rate is measured through the volley
 * counter of the shared LevelManager, always as a difference.
 */
#include "levels/level_manager.h"
#include "ship/projectiles/homing_projectiles.h"
#include "ship/weapons/charge_weapon.h"
#include "ship/weapons/weapon_trigger_relay.h"
#include "support/combat_test.h"

namespace {

class LevelledWeaponsTest : public CombatTest {
protected:
    // Takes the difference over the time run, so volleys from earlier in the test do not matter.
    static int CountVolleys(float seconds) {
        const int before = LevelManager::Instance->volleysFired;
        RunSeconds(seconds);
        return LevelManager::Instance->volleysFired - before;
    }
};

TEST_F(LevelledWeaponsTest, TheLookChangesOneLevelAfterTheValues) {
    struct Case {
        int level;
        TierPosition at;
    };
    auto& twin = Equip("twin", 0);
    // Tiers are ten levels long. Level 25 is tier 2, index 5, fraction 5 / 10, but the look runs
    // from index 1 to 10, so its fraction is (5 - 1) / 9. At level 10 the values have moved on to
    // tier 1 while the look is still tier 0 at its full 1; at level 11 it follows. Level 99 is
    // held at the last tier, 3, which has no next one.
    for (const auto& [level, expected] :
         {Case{0, {0, 1, 0, 0, 0, 0}}, Case{5, {0, 1, 5, 0.5f, 0, 0.5f}}, Case{10, {1, 2, 0, 0, 0, 1}},
          Case{11, {1, 2, 1, 0.1f, 1, 0}}, Case{25, {2, 3, 5, 0.5f, 2, 4 / 9.0f}}, Case{99, {3, 3, 0, 0, 2, 1}}}) {
        SCOPED_TRACE(level);
        twin.SetLevel(level);
        const TierPosition& at = twin.GetTierPosition();
        EXPECT_EQ(std::tie(at.tier, at.nextTier, at.indexInTier, at.displayTier),
                  std::tie(expected.tier, expected.nextTier, expected.indexInTier, expected.displayTier));
        EXPECT_FLOAT_EQ(at.tierFraction, expected.tierFraction);
        EXPECT_FLOAT_EQ(at.displayFraction, expected.displayFraction);
    }
    twin.SetLevelFraction(0.25f);
    // A negative fraction leaves the level as it was, so the index is still the one that 0.25
    // gave.
    twin.SetLevelFraction(-0.1f);
    EXPECT_EQ(twin.GetTierPosition().indexInTier, 2);
}

TEST_F(LevelledWeaponsTest, TwinBlendsItsTiersAndSpreadsTwoScaledShots) {
    auto& twin = Equip("twin", 25);
    RunFrames();
    const auto shots = GetShots();
    ASSERT_EQ(shots.Count(), 2);
    EXPECT_FLOAT_EQ(shots[0]->GetDamage(), 12.5f);
    EXPECT_NEAR(shots[0]->GetVelocity().Magnitude(), 16, 1e-3);
    EXPECT_NEAR(GetHeading(shots[0]), 10.5f, 1e-3);
    EXPECT_NEAR(GetHeading(shots[1]), -10.5f, 1e-3);
    EXPECT_GT(shots[0]->GetTransformPosition().x, 0.37f);
    RunSeconds(0.15f);
    // The size follows the look's fraction, 4 / 9 at level 25, and not the 0.5 of the values: 1 +
    // 0.25 * 4 / 9 is about 1.11.
    EXPECT_NEAR(shots[0]->GetTransform().GetLocalScale().x, 1 + 0.25f * 4 / 9, 1e-4);

    // A turned weapon turns its shots twice as far.
    twin.GetTransform().SetRotation(Quaternion::Euler(0, 10, 0));
    twin.Fire();
    EXPECT_NEAR(GetHeading(GetShots()[2]), 20 + 10.5f, 1e-3);
    EXPECT_NEAR(GetHeading(GetShots()[3]), 20 - 10.5f, 1e-3);
}

// Fifteen steps up end at level 9, so further power-ups have no effect, and the count in four
// seconds goes from about 10 to about 19.
TEST_F(LevelledWeaponsTest, PowerUpsDoubleTheRateAtMostAndTheLevelsEndStopsTheFire) {
    auto& gun = Equip("wingman_gun", 0);
    EXPECT_NEAR(CountVolleys(4), 10, 1);
    for (int i = 0; i < 15; ++i) gun.IncrementLevel();
    EXPECT_EQ(gun.GetLevel(), 9);
    EXPECT_NEAR(CountVolleys(4), 19, 1);
    EXPECT_EQ(LevelManager::Instance->mainVolleysFired, LevelManager::Instance->volleysFired);
    LevelManager::OnLevelCompleted.Raise();
    EXPECT_EQ(CountVolleys(1), 0);
}

TEST_F(LevelledWeaponsTest, PowerUpsOnTheirWayLowerTheDropChanceAndCountTowardsTheCap) {
    constexpr PickupKind mainGunPickup = PickupKind::MainGun, otherPickup = PickupKind::Beam;
    auto& cannon = Equip("cannon", 0);
    RunFrames();
    // Nothing is on its way yet, so an escape has nothing to take back, and a pickup of another
    // kind does not concern this weapon. The chance stays at 0.8.
    UnitBase::OnDropEscaped.Raise(mainGunPickup);
    UnitBase::OnDropAssigned.Raise(otherPickup);
    EXPECT_FLOAT_EQ(cannon.GetDropChance(), 0.8f);
    for (int i = 0; i < 4; ++i) UnitBase::OnDropAssigned.Raise(mainGunPickup);
    cannon.AddDropBonus();
    EXPECT_NEAR(cannon.GetDropChance(), 0.45f + 0.05f, 1e-5);

    // Five levels held and four pickups on their way reach the cap, which brings the chance to 0.
    // One escape leaves three on their way and opens it again.
    cannon.SetPowerLevel(5);
    cannon.ClearDropBonus();
    EXPECT_TRUE(cannon.IsDropCapReached());
    EXPECT_EQ(cannon.GetDropChance(), 0);
    UnitBase::OnDropEscaped.Raise(mainGunPickup);
    EXPECT_FALSE(cannon.IsDropCapReached());
    UseCard("effects: [HalfLevelSteps]");
    EXPECT_TRUE(cannon.IsDropCapReached());
}

TEST_F(LevelledWeaponsTest, CannonGrowsBarrelsWithItsLevel) {
    struct Case {
        int level, barrels;
        float volleyDamage;
    };
    auto& cannon = Equip("cannon", 0);
    // Level 11 adds two side barrels of 3.8 to the main one of 6.5, 14.1 in all. The last case
    // steps down from 40 to 5, so barrels must also be taken away again.
    for (const auto& [level, barrels, volleyDamage] :
         {Case{0, 1, 3.5f}, Case{10, 1, 6.5f}, Case{11, 3, 6.5f + 2 * 3.8f}, Case{40, 7, 45.5f}, Case{5, 1, 5}}) {
        SCOPED_TRACE(level);
        for (const auto& shot : GetShots()) DestroyImmediate(shot->GetGameObject());
        cannon.SetLevel(level);
        // Every barrel adds one to the count. A round comes each 0.18 seconds, as the 30 volleys
        // of three barrels in 1.8 seconds below show, so 0.17 seconds hold a single round.
        EXPECT_EQ(CountVolleys(0.17f), barrels);
        float damage = 0;
        for (const auto& shot : GetShots()) damage += shot->GetDamage();
        EXPECT_NEAR(damage, volleyDamage, 1e-4);
    }
    cannon.SetFiringEnabled(false);
    cannon.SetLevel(11);
    EXPECT_EQ(CountVolleys(1), 0);
    cannon.SetFiringEnabled(true);
    EXPECT_EQ(CountVolleys(1.8f), 30);
}

TEST_F(LevelledWeaponsTest, AChargeSpeedsTheCannonUpUntilItDrains) {
    auto& cannon = Equip<ChargeWeapon>("cannon", 0);
    EXPECT_FLOAT_EQ(cannon.AddCharge(2.5f), 1.5f);
    EXPECT_FLOAT_EQ(cannon.AddCharge(10), 4.5f);
    // Without a charge this level manages 10 volleys in the same time, so the charge more than
    // triples the rate. Three seconds later it has drained and the count is 10 again.
    EXPECT_GT(CountVolleys(1.8f), 30);
    RunSeconds(3);
    EXPECT_EQ(CountVolleys(1.8f), 10);
}

TEST_F(LevelledWeaponsTest, LauncherWaitsForATargetAndThenAlternatesSides) {
    auto& launcher = Equip("homing", 20);
    EXPECT_EQ(CountVolleys(2), 0);
    AddUnit({0, 0, 4}, 1000);
    RunFrames();
    ASSERT_EQ(GetShots().Count(), 1);
    // This shot has had a frame to steer towards the unit straight ahead, so just a lower bound is
    // checked. The next one is read right after Fire, before any frame, and has its exact launch
    // angle.
    EXPECT_GT(GetHeading(GetShots()[0]), 30);
    EXPECT_FLOAT_EQ(GetShots()[0].As<SteeringProjectile>()->maxTurn, 18);
    launcher.Fire();
    EXPECT_NEAR(GetHeading(GetShots()[1]), -45, 1e-3);

    UseCard("effects: [AltProjectiles]");
    launcher.SetLevel(35);
    // At level 35 one call launches two missiles, which takes the count from 2 to 4.
    launcher.Fire();
    ASSERT_EQ(GetShots().Count(), 4);
    EXPECT_TRUE(GetShots()[3].As<ClusterProjectile>());
    EXPECT_FLOAT_EQ(GetShots()[3]->GetDamage(), 14);
}

TEST_F(LevelledWeaponsTest, ARelayFiresTheWeaponBelowIt) {
    auto& relay = Add<WeaponTriggerRelay>();
    // No weapon hangs below the relay yet, so this must pass without a shot. The two shots counted
    // at the end are the single volley of the second trigger.
    relay.Trigger();
    Equip("twin", 0).GetTransform().SetParent(relay.GetTransform());
    relay.Trigger();
    EXPECT_EQ(GetShots().Count(), 2);
}

// The first unit is removed outright rather than shot down, so the missile has to notice by itself
// that its target is gone. Both units have far more health than its 10 damage, so reservations do
// not rule out either.
TEST_F(LevelledWeaponsTest, AMissileWhoseTargetIsDestroyedTurnsToAnother) {
    UnitBase& first = AddUnit({-2, 0, 4}, 2000);
    UnitBase& second = AddUnit({2, 0, 4}, 1000);
    const Ref missile = FirePlayerShot("missile", {0, 0, -3}, Vector3::forward, 10).As<SteeringProjectile>();
    RunFrames(3);
    ASSERT_EQ(missile->GetTargetUnit().Get(), &first);
    DestroyImmediate(first.GetGameObject());
    RunSeconds(0.3f);
    EXPECT_EQ(missile->GetTargetUnit().Get(), &second);
}

}  // namespace
