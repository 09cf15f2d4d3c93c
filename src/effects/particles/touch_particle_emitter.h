#pragma once

#include "platform/scripting.h"

/// Emits a particle from its object every frame while the screen is touched.
class TouchParticleEmitter : public Script {
protected:
    void Update() override;
};
