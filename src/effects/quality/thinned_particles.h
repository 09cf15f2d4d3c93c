#pragma once

#include "platform/scripting.h"

/// Has the particle system on its object emit only the share of its particles that the quality preset draws of soft,
/// overlapping ones such as mist, each of them as dense as the layers it stands for. What such particles cost a
/// software renderer is the blending of every layer.
class ThinnedParticles : public Script {
protected:
    void Awake() override;
};
