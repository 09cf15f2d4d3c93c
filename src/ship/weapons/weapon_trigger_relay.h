#pragma once

#include "platform/scripting.h"

class WeaponBase;

/// Lets a trigger zone fire the weapon on or below this object.
class WeaponTriggerRelay : public Script {
public:
    void Describe(Schema& schema) override;
    void Trigger();

private:
    Ref<WeaponBase> weapon;
};
