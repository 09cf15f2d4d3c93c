#pragma once

#include "platform/scripting.h"

/// Stands a fixed distance from its target on the line to the camera, so that it is drawn in front of the target.
class TowardCameraOffset : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Update() override;

private:
    Ref<Transform> target;
    float distance = 0;
};
