#pragma once

#include "platform/scripting.h"

/// Eases the scene's fog to a colour as the level begins, and keeps the fog distances where they were above the
/// gameplay camera if that camera's height changes. It also plays its object's animation faster at harder settings.
class FogAnimator : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Start() override;
    void Update() override;

private:
    static float GetHeightShift();
    void MatchAnimationToDifficulty();

    bool fogEnabled = false;
    Color targetFogColour;
    /// Seconds; 0 takes the target at once.
    float fogDuration = 2;

    Color initialFogColour;
    float initialFogStart = 0;
    float initialFogEnd = 0;
    /// The fog distances less the camera's height shift at the start.
    float startOffset = 0;
    float endOffset = 0;
    float timer = 0;
};
