#pragma once

#include "platform/scripting.h"

/// Leaves its object, on a preset with the lighter sea, to the refraction of the sea that covers the whole screen above
/// it: the game camera's depth test would otherwise still pass over every one of its pixels, which a software renderer
/// pays for as it would for a picture.
class DrawnBelowSea : public Script {
protected:
    void Awake() override;
};
