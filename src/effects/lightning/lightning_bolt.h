#pragma once

#include "platform/math/animation_curve.h"
#include "platform/scripting.h"

class LineRenderer;
class Material;

/// One of the bolt's lines from its object to the target.
struct LightningLine {
    Ref<LineRenderer> line;
};

/// A short fork that leaves a main line at one of its points.
struct LightningBranch {
    Ref<LineRenderer> line;
    /// Where it left its main line at that line's last redraw.
    Vector3 start;
    /// A unit vector.
    Vector3 direction;
    /// A point of the main line, counted from the bolt's own end.
    int attachIndex = 0;
    int mainLine = 0;
};

/// An electric arc from its object to a target: main lines bent by noise that drifts with time, and forks that jump
/// to new places one at a time. Its lines are children that it makes when it wakes, in place of any it had.
class LightningBolt : public Script {
public:
    void Describe(Schema& schema) override;

    int GetPointCount() const { return pointCount; }
    const List<LightningLine>& GetLines() const { return lines; }
    const List<LightningBranch>& GetBranches() const { return branches; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Build();
    Ref<LineRenderer> AddLine(const char* name, Color start, Color end);
    void UpdateDistance();
    void RandomizeBranch(int index);
    Routine CycleBranches();
    void AnimateTexture();
    void UpdateLine(int index);
    void DrawLine(int index, Vector3 start, Vector3 end, Vector3 seed);
    Vector3 GetPoint(bool isBranch, float t, Vector3 start, Vector3 end, Vector3 seed) const;

    Ref<Transform> target;
    /// Given to every line.
    int layer = 0;
    /// Tiles the texture along the bolt and scrolls it.
    bool textureAnimation = false;

    // How much work it does.
    float pointsPerUnit = 2;
    /// A main line is redrawn once in lines x (interleave + 1) frames; 0 redraws them all every frame.
    int frameInterleave = 1;
    int mainLineCount = 4;
    int branchCount = 8;

    // The main lines. The curve runs along a line, and scales the amplitude.
    AnimationCurve mainCurve = AnimationCurve::Linear(0, 1, 1, 1);
    float mainAmplitude = 1;
    /// Noise waves a unit of the world.
    float noiseFrequency = 1;
    /// How fast the noise drifts.
    float noiseSpeed = 1;
    /// Texture lengths a second.
    float textureScrollSpeed = -1;
    /// Texture lengths a unit of the bolt.
    float textureTiling = 0.1f;

    // The forks.
    AnimationCurve branchCurve = AnimationCurve::Linear(0, 1, 1, 1);
    float branchAmplitude = 0.5f;
    /// Seconds between two forks jumping, at a time scale of 1.
    float branchInterval = 0.1f;
    /// How far a fork may turn from the bolt's direction, per unit of that direction's length.
    float branchSpread = 1;
    /// A share of the bolt's length.
    float branchLength = 0.3f;
    /// Of the start width, for a fork at the bolt's own end.
    float branchWidthFactor = 1;

    // The lines.
    Color startColor = Color::white;
    Color endColor = Color::blue;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    /// The lines share one copy, which the texture animation moves.
    Shared<Material> material;

    int pointCount = 0;
    float distance = 0;
    List<LightningLine> lines;
    List<LightningBranch> branches;
};
