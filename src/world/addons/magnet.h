#pragma once

#include "platform/scripting.h"

class ParticleSystem;
class PickupBase;

struct MagnetLevel {
    float range = 0;
    /// Its square is the pull at the magnet itself, in units a second.
    float speed = 0;
    /// The magnet works only when this is above 0.
    float activeAmount = 0;

    void Describe(Schema& schema);
};

/// Pulls the pickups within its range towards the ship, the harder the closer they are.
class Magnet : public Script {
public:
    static inline Event<> OnActivated;
    static inline Event<> OnDeactivated;

    void Describe(Schema& schema) override;
    void SetLevel(int level);
    void Activate();
    void Deactivate();
    void StopIfActive();
    bool IsActive() const { return activeAmount > 0; }

    void OnDrawGizmos() override;

protected:
    void Awake() override;
    void Update() override;

private:
    void Pull(PickupBase& pickup) const;
    void Remember(PickupBase& pickup);
    void Forget(PickupBase& pickup);
    void OnFiringEnabledChanged(bool enabled, bool keep);

    Ref<ParticleSystem> effectPrefab;
    List<MagnetLevel> levels;

    MagnetLevel current{.range = 1, .speed = 1};
    float activeAmount = 0;
    /// Kept up while the magnet is off too.
    List<Ref<PickupBase>> knownPickups;
    Ref<ParticleSystem> effect;
};
