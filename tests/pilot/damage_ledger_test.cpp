/*
 * Checks to whom the ledger puts down the damage that the ship takes, first from a gun and then
 * from a hazard. Losses are noted by calling Tally after every frame, and Lost gives them by name
 * or in total.
 */
#include "pilot/damage_ledger.h"

#include "support/unit_test.h"

namespace {

/// A level with the ledger told of its start, as the pilot's frames tell it.
class DamageLedgerTest : public UnitTest {
protected:
    void SetUp() override {
        ledger.Tally();
        UnitTest::SetUp();
    }

    void Fly(float seconds) {
        // A fraction of a frame counts as a whole one: at 10 frames a second, 0.25 seconds is 2.5
        // and runs 3 frames.
        for (int frame = 0; frame < seconds * Time::framesPerSecond; ++frame) {
            RunFrames();
            ledger.Tally();
        }
    }

    DamageLedger& ledger = DamageLedger::Get();
};

TEST_F(DamageLedgerTest, AShotIsPutDownToTheUnitThatHoldsItsGunAndAHazardToItsZone) {
    const Vector3 at = ship->GetHitCentre().WithY(0);
    // The muzzle sits under Part, which is a unit too, but the mount belongs to Gunner.
    const Ref<UnitBase> gunner = AddUnit<UnitBase>(
        "fireRateEasy: 60, fireRateHard: 60, gunMounts: [{anchor: ./Part/Muzzle, gunPrefab: guns/plain, "
        "aimAlongMuzzle: false, initialDelayRange: 0.2}]",
        "name: Gunner\nchildren: [{name: Part, components: {UnitBase: {}}, children: [{name: Muzzle}]}]");
    gunner->GetTransform().SetPosition(at + Vector3{0, 0, 1.5f});
    Fly(2);
    const float shot = ledger.Lost("Gunner");
    EXPECT_GT(shot, 0);
    EXPECT_EQ(ledger.Lost(), shot) << "nothing else hurt the ship";
    EXPECT_EQ(ledger.Lost("Part"), 0) << "the part is put down to the unit that holds it";

    // The gunner must be out of the way, or its shots would add to the total while the gate is
    // measured.
    Finish(gunner);
    Spawn(fmt::format("{{name: Gate, prefab: hazards/lightning_gate, position: [{}, 0, {}]}}", at.x, at.z));
    Fly(1);
    EXPECT_GT(ledger.Lost("Gate"), 0);
    EXPECT_FLOAT_EQ(ledger.Lost(), shot + ledger.Lost("Gate"));
}

}  // namespace
