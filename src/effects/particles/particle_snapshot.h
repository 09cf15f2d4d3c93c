#pragma once

#include "platform/particles/particle.h"
#include "platform/scripting.h"

/// Gives the particle system beside it a prepared start: "Store" keeps the live particles, and when the scene starts
/// they are put back in place of whatever the system made, with looping off.
class ParticleSnapshot : public Script {
public:
    /// The most that Store keeps.
    static constexpr int capacity = 100;

    void Describe(Schema& schema) override;

    void Store();
    /// Clears the system and emits a thousand, as a start to store from.
    void RandomEmit();
    const List<Particle>& GetStored() const { return stored; }

protected:
    void Start() override;

private:
    List<Particle> stored;
};
