/*
 * Fires shots from prefabs into a simulated scene, steps time by hand and checks how they fly,
 * whom they hit and when they vanish. Time moves just through RunFrames, RunSeconds and RunUntil,
 * so two checks with no such call between them see the same moment. Objects are held through Ref,
 * which tests false once its object is gone, and many checks rest on that. Prefab variants are
 * written with WriteAsset before the first shot that names them. The homing tests share a launcher
 * that overrides the steering values, so their numbers do not depend on the prefab's own speed and
 * turning.
 */
#include "effects/textures/detached_trail.h"
#include "levels/level_manager.h"
#include "platform/physics/collider.h"
#include "progression/items/item_store.h"
#include "ship/projectiles/blast_projectile.h"
#include "ship/projectiles/chaser_mine.h"
#include "ship/projectiles/homing_projectiles.h"
#include "support/combat_test.h"
#include "world/game_camera.h"

namespace {

using ProjectilesTest = CombatTest;

/// Disabled as well, or it would fly off to its steering target.
void MakeVulnerable(PlayerShipBase& ship) {
    ship.SetStateRaw(ShipState::Controlled);
    ship.SetEnabled(false);
}

// The velocity {0, 3, 4} has length 5 and is laid flat without losing speed, which gives 5 along
// z. The player's shot is then scaled by the factor 0.5 to 2.5. The enemy's shot is fired at twice
// the camera's distance from the plane y = 0, so it needs double that speed, 5 again, to look as
// fast.
TEST_F(ProjectilesTest, ShotsFlyLevelAndEnemyShotsKeepTheirSpeedOnScreen) {
    ProjectileBase::speedFactor = 0.5f;
    const Vector3 camera = GameCamera::GetCameraPositionStatic();
    const Vector3 deep = camera.WithY(-camera.y);
    EXPECT_THAT(FirePlayerShot("player_shot", deep, {0, 3, 4}, 1)->GetVelocity(), IsNear({0, 0, 2.5f}));
    EXPECT_THAT(FireEnemyShot("enemy_bullet", deep, {0, 3, 4})->GetVelocity(), IsNear({0, 0, 5}));

    // A shot below the plane keeps its own height in GetPosition, while its transform is drawn at
    // the projected point, so the two positions must not be mixed up.
    const Ref low = FireEnemyShot("enemy_bullet", {1, -2, 2}, Vector3::back);
    RunFrames(5);
    EXPECT_EQ(low->GetPosition().y, -2);
    EXPECT_THAT(low->GetTransformPosition(), IsNear(GameCamera::ProjectToPlayPlane(low->GetPosition())));
}

// The straight shot has 30 damage against 10 health, and the 20 left over are not passed on, so
// the second unit stays at 30. The piercing shot deals its full 30 to each unit it meets: it kills
// the second and takes the third from 50 to 20, where it ends.
TEST_F(ProjectilesTest, AStraightShotStopsAtItsKillAndAPiercingOneAtTheFirstSurvivor) {
    const Ref first = AddUnit({0, 0, 1}, 10), second = AddUnit({0, 0, 2}, 30), third = AddUnit({0, 0, 3}, 50);
    const Ref straight = FirePlayerShot("player_shot", {}, {0, 0, 12}, 30);
    RunSeconds(0.5f);
    EXPECT_FALSE(straight || first);
    EXPECT_EQ(second->GetHealth(), 30);

    const Ref piercing = FirePlayerShot("twin_lance", {}, {0, 0, 12}, 30);
    RunSeconds(0.35f);
    EXPECT_FALSE(piercing || second);
    EXPECT_EQ(third->GetHealth(), 20);
    // Shots that ended on a unit must not count as missed.
    EXPECT_EQ(LevelManager::Instance->shotsMissed, 0);
}

// In 0.8 seconds at speed 2 both shots travel 1.6, from z = 1 to beyond the ship at z = 0, so both
// have had their chance to hit. They pass 0.02 outside and 0.02 inside the reach. The damages
// differ, so a loss of exactly 3 also tells which one struck.
TEST_F(ProjectilesTest, AnEnemyShotHitsTheShipByDistance) {
    PlayerShipBase& ship = AddShip();
    MakeVulnerable(ship);
    const float health = ship.GetHealth();
    const float reach = ship.GetHitRadius() + 0.06f;
    const Ref grazing = FireEnemyShot("enemy_bullet", {reach + 0.02f, 0, 1}, {0, 0, -2}, 2);
    const Ref hitting = FireEnemyShot("enemy_bullet", {reach - 0.02f, 0, 1}, {0, 0, -2}, 3);
    RunSeconds(0.8f);
    EXPECT_TRUE(grazing);
    EXPECT_FALSE(hitting);
    EXPECT_FLOAT_EQ(ship.GetHealth(), health - 3);
}

// Both ships stand on the same spot. The shot is spent by the hit, yet it must finish checking the
// ships first, so each loses the full 2.
TEST_F(ProjectilesTest, AShotThatReachesTwoShipsHitsBothInTheSameFrame) {
    PlayerShipBase& first = AddShip();
    PlayerShipBase& second = AddShip();
    for (PlayerShipBase* ship : {&first, &second}) MakeVulnerable(*ship);
    const float health = second.GetHealth();
    const Ref shot = FireEnemyShot("enemy_bullet", {0, 0, 0.5f}, {0, 0, -2}, 2);
    RunSeconds(0.5f);
    EXPECT_FALSE(shot);
    EXPECT_FLOAT_EQ(first.GetHealth(), health - 2);
    EXPECT_FLOAT_EQ(second.GetHealth(), health - 2);
}

// The first ship's death takes it off the ships' list in the middle of the shot's walk of it. A spare life keeps the
// level from ending with it, which would stand the other ship down.
TEST_F(ProjectilesTest, AShotThatKillsTheFirstShipItReachesStillHitsTheNext) {
    LevelManager::Instance->SetLives(2);
    PlayerShipBase& first = AddShip();
    PlayerShipBase& second = AddShip();
    for (PlayerShipBase* ship : {&first, &second}) MakeVulnerable(*ship);
    // With 1 health left, the shot's damage of 2 is enough to kill this ship.
    first.SetHealth(1);
    const float health = second.GetHealth();
    FireEnemyShot("enemy_bullet", {0, 0, 0.5f}, {0, 0, -2}, 2);
    RunSeconds(0.5f);
    EXPECT_FALSE(PlayerShipBase::ships.Contains(&first));
    EXPECT_FLOAT_EQ(second.GetHealth(), health - 2);
}

TEST_F(ProjectilesTest, OutsideTheAreaOnlyShotsWithoutALifetimeGetAGrace) {
    WriteAsset("prefabs/shots/endless.yaml",
               "{prefab: shots/player_shot, components: {StraightProjectile: {lifetime: 0}}}");
    const Ref timed = FirePlayerShot("player_shot", {50, 0, 0}, Vector3::right, 1);
    const Ref player = FirePlayerShot("endless", {50, 0, 0}, Vector3::right, 1);
    const Ref enemy = FireEnemyShot("endless", {50, 0, 0}, Vector3::right);
    RunFrames(2);
    EXPECT_FALSE(timed);
    EXPECT_FALSE(player->GetComponent<Collider>()->IsEnabled());
    RunSeconds(0.2f);
    EXPECT_TRUE(!player && enemy);
    RunSeconds(0.9f);
    EXPECT_EQ(LevelManager::Instance->shotsMissed, 3);
}

// The event removes the missile within 0.15 seconds, but the trail must outlive it and then clear
// itself within the next three seconds.
TEST_F(ProjectilesTest, ALostRunClearsTheShotsAndTheirTrailsLinger) {
    const Ref missile = FirePlayerShot("missile", {}, Vector3::forward, 1);
    RunFrames(2);
    // The trail stands apart from its shot.
    const Ref trail = FindObjectOfType<DetachedTrail>();
    LevelManager::OnLevelCompleted.Raise();
    RunSeconds(0.15f);
    EXPECT_TRUE(!missile && trail);
    RunSeconds(3);
    EXPECT_FALSE(trail);
}

TEST_F(ProjectilesTest, ASpentBlastNoLongerListensForTheLostRun) {
    // Empties the event first, so that HasSubscribers answers for the blast alone and not for
    // other objects of the scene.
    LevelManager::OnLevelCompleted.Clear();
    const Ref blast = Instantiate(Resources::Load<BlastProjectile>("shots/blast"));
    blast->Activate();
    EXPECT_TRUE(LevelManager::OnLevelCompleted.HasSubscribers());
    ASSERT_TRUE(RunUntil([&] { return !blast; }));
    EXPECT_FALSE(LevelManager::OnLevelCompleted.HasSubscribers());

    // The second blast is switched off rather than destroyed, so here the subscription has to go
    // when the object is disabled.
    const Ref spent = Instantiate(Resources::Load<BlastProjectile>("shots/blast"));
    spent->Activate();
    spent->SetGrowth(0);
    spent->GetGameObject().SetActive(false);
    EXPECT_FALSE(LevelManager::OnLevelCompleted.HasSubscribers()) << "switched off with no lifetime left";
}

TEST_F(ProjectilesTest, ACurveShotTakesOnlyItsDirectionFromTheGun) {
    const Ref mine = FireEnemyShot("enemy_mine", {0, 0, 3}, {0, 0, -50});
    RunSeconds(2);
    EXPECT_THAT(mine->GetPosition(), IsNear({0, 0, 3 - 2.5f * 1.5f / 2}, 0.05f));
}

// At a distance of 3 the mine must stand perfectly still, hence the exact comparisons. Moving the
// ship to 1.5 away wakes it, and its velocity then points down the z axis towards the ship. The
// contact uses up the mine and costs 2 health.
TEST_F(ProjectilesTest, AChaserMineWaitsForTheShipToComeNear) {
    PlayerShipBase& ship = AddShip();
    MakeVulnerable(ship);
    const float health = ship.GetHealth();
    const Ref mine = Spawn("{prefab: shots/chaser_mine, position: [0, 0, 3]}");
    RunSeconds(1);
    EXPECT_EQ(mine->GetTransform().GetPosition().z, 3);
    EXPECT_EQ(mine->GetComponent<ChaserMine>()->GetVelocity(), Vector3::zero);
    ship.GetTransform().SetPosition({0, 0, 1.5f});
    RunFrames(2);
    // Closing in, it tells where it is heading.
    EXPECT_LT(mine->GetComponent<ChaserMine>()->GetVelocity().z, 0);
    RunSeconds(1);
    EXPECT_FALSE(mine);
    EXPECT_FLOAT_EQ(ship.GetHealth(), health - 2);
}

// Both units lie inside the radius of 3 and have the same health, so the tag is what decides. The
// flyer dies at once despite its 500 health, and the boss loses nothing.
TEST_F(ProjectilesTest, AKillZoneSparesOtherKindsOfUnit) {
    const Ref flyer = AddUnit({0, 0, 2}, 500), boss = AddUnit({0.5f, 0, 2}, 500);
    boss->GetGameObject().SetTag("Boss");
    Spawn("{layer: PlayerShots, components: {SphereCollider: {radius: 3}, KillZone: {}}}");
    RunSeconds(0.2f);
    EXPECT_FALSE(flyer);
    EXPECT_EQ(boss->GetHealth(), 500);
}

class HomingTest : public CombatTest {
protected:
    // Equal speed limits make the speed a constant 4. The values are set before the first frame,
    // so they hold for the whole flight. The two frames let the shot choose a target before the
    // caller looks, and the returned Ref is already empty if the shot ended within them.
    static Ref<SteeringProjectile> Launch(const std::string& name, float damage = 10) {
        const Ref shot = FirePlayerShot(name, {}, Vector3::forward, damage).As<SteeringProjectile>();
        shot->minSpeed = shot->maxSpeed = 4;
        shot->turnRamp = shot->maxTurn = 12;
        RunFrames(2);
        return shot;
    }
};

// The first missile's 10 damage covers all of the left unit's health, so the second one looks
// elsewhere and takes the right unit. Without the reservation both could chase the same target.
TEST_F(HomingTest, MissilesReserveTheirDamageAndSpreadOverTargets) {
    const Ref left = AddUnit({-2, 0, 3}, 10), right = AddUnit({2, 0, 3}, 10);
    const Ref first = Launch("missile"), second = Launch("missile");
    EXPECT_EQ(first->GetTargetUnit(), left);
    EXPECT_EQ(second->GetTargetUnit(), right);
    // A missile that goes without hitting must give its reservation back, or the unit would look
    // doomed and be passed over by later missiles.
    second->Despawn(false);
    RunFrames();
    EXPECT_EQ(right->GetHealthAfterIncoming(), 10);

    DestroyImmediate(left->GetGameObject());
    EXPECT_TRUE(RunUntil([&] { return !right; }, 2.5f)) << "the first missile finds a new target";
}

// The lifetime of 0.01 runs out during the two frames inside Launch, so the returned Ref is empty.
// The unit must then show its full 10 health, with nothing still reserved by a missile that no
// longer exists.
TEST_F(HomingTest, AMissileThatEndsAsItSearchesLeavesNoReserve) {
    WriteAsset("prefabs/shots/dud.yaml", "{prefab: shots/missile, components: {HomingProjectile: {lifetime: 0.01}}}");
    UnitBase& unit = AddUnit({2, 0, 3}, 10);
    EXPECT_FALSE(Launch("dud"));
    EXPECT_EQ(unit.GetHealthAfterIncoming(), 10);
}

// With no unit about, a seeker gives up within about half a second. Among the units, 50 health
// beats 10, and the tie goes to the one added first although the other is nearer. The unit with
// 900 health has opted out of homing. A raised targetPriority then outweighs health, so even a
// unit with 5 is chosen.
TEST_F(HomingTest, SeekersPreferPriorityThenToughnessAndGiveUpOnAnEmptySky) {
    const Ref aimless = Launch("seeker");
    RunSeconds(0.55f);
    EXPECT_FALSE(aimless);

    AddUnit({-2, 0, 3}, 10);
    const Ref tough = AddUnit({2, 0, 3}, 50);
    AddUnit({1, 0, 3}, 50);
    AddUnit({0, 0, 3}, 900, "homingTarget: false");
    EXPECT_EQ(Launch("seeker")->GetTargetUnit(), tough);
    const Ref urgent = AddUnit({-1, 0, 3}, 5, "targetPriority: 11");
    EXPECT_EQ(Launch("seeker")->GetTargetUnit(), urgent);
}

// The damage of 30 is divided by the number of children: 10 each for three, 15 each for two. The
// sky is empty, so the children keep the headings they were given and the fan can be measured.
TEST_F(HomingTest, AClusterSplitsIntoAFanThatSharesItsDamage) {
    WriteAsset("prefabs/shots/cluster_pair.yaml",
               "{prefab: shots/cluster_missile, components: {ClusterProjectile: {childCount: 2}}}");
    const struct {
        const char* name;
        List<float> headings;
    } cases[] = {
        {"cluster_missile", {-30, 0, 30}},
        // One child always flies straight on, so an even fan leans to one side.
        {"cluster_pair", {-40, 0}},
    };
    for (const auto& [name, headings] : cases) {
        SCOPED_TRACE(name);
        const Ref cluster = Launch(name, 30);
        ASSERT_TRUE(RunUntil([&] { return !cluster; }, 0.5f));
        const auto children = GetShots();
        ASSERT_EQ(children.Count(), headings.Count());
        for (int i = 0; i < children.Count(); ++i) {
            EXPECT_NEAR(GetHeading(children[i]), headings[i], 1e-2);
            EXPECT_FLOAT_EQ(children[i]->GetDamage(), 30.0f / headings.Count());
            // The children inherit the turn limit that Launch set on the cluster, not the one from
            // their own prefab.
            EXPECT_EQ(children[i].As<SteeringProjectile>()->maxTurn, 12);
            // Clears the children away, so that GetShots finds just the next case's shots.
            DestroyImmediate(children[i]->GetGameObject());
        }
    }
}

TEST_F(HomingTest, TheHomingItemStrengthensTheEnemysMissilesToo) {
    ItemStore::GetInstance().GrantItem(KeyOf(ItemId::HomingDamage), true);
    const float factor = ItemStore::GetInstance().GetItemFactorD();
    // With a factor of 1 the checks below would pass even if the item did nothing.
    ASSERT_GT(factor, 1);
    const Ref ours = Launch("missile", 10);
    const Ref theirs = FireEnemyShot("enemy_missile", {0, 0, 4}, Vector3::back, 10);
    RunFrames(2);
    EXPECT_FLOAT_EQ(ours->GetDamage(), 10 * factor);
    EXPECT_FLOAT_EQ(theirs->GetDamage(), 10 * factor);
}

// The turnRamp of 3 acts here as degrees per frame, so 20 frames give 60. The two headings are
// subtracted without wrapping, so the total turn has to stay below 180 degrees.
TEST_F(HomingTest, ACirclingShotTurnsByTheSameAngleInEveryFrame) {
    WriteAsset("prefabs/shots/circler.yaml",
               "{prefab: shots/seeker, components: {SeekerProjectile: {lifetime: 0, spinMode: true, spread: 1, "
               "turnRamp: 3}}}");
    // The whole of the spin, and never a change of direction.
    Random::SetSource([] { return 1.0f; });
    const Ref shot = FirePlayerShot("circler", {}, Vector3::forward, 1);
    const auto heading = [&] {
        const Vector3 forward = shot->GetTransform().GetForward();
        return std::atan2(forward.x, forward.z) * Mathf::Rad2Deg;
    };
    RunFrames(2);
    const float start = heading();
    RunFrames(20);
    EXPECT_NEAR(heading() - start, 60, 1e-2);
}

// The straight line from the missile's start to the ship has a heading of about -139 degrees, and
// the tolerance of 12 leaves room for the curve flown. By 1.7 seconds the lock has ended, so
// moving the ship must leave the heading as it was.
TEST_F(HomingTest, AnEnemyMissileFollowsTheShipOnlyForItsLockTime) {
    PlayerShipBase& ship = AddShip({-3, 0, -3});
    const Ref missile = FireEnemyShot("enemy_missile", {3, 0, 4}, Vector3::back);
    RunSeconds(1.7f);
    const float heading = GetHeading(missile);
    EXPECT_NEAR(heading, -135, 12);
    ship.GetTransform().SetPosition({3, 0, 0});
    RunSeconds(0.5f);
    EXPECT_NEAR(GetHeading(missile), heading, 1e-2);
}

TEST_F(HomingTest, AStagedMissileClimbsToThePlaneAndJamsTheShipWithoutHurtingIt) {
    PlayerShipBase& ship = AddShip();
    // Firing has to be on beforehand, or the wait for the jam would succeed without any hit.
    ship.SetFiringEnabled(true);
    const float health = ship.GetHealth();
    const Ref missile = FireEnemyShot("enemy_jammer", {1, -1, 4}, Vector3::back);
    RunFrames(2);
    EXPECT_LT(missile->GetPosition().y, -0.9f);
    // The missile may already be gone when this is asked, so its Ref is tested before its height
    // is read.
    ASSERT_TRUE(RunUntil([&] { return !missile || missile->GetPosition().y > -0.2f; }, 4));
    EXPECT_TRUE(RunUntil([&] { return !ship.IsFiringEnabled(); }, 2));
    EXPECT_EQ(ship.GetHealth(), health);

    // The climb has to end at exactly 0, without overshooting the plane. The shot also has to go
    // when the results are saved, not just when a run is lost.
    const Ref shallow = FireEnemyShot("enemy_jammer", {1, -0.1f, 4}, Vector3::back);
    EXPECT_TRUE(RunUntil([&] { return shallow->GetPosition().y == 0; }, 2));
    LevelManager::OnResultsSaved.Raise();
    RunFrames();
    EXPECT_FALSE(shallow);
}

}  // namespace
