#pragma once

#include "platform/scripting.h"

/// Stops its object's particles, and itself, in the first frame in which the object has not moved. It can also
/// keep the object's heading level.
class MotionTrailEmitter : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Update() override;

private:
    /// Turns the object to face its heading in the play plane.
    bool levelHeading = false;

    /// Starts at the origin, so an object that starts there and stays stops at once.
    Vector3 lastPosition;
};
