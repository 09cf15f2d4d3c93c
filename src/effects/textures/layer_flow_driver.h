#pragma once

#include "platform/scripting.h"

class LayerSurface;

/// Makes the two layers of a surface flow, each at its own speed.
class LayerFlowDriver : public Script {
public:
    void Describe(Schema& schema) override;

    /// The extra flow speed in x and z, and the seconds in which to approach it. Fewer values change nothing.
    void SetPush(const List<float>& values);

protected:
    void Start() override { lastPosition = GetTransform().GetPosition(); }
    void Update() override;

private:
    Vector2 Advance(Vector2 offset, float speed, Vector2 scale, Vector3 carried) const;

    Ref<LayerSurface> surface;
    /// Only x and z count.
    Vector3 flowDirection = Vector3::right;
    /// Thousandths of the texture a second.
    float speedA = 1;
    float speedB = 1;
    Vector2 scaleA = Vector2::one;
    Vector2 scaleB{0.4f, 0.45f};
    Vector2 offsetA;
    Vector2 offsetB;
    /// The object's own movement shifts the layers, by `motionFactor` for each unit.
    bool followMotion = false;
    float motionFactor = 0;
    float pushSmoothTime = 1;

    Vector3 lastPosition;
    Vector3 push;
    Vector3 pushTarget;
    Vector3 pushVelocity;
};
