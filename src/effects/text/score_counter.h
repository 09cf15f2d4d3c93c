#pragma once

#include "platform/scripting.h"

class Animation;

/// What the two looks of the level's score share: it counts up toward the score at the top of the gameplay view, and
/// wobbles when points arrive. It counts only once the ship's control has started.
class ScoreCounter : public Script {
public:
    static constexpr float bumpWobble = 6;

    /// The score, and whether it came with a bump.
    void SetTarget(int value, bool bump);
    /// Shows 0 and starts counting.
    void Activate();
    /// Redraws when the gameplay cameras come back on.
    void Refresh(bool camerasOn);

    int GetDisplayedValue() const { return displayedValue; }
    float GetWobble() const { return wobble; }
    bool IsCounting() const { return counterActive; }

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

    virtual void Draw(int value) = 0;
    /// What tilts while the counter wobbles; its rest pose is the identity.
    virtual Ref<Transform> GetWobbleTransform() = 0;
    /// At the middle of the top edge of the gameplay camera's view, as far from it as when first placed. On a screen
    /// narrower than 3:4 it shrinks with the view's width, so that it keeps its share of the top bar between the chain
    /// and the stars. It is placed again whenever the lens changes, since the arena narrows it as the ship climbs, and
    /// whenever the screen's shape does, as a window resized in flight.
    void PlaceAtTopOfView();
    /// The counter that is in use on presets without particle labels.
    static bool IsTextLookInUse();

private:
    int displayedValue = 0;
    float countValue = 0;
    int targetValue = 0;
    float countVelocity = 0;
    float wobble = 0;
    /// Its clip plays as fast as the counter wobbles.
    Ref<Animation> animation;
    bool counterActive = false;
    /// Depth in front of the camera, size at 3:4 and the lens it was placed for, and that lens's half height at unit
    /// depth; the depth is 0 until it is first placed.
    float placedDepth = 0;
    Vector3 placedScale;
    float placedLensHeight = 1;
    float placedFieldOfView = 0;
    float placedAspect = 0;
};
