#pragma once

#include "platform/scripting.h"

class Material;
class Mesh;
class MeshRenderer;
class SpriteBatchElement;

/// Draws the sprites of one material as one mesh, which it builds anew every frame: a quad for each element, lying
/// flat on the play plane however high the element is.
class SpriteBatch : public Script {
public:
    void Add(SpriteBatchElement& element) { elements.push_back(&element); }
    void Remove(SpriteBatchElement& element);

    /// Milliseconds a frame over the last second of real time, for diagnostics: the whole of LateUpdate, and the
    /// building of the quads.
    float GetAverageFrameMs() const { return averageFrameMs; }
    float GetAverageBuildMs() const { return averageBuildMs; }
    const Shared<Mesh>& GetMesh() const { return mesh; }

    Shared<Material> material;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Rebuild();
    void Report(double startTime, double builtTime);

    Ref<MeshRenderer> meshRenderer;
    Shared<Mesh> mesh;
    List<Ref<SpriteBatchElement>> elements;
    List<Vector3> vertices;
    List<Vector2> uvs;
    List<int> triangles;

    /// Real seconds.
    double lastReportTime = 0;
    float averageFrameMs = 0;
    float averageBuildMs = 0;
    double buildSeconds = 0;
    double frameSeconds = 0;
    int frameCount = 0;
};
