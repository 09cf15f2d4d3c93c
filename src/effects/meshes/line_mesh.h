#pragma once

#include "platform/scripting.h"

class Mesh;

struct LineMeshPoint {
    /// In the mesh's own space.
    Vector3 position;
    /// Multiplies the mesh's width.
    float width = 1;
};

/// A level ribbon through points, one quad for each segment, with u along it. Needs a MeshRenderer.
/// Its object is inactive while it has fewer than two points.
class LineMesh : public Script {
public:
    void Describe(Schema& schema) override;
    void Regenerate(const List<LineMeshPoint>& points);

    /// To either side.
    float width = 1;

protected:
    void Awake() override;

private:
    /// Renews what depends only on the number of points.
    void Rebuild();

    Shared<Mesh> mesh;
    List<Vector3> vertices;
    int pointCount = 0;
};
