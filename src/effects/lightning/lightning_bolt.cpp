/*
 * Builds a pool of line renderers once, then bends them between the object and its target. Awake
 * makes the lines; enabling measures the distance, places the forks and starts the coroutine that
 * moves them one by one. Update measures again and redraws main lines in turn, and a fork is
 * redrawn only together with the main line it hangs on. The measured distance and point count are
 * shared by all these steps, so they must be current before forks are placed or lines drawn.
 */
#include "effects/lightning/lightning_bolt.h"

#include "platform/graphics/line_renderer.h"

VELTRANE_COMPONENT(LightningBolt);

namespace {

/// Keeps the lines' regions of the noise far apart.
constexpr float seedSpacing = 4096;
/// Forks leave only from the first three quarters of a line.
constexpr float branchReach = 0.75f;
/// A fork has fewer points a unit than a main line.
constexpr float branchPointShare = 0.8f;
constexpr int fewestPoints = 3;

}  // namespace

void LightningBolt::Describe(Schema& schema) {
    schema.Field("target", target);
    schema.Field("layer", layer);
    schema.Field("textureAnimation", textureAnimation);
    schema.Field("pointsPerUnit", pointsPerUnit);
    schema.Field("frameInterleave", frameInterleave);
    schema.Field("mainLineCount", mainLineCount);
    schema.Field("branchCount", branchCount);
    schema.Field("mainCurve", mainCurve);
    schema.Field("mainAmplitude", mainAmplitude);
    schema.Field("noiseFrequency", noiseFrequency);
    schema.Field("noiseSpeed", noiseSpeed);
    schema.Field("textureScrollSpeed", textureScrollSpeed);
    schema.Field("textureTiling", textureTiling);
    schema.Field("branchCurve", branchCurve);
    schema.Field("branchAmplitude", branchAmplitude);
    schema.Field("branchInterval", branchInterval);
    schema.Field("branchSpread", branchSpread);
    schema.Field("branchLength", branchLength);
    schema.Field("branchWidthFactor", branchWidthFactor);
    schema.Field("startColor", startColor);
    schema.Field("endColor", endColor);
    schema.Field("startWidth", startWidth);
    schema.Field("endWidth", endWidth);
    schema.Field("material", material).Required();
}

void LightningBolt::Awake() { Build(); }

void LightningBolt::Build() {
    // Clears all children, whatever made them. It counts down because immediate destruction shifts
    // the later children forward.
    for (int i = GetTransform().GetChildCount() - 1; i >= 0; --i)
        DestroyImmediate(GetTransform().GetChild(i).GetGameObject());
    // Replaces the assigned material with a private copy, so that scrolling the texture does not
    // move other users of the original. It must come before AddLine, which hands the copy to the
    // renderers.
    material = std::make_shared<Material>(*material);

    lines.clear();
    for (int i = 0; i < mainLineCount; ++i) {
        const Ref<LineRenderer> line = AddLine("Arc", startColor, endColor);
        line->SetWidth(startWidth, endWidth);
        lines.push_back({line});
    }
    branches.clear();
    for (int i = 0; i < branchCount; ++i)
        branches.push_back({.line = AddLine("Fork", Color::Lerp(startColor, endColor, 0.5f), endColor)});
}

Ref<LineRenderer> LightningBolt::AddLine(const char* name, Color start, Color end) {
    GameObject& object = GameObject::Create(name);
    object.SetLayer(layer);
    object.GetTransform().SetParent(GetTransform());
    LineRenderer& line = object.AddComponent<LineRenderer>();
    line.SetColors(start, end);
    line.SetSharedMaterial(material);
    return line;
}

void LightningBolt::OnEnable() {
    // Comes first because the forks take their attachment points and widths from the point count,
    // which is 0 until the distance has been measured.
    UpdateDistance();
    for (int i = 0; i < branches.Count(); ++i) RandomizeBranch(i);
    StartCoroutine(CycleBranches());
}

void LightningBolt::OnDisable() {
    // Hides the lines, which DrawLine shows again one at a time as it redraws them.
    for (int i = GetTransform().GetChildCount() - 1; i >= 0; --i)
        GetTransform().GetChild(i).GetGameObject().SetActive(false);
    // Otherwise enabling the bolt again would add a second cycle beside the first.
    StopAllCoroutines();
}

void LightningBolt::UpdateDistance() {
    // Without a target the last distance and point count are kept.
    if (!target) return;
    distance = (target->GetPosition() - GetTransform().GetPosition()).Magnitude();
    pointCount = Mathf::RoundToInt(distance * pointsPerUnit);
}

void LightningBolt::RandomizeBranch(int index) {
    LightningBranch& branch = branches[index];
    branch.mainLine = Random::Range(0, mainLineCount);
    // With 20 points the upper bound is 15, which keeps forks off the last quarter.
    branch.attachIndex = Random::Range(0, Mathf::FloorToInt(static_cast<float>(pointCount) * branchReach));
    // A fork nearer the target starts thinner: at point 5 of 20 it gets 0.75 of the full fork
    // width. It narrows to 0 at its tip.
    const float share = pointCount > 0 ? static_cast<float>(pointCount - branch.attachIndex) / pointCount : 1;
    branch.line->SetWidth(share * branchWidthFactor * startWidth, 0);

    const Vector3 toTarget = target ? target->GetPosition() - GetTransform().GetPosition() : Vector3::zero;
    // The spread is added in world units to the unscaled way to the target. A sideways 1 turns a
    // fork by 45 degrees when the target is 1 unit away, but by about 3 degrees at 20 units.
    const Vector3 spread{Random::Range(-branchSpread, branchSpread), Random::Range(-branchSpread, branchSpread),
                         Random::Range(-branchSpread, branchSpread)};
    branch.direction = (toTarget + spread).Normalized();
}

Routine LightningBolt::CycleBranches() {
    // Moves one fork per interval, so 8 forks at 0.1 seconds each jump about every 0.8 seconds.
    // Without forks the loop ends at once and the remainder by zero is never taken.
    for (int cursor = 0; !branches.empty(); cursor = (cursor + 1) % branches.Count()) {
        RandomizeBranch(cursor);
        // Scaled seconds divided by the time scale: in slow motion the forks slow down twice over.
        co_await WaitForSeconds{branchInterval / Time::GetTimeScale()};
    }
}

void LightningBolt::Update() {
    if (!target || lines.empty()) return;
    UpdateDistance();
    if (textureAnimation) AnimateTexture();

    const int count = lines.Count();
    if (frameInterleave < 1) {
        for (int i = 0; i < count; ++i) UpdateLine(i);
        return;
    }
    const int step = frameInterleave + 1;
    const int slot = Time::GetFrameCount() % (count * step);
    if (slot % step == 0) UpdateLine(slot / step);
}

void LightningBolt::AnimateTexture() {
    // Tiling grows with the distance, so the texture keeps its size instead of stretching: 0.1
    // over 10 units gives one repeat.
    material->SetMainTextureScale({textureTiling * distance, 1});
    // The remainder keeps the offset between -1 and 1 however long the level runs; its sign
    // follows the scroll speed.
    material->SetMainTextureOffset({std::fmod(Time::GetTimeSinceLevelLoad() * textureScrollSpeed, 1.0f), 0});
}

void LightningBolt::UpdateLine(int index) {
    const float drift = seedSpacing * static_cast<float>(index) + Time::GetTimeSinceLevelLoad() * noiseSpeed;
    // Counting from 1 keeps this above 0, where the sines below would vanish and the x and y seeds
    // would stop drifting. Four lines get 0.25, 0.5, 0.75 and 1.
    const float u = static_cast<float>(index + 1) / static_cast<float>(lines.Count());
    const Vector3 seed{drift * std::sin(u) * std::cos(2 * u), drift * std::sin(u) * std::sin(2 * u) - seedSpacing,
                       drift * std::cos(2 * u) - 2 + seedSpacing};
    DrawLine(index, GetTransform().GetPosition(), target->GetPosition(), seed);
}

void LightningBolt::DrawLine(int index, Vector3 start, Vector3 end, Vector3 seed) {
    // At least three points, even for a target close by, so the division by the last point's index
    // is never by zero.
    pointCount = std::max(pointCount, fewestPoints);
    const float lastPoint = static_cast<float>(pointCount - 1);

    LineRenderer& line = *lines[index].line;
    line.GetGameObject().SetActive(true);
    line.SetPositionCount(pointCount);
    for (int k = 0; k < pointCount; ++k)
        line.SetPosition(k, GetPoint(false, static_cast<float>(k) / lastPoint, start, end, seed));

    for (LightningBranch& branch : branches) {
        // A fork that has just jumped therefore shows its new place at its main line's next
        // redraw.
        if (branch.mainLine != index) continue;
        branch.line->GetGameObject().SetActive(true);
        // Uses the same seed and curve as the main line's own points, so the fork's base follows
        // the bent line and not the straight one.
        branch.start = GetPoint(false, static_cast<float>(branch.attachIndex) / lastPoint, start, end, seed);
        const Vector3 branchEnd = branch.start + branch.direction * (branchLength * distance);
        // Of 20 main points, a length of 0.3 and a share of 0.8 give 4.8, cut to 4.
        const int points = std::max(fewestPoints, static_cast<int>(pointCount * branchLength * branchPointShare));
        branch.line->SetPositionCount(points);
        for (int k = 0; k < points; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(points - 1);
            branch.line->SetPosition(k, GetPoint(true, t, branch.start, branchEnd, seed));
        }
    }
}

// Displaces a point of the straight line by noise read at its world position, so neighbouring
// points bend together while the moving seed makes the shape flow. The curve scales the bend along
// the line; the ends stay put only if the curve is 0 there.
Vector3 LightningBolt::GetPoint(bool isBranch, float t, Vector3 start, Vector3 end, Vector3 seed) const {
    const Vector3 point = Vector3::Lerp(start, end, t);
    const float amplitude =
        isBranch ? branchCurve.Evaluate(t) * branchAmplitude : mainCurve.Evaluate(t) * mainAmplitude;
    const Vector3 scaled = point * noiseFrequency;
    const auto displace = [&](float coordinate, float offset) {
        // Two noise lookups are nested because one takes only two coordinates: x and y give a
        // value that is then paired with z.
        const float noise =
            Mathf::PerlinNoise(offset + scaled.z, Mathf::PerlinNoise(offset + scaled.x, offset + scaled.y));
        // Subtracting 0.5 centres the noise, so points move both ways: amplitude 1 and noise 0.8
        // shift the coordinate by 0.3.
        return coordinate + amplitude * (noise - 0.5f);
    };
    return {displace(point.x, seed.x), displace(point.y, seed.y), displace(point.z, seed.z)};
}
