#pragma once

#include "platform/scripting.h"

class LineRenderer;

/// Bends the object's LineRenderer into a ribbon that lags behind its movement.
class LineTrail : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    int pointCount = 3;
    /// From each point to the next when the object stands still.
    Vector3 drift;
    Vector3 followFactor = Vector3::one;

    Ref<LineRenderer> lineRenderer;
    List<Vector3> points;
    Vector3 previousPosition;
};
