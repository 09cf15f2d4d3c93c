#pragma once

#include "platform/scripting.h"

class ActionList;
class WeaponTriggerRelay;

/// While the ship is inside its trigger, fires a weapon as often as its cooldown allows, or plays an action list at
/// every physics step.
class TaggedTriggerAction : public Script {
public:
    enum class Mode { Weapon = 0, Actions = 1 };

    void Describe(Schema& schema) override;
    void OnTriggerStay(Collider& other) override;

private:
    Mode mode = Mode::Weapon;
    /// Seconds between two shots.
    float cooldown = 0;
    Ref<WeaponTriggerRelay> weapon;
    Ref<ActionList> actions;

    float cooldownLeft = 0;
};
