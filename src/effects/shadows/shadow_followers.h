#pragma once

#include "platform/scripting.h"

/// A blob shadow that keeps under a moving object, turned with its heading. It narrows as the object banks.
class ShadowFollower : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    Ref<Transform> firstTarget;
    /// Followed instead of the first once it starts.
    Ref<Transform> secondTarget;
    /// Its y is the ground height, unless the target is lower or `keepTargetHeight` is set.
    Vector3 positionOffset;
    /// Euler degrees, added to the target's heading.
    Vector3 rotationOffset;
    bool bankScaling = false;
    bool keepTargetHeight = false;
    /// Places itself once and stops.
    bool once = false;

    Ref<Transform> followedTarget;
    Vector3 baseScale = Vector3::one;
};

/// A shadow that lies on the ground ahead of and below its target, as a low sun casts it, and stretches as the
/// target pitches.
class GroundShadowFollower : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Ref<Transform> target;
    /// Euler degrees, added to the target's heading.
    Vector3 rotationOffset;

    Vector3 baseScale = Vector3::one;
    /// Its y is the ground's height.
    Vector3 startPosition;
};
