#pragma once

#include "platform/math/animation_curve.h"
#include "platform/math/geometry.h"
#include "platform/scripting.h"

class Camera;

/// Frames a cinematic with bars above and below: a camera of its own clears the screen to `barColour`, and the
/// listed cameras draw only in the band between. Hide takes the bars away along `curve`.
class LetterboxBars : public Script {
public:
    static constexpr const char* barCameraName = "LetterboxBarCamera";

    void Describe(Schema& schema) override;

    void Hide();
    /// The bar camera draws, and the main camera stops clearing what it drew.
    void SetBarsActive(bool on);
    /// Narrows the cameras to the band that the bars leave at `progress`.
    void Apply();

    float GetProgress() const { return progress; }
    Rect GetViewport() const { return viewport; }

protected:
    void Start() override;
    void Update() override;

private:
    List<Ref<Camera>> cameras;
    /// The share of the screen's height that both bars cover together when they are fully shown.
    float barSize = 0.1f;
    Color barColour = Color::black;
    /// From progress to the share of barSize shown.
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    /// Progress a second.
    float speed = 1;
    bool startVisible = false;

    Ref<Camera> barCamera;
    Rect viewport{0, 0, 1, 1};
    /// 0 without bars, 1 with full ones.
    float progress = 0;
    /// Progress a second.
    float rate = 0;
};
