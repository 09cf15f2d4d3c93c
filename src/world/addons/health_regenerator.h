#pragma once

#include "platform/scripting.h"

class PlayerShipBase;

/// Slowly heals a ship until the run ends. It is enabled only while there is something to heal.
class HealthRegenerator : public Script {
public:
    /// `healRate` is the share of the maximum health that comes back each second.
    void Init(Ref<PlayerShipBase> patient, float healRate);
    void Halt();

protected:
    void Awake() override;
    void Update() override;

private:
    void WaitWhileHealthy();
    void OnShipHealthChanged(PlayerShipBase& changed, float fraction);

    Ref<PlayerShipBase> ship;
    float rate = 0.01f;
};
