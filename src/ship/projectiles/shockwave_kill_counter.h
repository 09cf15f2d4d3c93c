#pragma once

#include "ship/projectiles/blast_projectile.h"

/// A blast that counts the units it kills and tells the count when it ends. Its damage takes the items' factor.
class ShockwaveKillCounter : public BlastProjectile {
public:
    /// Kills of one blast, which may be 0.
    static inline Event<int> OnFinished;

    void Describe(Schema& schema) override;
    void Activate() override;
    void Expire() override;
    void OnTriggerEnter(Collider& other) override;

    int GetKills() const { return kills; }

private:
    int kills = 0;
};
