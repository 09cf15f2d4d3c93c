/*
 * Sets off a blast beside a weak and a strong unit, then another far from both, and checks the
 * number of kills each one reports at its end.
 */
#include "ship/projectiles/shockwave_kill_counter.h"

#include "support/unit_test.h"

namespace {

using ShockwaveKillCounterTest = UnitTest;

TEST_F(ShockwaveKillCounterTest, ABlastCountsTheUnitsItKillsOnScreenAndTellsTheCountWhenItEnds) {
    List<int> told;
    ShockwaveKillCounter::OnFinished.Add(this, [&](int kills) { told.push_back(kills); });
    const Vector3 centre{1, 0, 3};
    const auto place = [&](float health, Vector3 offset) {
        const Ref<UnitBase> unit = Place("units/beetle", centre + offset).GetComponent<UnitBase>();
        // Fills the current health as well, which is why 100 less the blast's 30 leaves 70 below.
        unit->SetMaxHealth(health);
        return unit;
    };
    const Ref<UnitBase> weak = place(20, {0.3f, 0, 0});
    const Ref<UnitBase> strong = place(100, {-0.3f, 0, 0});
    RunSeconds(0.5f);

    const Ref<ShockwaveKillCounter> blast =
        Instantiate(Resources::Load<ShockwaveKillCounter>("shots/counting_blast"), centre, {});
    blast->Activate();
    EXPECT_EQ(blast->GetDamage(), 30);
    // The report comes at the blast's end, so the list is read after the blast has gone. The weak
    // unit's 20 health is below the damage of 30, so it is the one kill.
    ASSERT_TRUE(RunUntil([&] { return !blast; }, 3));
    EXPECT_FALSE(weak);
    EXPECT_EQ(strong->GetHealth(), 70);
    EXPECT_THAT(told, testing::ElementsAre(1));

    // This blast is 40 units away from the surviving unit and kills nothing, yet it must still
    // report, with a 0.
    Instantiate(Resources::Load<ShockwaveKillCounter>("shots/counting_blast"), centre + Vector3{0, 0, 40}, {})
        ->Activate();
    RunSeconds(3);
    EXPECT_THAT(told, testing::ElementsAre(1, 0));
}

}  // namespace
