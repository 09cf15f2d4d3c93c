/*
 * Drives the ship's beam and blast through the same events that the HUD and the pickups raise, and
 * checks the energy and charges they use up. The stock of both lives in PlayerProgress, not in the
 * weapon, so each test sets it before the first press or tap. The beam runs for as long as it is
 * held and paid for, while a blast spends one charge per tap and grows by itself. Events at the
 * end of a level have to silence both.
 */
#include "effects/activation/delayed_signal.h"
#include "levels/hud/hud_controller.h"
#include "levels/level_manager.h"
#include "progression/player_progress.h"
#include "ship/projectiles/beam_projectile.h"
#include "ship/projectiles/blast_projectile.h"
#include "ship/weapons/pickup_power_weapon.h"
#include "ship/weapons/special_weapon.h"
#include "support/combat_test.h"
#include "world/pickups/pickup_kinds.h"

namespace {

class PowerWeaponsTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        ship = AddShip();
    }

    // Sets the stock before the weapon is enabled, and runs a frame so that the weapon is ready
    // for a press.
    SpecialWeapon& ArmBeam(int stock) {
        PlayerProgress::SetStock0(stock);
        auto& weapon = *Ref(ship->GetEquipment(EquipmentKeys::beam)).As<SpecialWeapon>();
        weapon.SetFiringEnabled(true);
        RunFrames();
        return weapon;
    }
    // Level 0 stands for owning the first tier of the blast; a test that wants it unowned sets
    // just the stock.
    void ArmBlast(int stock) {
        PlayerProgress::SetStock1(stock);
        ship->GetEquipment(EquipmentKeys::blast).SetLevel(0);
    }
    void Press() { HudController::OnPowerUpAStarted.Raise(0, *ship); }
    void Release() { HudController::OnPowerUpAEnded.Raise(*ship); }
    void Tap() { HudController::OnPowerUpBTriggered.Raise(0, *ship); }
    // Raises the event as if the pickup had been caught. The component sits on an object that is
    // switched off beforehand, since it serves just as the event's argument.
    template <class Pickup>
    void Collect() {
        auto& holder = GameObject::Create();
        holder.SetActive(false);
        Pickup::OnCollected.Raise(holder.AddComponent<Pickup>());
    }
    static int CountBeams() { return FindObjectsOfType<BeamProjectile>().Count(); }

    Ref<PlayerShipBase> ship;
};

// A press of 0.2 seconds still pays for a whole second: the beam is on at 0.9, off by 1.4, and the
// stock falls from 3 to 2. Holding for 2.1 seconds then burns both remaining units and ends the
// beam without a release.
TEST_F(PowerWeaponsTest, BeamBurnsAUnitOfEnergyForEachSecondItBegins) {
    SpecialWeapon& weapon = ArmBeam(3);
    UnitBase& unit = AddUnit({0, 0, 3}, 1000);
    const EventCounter ticks(SpecialWeapon::OnAnyTick), stops(weapon.OnStopped);
    Press();
    RunSeconds(0.2f);
    Release();
    RunSeconds(0.7f);
    EXPECT_TRUE(weapon.IsActive());
    RunSeconds(0.5f);
    EXPECT_EQ(CountBeams(), 0);
    EXPECT_EQ(PlayerProgress::GetStock0(), 2);
    EXPECT_NEAR(1000 - unit.GetHealth(), 170, 10);

    Press();
    RunSeconds(2.1f);
    EXPECT_FALSE(weapon.IsActive());
    EXPECT_EQ(PlayerProgress::GetStock0(), 0);
    // The tick comes when a held beam goes on into another second, which happened once, in the
    // second press. The start of a beam does not count.
    EXPECT_EQ(ticks.Count(), 1);
    EXPECT_EQ(stops.Count(), 2);
    // With an empty stock a press must not start the beam.
    Press();
    EXPECT_FALSE(weapon.IsActive());
}

TEST_F(PowerWeaponsTest, BeamPickupsRefillAndOverflowIntoFreeSeconds) {
    SpecialWeapon& weapon = ArmBeam(4);
    Collect<PowerPickupA>();
    EXPECT_EQ(weapon.GetEnergy(), 4) << "the beam is not bought yet";
    PlayerProgress::RaiseUpgradeLevel(UpgradeKind::U5, 0);
    Collect<PowerPickupA>();
    EXPECT_FALSE(weapon.IsActive());
    // The stock is already full at 5, so this pickup and the next turn into two free seconds of
    // beam. It is still on after 1.9 seconds and off after 2.1, and the stock stays at 5.
    Collect<PowerPickupA>();
    Collect<PowerPickupA>();
    RunSeconds(1.9f);
    EXPECT_TRUE(weapon.IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(weapon.IsActive());
    EXPECT_EQ(PlayerProgress::GetStock0(), 5);
}

TEST_F(PowerWeaponsTest, SideBeamsShareTheDamageAndSweepWithinTheirLimit) {
    UseCard("effects: [AltWeaponSetup]");
    ArmBeam(5);
    Press();
    const auto beams = FindObjectsOfType<BeamProjectile>();
    ASSERT_EQ(beams.Count(), 3);
    EXPECT_EQ(beams[0]->GetDamage(), 90);
    EXPECT_EQ(beams[2]->GetDamage(), 45);
    Vector2 swept;
    for (int frame = 0; frame < 240; ++frame) {
        RunFrames();
        // Euler angles may be given from 0 to 360, where a swing to the left would read as 340.
        // DeltaAngle turns that into -20, so the minimum and maximum are the true limits of the
        // sweep.
        const float yaw = Mathf::DeltaAngle(0, beams[2]->GetTransform().GetEulerAngles().y);
        swept = {std::min(swept.x, yaw), std::max(swept.y, yaw)};
    }
    EXPECT_THAT(swept, IsNear(Vector2{-20, 20}, 1));

    // Saving the results has to end the beams and also keep a new press from starting any.
    LevelManager::OnResultsSaved.Raise();
    Press();
    RunSeconds(0.3f);
    EXPECT_EQ(CountBeams(), 0);
}

TEST_F(PowerWeaponsTest, BlastHurtsEachUnitOnceAndSwallowsEnemyShots) {
    ArmBlast(1);
    UnitBase& unit = AddUnit({1, 0, 2}, 100);
    const Ref bullet = FireEnemyShot("enemy_bullet", {0, 0, 3}, Vector3::back);
    const EventCounter uses(PickupPowerWeapon::OnPowered);
    Tap();
    // The single charge went with the first tap, so this one must do nothing.
    Tap();
    EXPECT_EQ(uses.Count(), 1);
    EXPECT_EQ(PlayerProgress::GetStock1(), 0);
    RunSeconds(0.9f);
    ASSERT_EQ(ProjectileBase::GetAbsorbers().Count(), 1);
    EXPECT_NEAR(ProjectileBase::GetAbsorbers()[0]->GetRadius(), 5, 0.1f);
    RunSeconds(0.1f);
    EXPECT_TRUE(ProjectileBase::GetAbsorbers().empty());
    // The growing blast stays in touch with the unit over many frames but takes its 60 just once,
    // from 100 to 40.
    EXPECT_EQ(unit.GetHealth(), 40);
    EXPECT_FALSE(bullet);
}

// Charges carry over between runs, and pickups bring them, so a player may hold some before owning the blast.
TEST_F(PowerWeaponsTest, AChargeWithoutTheUpgradeSetsOffTheFirstTier) {
    PlayerProgress::SetStock1(1);
    Tap();
    EXPECT_EQ(PlayerProgress::GetStock1(), 0);
    RunSeconds(0.9f);
    ASSERT_EQ(ProjectileBase::GetAbsorbers().Count(), 1);
    EXPECT_NEAR(ProjectileBase::GetAbsorbers()[0]->GetRadius(), 5, 0.1f);
}

TEST_F(PowerWeaponsTest, ADelayedSignalAddsABlastChargeUntilTheLevelEnds) {
    ArmBlast(1);
    LevelledWeaponBase& blast = ship->GetEquipment(EquipmentKeys::blast);
    // The blast has to be active and enabled to take the signal.
    blast.GetGameObject().SetActive(true);
    blast.SetFiringEnabled(true);
    Spawn("components: {DelayedSignal: {delay: 1}}");
    RunSeconds(0.9f);
    EXPECT_EQ(PlayerProgress::GetStock1(), 1);
    RunSeconds(0.2f);
    EXPECT_EQ(PlayerProgress::GetStock1(), 2);
    LevelManager::OnLevelCompleted.Raise();
    // Raised by hand, as the spawned signal has already gone off. After the level's end it must
    // add no charge.
    DelayedSignal::OnElapsed.Raise();
    EXPECT_EQ(PlayerProgress::GetStock1(), 2);
}

TEST_F(PowerWeaponsTest, ABlastPickupAtAFullStockGoesOffAtOnce) {
    ArmBlast(2);
    const EventCounter uses(PickupPowerWeapon::OnPowered);
    Collect<PowerPickupB>();
    EXPECT_EQ(uses.Count(), 0);
    Collect<PowerPickupB>();
    EXPECT_EQ(PlayerProgress::GetStock1(), 3);
    // The one use so far came from the second pickup, which found the stock full at 3 and went off
    // without spending any of it. The count is read after this tap, so it also shows that a tap
    // does nothing once the level is over.
    LevelManager::OnLevelCompleted.Raise();
    Tap();
    EXPECT_EQ(uses.Count(), 1);
}

}  // namespace
