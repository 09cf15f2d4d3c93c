#pragma once

#include "platform/scripting.h"

/// A volume that hurts the ship for as long as it stays inside. The contact is seen at the physics steps, so a frame
/// without one does no damage.
class DamageTrigger : public Script {
public:
    void Describe(Schema& schema) override;
    void OnTriggerStay(Collider& other) override;

protected:
    void Update() override;

private:
    float damagePerSecond = 0;
    /// The share of the damage that gets through a raised shield.
    float shieldPass = 0;
    /// The pooled effect shown at the ship on each frame of damage; -1 for none.
    int hitEffectEntry = -1;

    bool touching = false;
};
