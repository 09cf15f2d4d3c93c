#pragma once

#include "platform/scripting.h"

/// Leaves its object, on a preset with the lighter sea, to the refraction of the sea that covers the whole screen above
/// it: the game camera's depth test would otherwise still pass over every one of its pixels, which a software renderer
/// pays for as it would for a picture. Facing the main camera, it then keeps one size all over the refraction's
/// texture; where that is never smaller than its picture's own pixels, the picture is sampled from its full size alone.
class DrawnBelowSea : public Script {
protected:
    void Awake() override;

private:
    /// `targetHeight` is the refraction texture's, in pixels.
    void ChooseSampling(int targetHeight);
};
