#pragma once

#include "platform/scripting.h"

/// Has the particle system on its object emit only the share of its particles that the quality preset draws of soft,
/// overlapping ones such as mist, each of them as dense as the layers it stands for. What such particles cost a
/// software renderer is the blending of every layer.
class ThinnedParticles : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Awake() override;

private:
    /// On a preset that thins such particles at all, the share of them drawn in place of the preset's: for faint
    /// puffs, which stay soft as fewer layers, where dense ones would turn solid. 0 takes the preset's, 1 draws them
    /// all.
    float share = 0;
};
