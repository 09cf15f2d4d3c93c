#pragma once

#include "platform/scripting.h"

class ChargeWeapon;
class ProjectileBase;

/// One barrel of the charge weapon. It fires on a timer of its own.
class ChargeEmitter : public Script {
public:
    Event<> OnFired;

    /// Also fixes the direction of fire, as the emitter points now.
    void SetSpeed(float speed) { velocity = GetTransform().GetForward() * speed; }
    void ResetTimer() { timer = interval * phase; }
    void Fire();

    Ref<ChargeWeapon> owner;
    /// Unset while the weapon's tier does not use this barrel.
    Ref<ProjectileBase> prefab;
    float damage = 0;
    float interval = 0;
    /// The interval before the power level and the boost shorten it.
    float baseInterval = 0;
    float scale = 0;
    /// How far into its interval the emitter starts, 0 to 1.
    float phase = 0;

protected:
    void Update() override;

private:
    float timer = 0;
    Vector3 velocity;
};
