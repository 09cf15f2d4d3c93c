#pragma once

#include "platform/scripting.h"

class Animation;
class AudioSource;
class ColorFade;
class LineMesh;
class PlayerShipBase;
class Renderer;
class TextMesh;

/// Trails the ship and shows its health in percent after each change, with an alarm when it runs low.
/// It starts as a child of the ship, at the offset that it then keeps.
class ShipHealthLabel : public Script {
public:
    void Describe(Schema& schema) override;

    void Show(bool show);
    bool IsShown() const;
    /// Undoes the blinking of the warning animation.
    void RestoreRenderers();

protected:
    void Start() override;
    void Update() override { Follow(); }

private:
    void Follow();
    void OnShipHealthChanged(PlayerShipBase& changed, float fraction);
    void OnShipExploded(PlayerShipBase& exploded);
    void OnLevelCompleted();
    void OnSlowMotionChanged(bool on);
    void StartWarning();
    void EndWarning();
    void StopWarningSound();
    Routine HideAfter(float delay);

    float followSpeed = 0.9f;
    Ref<ColorFade> fade;
    Ref<TextMesh> percentText;
    Ref<LineMesh> line;
    float hidePercent = 50;
    float warningPercent = 25;
    float hideDelay = 2;
    Color warningColour = Color::red;
    Ref<Animation> warningAnimation;
    List<Ref<Renderer>> blinkingRenderers;
    Ref<GameObject> warningSound;
    Ref<AudioSource> warningLoop;
    /// The ship above it in the hierarchy unless set.
    Ref<PlayerShipBase> ship;

    bool slowMotion = false;
    bool warningActive = false;
    float percent = 100;
    Color normalColour;
    Vector3 offset;
};
