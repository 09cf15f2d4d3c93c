#pragma once

#include "platform/math/animation_curve.h"
#include "platform/math/gradient.h"
#include "platform/scripting.h"

class Material;
class ParticleSystem;
class Renderer;

/// Makes the ship glow, and sparks fly to it, while it charges its gun.
class ChargeGlow : public Script {
public:
    void Describe(Schema& schema) override;

    /// Up to 1, a full charge. 0 or less hides the glow.
    void SetLevel(float level);
    void Show();
    void Hide();
    /// Call it when the renderers have been given other materials.
    void Rebuild();

protected:
    void Start() override { Rebuild(); }
    void OnDestroy() override { Hide(); }

private:
    struct Look {
        Ref<Renderer> renderer;
        Shared<Material> base;
        Shared<Material> glowing;
    };

    List<Ref<Renderer>> glowRenderers;
    Ref<ParticleSystem> glowParticles;
    // These three are read at the level.
    Gradient glowColour;
    AnimationCurve glowIntensity;
    AnimationCurve emissionCurve;
    /// Particles a second where `emissionCurve` is 1.
    float maxEmission = 0;

    List<Look> looks;
    bool isShown = false;
};
