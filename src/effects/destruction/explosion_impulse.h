#pragma once

#include "foundation/singleton_behaviour.h"

class ImpulseReceiver;
class PlayerShipBase;

struct ImpulsePreset {
    float radius = 0;
    float intensity = 0;
    /// Units per second at which the wave spreads.
    float waveSpeed = 0;

    void Describe(Schema& schema);
};

/// Sends a wave out from a big explosion, from which the scenery's impulse receivers lean away.
class ExplosionImpulse : public SingletonBehaviour<ExplosionImpulse> {
public:
    /// False when the quality preset leaves these effects out.
    static bool IsAllowed();

    void Describe(Schema& schema) override;
    /// Levels 1 to 4 name the presets; any other does nothing.
    void Explode(int level, Vector3 centre);
    void ExplodeWith(const ImpulsePreset& preset, Vector3 centre);

    // The receivers' idle sway about x and z, in cycles per second and in degrees.
    Vector2 swaySpeed{0.4f, 0.3f};
    Vector2 swayAmount{2.5f, 1.5f};

protected:
    void Awake() override;
    void Update() override;

private:
    void AddReceiver(ImpulseReceiver& receiver);
    void RemoveReceiver(ImpulseReceiver& receiver);
    void OnPowerUsed();
    void OnShipExploded(PlayerShipBase& ship);
    void ExplodeAtMainShip(int level);

    std::array<ImpulsePreset, 4> presets;
    List<Ref<ImpulseReceiver>> receivers;
};
