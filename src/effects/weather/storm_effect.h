#pragma once

#include "platform/graphics/image_effect.h"
#include "platform/math/animation_curve.h"
#include "platform/scripting.h"

class Material;

/// Lights the picture of its camera up with a coloured flash, and follows lightning with thunder. It disables itself
/// between flashes, unless it repeats.
class StormEffect : public ImageEffect {
public:
    void Describe(Schema& schema) override;
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;
    /// Builds the flash's programs, and leaves the pictures of the screen's size that it draws through in the pool.
    void WarmUp(RenderTexture& source, RenderTexture& scratch) override;

    /// Does nothing in a level that is not being played.
    void Thunder();
    void ThunderIfDue();
    void Flash(Color colour, float intensity, float seconds);
    void SetActive(bool on) { SetEnabled(on || autoRepeat); }
    /// The value of the flash's curve in this frame.
    float GetStrength() const;
    /// How many times smaller than the picture the glow is worked out.
    static int GetReduction();

protected:
    void Awake() override;
    /// Without a shader, or image effects, the camera draws as it would without the storm.
    void Start() override;
    void Update() override;
    void OnDisable() override { CancelInvoke(); }

private:
    void PlayThunderSound();

    Shared<Material> material;
    Color flashColour = Color::white;
    float flashIntensity = 0.1f;
    float flashDuration = 1;
    /// The strength over a flash, from 0 to 1; the short curve serves those under 0.9 s.
    AnimationCurve longCurve = AnimationCurve::Linear(0, 1, 1, 0);
    AnimationCurve shortCurve = AnimationCurve::Linear(0, 1, 1, 0);
    List<Ref<GameObject>> thunderSounds;
    Vector2 thunderDelayRange{0.4f, 0.8f};
    Vector2 thunderVolumeRange{0.8f, 1.2f};
    Vector2 thunderPitchRange{0.8f, 1};
    bool autoRepeat = false;
    /// Set where lightning flashes in play, so that the first flash has nothing to build; elsewhere the programs and
    /// pictures would only take memory.
    bool warmUp = false;

    float elapsed = 0;
    float currentDuration = 0;
    Color currentColour;
    float currentIntensity = 0;
};
