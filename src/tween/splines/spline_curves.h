#pragma once

#include "platform/scripting.h"

/// The shape of a TweenSpline, with the table that turns a share of its length into a curve parameter.
class SplineCurve {
public:
    explicit SplineCurve(Shared<List<Vector3>> nodes) : nodes(std::move(nodes)) {}
    virtual ~SplineCurve() = default;

    virtual void BuildLengthTable();
    virtual void Close() {}
    virtual Vector3 PointAt(float t) const = 0;
    /// Throws std::logic_error when the table has not been built.
    virtual Vector3 PointAlong(float fraction) const { return PointAt(ParameterAlong(fraction)); }
    virtual void DrawHandles() const {}
    void ReverseNodes() { std::ranges::reverse(*nodes); }

    const List<Vector3>& Nodes() const { return *nodes; }
    float Length() const { return lengthTable.empty() ? 0 : lengthTable.back().length; }

protected:
    struct Sample {
        float parameter;
        /// From the start of the curve.
        float length;
    };

    Vector3 Node(int index) const { return (*nodes)[index]; }
    float ParameterAlong(float fraction) const;
    /// Makes the last node equal to the first.
    void JoinEnds();
    /// From each end to the node next to it.
    void DrawEndHandles(Color color) const;

    Shared<List<Vector3>> nodes;
    /// Begins with a sample at 0.
    List<Sample> lengthTable;
};

class StraightLineCurve : public SplineCurve {
public:
    using SplineCurve::SplineCurve;

    void BuildLengthTable() override;
    void Close() override { JoinEnds(); }
    Vector3 PointAt(float t) const override { return PointAlong(t); }
    /// Two nodes need no table.
    Vector3 PointAlong(float fraction) const override;
};

class QuadraticBezierCurve : public SplineCurve {
public:
    using SplineCurve::SplineCurve;

    static float ExactLength(Vector3 start, Vector3 control, Vector3 end);

    Vector3 PointAt(float t) const override;
    void DrawHandles() const override { DrawEndHandles(Color::red); }
};

class CubicBezierCurve : public SplineCurve {
public:
    using SplineCurve::SplineCurve;

    Vector3 PointAt(float t) const override;
    void DrawHandles() const override { DrawEndHandles(Color::red); }
};

/// Runs through every node but the first and the last.
class CatmullRomCurve : public SplineCurve {
public:
    using SplineCurve::SplineCurve;

    void Close() override;
    Vector3 PointAt(float t) const override;
    void DrawHandles() const override { DrawEndHandles(Color::white.WithAlpha(0.3f)); }
};
