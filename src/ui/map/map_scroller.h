#pragma once

#include "platform/scripting.h"

/// Moves the chart, its own object, so that a place on it comes as near the middle as its bounds allow.
class MapScroller : public Script {
public:
    void Describe(Schema& schema) override;

    // Both take a position that is local to the chart.
    void JumpTo(Vector3 place);
    void GlideTo(Vector3 place);

protected:
    void Update() override;

private:
    /// The bounds of the chart's local position.
    Vector2 lowest, highest;
    /// The share of the way left that is covered in a second.
    float speed = 4;

    std::optional<Vector3> target;
};
