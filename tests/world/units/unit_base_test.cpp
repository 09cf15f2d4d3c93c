/*
 * Follows units from set-up through damage to death, with their drops, wrecks, saved flags and
 * guns. Death runs in steps that several tests depend on: the drop comes at once, the shared kill
 * event in the next frame, and the object goes a frame later. Most units are built from a few YAML
 * fields and brought to their end with Finish.
 */
#include "effects/destruction/debris.h"
#include "foundation/game_config.h"
#include "levels/stage_settings.h"
#include "platform/assets/resources.h"
#include "ship/projectiles/projectile_base.h"
#include "support/unit_test.h"
#include "world/guns/gun_base.h"

namespace {

// The wreck starts inactive, and the smoke is its sibling, so finding the smoke under the wreck
// later proves that it was moved there.
constexpr const char* withWreck = R"(
children:
  - {name: Wreck, active: false, components: {Debris: {}}}
  - {name: Smoke}
)";

TEST_F(UnitTest, DeathDropsAtOnceIsAnnouncedAtTheFramesEndAndHappensOnce) {
    const Ref unit = AddUnit("hasDrop: true, dropKind: Health, explosionPrefab: effects/explosion_small");
    const EventCounter kills(UnitBase::OnUnitKilled);
    // Leaves exactly 1 health, so that the next point of damage is the one that kills.
    unit->TakeDamage(unit->GetHealth() - 1);
    EXPECT_FALSE(unit->IsDead());

    unit->TakeDamage(1);
    // Further damage and a direct kill on a dead unit must add neither a drop nor an announcement.
    unit->TakeDamageAt(5, {});
    unit->Kill({});
    EXPECT_EQ(Count(PickupKind::Health), 1);
    EXPECT_EQ(kills.Count(), 0);
    RunFrames();
    EXPECT_EQ(kills.Count(), 1);
    EXPECT_TRUE(unit);
    RunFrames();
    EXPECT_FALSE(unit);
    EXPECT_EQ(kills.Count(), 1);
}

TEST_F(UnitTest, AKilledUnitCannotBeKilledAgainByDamage) {
    const Ref unit = AddUnit("");
    const EventCounter kills(unit->OnKilled);
    unit->Kill({});
    Finish(unit);
    EXPECT_EQ(kills.Count(), 1);
}

TEST_F(UnitTest, ANewUnitIsInvulnerableForAWhile) {
    UnitBase& unit = Spawn<UnitBase>("components: {UnitBase: {startInvulnerability: 0.5}}");
    RunSeconds(0.4f);
    unit.TakeDamage(1000);
    EXPECT_EQ(unit.GetHealth(), unit.GetMaxHealth());
    // The checks at 0.4 s and 0.6 s lie on either side of the limit of 0.5 s. The early damage is
    // lost, not held back until later.
    RunSeconds(0.2f);
    unit.TakeDamage(1000);
    EXPECT_TRUE(unit.IsDead());
}

TEST_F(UnitTest, AWreckOutlivesItsUnitAndTakesTheAttachments) {
    const Ref unit = AddUnit("wreck: ./Wreck, useWreckChance: true, wreckAttachments: [{item: ./Smoke}]", withWreck);
    // With a successful wreck roll any hit is enough, even one of zero damage. The next test shows
    // the opposite, where a failed roll lets the unit survive a hit of 1.
    unit->TakeDamage(0);
    RunFrames(3);
    EXPECT_FALSE(unit);
    EXPECT_TRUE(GameObject::Find("Wreck/Smoke"));
}

TEST_F(UnitTest, AFailedWreckRollLeavesAnOrdinaryUnit) {
    const Ref unit = AddUnit("wreck: ./Wreck, useWreckChance: true, wreckChance: 0", withWreck);
    unit->TakeDamage(1);
    EXPECT_FALSE(unit->IsDead());
    Finish(unit);
    EXPECT_FALSE(FindObjectOfType<Debris>());
}

TEST_F(UnitTest, TheKilledFlagIsSavedAfterTheAnnouncement) {
    const Ref first = AddUnit("saveKilledFlag: true, unitId: tower");
    // Optional, so that a handler that never ran is not mistaken for one that saw false.
    std::optional<bool> seen;
    first->OnKilled.Add(this, [&](UnitBase& unit) { seen = unit.WasKilledBefore(); });
    Finish(first);
    EXPECT_EQ(seen, false);
    // The flag belongs to the id: a new unit with the same one finds it set, another id does not.
    EXPECT_TRUE(AddUnit("saveKilledFlag: true, unitId: tower")->WasKilledBefore());
    EXPECT_FALSE(AddUnit("saveKilledFlag: true, unitId: other")->WasKilledBefore());
}

TEST_F(UnitTest, ADropThatTheShipCannotUseIsWithheld) {
    Finish(AddUnit("hasDrop: true, dropKind: SureBeam"));
    // Both kinds are counted, since a sure beam could also turn up as an ordinary beam pickup.
    EXPECT_EQ(Count(PickupKind::SureBeam) + Count(PickupKind::Beam), 0);
}

TEST_F(UnitTest, EachIncomingShotIsReservedOnce) {
    const Ref unit = AddUnit("");
    ProjectileBase& shot = *Instantiate(Resources::Load<ProjectileBase>("shots/enemy_bullet"));
    shot.SetDamage(4);
    // The second call must not reserve another 4, and the second removal below must not give 4
    // back twice.
    unit->RegisterIncoming(shot);
    unit->RegisterIncoming(shot);
    EXPECT_EQ(unit->GetHealthAfterIncoming(), unit->GetHealth() - 4);
    unit->UnregisterIncoming(shot);
    unit->UnregisterIncoming(shot);
    EXPECT_EQ(unit->GetHealthAfterIncoming(), unit->GetHealth());
}

TEST_F(UnitTest, TheOnScreenAnswerHoldsForOneFrame) {
    const Ref unit = AddUnit("");
    EXPECT_TRUE(unit->IsOnScreen());
    unit->SetPosition({0, 0, 30});
    // The answer was worked out before the move and is kept for the rest of the frame, so the new
    // position only counts from the next one.
    EXPECT_TRUE(unit->IsOnScreen());
    RunFrames();
    EXPECT_FALSE(unit->IsOnScreen());
}

TEST_F(FieldTest, APlacedUnitIsSetUpForTheDifficultyWhenPlayBegins) {
    GameState::SetLevelSetting(3);
    Prepare();
    UnitBase& unit = Spawn<UnitBase>(R"(
position: [0, 0, 30]
components:
  UnitBase: {fireRateEasy: 10, fireRateNormal: 20, fireRateHard: 30, gunMounts: [{}, {anchor: ., gunPrefab: guns/plain}]}
)");
    RunFrames(2);
    // Guns are not made before play begins. The first mount names no prefab, so set-up also has to
    // cope with an empty one.
    EXPECT_FALSE(unit.gunMounts[1].gun);

    // These factors change after the unit was spawned and must still count, as the set-up reads
    // them only when play begins.
    StageSettings::GetInstance().SetDifficultyFactor(2.5f);
    GameConfig::GetInstance().GetReferenceByIndex(3).weaponFactor = 1.5f;
    Begin();
    unit.EnsureSetup();
    EXPECT_EQ(unit.GetHealth(), 25);
    EXPECT_EQ(unit.gunMounts[1].gun->GetFireInterval(), 2);
    EXPECT_EQ(unit.gunMounts[1].gun->GetDamage(), 3);
}

TEST_F(UnitTest, EveryEnemyPrefabRunsAndDiesCleanly) {
    ship->GetTransform().SetPosition({-3, 0, -4});
    // The prefabs are listed from the folder, so a new one is tested without a change here. Those
    // under parts/ are left out.
    for (const std::string& name : Resources::ListFiles("prefabs/units", ".yaml")) {
        if (name.starts_with("parts/")) continue;
        SCOPED_TRACE(name);
        const Ref unit = Place("units/" + name, {1, 0, 3}).GetComponent<UnitBase>();
        RunSeconds(1.2f);
        Finish(unit);
        EXPECT_FALSE(unit);
    }
}

TEST_F(UnitTest, AFuelTankOnTheGroundIsShotFromThePlayPlaneAndTakesItsNeighbourAlong) {
    const Ref tank = Place("units/fuel_tank", {0, -3, 3}).GetComponent<UnitBase>();
    // The two neighbours stand 1.2 and 3.5 away from the tank, and its blast has to reach the
    // first but not the second.
    const Ref near = Place("units/radar", {1.2f, -3, 3}).GetComponent<UnitBase>();
    const Ref far = Place("units/radar", {-3.5f, -3, 3}).GetComponent<UnitBase>();
    RunSeconds(1.1f);
    // The shot flies at height 0 while the tank is 3 below, so the hit must not depend on their
    // heights being equal.
    ProjectileBase::Spawn(Resources::Load<ProjectileBase>("shots/player_shot"), {}, {0, 0, 12}, 100,
                          {.isPlayer = true});
    RunSeconds(1.5f);
    EXPECT_FALSE(tank);
    EXPECT_FALSE(near);
    EXPECT_TRUE(far);
}

}  // namespace
