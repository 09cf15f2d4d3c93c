#pragma once

#include <span>

#include "tween/splines/spline_curves.h"

enum class SplineKind { StraightLine, QuadraticBezier, CubicBezier, CatmullRom };

/// A path that tweens follow at even speed. Two nodes make a line, three and four a Bezier curve, and more a
/// Catmull-Rom curve, whose first and last nodes only steer it.
class TweenSpline {
public:
    /// Keeps the list itself, so closing and reversing change it. Throws std::invalid_argument below two nodes.
    explicit TweenSpline(Shared<List<Vector3>> nodes, bool alwaysStraight = false);
    explicit TweenSpline(List<Vector3> nodes, bool alwaysStraight = false);
    explicit TweenSpline(const std::string& pathFile, bool alwaysStraight = false);

    /// Reads `assets/paths/NAME.spline`. Throws std::runtime_error when it is missing or malformed.
    static List<Vector3> LoadPathFile(const std::string& name);
    /// Each node is x, y and z as little-endian 32-bit floats; there is no header. Throws std::runtime_error for a
    /// file that ends within a node or holds a number that is not finite or lies far out of any playfield.
    static List<Vector3> NodesFromBytes(std::span<const std::uint8_t> bytes);

    const List<Vector3>& Nodes() const { return curve->Nodes(); }
    Vector3 EndNode() const { return Nodes().back(); }
    SplineKind Kind() const { return kind; }
    bool IsClosed() const { return isClosed; }
    bool IsReversed() const { return isReversed; }
    /// As of the last BuildPath.
    float Length() const { return curve->Length(); }

    /// Measures the path. PointAlong needs that first, and again after Close, Reverse or RestoreOrder.
    void BuildPath() { curve->BuildLengthTable(); }
    /// By the curve's own parameter in 0..1, which does not move at even speed.
    Vector3 PointAt(float t) const { return curve->PointAt(t); }
    /// By a fraction of the length. Beyond 0..1 a closed path wraps around, once, and an open one stops.
    Vector3 PointAlong(float fraction) const;

    // Repeating one of these changes nothing more.
    void Close();
    void Reverse();
    void RestoreOrder();

    /// Draws `resolution` lines for each node.
    void DrawGizmos(float resolution) const;
    static void DrawNodeGizmos(const List<Vector3>& nodes, float resolution = 50);

private:
    SplineKind kind;
    std::unique_ptr<SplineCurve> curve;
    bool isClosed = false;
    bool isReversed = false;
};
