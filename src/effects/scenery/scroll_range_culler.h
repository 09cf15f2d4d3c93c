#pragma once

#include "platform/scripting.h"

class ParticleSystem;

/// Stops the particles and the animation of an object while the scrolled distance is far from it, and starts them
/// again when it comes back: from 12 steps before the camera reaches the object's depth to 8 steps after.
class ScrollRangeCuller : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Start() override;
    void Update() override;

private:
    void SetRunning(bool run);

    bool cullParticles = false;
    bool cullAnimation = false;
    /// Steps before the camera reaches the object.
    float lowMargin = -12;

    int depthStep = 0;
    bool running = false;
    List<Ref<ParticleSystem>> systems;
    float lowerBound = 0;
    float upperBound = 8;
};
