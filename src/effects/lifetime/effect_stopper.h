#pragma once

#include "platform/scripting.h"

/// Winds an effect down: hurries its animation, stops what drives it, and fades its sound.
class EffectStopper : public Script {
public:
    void Describe(Schema& schema) override;
    void Stop();

private:
    Ref<GameObject> target;
    std::string clipName;
    /// Disabled, and its delayed calls cancelled.
    Ref<Script> driver;
    /// Disabled when the sound fades, so that it does not play it again.
    Ref<Script> soundDriver;
};
