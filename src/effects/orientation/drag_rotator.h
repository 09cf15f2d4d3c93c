#pragma once

#include "platform/scripting.h"

/// Lets the player turn an object of a cinematic by dragging, while the cinematic allows it. The drag sets a turning
/// rate, which dies away once the finger lifts.
class DragRotator : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void EnableDrag() { dragEnabled = true; }
    void DisableDrag() { dragEnabled = false; }
    /// The player has taken control.
    void StopAndDisable();
    void FollowPointer();

    /// Applied to the local rotation every frame.
    Quaternion spin = Quaternion::identity;

    bool dragEnabled = false;
    bool dragging = false;
    Vector3 pressPosition;
};
