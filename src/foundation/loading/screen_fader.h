#pragma once

#include "platform/scripting.h"

class Camera;
class Material;

/// One bar of a ScreenFader, and the local position last given to it.
struct ScreenFaderBar {
    void SetPosition(float newX, float newY, float newZ);
    Vector3 GetPosition() const { return {x, y, z}; }

    Ref<Transform> transform;
    float x = 0;
    float y = 0;
    float z = 0;
};

/// Letterbox bars that slide in from the top and bottom of an orthographic camera's view, in real time.
class ScreenFader : public Script {
public:
    void Describe(Schema& schema) override;

    void Show() { Slide(0, speed); }
    void Hide() { Slide(1, -speed); }
    void SetBarRenderersEnabled(bool shown);

protected:
    void Start() override;
    void Update() override;

private:
    ScreenFaderBar CreateBar(std::string name);
    Routine DelayedShowRoutine(float delay);
    void Slide(float from, float newVelocity);
    void UpdateBars();

    Ref<Camera> camera;
    float barHeightFraction = 0.1f;
    Shared<Material> material;
    /// From progress to how far the bars are in.
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    /// Progress a second.
    float speed = 1;
    bool startCovered = false;
    /// Above 0, the bars slide in by themselves after this many seconds.
    float startDelay = 0;

    float progress = 0;
    float velocity = 0;
    float viewHeight = 0;
    float barHeight = 0;
    float pixelSize = 0;
    ScreenFaderBar topBar;
    ScreenFaderBar bottomBar;
};
