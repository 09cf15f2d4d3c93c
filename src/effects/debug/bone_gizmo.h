#pragma once

#include "platform/scripting.h"

/// Draws the skeleton below its object: a ball at each joint, a line to its parent, and a tail on each end bone.
class BoneGizmo : public Script {
public:
    void Describe(Schema& schema) override;
    void OnDrawGizmos() override;

private:
    Color colour = Color::red;
    float radius = 1;
};
