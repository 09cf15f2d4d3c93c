#pragma once

#include "platform/particles/particle_system.h"
#include "platform/scripting.h"

class Camera;
class Texture2D;

/// Turns a camera's picture into particles: it captures one frame at half the screen's resolution and then, over the
/// following frames, emits a particle at each bright point of a grid, in random order, for at most 2 seconds.
class ScreenToParticles : public Script {
public:
    void Describe(Schema& schema) override;

    /// Starts a run; one that is still going goes on beside it.
    void StartEffect();
    /// A set flag ends the runs at their next frame; the next start clears it.
    void SetStopped(bool stopped) { stopRequested = stopped; }
    bool IsStopped() const { return stopRequested; }

    const Shared<Texture2D>& GetCapture() const { return capture; }

private:
    Routine Run();
    void Capture(Camera& camera);
    /// The menu camera unless `sourceCamera` is set.
    Ref<Camera> GetSourceCamera() const;

    Ref<Camera> sourceCamera;
    /// Pixels from the bottom left of each 100 by 100 cell of the screen.
    List<Vector2> sampleOffsets;

    Ref<ParticleSystem> particles;
    ParticleSystem::EmitParams emitParams;
    Shared<Texture2D> capture;
    bool stopRequested = false;
};
