#pragma once

#include "platform/scripting.h"

class Mesh;
class MeshRenderer;

/// Sweeps a fan from the origin of `space` to the last positions of `target`, white at the newest and fading out to
/// the oldest: the area that a blade or a searchlight has just passed over. Its material should not cull either side,
/// since the fan's winding turns with the direction of the sweep.
class FanTrail : public Script {
public:
    void Describe(Schema& schema) override;

    /// Forgets the oldest position and remembers where the target is now.
    void Shift();
    /// Every remembered position becomes the target's, so the fan collapses to a line.
    void ResetHistory();

    /// World positions, the newest first.
    const List<Vector3>& GetHistory() const { return history; }

protected:
    void Start() override;
    void Update() override;

private:
    Ref<Transform> space;
    Ref<Transform> target;
    Ref<MeshRenderer> meshRenderer;
    /// Frames between two steps of the history.
    int shiftInterval = 1;
    int pointCount = 8;

    List<Vector3> history;
    int frameCounter = 0;
    Shared<Mesh> mesh;
};
