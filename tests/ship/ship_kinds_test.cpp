#include "effects/animation/animation_cue_relay.h"
#include "ship/wingman_ship.h"
#include "support/ship_test.h"
#include "world/units/unit_base.h"

using ShipKindsTest = ShipTest;

TEST_F(ShipKindsTest, AWingmanFollowsFiresAndDiesWithItsLeader) {
    GameState::SetControlMode(ControlMode::Absolute);
    Hover();
    const Vector3 place{-0.38f, 0, -0.23f};
    const Ref wingman = Spawn<WingmanShip>("prefab: ships/wingman1");
    wingman->Attach(*ship, place);
    // Distance from the wingman to its place in the formation, 0 when it keeps up perfectly.
    const auto lag = [&] { return Vector3::Distance(wingman->GetPosition(), ship->GetPosition() + place); };
    LevelledWeaponBase& gun = wingman->GetEquipment(EquipmentKeys::mainGun);
    RunFrames(10);
    EXPECT_LT(lag(), 1e-4f);
    EXPECT_FALSE(gun.IsActiveAndEnabled());

    // The wingman's gun stays off until the level has started.
    LevelManager::OnLevelStarted.Raise();
    RunSeconds(3);
    Hand::Press({550, 400});
    RunFrames(8);
    EXPECT_GT(lag(), 0.1f);
    RunSeconds(2);
    EXPECT_LT(lag(), 0.01f);
    EXPECT_TRUE(gun.IsActiveAndEnabled());
    // The pickup raises the leader's weapons at most; the wingman's gun stays at level 0.
    Collect<ShipPickupB>();
    EXPECT_EQ(gun.GetLevel(), 0);

    Hit(100);
    EXPECT_EQ(wingman->GetState(), ShipState::Exploded);
    RunFrames();
    EXPECT_FALSE(wingman);
    EXPECT_TRUE(PlayerShipBase::ships.empty());
}

TEST_F(ShipKindsTest, AWingmanRamsAsHardAsItsLeader) {
    Launch();
    // Keeps the ship's shots from adding to the ramming damage measured below.
    ship->DisableFiring();
    RunSeconds(1);
    const Ref wingman = Spawn<WingmanShip>("prefab: ships/wingman1");
    wingman->Attach(*ship, {3, 0, 0});
    RunFrames(2);
    const Ref unit = Spawn<UnitBase>(R"(
layer: Enemies
components: {Rigidbody: {}, SphereCollider: {}, UnitBase: {health: 100, contactDamage: 0.1, startInvulnerability: 0}}
)");
    // The wingman flies 3 units to the side, so the unit touches it and not the leader.
    unit->GetTransform().SetPosition(wingman->GetPosition());
    RunFrames(5);
    const float before = unit->GetHealth();
    // At 60 frames a second, 20 frames are a third of a second, and a third of 90 is 30.
    RunFrames(20);
    // As from the ship itself: 90 a second.
    EXPECT_NEAR(before - unit->GetHealth(), 30, 0.01f);
}

TEST_F(ShipKindsTest, ThePrologueShipWaitsForItsCueAndItsLossStartsTheGame) {
    GameState::SetLevel(0);
    GameState::SetStoredIndex(3);
    Hover("prefab: ships/prologue_ship");
    LevelManager::OnLevelStarted.Raise();
    RunSeconds(2);
    EXPECT_TRUE(ship->IsHovering());
    EXPECT_EQ(ship->GetHealth(), 3000);
    EXPECT_EQ(ship->GetEquipment(EquipmentKeys::secondGun).GetTierPosition().indexInTier, 9);

    AnimationCueRelay::OnCue2.Raise();
    RunSeconds(0.7f);
    EXPECT_TRUE(ship->IsUnderControl());
    // Gaining control does not free the guns; that takes the separate EnableFiring message.
    EXPECT_FALSE(Fires(EquipmentKeys::mainGun));
    ship->GetGameObject().SendMessage("EnableFiring");
    EXPECT_TRUE(Fires(EquipmentKeys::mainGun));

    LevelManager::OnLevelCompleted.Raise();
    EXPECT_TRUE(PlayerProgress::GetStartedFlag());
    EXPECT_EQ(GameState::GetLevel(), 1);
    EXPECT_EQ(GameState::GetStoredIndex(), 0);
    EXPECT_FALSE(ship->GetGameObject().IsActiveSelf());
}
