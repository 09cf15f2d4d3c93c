/*
 * Mounts real guns on a unit, lets time run and compares what was fired with tables of times,
 * headings, places and damage. Mount builds the unit, Watch records new shots frame by frame, and
 * SplitIntoVolleys and Take shape that record for the matchers. Guns that emit a particle stream
 * create no projectile objects to record, so WatchStream notes when their emission switches on and
 * off. Time counts from the call to Watch or WatchStream, and therefore from the mounting when it
 * follows directly. The last tests cover blasts and mines, which swallow enemy shots.
 */
#include "effects/particles/particle_emission_switch.h"
#include "platform/assets/resources.h"
#include "platform/particles/particle_system.h"
#include "ship/projectiles/blast_projectile.h"
#include "support/unit_test.h"
#include "world/guns/gun_base.h"
#include "world/guns/mine_gun.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class GunTest : public UnitTest {
protected:
    struct Shot {
        float time;
        /// Degrees from straight up the screen, 0 to 360.
        float heading;
        float x;
        float damage;
    };

    /// The two ends of the difficulty, with the seconds between a unit's volleys at each.
    struct Level {
        // The interval reaches the gun through Mount, while the difficulty is set in GameState and
        // scales the damage by the factor.
        int difficulty;
        float interval;
        float damageFactor;
    };
    static constexpr Level levels[] = {{0, 4, 1}, {3, 2, 1.5f}};

    /// Mounts a real gun on a unit that faces away from the ship, with three muzzles at x = -1, 0 and 1.
    void Mount(const std::string& gun, float interval, const std::string& mountFields = "",
               const std::string& children = "") {
        // A test may mount several guns in turn. The unit of the previous round and its shots are
        // removed at once, so that they cannot fire or hit anything in the next one.
        if (unit) DestroyImmediate(unit->GetGameObject());
        for (const auto& shot : FindObjectsOfType<ProjectileBase>()) DestroyImmediate(shot->GetGameObject());
        // Rates are in volleys per minute, so an interval of 4 s becomes 15. Both ends of the rate
        // get the same value, which makes the interval independent of the difficulty. Empty mount
        // fields or children just leave a trailing comma, which the flow notation accepts.
        unit = AddUnit(
            fmt::format("fireRateEasy: {0}, fireRateHard: {0}, gunMounts: [{{anchor: ./B, gunPrefab: guns/{1}, {2}}}]",
                        60 / interval, gun, mountFields),
            "children: [{name: A, position: [-1, 0, 0]}, {name: B}, {name: C, position: [1, 0, 0]}, " + children + "]");
    }

    static List<Shot> Watch(float seconds) {
        // Shots already in flight count as seen, so only those fired during the watch are
        // reported.
        List<Ref<ProjectileBase>> seen = FindObjectsOfType<ProjectileBase>();
        List<Shot> shots;
        for (int frame = 1; frame <= seconds * 60; ++frame) {
            RunFrames();
            for (const Ref<ProjectileBase>& shot : FindObjectsOfType<ProjectileBase>()) {
                if (seen.Contains(shot)) continue;
                seen.push_back(shot);
                const Vector3 velocity = shot->GetVelocity();
                // With x before z, 0 is straight up the screen and angles grow clockwise, so 90
                // points right.
                const float heading = std::atan2(velocity.x, velocity.z) * Mathf::Rad2Deg;
                // The nudge of 0.01 degrees keeps a heading a hair below 0 from wrapping round to
                // nearly 360. Place and damage are taken in the first frame the shot is seen, so x
                // is still close to its muzzle.
                shots.push_back(
                    {frame / 60.0f, Mathf::Repeat(heading + 0.01f, 360), shot->GetPosition().x, shot->GetDamage()});
            }
        }
        return shots;
    }

    /// Shots that follow each other within `gap` seconds belong to one volley.
    static List<List<Shot>> SplitIntoVolleys(const List<Shot>& shots, float gap) {
        List<List<Shot>> volleys;
        for (const Shot& shot : shots) {
            // The gap is measured from the previous shot and not from the first of the volley, so
            // a long volley of closely spaced rounds stays in one piece.
            if (volleys.empty() || shot.time - volleys.back().back().time > gap) volleys.emplace_back();
            volleys.back().push_back(shot);
        }
        return volleys;
    }

    static List<float> Take(const List<Shot>& shots, float Shot::*member) {
        List<float> values;
        for (const Shot& shot : shots) values.push_back(shot.*member);
        return values;
    }

    /// The times at which the stream goes on and off.
    List<float> WatchStream(float seconds) const {
        const Ref stream = unit->GetComponentInChildren<ParticleEmissionSwitch>();
        List<float> changes;
        for (int frame = 1; frame <= seconds * 60; ++frame) {
            RunFrames();
            // With an even number of changes noted the stream was last off, so the next change is
            // going on, and with an odd number it is going off. The list therefore alternates on
            // and off, beginning with on.
            if (stream->IsEmitting() == (changes.Count() % 2 == 0)) changes.push_back(frame / 60.0f);
        }
        return changes;
    }

    // The matcher compares element by element in order and also fails when the lengths differ, so
    // a shot too many or too few is caught.
    static auto AreNear(const List<float>& values, float tolerance = 0.1f) {
        return Pointwise(FloatNear(tolerance), values);
    }

    Ref<UnitBase> unit;
};

constexpr const char* allMuzzles = "muzzles: [./A, ./B, ./C]";

TEST_F(GunTest, EveryShotKindFiresItsVolleysAtTheIntervalAndDamageOfEachDifficulty) {
    const struct {
        const char* gun;
        const char* mountFields;
        /// From the unit's start delay to the first shot: an interval, or the step between the rounds of a volley.
        float firstShotAfterDelay;
        int shotsInAVolley;
        float baseDamage;
    } cases[] = {
        {"plain", "", -1, 1, 2},
        {"single", "", -1, 1, 2},
        {"limited", "", -1, 1, 3},
        {"twin", "", -1, 2, 1.5f},
        {"volley", allMuzzles, -1, 3, 1.2f},
        {"ring", "", 0.4f, 2 * 10, 1.5f},
        {"curve_ring", "", 0.16f, 9 * 5, 1.5f},
        {"spread", allMuzzles, 0.11f, 5, 1.5f},
    };
    constexpr float delay = 0.25f;
    // So many shots would end the run.
    ship->SuspendDamage();
    // A first shot of -1 stands for one interval. The ring has two rounds of 10 shots, the curve
    // ring nine rounds of 5, and both start after a single step between rounds.
    for (const auto& [gun, mountFields, firstShotAfterDelay, shotsInAVolley, baseDamage] : cases) {
        for (const auto& [difficulty, interval, damageFactor] : levels) {
            SCOPED_TRACE(fmt::format("{} at difficulty {}", gun, difficulty));
            GameState::SetLevelSetting(difficulty);
            Mount(gun, interval, fmt::format("initialDelayRange: {}, {}", delay, mountFields));
            // The watch is long enough for the second volley to begin at the latest start: 0.25 +
            // 2 * 4 = 8.25 s of 8.45. The gap of 0.5 s keeps the ring's rounds, 0.4 s apart, in
            // one volley.
            const List<List<Shot>> volleys = SplitIntoVolleys(Watch(delay + 2 * interval + 0.2f), 0.5f);
            ASSERT_GE(volleys.Count(), 2);
            const float firstShot = delay + (firstShotAfterDelay < 0 ? interval : firstShotAfterDelay);
            EXPECT_NEAR(volleys[0][0].time, firstShot, 0.05f);
            EXPECT_NEAR(volleys[1][0].time - volleys[0][0].time, interval, 0.05f);
            // Only the first volley is counted, because the watch may end in the middle of a later
            // one.
            EXPECT_EQ(volleys[0].Count(), shotsInAVolley);
            EXPECT_THAT(Take(volleys[0], &Shot::damage), testing::Each(baseDamage * damageFactor));
        }
    }
}

TEST_F(GunTest, EveryStreamRunsForItsDurationAndPausesForTheIntervalOfEachDifficulty) {
    const struct {
        const char* gun;
        float emitDuration;
    } cases[] = {{"emitter", 1}, {"looping_emitter", 2}, {"multi_emitter", 0.8f}};
    constexpr float delay = 0.25f;
    for (const auto& [gun, emitDuration] : cases) {
        for (const auto& [difficulty, interval, damageFactor] : levels) {
            SCOPED_TRACE(fmt::format("{} at difficulty {}", gun, difficulty));
            GameState::SetLevelSetting(difficulty);
            Mount(gun, interval, fmt::format("initialDelayRange: {}", delay));
            // Units are mounted facing away, and the stream has to reach the ship to do damage.
            unit->GetTransform().LookAt(ship->GetPosition());
            const float health = ship->GetHealth();
            // A stream's interval runs from its end to its next start, unlike that of the shots,
            // which runs from start to start. The first emitter at 4 s is on from 0.25 to 1.25 and
            // again from 5.25.
            const float secondOn = delay + emitDuration + interval;
            EXPECT_THAT(WatchStream(secondOn + emitDuration + 0.2f),
                        AreNear({delay, delay + emitDuration, secondOn, secondOn + emitDuration}, 0.05f));
            EXPECT_LT(ship->GetHealth(), health);
            // The damage is undone after each round so that the ship lasts through all of them.
            ship->SetHealth(health);
        }
    }
}

TEST_F(GunTest, TheClockKeepsTheDelayTheIntervalAndTheBursts) {
    Mount("plain", 0.5f, "initialDelayRange: 1, burstCount: 3, burstPause: 2");
    // The first shot comes after the delay and one interval, 1 + 0.5. After the third, at 2.5, the
    // pause takes the place of the interval and the next burst starts at 4.5.
    EXPECT_THAT(Take(Watch(5.3f), &Shot::time), AreNear({1.5f, 2, 2.5f, 4.5f, 5}));
}

TEST_F(GunTest, AGunThatIsPutAwayWhenTheLevelEndsStaysSilent) {
    Mount("plain", 0.5f);
    unit->SetGunsActive(false);
    // Switching a gun off and on again normally leaves it able to fire, so the silence further
    // down is due to the end of the level.
    unit->SetGunsActive(true);
    EXPECT_FALSE(Watch(1).empty());

    unit->SetGunsActive(false);
    LevelManager::OnResultsSaved.Raise();
    unit->SetGunsActive(true);
    EXPECT_TRUE(Watch(1).empty());
}

TEST_F(GunTest, AGunFiresOnlyInViewOrAtFirstWithinItsMargin) {
    Mount("plain", 0.5f, "viewMargin: 4");
    const auto shotsAt = [&](float z) {
        unit->SetPosition({0, 0, z});
        return Watch(0.6f).Count();
    };
    // The calls in a braced list are made from left to right, and the result depends on that
    // order. At 7 the gun fires thanks to its margin of 4, but after it has been in view at 2 the
    // margin no longer counts, and the same place yields nothing.
    EXPECT_THAT((List<int>{shotsAt(12), shotsAt(7), shotsAt(2), shotsAt(7)}), ElementsAre(0, 1, 1, 0));
}

TEST_F(GunTest, EachSingleKindUsesItsMuzzles) {
    const std::pair<const char*, List<float>> cases[] = {
        {"plain", {0, 1, -1}},
        {"single", {-1, 0, 1}},
        {"limited", {0, 1}},
        {"twin", {-1.13f, -0.87f, -0.13f, 0.13f, 0.87f, 1.13f}},
        {"volley", {-1, 0, 1, -1, 0, 1, -1, 0, 1}},
    };
    for (const auto& [gun, places] : cases) {
        Mount(gun, 0.3f, allMuzzles);
        // Three volleys fit into 1.1 s at an interval of 0.3. The plain gun starts at its own
        // anchor in the middle, the single one at the first muzzle, the twin fires 0.13 to each
        // side of every muzzle, and the limited gun falls silent after two shots.
        EXPECT_THAT(Take(Watch(1.1f), &Shot::x), AreNear(places, 0.02f)) << gun;
    }
}

TEST_F(GunTest, AGunThatDoesNotAimFiresDownTheScreen) {
    Mount("single", 0.3f, "aimAlongMuzzle: false");
    // The unit faces away from the ship, so straight down cannot simply be the way it is facing.
    EXPECT_THAT(Take(Watch(0.4f), &Shot::heading), AreNear({180}));
}

TEST_F(GunTest, AMuzzleSequenceFiresTheShotAndHoldsTheGunUntilItEnds) {
    Mount("plain", 0.2f, "muzzleActions: ./Charge",
          R"({name: Charge, components: {ActionList: {playOnStart: false, items: [
        {kind: SendMessageToTarget, delay: 1, targetSource: Tag, tag: Gun, methodName: Fire}]}}})");
    // The sequence finds its target by tag, so the gun needs the tag before the charge of 1 s is
    // over.
    unit->gunMounts[0].gun->GetGameObject().SetTag("Gun");
    // The charge begins after the interval of 0.2 and fires at 1.2. The next shot follows 1 s
    // later and not 1.2, so the interval is not added once the sequence has ended.
    EXPECT_THAT(Take(Watch(2.6f), &Shot::time), AreNear({1.2f, 2.2f}, 0.15f));
}

TEST_F(GunTest, RingsTurnWithinAVolleyAndStartAfreshInTheNext) {
    Mount("ring", 2);
    const List<Shot> shots = Watch(2.6f);
    // Rounds of ten leave at 0.4, 0.8 and 2.4, and the watch ends before the one due at 2.8.
    ASSERT_EQ(shots.Count(), 30);
    const List<Shot> probes{shots[0], shots[1], shots[10], shots[20]};
    // Ten shots stand 36 degrees apart, which takes the second from 90 to 126. The second round is
    // turned by half a step, to 108, and the next volley is back at 90.
    EXPECT_THAT(Take(probes, &Shot::heading), AreNear({90, 126, 108, 90}));
    EXPECT_THAT(Take(probes, &Shot::time), AreNear({0.4f, 0.4f, 0.8f, 2.4f}));
}

TEST_F(GunTest, ARingWaitsWhileTheShipIsRightOverTheGun) {
    Mount("ring", 1);
    // This local position hides the fixture's ship for the rest of the test.
    const Vector3 ship = PlayerShipBase::mainShip->GetHitCentre().WithY(0);
    // The offset has a length of exactly 1, near enough to hold the ring back. At 1.4 it fires
    // again.
    unit->GetTransform().SetPosition(ship + Vector3{0.8f, 0, 0.6f});
    EXPECT_THAT(Watch(2.5f), testing::IsEmpty());
    unit->GetTransform().SetPosition(ship + Vector3{1.4f, 0, 0});
    EXPECT_GE(Watch(2.5f).Count(), 20);
}

TEST_F(GunTest, CurveRingsSweepOutAndBack) {
    Mount("curve_ring", 5);
    const List<Shot> shots = Watch(2);
    // Nine rounds of 5 shots make 45, and the interval of 5 s keeps a second volley out of the
    // watch.
    ASSERT_EQ(shots.Count(), 45);
    EXPECT_NEAR(shots[0].heading, 90, 0.1f);
    // Shot 20 opens the fifth and middle round, where the sweep is widest. Shot 40 opens the last
    // round, on its way back.
    EXPECT_NEAR(shots[20].heading, 135, 4);
    EXPECT_LT(shots[40].heading, 110);
}

TEST_F(GunTest, ASpreadWalksBackThroughTheMuzzlesAndCountsVolleysAsItsBurst) {
    Mount("spread", 1, std::string(allMuzzles) + ", burstCount: 2, burstPause: 5");
    const List<Shot> shots = Watch(4);
    // Each volley of five goes from the middle muzzle to the left, right, middle and left, and the
    // next one starts from the middle again. Two volleys are a burst, and the pause of 5 s keeps a
    // third out of the 4 s watched.
    EXPECT_THAT(Take(shots, &Shot::x), AreNear({0, -1, 1, 0, -1, 0, -1, 1, 0, -1}));
    // DeltaAngle treats a heading of 350 as 10 to the left, so the limit holds on both sides of
    // straight up.
    for (const Shot& shot : shots) EXPECT_LE(std::abs(Mathf::DeltaAngle(0, shot.heading)), 18.1f);
    EXPECT_NE(shots[0].heading, shots[1].heading);
}

TEST_F(GunTest, OnlyTheSingleEmitterPausesBetweenBursts) {
    const std::string bursts = "initialDelayRange: 0.5, burstCount: 2, burstPause: 2";
    Mount("emitter", 0.5f, bursts);
    // The pause is added to the interval here: off at 3, then 0.5 + 2 s, on at 5.5.
    EXPECT_THAT(WatchStream(6), AreNear({0.5f, 1.5f, 2, 3, 5.5f}));
    Mount("multi_emitter", 0.5f, bursts);
    // This kind ignores the burst settings. It goes off at 2.6 and is on again just one interval
    // later, at 3.1.
    EXPECT_THAT(WatchStream(3.5f), AreNear({0.5f, 1.3f, 1.8f, 2.6f, 3.1f}));
}

TEST_F(GunTest, AStreamStopsWithItsUnitButItsBulletsStillHurt) {
    Mount("emitter", 5);
    unit->GetTransform().LookAt(ship->GetPosition());
    // Taken before the unit is finished, so that the gun can still be examined afterwards.
    const Ref gun = unit->gunMounts[0].gun;
    const float health = ship->GetHealth();
    RunSeconds(0.5f);
    Finish(unit);
    EXPECT_FALSE(gun->IsEnabled());
    EXPECT_FALSE(gun->GetComponentInChildren<ParticleEmissionSwitch>()->IsEmitting());
    // Nothing has hit the ship so far, so the loss below must come from bullets that were in
    // flight when the unit ended.
    EXPECT_EQ(ship->GetHealth(), health);
    RunSeconds(2.5f);
    EXPECT_LT(ship->GetHealth(), health);
}

TEST_F(GunTest, ABlastSwallowsAStreamAndTheLevelsEndShutsItOff) {
    Mount("looping_emitter", 5);
    const Ref stream = unit->GetComponentInChildren<ParticleEmissionSwitch>();
    RunSeconds(0.5f);
    // Emission has to stop before the blast. New particles would otherwise keep arriving, and the
    // count could not reach 0.
    LevelManager::OnLevelCompleted.Raise();
    EXPECT_FALSE(stream->IsEmitting());
    const Ref particles = stream->GetComponent<ParticleSystem>();
    ASSERT_GT(particles->GetParticleCount(), 5);

    Instantiate(Resources::Load<BlastProjectile>("shots/blast"), unit->GetPosition(), {})->Activate();
    RunSeconds(0.5f);
    EXPECT_EQ(particles->GetParticleCount(), 0);
}

TEST_F(GunTest, ADroppedMineIsALiveBlastThatSwallowsEnemyShots) {
    MineGun& gun = Spawn<MineGun>("{prefab: guns/mine, position: [1, 0, 3]}");
    const Ref bullet = ProjectileBase::Spawn(Resources::Load<ProjectileBase>("shots/enemy_bullet"), {1.3f, 0, 3},
                                             Vector3::back, 1, {});
    gun.DropMine();
    // The mine counts as an absorber as soon as it is dropped, before any frame runs.
    EXPECT_EQ(ProjectileBase::GetAbsorbers().Count(), 1);
    RunSeconds(0.2f);
    EXPECT_FALSE(bullet);
}

TEST_F(GunTest, AMineHurtsTheUnitsAroundItByItsOwnDamageAtEveryDifficulty) {
    for (const auto& [difficulty, interval, damageFactor] : levels) {
        SCOPED_TRACE(difficulty);
        GameState::SetLevelSetting(difficulty);
        MineGun& gun = Spawn<MineGun>("{prefab: guns/mine, position: [1, 0, 3]}");
        const Ref near = Place("units/beetle", {1.3f, 0, 3}).GetComponent<UnitBase>();
        RunSeconds(0.5f);
        near->SetMaxHealth(100);
        gun.DropMine();
        // The newest absorber is at the end of the list, so this is the mine just dropped.
        const Ref<BlastProjectile> mine = ProjectileBase::GetAbsorbers().back();
        EXPECT_THAT(mine->GetTransformPosition(), IsNear(Vector3{1, 0, 3}));
        EXPECT_EQ(mine->GetDamage(), 40);
        RunSeconds(0.5f);
        // The unit loses 40 of 100 once, although the difficulty factor of 1.5 would make it 60
        // and the mine has half a second to act.
        EXPECT_EQ(near->GetHealth(), 60);
        // The unit goes before the next round, so that it cannot be caught by that round's mine.
        Finish(near);
    }
}

}  // namespace
