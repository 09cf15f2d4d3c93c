#pragma once

#include "platform/scripting.h"

class ParticleSystem;

/// Lets a developer look at a particle effect frame by frame: Space shows a row with its time and buttons to play,
/// pause, step and restart it, and it can pause by itself at a set time. Each debugger has its own row.
class ParticleTimeDebugger : public Script {
public:
    void Describe(Schema& schema) override;
    void OnGUI() override;

    bool IsPanelShown() const { return panelShown; }

protected:
    void Start() override;
    void Update() override;

private:
    static inline int nextRow = 0;

    /// Seconds of the system's time; 0 never pauses.
    float pauseTime = 0;

    Ref<ParticleSystem> particleSystem;
    int row = 0;
    bool panelShown = false;
    bool stepPending = false;
    bool autoPauseArmed = false;
};
