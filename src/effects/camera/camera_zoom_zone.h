#pragma once

#include "platform/math/animation_curve.h"
#include "platform/scripting.h"

/// Draws the gameplay camera's lens in toward a field of view as the ship nears the zone. It acts only while the
/// camera is within a short scroll distance of it.
class CameraZoomZone : public Script {
public:
    void Describe(Schema& schema) override;

    /// Asks for the camera's own field of view again, easing back over half a second.
    void ResetRequest();
    void OnDrawGizmos() override;

protected:
    void Update() override;
    void OnDisable() override { ResetRequest(); }

private:
    void UpdateRequest();

    /// The share of the way to `targetFov`, by nearness: 0 at `outerRadius` or further, 1 at `innerRadius`.
    AnimationCurve weightCurve = AnimationCurve::Linear(0, 0, 1, 1);
    /// Degrees.
    float targetFov = 0;
    float innerRadius = 0;
    float outerRadius = 0;
    /// Stretches the distance of a ship that has drawn level with the zone or passed it.
    float aheadFactor = 1;
    float requestSmoothTime = 0;
};
