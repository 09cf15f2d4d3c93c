#pragma once

#include "platform/math/animation_curve.h"
#include "platform/scripting.h"

/// A point of a PathSpline, and the segment that leads on from it.
struct SplinePoint {
    /// Relative to the spline's origin.
    Vector3 point;
    Vector3 tangent;
    /// The straight distance to the next point.
    float segmentLength = 0;
};

/// A smooth curve through points, along which a wave flies at an even pace. Hold it as Shared<PathSpline>:
/// a wave's units share their spawner's.
class PathSpline {
public:
    PathSpline() = default;
    /// Through the points as they are.
    explicit PathSpline(const List<Vector3>& controlPoints);
    /// From a path file, turned by the owner's present rotation.
    PathSpline(std::string_view pathText, const Transform& owner, Vector3 origin);

    /// A path file is a JSON array of the x, y and z of two or more points, none far out of any playfield. Any other
    /// text is logged and leaves the spline empty.
    void ParseText(std::string_view pathText);
    bool IsEmpty() const { return points.empty(); }

    /// The world point at a fraction of the path, which is clamped to 0 to 1.
    Vector3 GetPoint(float t) const;
    float GetLength() const { return pathLength; }
    /// The yaw of the path's first direction, in degrees.
    float GetStartHeading() const;
    const List<SplinePoint>& GetPoints() const { return points; }
    Vector3 GetOrigin() const { return origin; }
    /// Moves the whole path.
    void SetOrigin(Vector3 value) { origin = value; }

    /// The first descendant with this name; a level's children come before their own.
    static Ref<Transform> FindDeep(const Transform& root, std::string_view name);

    void DrawPointsGizmo(Vector3 offset) const;
    /// Draws the path as it is flown, with its heave, and marks the stretch around `previewAt`.
    void DrawPathGizmo(const AnimationCurve& heaveCurve, float previewAt) const;

private:
    void Setup(const List<Vector3>& controlPoints);
    void SmoothTangents();
    Vector3 StartTangent(int index) const;
    Vector3 EndTangent(int index) const;
    /// Relative to the origin.
    Vector3 Evaluate(float t) const;
    void ComputeLength();

    Vector3 origin;
    Quaternion rotation;
    List<SplinePoint> points;
    float chordLength = 0;
    float pathLength = 0;
};
