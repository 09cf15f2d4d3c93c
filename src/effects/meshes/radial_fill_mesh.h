#pragma once

#include "platform/scripting.h"

class Mesh;

/// A unit square in the local xy plane that fills clockwise from its bottom left corner. Needs a MeshRenderer.
class RadialFillMesh : public Script {
public:
    /// 0 to 1, though the sweep stops just short of closing.
    void SetFill(float amount);
    float GetFill() const { return fillAmount; }

protected:
    void Awake() override;

private:
    void Rebuild();

    Shared<Mesh> mesh;
    List<Vector3> vertices;
    List<Vector2> uvs;
    float fillAmount = 0;
};
