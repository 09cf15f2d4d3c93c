/*
 * Checks what hits, healing, death and ramming do to the ship, from health and paint to spilled
 * pickups. Hover leaves the ship waiting for the level to start, while Launch is used where it has
 * to be in play. The ship's basic maximum is 11 health, on which most of the numbers rest.
 */
#include "support/ship_test.h"
#include "world/addons/ship_addon.h"
#include "world/units/unit_base.h"

using ShipDamageTest = ShipTest;

TEST_F(ShipDamageTest, HitsCountOnlyUnderControlAndScorchThePaint) {
    Hover();
    const EventCounter damaged(PlayerShipBase::OnShipDamaged);
    Hit(5);
    LevelManager::OnLevelStarted.Raise();
    RunSeconds(2);
    ship->SuspendDamage();
    Hit(5);
    ship->ResumeDamage();
    // The hit before the start, the one during the suspension and the negative one must all leave
    // the 11 health alone.
    Hit(-5);
    EXPECT_EQ(ship->GetHealth(), 11);

    Hit(5.5f);
    EXPECT_EQ(ship->GetHealth(), 5.5f);
    EXPECT_EQ(damaged.Count(), 1);
    EXPECT_EQ(ship->GetModel()->GetComponent<Renderer>()->GetSharedMaterial(),
              CardManager::GetInstance().GetActiveCard().GetMaterials()[2]);

    Collect<HealthPickup>("amount: 20");
    EXPECT_EQ(ship->GetHealth(), 11);
}

TEST_F(ShipDamageTest, ExtraHealthIsCappedAndDrainsBackToTheMaximum) {
    Hover("{prefab: ships/ship1, components: {PlayerShipBase: {extraHealth: 5, overHealthDecay: 10}}}");
    EXPECT_FALSE(ship->IsHealthFull());
    // Capped at 11 + 5 = 16. One second drains 11 / 10 = 1.1, and five more would lead to 9.4 if
    // the drain did not stop at 11.
    ship->SetHealth(20);
    RunSeconds(1);
    EXPECT_NEAR(ship->GetHealth(), 16 - 1.1f, 0.01f);
    RunSeconds(5);
    EXPECT_EQ(ship->GetHealth(), 11);
}

TEST_F(ShipDamageTest, DeathSpillsWhatWasCollected) {
    Launch();
    Collect<ShipPickupB>();
    Collect<ShipPickupB>();
    PlayerProgress::SetStock2(3);
    const EventCounter exploded(PlayerShipBase::OnShipExploded);
    RunFrames();

    Hit(11);
    // The second hit finds the ship already exploded and must not raise the event again.
    Hit(11);
    EXPECT_EQ(exploded.Count(), 1);
    EXPECT_FALSE(ship->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(PlayerShipBase::ships.empty());
    EXPECT_EQ(ship->GetEquipment(EquipmentKeys::mainGun).GetLevel(), -1);
    List<PickupKind> spilled;
    for (const Ref<PickupBase>& pickup : FindObjectsOfType<PickupBase>()) spilled.push_back(pickup->kind);
    EXPECT_THAT(spilled, testing::UnorderedElementsAre(PickupKind::MainGun, PickupKind::MainGun, PickupKind::Shield));

    RunSeconds(4);
    EXPECT_FALSE(GameObject::FindGameObjectWithTag("Debris"));
}

TEST_F(ShipDamageTest, TheLethalSaveWorksOnceAndCostsNoCharge) {
    Own(ItemId::LethalSave);
    Launch();
    PlayerProgress::SetStock2(2);
    // Fixes the roll at 0 so that the outcome does not depend on chance.
    Random::SetSource([] { return 0.0f; });
    Hit(50);
    EXPECT_EQ(ship->GetHealth(), 11);
    EXPECT_EQ(PlayerProgress::GetStock2(), 2);
    RunSeconds(2.9f);
    EXPECT_TRUE(ship->IsShieldUp());

    RunSeconds(0.5f);
    // The shield of the save has run out by now, and with the same roll the second lethal hit gets
    // through.
    Hit(50);
    EXPECT_EQ(ship->GetState(), ShipState::Exploded);
}

TEST_F(ShipDamageTest, RammingHurtsBothUnlessTheShieldIsUp) {
    PlayerProgress::RaiseUpgradeLevel6(0);
    Launch();
    // Keeps the guns out of it, so what the unit loses comes from contact.
    ship->DisableFiring();
    RunSeconds(1);
    const Ref unit = Spawn<UnitBase>(R"(
layer: Enemies
components: {Rigidbody: {}, SphereCollider: {}, UnitBase: {health: 100, contactDamage: 0.1, startInvulnerability: 0}}
)");
    unit->GetTransform().SetPosition(ship->GetPosition());
    RunFrames(5);
    const float shipBefore = ship->GetHealth(), unitBefore = unit->GetHealth();
    RunFrames(20);
    EXPECT_NEAR(shipBefore - ship->GetHealth(), 1, 0.01f);
    EXPECT_NEAR(unitBefore - unit->GetHealth(), 30, 0.01f);

    const float shielded = ship->GetHealth();
    ship->GetShield()->Use(true);
    RunFrames(2);
    // The unit may already be destroyed, so the reference is tested before it is used.
    EXPECT_TRUE(!unit || unit->IsDead());
    EXPECT_EQ(ship->GetHealth(), shielded);
}
