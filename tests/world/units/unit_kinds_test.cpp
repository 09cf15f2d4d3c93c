/*
 * Checks the units that have rules of their own: those with drop tables, turrets, carriers with
 * escorts and bosses built of parts. A test typically places a unit from an inline recipe or a
 * prefab, lets time run or finishes units off, and then looks at the result: what can be hit, what
 * was dropped, the chain count or the stored records. Steps within a test depend on their order,
 * because kills, upgrades and stored counts carry over from one step to the next.
 */
#include <limits>

#include "foundation/pref_keys.h"
#include "platform/assets/resources.h"
#include "progression/player_progress.h"
#include "ship/projectiles/blast_projectile.h"
#include "support/unit_test.h"
#include "world/units/drop_table_unit.h"
#include "world/units/escorted_unit.h"
#include "world/units/path_unit.h"
#include "world/units/turret_unit.h"

namespace {

TEST_F(UnitTest, TheDropTableDecidesBetweenCoinsPointsAndABonus) {
    const struct {
        float roll;
        int coins, points;
        bool drops;
    } cases[] = {
        {0.1f, 3, 0, false},     // coins
        {0.3f, 0, 100, false},   // points
        {0.45f, 0, 100, false},  // a shield, which is not owned, and the coin toss falls low
        {0.55f, 3, 0, false},    // the same, and it falls high
        {0.9f, 0, 0, true},      // health
    };
    // The rows fit a table in which an entry without a weight counts as 1. The weights 1, 1, 1 and
    // 2 then add up to 5 and the kinds change at rolls of 0.2, 0.4 and 0.6, so 0.45 and 0.55 both
    // land on the shield.
    for (const auto& [roll, coins, points, drops] : cases) {
        SCOPED_TRACE(roll);
        const Ref unit = AddUnit<DropTableUnit>(
            "scorePoints: 100, dropTable: [{kind: Coin}, {kind: ScoreLabel}, {kind: Shield}, {kind: Health, weight: "
            "2}]");
        // Both rewards are set beforehand, so a row shows which one the choice left and which it
        // cleared.
        unit->coinValue = 3;
        // The same number answers every draw, so it picks the table entry and then also decides
        // the coin toss. The lambda keeps its own copy, since the source stays installed after
        // this round of the loop has ended.
        Random::SetSource([roll = roll] { return roll; });
        unit->ChooseDrop(false);
        EXPECT_EQ(std::tuple(unit->coinValue, unit->scorePoints, unit->hasDrop), std::tuple(coins, points, drops));
    }
}

TEST_F(UnitTest, AnEmptyDropTableWarnsAndChangesNothing) {
    const Ref unit = AddUnit<DropTableUnit>("scorePoints: 100");
    // Discards whatever adding the unit may have logged, so that the count below covers the choice
    // alone.
    TakeWarnings();
    unit->ChooseDrop(true);
    EXPECT_EQ(unit->scorePoints, 100);
    EXPECT_EQ(TakeWarnings().Count(), 1);
}

TEST_F(UnitTest, ATurretTurnsToAShipThatIsNearEnough) {
    const Transform& near = *Place("units/turret", {3, 0, 1}).GetTransform().Find("Head");
    const Transform& far = *Place("units/turret", {3, 0, 25}).GetTransform().Find("Head");
    RunSeconds(6);
    // The ship's direction is flattened first, so a difference in height between ship and head
    // does not count towards the 2 degrees.
    EXPECT_LT(Vector3::Angle(near.GetForward(), (ship->GetPosition() - near.GetPosition()).WithY(0)), 2);
    EXPECT_THAT(far.GetForward(), IsNear(Vector3::back));
}

TEST_F(UnitTest, ATurretLeadsTheScrolling) {
    // At a shot speed of 4 the flight to the target takes 4 / 4 = 1 second, during which it
    // scrolls 3 ahead. The flight to that point takes 5 / 4 = 1.25 seconds, hence 3 * 1.25 = 3.75.
    // A further round would give about 4.11, so the expected value also fixes the number of
    // rounds.
    GameCamera::ScrollVelocity = {0, 0, 3};
    // The first guess is 3 ahead, which is 5 away.
    EXPECT_THAT(TurretUnit::PredictAim({}, {4, 0, 0}, 4, 0), IsNear(Vector3{4, 0, 3.75f}));
}

TEST_F(UnitTest, ATurretArmsLateAndFeedsOrBreaksTheChain) {
    const Ref turret = AddUnit<TurretUnit>("armDelay: 1, gunMounts: [{anchor: ./Gun}]", "children: [{name: Gun}]");
    const GameObject& anchor = turret->gunMounts[0].anchor->GetGameObject();
    EXPECT_FALSE(anchor.IsActiveSelf());
    RunSeconds(1.1f);
    EXPECT_TRUE(anchor.IsActiveSelf());

    // The kill has to come first: only with a chain of 1 can the next two steps tell a unit that
    // leaves it alone from one that breaks it.
    Finish(turret);
    EXPECT_EQ(level->GetChainCount(), 1);
    AddUnit<TurretUnit>("neutral: true")->GetGameObject().SetActive(false);
    EXPECT_EQ(level->GetChainCount(), 1);
    // Neither this turret nor the neutral one is killed. Both just vanish, and only the one that
    // is not neutral costs the chain.
    AddUnit<TurretUnit>("")->GetGameObject().SetActive(false);
    EXPECT_EQ(level->GetChainCount(), 0);
}

TEST_F(UnitTest, ACarrierIsExposedAndStopsWhenItsLastEscortDies) {
    const Ref carrier = Place("units/convoy", {0, 0, 3}).GetComponent<EscortedUnit>();
    RunSeconds(0.5f);
    Finish(UnitAt(*carrier, "LeftEscort"));
    // A kill that has nothing to do with the carrier. Two units are now dead but only one escort,
    // so a carrier that merely counted kills would be exposed too early.
    Finish(AddUnit(""));
    EXPECT_FALSE(IsHittable(carrier));
    Finish(UnitAt(*carrier, "RightEscort"));
    EXPECT_TRUE(IsHittable(carrier));
    // The carrier may slow down gradually, so the speed is read only after 3 seconds.
    RunSeconds(3);
    EXPECT_NEAR(carrier->speed, 0, 0.01f);
}

TEST_F(UnitTest, ABossArmsAndLosesItsGroupsInOrder) {
    const Ref boss = Place("units/dredger", {0, 0, 3}).GetComponent<PathUnit>();
    // Looks the part up anew at each call, so no reference to a finished part is kept.
    const auto pod = [&](const std::string& name) { return UnitAt(*boss, "Body/Hull/" + name); };
    RunSeconds(2.1f);
    EXPECT_TRUE(IsHittable(pod("OuterLeft")));
    Finish(pod("OuterLeft"));
    // One outer part is still alive, so the inner group must be closed to hits and its gun mount
    // switched off.
    EXPECT_FALSE(IsHittable(pod("InnerLeft")));
    EXPECT_FALSE(pod("InnerLeft")->gunMounts[0].anchor->GetGameObject().IsActiveSelf());

    Finish(pod("OuterRight"));
    EXPECT_TRUE(IsHittable(pod("InnerLeft")));
    EXPECT_TRUE(pod("InnerLeft")->gunMounts[0].gun);
    // The body comes last: it stays closed until both inner parts are gone as well.
    EXPECT_FALSE(IsHittable(boss));

    Finish(pod("InnerLeft"));
    Finish(pod("InnerRight"));
    EXPECT_TRUE(IsHittable(boss));
}

TEST_F(UnitTest, OneBlastClearsOnlyOneGroupOfABoss) {
    const Ref boss = Place("units/dredger", {0, 0, 3}).GetComponent<PathUnit>();
    RunSeconds(2.1f);
    const Ref blast = Instantiate(Resources::Load<BlastProjectile>("shots/blast"), {0, 0, 3}, {});
    blast->Activate();
    // Far more than the parts are expected to withstand, so if the inner group survives, it is not
    // for lack of damage.
    blast->SetDamage(1e6f);
    RunSeconds(1.5f);
    EXPECT_FALSE(boss->GetTransform().Find("Body/Hull/OuterLeft"));
    // The inner group opens as soon as the outer one dies, while the blast may still be spreading.
    // It must come through unharmed.
    EXPECT_TRUE(IsHittable(UnitAt(*boss, "Body/Hull/InnerLeft")));
}

TEST_F(UnitTest, ABossPaysItsCoinsAsItLosesHealth) {
    const Ref boss = AddUnit<PathUnit>("fixedCoins: 10");
    boss->SetMaxHealth(100);
    const auto paid = [] { return Count(PickupKind::Coin) + 5 * Count(PickupKind::FiveCoins); };
    // The totals add up over the hits, at 10 coins for 100 health. Losing 26 is worth 2.6 and pays
    // 3, 28 is worth 2.8 and pays nothing new, 35 is worth 3.5 and pays the fourth. The hit of 500
    // pays only what is left of the 10, and a hit after that pays nothing.
    for (const auto& [damage, total] : {std::pair{26, 3}, {2, 3}, {7, 4}, {500, 10}, {1, 10}}) {
        boss->TakeDamageAt(damage, farFromShip);
        EXPECT_EQ(paid(), total) << damage;
    }
}

TEST_F(UnitTest, ABossRollsForAPlainDeathOnlyWhenTheShipHasItsUpgrade) {
    const struct {
        bool upgraded;
        float chance;
        bool plain;
    } cases[] = {{false, 1, false}, {true, 0, false}, {true, 1, true}};
    // Nothing in the loop takes the upgrade back, so the case without it has to run first. Its
    // chance of 1 shows that chance alone is not enough.
    for (const auto& [upgraded, chance, plain] : cases) {
        SCOPED_TRACE(fmt::format("upgraded {}, chance {}", upgraded, chance));
        if (upgraded) PlayerProgress::RaiseUpgradeLevel2(0);
        const Ref boss = AddUnit<PathUnit>(
            fmt::format("plainDeathRoll: true, plainDeathChance: {}, explosionPrefab: effects/explosion_small, "
                        "deathEffectPrefab: effects/small_blast, wreck: ./Wreck",
                        chance),
            "children: [{name: Wreck, active: false}]");
        Finish(boss);
        // Without the plain death, the death effect takes the explosion's place and the wreck stays.
        EXPECT_EQ(static_cast<bool>(GameObject::Find("explosion_small(Clone)")), plain);
        EXPECT_EQ(static_cast<bool>(GameObject::Find("small_blast(Clone)")), !plain);
        EXPECT_EQ(static_cast<bool>(GameObject::Find("Wreck")), !plain);
        // The checks find objects by name, so leftovers would count for the next case. A wreck
        // from the second case, for instance, would fail the third, which expects none.
        for (const char* name : {"explosion_small(Clone)", "small_blast(Clone)", "Wreck"}) {
            if (const Ref left = GameObject::Find(name)) DestroyImmediate(left);
        }
    }
}

TEST_F(UnitTest, BossRecordsCountAttemptsUntilTheFirstKill) {
    // This boss is never killed but still counts as an attempt. With the next one that makes 2,
    // and the third, which arrives after a kill, adds only to the kills.
    AddUnit<PathUnit>("recordStats: true");
    Finish(AddUnit<PathUnit>("recordStats: true"));
    // Taken before the clock moves on three days, so the stored date must be that of the first
    // kill and not of the later one.
    const DateTime day = DateTime::Now();
    clock->Advance(3 * 86400);
    Finish(AddUnit<PathUnit>("recordStats: true"));

    EXPECT_EQ(PrefsStore::GetScrambledInt(PrefKeys::BossAttempts(1, 0)), 2);
    EXPECT_EQ(PrefsStore::GetScrambledInt(PrefKeys::BossKills(1, 0)), 2);
    EXPECT_EQ(PrefsStore::GetScrambledString(PrefKeys::BossFirstKill(1, 0)),
              fmt::format("{}/{}/{}", day.GetDay(), day.GetMonth(), day.GetYear()));
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::showcaseSelection), 16);
}

// A save edited by hand may hold the largest count already, which one more once wrapped to the smallest.
TEST_F(UnitTest, BossRecordsStopAtTheLargestCount) {
    constexpr int largest = std::numeric_limits<int>::max();
    PrefsStore::SetScrambledInt(PrefKeys::BossAttempts(1, 0), largest);
    const Ref boss = AddUnit<PathUnit>("recordStats: true");
    EXPECT_EQ(PrefsStore::GetScrambledInt(PrefKeys::BossAttempts(1, 0)), largest);
    // Stored only now, because attempts stop counting after a kill. A kill count that was there
    // before the boss arrived could keep the check above from ever reaching the limit.
    PrefsStore::SetScrambledInt(PrefKeys::BossKills(1, 0), largest);
    Finish(boss);
    EXPECT_EQ(PrefsStore::GetScrambledInt(PrefKeys::BossKills(1, 0)), largest);
}

TEST_F(UnitTest, AnEscortOrPartThatVanishesShieldsNothing) {
    const Ref carrier = Place("units/convoy", {0, 0, 3}).GetComponent<EscortedUnit>();
    const Ref boss = Place("units/dredger", {0, 0, 3}).GetComponent<PathUnit>();
    RunSeconds(2.1f);
    // Destroyed rather than finished, so no kill is reported for these two. The kills of their
    // partners below must be enough to open the next stage.
    DestroyImmediate(UnitAt(*carrier, "LeftEscort")->GetGameObject());
    DestroyImmediate(UnitAt(*boss, "Body/Hull/OuterLeft")->GetGameObject());
    Finish(UnitAt(*carrier, "RightEscort"));
    Finish(UnitAt(*boss, "Body/Hull/OuterRight"));
    EXPECT_TRUE(IsHittable(carrier));
    EXPECT_TRUE(IsHittable(UnitAt(*boss, "Body/Hull/InnerLeft")));

    // Nor one that was never there: no kill is needed to expose a carrier that sails alone.
    const Ref alone = Spawn("{prefab: units/convoy, position: [2, 0, 3], components: {EscortedUnit: {escortRefs: []}}}")
                          .GetComponent<EscortedUnit>();
    RunFrames(2);
    EXPECT_TRUE(IsHittable(alone));
}

}  // namespace
