#pragma once

#include "platform/math/geometry.h"
#include "platform/scripting.h"

class Mesh;

/// Gives the MeshRenderer beside it one rectangle. A gauge changes `size` and `uvRect`, and builds again.
class QuadMesh : public Script {
public:
    /// The directions of the width and of the height.
    enum class Orientation { ForwardUp, BackUp, RightForward, RightBack, LeftUp, RightUp };
    enum class Pivot { Centre, TopLeft, Top, TopRight, Left, Right, BottomLeft, Bottom, BottomRight };

    void Describe(Schema& schema) override;
    void Build();

    Orientation orientation = Orientation::ForwardUp;
    Pivot pivot = Pivot::Centre;
    Vector2 size{1, 1};
    Rect uvRect{0, 0, 1, 1};
    bool useColour = false;
    Color colour = Color::white;

protected:
    void Start() override { Build(); }

private:
    Shared<Mesh> mesh;
};
