#pragma once

#include "platform/scripting.h"

class ColorFade;
class Mesh;

/// What the player sees of the shield: a mesh whose vertex alpha lights up around each hit and dies down again.
class ShieldBubble : public Script {
public:
    /// The bubble has faded out.
    Event<> OnFinished;

    void Describe(Schema& schema) override;
    void SetShown(bool show);
    void SetAllAlpha(float alpha);
    /// `range` is a squared distance in the world. Ignored unless the bubble is fully shown.
    void Ripple(Vector3 point, float strength, float range);

protected:
    void Awake() override;
    void Update() override;

private:
    enum class State { Hidden = 0, Shown = 1, Rippling = 2, Showing = 3, Hiding = 4 };

    Mesh& GetMesh() const;
    /// False when no vertex was still lit.
    bool Decay();
    void OnVisualShown() { state = State::Shown; }
    void OnVisualHidden();

    /// Alpha a second.
    float decayRate = 0.01f;
    float baseAlpha = 0.1f;
    float rippleStrength = 20;
    float rippleRange = 3;
    Ref<ColorFade> visual;

    State state = State::Hidden;
};
