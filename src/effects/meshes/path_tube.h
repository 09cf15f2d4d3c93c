#pragma once

#include "platform/math/animation_curve.h"
#include "platform/scripting.h"

class Mesh;
class MeshRenderer;
class PathStrip;

/// Wraps a PathStrip's curve in rings, which from above read as a band of changing width, and lets a set of control
/// transforms move the curve's points. It follows them every frame while the level runs. The rings lie flat
/// whichever way the curve runs, and the mesh is in this object's space less its rotation and scale.
class PathTube : public Script {
public:
    void Describe(Schema& schema) override;

    /// The radius factor at a fraction of the curve.
    float RadiusAt(float t) const { return radiusCurve.Evaluate(t); }
    /// A direction that wanders round the curve at t, for sparks that leave it.
    Vector3 JitterDirection(float t) const;

    const Shared<Mesh>& GetMesh() const { return mesh; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Follow();
    void FillRings();

    float radius = 1;
    int rings = 10;
    /// Segments round a ring.
    int sides = 4;
    AnimationCurve radiusCurve{{0, 1}};
    Ref<PathStrip> path;
    List<Ref<Transform>> controlPoints;

    /// One ring more than is written, which stays at the origin.
    int vertexCount = 0;
    List<Vector3> vertices;
    List<Vector2> uvs;
    List<int> triangles;
    List<Vector3> controlOffsets;
    Shared<Mesh> mesh;
    Ref<MeshRenderer> meshRenderer;
    bool uvsPending = true;
    bool trianglesPending = true;
};
