#pragma once

#include "ship/player_ship_base.h"
#include "ship/projectiles/projectile_base.h"
#include "ship/weapons/levelled_weapon_base.h"
#include "support/game_test.h"
#include "world/units/unit_base.h"

/// A still field under the real camera, with the origin well inside the view. Shots fly at their full speed.
class CombatTest : public GameTest {
protected:
    void SetUp() override;

    /// Makes the active card one with these fields.
    void UseCard(const std::string& fields);
    /// A unit that stands still and can be hurt at once.
    UnitBase& AddUnit(Vector3 position, float health, const std::string& fields = "");
    /// The real ship, unarmed and standing still.
    PlayerShipBase& AddShip(Vector3 position = {});
    /// One of the real weapons, at the origin.
    template <class T = LevelledWeaponBase>
    static T& Equip(const std::string& name, int upgradeLevel, Ref<PlayerShipBase> owner = nullptr) {
        T& weapon = *Instantiate(Resources::Load<T>("weapons/" + name));
        weapon.SetOwner(owner);
        weapon.SetLevel(upgradeLevel);
        return weapon;
    }

    static Ref<ProjectileBase> FirePlayerShot(const std::string& name, Vector3 from, Vector3 velocity, float damage);
    static Ref<ProjectileBase> FireEnemyShot(const std::string& name, Vector3 from, Vector3 velocity, float damage = 1);
    /// Oldest first.
    static List<Ref<ProjectileBase>> GetShots() { return FindObjectsOfType<ProjectileBase>(); }
    /// Degrees from straight up the screen, positive to the right.
    static float GetHeading(Ref<ProjectileBase> shot);
};
