#pragma once

#include "platform/scripting.h"

class Camera;

/// Moves a perspective camera back along its view on a screen narrower than the one it was framed for, so that what
/// lies `distance` ahead keeps its width. Its height on the screen shrinks as much.
class NarrowScreenDolly : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    /// On this object unless set.
    Ref<Camera> camera;
    /// Width over height of the screen that the view was framed for.
    float framedAspect = 0.75f;
    /// From the camera to what should keep its width, in world units.
    float distance = 10;

    Vector3 home;
};
