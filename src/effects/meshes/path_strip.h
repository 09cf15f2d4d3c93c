#pragma once

#include "platform/math/geometry.h"
#include "platform/math/matrix4x4.h"
#include "platform/scripting.h"

class Mesh;

/// One control point of a PathStrip's curve.
struct PathStripPoint {
    /// In the world.
    Vector3 position;
    /// The curve's direction here, of length about 1.
    Vector3 tangent;
    /// To the next point; 0 for the last.
    float distance = 0;
    /// The cubic of the stretch to the next point: times (s³, s², s, 1) it gives the point at s in 0..1.
    Matrix4x4 segment;
};

/// A smooth curve through the positions of its object's children, and a flat strip mesh along it for ribbons and
/// tracks laid out in a scene. The curve is measured by the straight distances between the children, and is laid
/// anew from them at start, before each strip is built and for each drawing of the gizmos.
class PathStrip : public Script {
public:
    /// How the strip's first texture coordinates run.
    enum class UvMode {
        /// v from 0 at the first child to 1 at the last.
        Along,
        /// Each segment shows `uvRect`, and every `alternateEvery`-th, from the first, `uvRectAlternate`.
        Tiles,
    };

    void Describe(Schema& schema) override;

    /// Lays the curve through the children as they stand now.
    void Rebuild();
    /// Lays the curve anew through the points' present positions, as SetPointPosition left them.
    void RefreshCurve();
    /// Gives the MeshRenderer beside it the strip, or nothing when there are fewer than two children.
    void ApplyMesh();
    /// Lays the curve anew and fills the strip, which this component owns. Null with fewer than two children.
    /// Its vertices are world positions less the object's: its rotation and scale are ignored, and the strip lies
    /// flat, turned only about the vertical to follow the curve.
    Shared<Mesh> BuildMesh(int alternateEvery, float stripWidth, float segmentLength, Rect uvRect,
                           Rect uvRectAlternate);

    /// The point at a fraction of the curve's length, in the world.
    Vector3 PointAt(float t) const;
    float GetLength() const { return length; }
    int GetPointCount() const { return pointCount; }
    const PathStripPoint& GetPoint(int index) const { return points[index]; }
    /// The cubic of `basis` between two points with their tangents, at s in 0..1.
    Vector3 HermiteAt(Vector3 from, Vector3 to, Vector3 fromTangent, Vector3 toTangent, float s) const;
    /// Moves a point of the curve without laying it anew. An index out of range changes nothing.
    void SetPointPosition(int index, Vector3 position);

    void OnDrawGizmos() override;

protected:
    void Start() override;

private:
    void SetTangents();
    void Smooth();
    Vector3 StartEstimate(int k) const;
    Vector3 EndEstimate(int k) const;

    float length = 0;
    int pointCount = 0;
    List<PathStripPoint> points;
    /// Rows (2, -2, 1, 1), (-3, 3, -2, -1), (0, 0, 1, 0), (1, 0, 0, 0).
    Matrix4x4 basis;
    Shared<Mesh> mesh;

    /// Of the tangents, each time the curve is laid.
    int smoothingPasses = 0;
    bool drawCurve = true;
    bool drawPoints = true;
    Color gizmoColour = Color::green;
    bool buildOnStart = false;
    float stripWidth = 0.1f;
    float segmentLength = 0.1f;
    UvMode uvMode = UvMode::Along;
    Rect uvRect{0, 0, 1, 1};
    Rect uvRectAlternate{0, 0, 1, 1};
    /// 0 for never.
    int alternateEvery = 0;
};
