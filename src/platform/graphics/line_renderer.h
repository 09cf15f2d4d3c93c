#pragma once

#include "platform/graphics/renderer.h"

/// A ribbon through points that turns to face the camera. The texture's u runs from its start to its end.
class LineRenderer : public GeneratedRenderer {
public:
    void Describe(Schema& schema) override;

    int GetPositionCount() const { return positions.Count(); }
    void SetPositionCount(int count) { positions.resize(std::max(count, 0)); }
    Vector3 GetPosition(int index) const { return positions[index]; }
    void SetPosition(int index, Vector3 position) { positions[index] = position; }
    void SetPositions(const List<Vector3>& values) { positions = values; }
    void SetColors(Color start, Color end) { startColor = start, endColor = end; }
    void SetWidth(float start, float end) { startWidth = start, endWidth = end; }

    Bounds GetBounds() const override;

    Color startColor;
    Color endColor;
    /// In world units, whatever the object's scale.
    float startWidth = 1;
    float endWidth = 1;
    bool useWorldSpace = true;

protected:
    void BuildGeometry(const Camera& camera, Geometry& geometry) override;

private:
    Vector3 GetWorldPosition(int index) const;

    List<Vector3> positions = List<Vector3>(2);
};
