#pragma once

#include "platform/scripting.h"

/// Turns scenery about the world's vertical while it is in view.
class ScenerySpinner : public Script {
public:
    void Describe(Schema& schema) override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override { SetEnabled(false); }

protected:
    void Start() override;
    void Update() override;

private:
    /// Degrees a second. Slower than 0.1 it never starts.
    float spinSpeed = 0;
    /// The speed becomes a random one of at most its own size, either way.
    bool randomiseSpeed = false;
    /// When off the spinner removes itself.
    bool spinEnabled = false;

    Quaternion startRotation;
    float angle = 0;
};
