#pragma once

#include "platform/scripting.h"

/// Gives the sprite-sheet animation beside it a random frame time, so that copies of one effect do not flip in step.
class RandomFrameInterval : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    /// Before the animation's Start, which times its first cell with the first clip's frame time.
    void Awake() override;

private:
    // Seconds, both included.
    float minimum = 0;
    float maximum = 0;
};
