#pragma once

#include "platform/scripting.h"

/// Turns its object to face the way it moved in the last frame; standing still changes nothing.
class FaceMoveDirection : public Script {
protected:
    void Start() override { lastPosition = GetTransform().GetPosition(); }
    void Update() override;

private:
    Vector3 lastPosition;
};
