/*
 * Checks the ship's weapons by firing them in a running level and measuring what comes out:
 * headings, cadence and damage of the volleys, the damage and reach of the power weapons, and how
 * missiles behave when their target or the ship disappears. The volley and power tests run over
 * tables that pair an upgrade level with the expected numbers; a case arms one weapon, measures
 * it, then switches it off and removes what it spawned, because the level is shared by the cases
 * of a test. The helpers advance the game themselves, so the order of calls is also the order of
 * game time.
 */
#include "levels/hud/hud_controller.h"
#include "platform/assets/resources.h"
#include "progression/player_progress.h"
#include "ship/projectiles/beam_projectile.h"
#include "ship/projectiles/blast_projectile.h"
#include "ship/projectiles/steering_projectile.h"
#include "ship/weapons/special_weapon.h"
#include "ship/wingman_ship.h"
#include "support/field_test.h"
#include "world/labels/floating_label.h"
#include "world/units/unit_base.h"

namespace {

/// The real ship in a running level, with one of its weapons, or its wingman's, firing at a time.
class WeaponKindsTest : public FieldTest {
protected:
    struct Volleys {
        /// The shots of each volley, as they left.
        List<List<float>> headings;
        // One flat list over the volleys, unlike the headings, since the damage is expected to be
        // the same for each shot.
        List<float> damages;
        /// Between the first volley and the last.
        int frames = 0;
    };

    void SetUp() override { Play(); }

    // The offset is taken from where the ship is now, and its y is dropped: the unit is placed at
    // height 0. The doubled braces in the text are escapes for fmt and come out as single ones.
    UnitBase& AddTarget(Vector3 offset, float health) {
        const Vector3 at = ship->GetPosition() + offset;
        UnitBase& unit = Spawn<UnitBase>(fmt::format(R"(
position: [{}, 0, {}]
layer: Enemies
tag: AirUnit
components:
  Rigidbody: {{}}
  SphereCollider: {{radius: 0.3}}
  UnitBase: {{hitCenter: ., startInvulnerability: 0, coinValue: 0, scorePoints: 150, health: {}}}
)",
                                                     at.x, at.z, health));
        RunFrames();
        return unit;
    }

    // Wakes the object before setting the level and enables firing last, so that the first volley
    // already leaves at the requested level.
    static LevelledWeaponBase& Arm(LevelledWeaponBase& weapon, int upgradeLevel) {
        weapon.GetGameObject().SetActive(true);
        weapon.SetLevel(upgradeLevel);
        weapon.SetFiringEnabled(true);
        return weapon;
    }

    /// Watches until `count` volleys have left.
    Volleys Watch(int count) const {
        Volleys seen;
        // Shots already in flight, perhaps from an earlier case, are noted here so that they are
        // not taken for part of a new volley.
        List<Ref<ProjectileBase>> known = FindObjectsOfType<ProjectileBase>();
        int volleys = level->volleysFired;
        int firstFrame = -1;
        // The cap of 600 frames ends the wait for a weapon that does not fire; the caller sees it
        // by the count of headings. The slowest case, 1.4 s at 60 frames a second, needs five gaps
        // of 84 frames, 420 in all, plus the wait for the first volley.
        for (int frame = 0; seen.headings.Count() < count && frame < 600; ++frame) {
            RunFrames();
            if (level->volleysFired == volleys) continue;
            volleys = level->volleysFired;
            List<float>& headings = seen.headings.emplace_back();
            for (const Ref<ProjectileBase>& shot : FindObjectsOfType<ProjectileBase>()) {
                if (known.Contains(shot)) continue;
                known.push_back(shot);
                // With x as the first argument, 0 is straight ahead along z and right is positive:
                // a velocity of (1, 0, 1) gives 45.
                headings.push_back(std::atan2(shot->GetVelocity().x, shot->GetVelocity().z) * Mathf::Rad2Deg);
                seen.damages.push_back(shot->GetDamage());
            }
            // Counting starts with the first volley, so the delay between arming and firing stays
            // out of the cadence.
            if (firstFrame < 0) firstFrame = frame;
            seen.frames = frame - firstFrame;
        }
        return seen;
    }

    // With no finger, so that the ship does not steer towards one.
    /// Fires one volley of missiles at the unit, and waits until they are on their way to it.
    static List<Ref<SteeringProjectile>> LaunchAt(LevelledWeaponBase& launcher, UnitBase& unit) {
        // Missiles leave without a target and find one later, so those with no target straight
        // after the shot are taken as the new volley.
        launcher.Fire();
        List<Ref<SteeringProjectile>> missiles;
        for (const Ref<SteeringProjectile>& shot : FindObjectsOfType<SteeringProjectile>()) {
            if (!shot->GetTargetUnit()) missiles.push_back(shot);
        }
        // An empty list passes this wait at once, so a caller that needs missiles has to check the
        // count itself.
        EXPECT_TRUE(RunUntil(
            [&] {
                return std::ranges::all_of(missiles,
                                           [&](const auto& missile) { return missile->GetTargetUnit() == unit; });
            },
            1));
        return missiles;
    }
    static bool AllEnded(const List<Ref<SteeringProjectile>>& shots) {
        // A Ref turns false once its object is destroyed, so this holds when no missile is left,
        // and also for an empty list.
        return std::ranges::none_of(shots, [](const auto& shot) { return static_cast<bool>(shot); });
    }

    static void Press(PlayerShipBase& owner) { HudController::OnPowerUpAStarted.Raise(-1, owner); }
    static void Release(PlayerShipBase& owner) { HudController::OnPowerUpAEnded.Raise(owner); }
    static void Tap(PlayerShipBase& owner) { HudController::OnPowerUpBTriggered.Raise(-1, owner); }
};

TEST_F(WeaponKindsTest, EachVolleyKindKeepsItsCadencePatternAndDamageAtBothEndsOfItsTable) {
    const struct {
        const char* name;
        int key, level;
        // Seconds between volleys, and the damage of a single shot. With both sides firing, the
        // homing weapon does 14 a shot, so a volley still adds up to the 28 of the single missile
        // at level 20.
        float interval, damage;
        /// Of the first two volleys, in degrees from straight ahead, positive to the right.
        List<List<float>> headings;
        bool onWingman = false;
    } cases[] = {
        {"twin", EquipmentKeys::secondGun, 0, 0.5f, 3.5f, {{8, -8}, {8, -8}}},
        {"twin", EquipmentKeys::secondGun, 30, 0.25f, 15, {{11, -11}, {11, -11}}},
        {"homing", EquipmentKeys::sideWeapon, 0, 1.4f, 10, {{45}, {-45}}},
        {"homing", EquipmentKeys::sideWeapon, 20, 0.55f, 28, {{45}, {-45}}},
        {"homing, both sides", EquipmentKeys::sideWeapon, 35, 0.55f, 14, {{-45, 45}, {-45, 45}}},
        {"wingman gun", EquipmentKeys::mainGun, 0, 0.4f, 2, {{0}, {0}}, true},
        {"wingman gun", EquipmentKeys::mainGun, 40, 0.24f, 9, {{0}, {0}}, true},
    };
    // Missiles leave only while something is there to home in on.
    AddTarget({0, 0, 5}, 1e9f);
    // One target serves the whole table; its health of 1e9 outlasts the shots of the cases
    // together.
    for (const auto& [name, key, upgradeLevel, interval, damage, headings, onWingman] : cases) {
        SCOPED_TRACE(testing::Message() << name << " at " << upgradeLevel);
        Ref<PlayerShipBase> owner = ship;
        if (onWingman) {
            owner = Spawn<WingmanShip>("prefab: ships/wingman1");
            owner.As<WingmanShip>()->Attach(*ship, {-0.38f, 0, -0.23f});
            RunFrames();
        }
        LevelledWeaponBase& weapon = Arm(owner->GetEquipment(key), upgradeLevel);

        const Volleys volleys = Watch(6);
        ASSERT_EQ(volleys.headings.Count(), 6);
        // Six volleys span five gaps, and the average can be a fraction of a frame: 0.24 s is 14.4
        // frames, or 72 over the five gaps.
        EXPECT_NEAR(volleys.frames / 5.0f, interval * 60, 1) << "frames between volleys";
        for (int volley = 0; volley < 2; ++volley) {
            // A fatal check, because the loop below indexes both lists by the expected count.
            ASSERT_EQ(volleys.headings[volley].Count(), headings[volley].Count());
            for (int shot = 0; shot < headings[volley].Count(); ++shot) {
                // A missile may already have begun to turn.
                EXPECT_NEAR(volleys.headings[volley][shot], headings[volley][shot], 2.5f) << volley << ' ' << shot;
            }
        }
        for (const float each : volleys.damages) EXPECT_FLOAT_EQ(each, damage);

        // A weapon left firing would add its volleys to the level's counter, and the next case
        // would count them as its own.
        weapon.SetFiringEnabled(false);
        if (onWingman) DestroyImmediate(owner->GetGameObject());
    }
}

TEST_F(WeaponKindsTest, PowerWeaponsSpendOneUnitAndHitHarderAtTheTopOfTheirTable) {
    // Beams hurt in each physics step, by their damage per second times the frame time.
    constexpr float contactShare = 50.0f / 60;
    // A beam's closing clip lasts this long.
    constexpr float closingSeconds = 0.15f;
    // The beam damage is that of one full second plus the closing clip: 180 * 50 / 60 is 150, and
    // times 1.15 it is 172.5. At level 20 the same sum gives 862.5. The blasts should end at radii
    // of 5.25 and 11.9.
    const struct {
        int key, level;
        float damage;
        /// How far a blast reaches in the end.
        float reach;
    } cases[] = {
        {EquipmentKeys::beam, 0, 180 * contactShare * (1 + closingSeconds), 0},
        {EquipmentKeys::beam, 20, 900 * contactShare * (1 + closingSeconds), 0},
        {EquipmentKeys::blast, 0, 60, 0.5f * (1 + 9.5f)},
        {EquipmentKeys::blast, 20, 400, 0.5f * (1 + 22.8f)},
    };
    PlayerProgress::SetStock1(3);
    for (const auto& [key, upgradeLevel, damage, reach] : cases) {
        SCOPED_TRACE(testing::Message() << key << " at " << upgradeLevel);
        // With 10000 health the target survives the strongest case, so the health it lost equals
        // the damage done.
        UnitBase& target = AddTarget({0, 0, 2}, 1e4f);
        LevelledWeaponBase& weapon = Arm(ship->GetEquipment(key), upgradeLevel);
        RunFrames();

        float furthest = 0;
        if (key == EquipmentKeys::beam) {
            auto& beam = static_cast<SpecialWeapon&>(weapon);
            beam.SetEnergyFraction(1);
            Press(*ship);
            EXPECT_EQ(PlayerProgress::GetStock0(), 4);
            RunFrames();
            const auto beams = FindObjectsOfType<BeamProjectile>();
            ASSERT_EQ(beams.Count(), 1);
            EXPECT_THAT(beams[0]->GetTransform().GetForward(), IsNear(Vector3::forward));
            Release(*ship);
            ASSERT_TRUE(RunUntil([&] { return !beam.IsActive(); }, 1.5f));
            // Lets the closing clip run out, so that its last hits are in before the health is
            // read.
            RunSeconds(0.5f);
        } else {
            const int stock = PlayerProgress::GetStock1();
            Tap(*ship);
            EXPECT_EQ(PlayerProgress::GetStock1(), stock - 1);
            const Ref<BlastProjectile> blast = ProjectileBase::GetAbsorbers().back();
            EXPECT_THAT(blast->GetCentre(), IsNear(ship->GetPosition()));
            // The Ref turns false when the blast is destroyed, which leaves `furthest` at the last
            // radius seen while it lived.
            while (blast) {
                furthest = blast->GetRadius();
                RunFrames();
            }
        }
        // One step of the weaker beam does 180 / 60 = 3, so 3% of 172.5, about 5, leaves room for
        // a step more or less.
        EXPECT_NEAR(1e4f - target.GetHealth(), damage, damage * 0.03f);
        EXPECT_NEAR(furthest, reach, 0.05f);

        weapon.SetFiringEnabled(false);
        // The next target appears at the same spot, and a leftover one would stand in the way of
        // its hits.
        DestroyImmediate(target.GetGameObject());
    }
}

TEST_F(WeaponKindsTest, AUnitLostInMidFlightTroublesNoMissileOrLabel) {
    LevelledWeaponBase& launcher = Arm(ship->GetEquipment(EquipmentKeys::sideWeapon), 35);
    // The weapon must not fire by itself here; LaunchAt calls Fire directly, so the volleys leave
    // when the test wants them.
    launcher.SetFiringEnabled(false);

    UnitBase& killed = AddTarget({-1, 0, 5}, 1e6f);
    const List<Ref<SteeringProjectile>> first = LaunchAt(launcher, killed);
    ASSERT_EQ(first.Count(), 2);
    // Ten times the unit's health, so it dies from this hit while both missiles are still on their
    // way.
    killed.TakeDamage(1e7f);
    RunFrames();
    const Ref<FloatingLabel> label = FindObjectOfType<FloatingLabel>();
    ASSERT_TRUE(label) << "the score of the kill";
    ASSERT_TRUE(RunUntil([&] { return AllEnded(first); }, 3.2f)) << "the missiles fly on until their time is up";
    EXPECT_FALSE(label);

    // A unit that the level takes away, with the damage of the missiles reserved on it.
    Ref<UnitBase> removed = AddTarget({1, 0, 5}, 1e6f);
    const List<Ref<SteeringProjectile>> second = LaunchAt(launcher, *removed);
    // Destroying the object skips the damage path, so the unit vanishes without being killed.
    Destroy(removed->GetGameObject());
    RunSeconds(0.5f);
    for (const auto& missile : second) EXPECT_FALSE(missile->GetTargetUnit());
    UnitBase& next = AddTarget({0, 0, 4}, 100);
    // Health after incoming damage falls as soon as a missile reserves its hit, before any impact:
    // one missile of 14 brings 100 down to 86.
    EXPECT_TRUE(RunUntil([&] { return next.GetHealthAfterIncoming() < 100; }, 0.5f)) << "they turn to the next";
    EXPECT_TRUE(RunUntil([&] { return AllEnded(second); }, 3));
}

TEST_F(WeaponKindsTest, AShipLostInMidFlightTroublesNoEnemyMissile) {
    List<Ref<SteeringProjectile>> missiles;
    for (const char* name : {"enemy_missile", "enemy_jammer"}) {
        const Vector3 from = ship->GetPosition() + Vector3{2, -1, 5};
        missiles.push_back(ProjectileBase::Spawn(Resources::Load<ProjectileBase>(std::string("shots/") + name), from,
                                                 Vector3::back, 1, {})
                               .As<SteeringProjectile>());
    }
    // The missiles get some time in flight with the ship present before it is taken away.
    RunSeconds(0.3f);
    Destroy(ship->GetGameObject());
    RunSeconds(1);
    // They have to outlive the ship by a second, so that the end awaited below is their own and
    // not a side effect of its removal.
    for (const auto& missile : missiles) EXPECT_TRUE(missile);
    EXPECT_TRUE(RunUntil([&] { return AllEnded(missiles); }, 8));
}

}  // namespace
