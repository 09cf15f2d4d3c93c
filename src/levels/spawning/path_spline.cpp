/*
 * Turns a list of points into a smooth curve that can be read at any fraction from 0 to 1. Setup
 * stores the points with their segment lengths and tangents, and Evaluate finds the segment and
 * computes the cubic. A path from text is turned by its owner's rotation, fitted once, sampled at
 * even fractions and fitted again to those samples. Points are kept relative to the origin, which
 * GetPoint adds, so the curve can move without a new fit.
 */
#include "levels/spawning/path_spline.h"

#include "platform/graphics/gizmos.h"

namespace {

constexpr int resampledPointCount = 30;
constexpr int smoothingPasses = 5;
constexpr float sampleStep = 0.01f;
/// Units from the origin. The curve's arithmetic overflows not far beyond, and the game's paths stay far within.
constexpr float farthestPoint = 1e6f;

/// Nothing when the text is not an array of whole x, y, z triples, or a point lies far out of any playfield.
std::optional<List<Vector3>> ReadPoints(std::string_view pathText) {
    const std::optional<Json> json = Json::Parse(pathText);
    // An empty array passes with no points, and Setup then leaves the path empty.
    if (!json || json->GetElements().size() % 3 != 0) return std::nullopt;
    const Json::Elements& numbers = json->GetElements();
    List<Vector3> points(numbers.size() / 3);
    for (int index = 0; index < points.Count() * 3; ++index) {
        const std::optional<float> number = Text::ParseFloat(numbers[index].ToText());
        // Written as a negation so that NaN, which fails every comparison, is rejected too.
        if (!number || !(std::abs(*number) <= farthestPoint)) return std::nullopt;
        // Number 7 becomes the y of point 2.
        points[index / 3][index % 3] = *number;
    }
    return points;
}

}  // namespace

PathSpline::PathSpline(const List<Vector3>& controlPoints) {
    Setup(controlPoints);
    ComputeLength();
}

PathSpline::PathSpline(std::string_view pathText, const Transform& owner, Vector3 origin)
    : origin(origin), rotation(owner.GetRotation()) {
    ParseText(pathText);
}

void PathSpline::ParseText(std::string_view pathText) {
    List<Vector3> controlPoints = ReadPoints(pathText).value_or(List<Vector3>());
    // The rotation is worked into the points once, so a later turn of the owner does not bend the
    // path.
    for (Vector3& point : controlPoints) point = rotation * point;
    Setup(controlPoints);
    if (IsEmpty()) {
        return Debug::LogError(
            "A path must be a JSON array of the x, y and z of two or more points, each within {} "
            "units of the origin",
            farthestPoint);
    }

    // Many short segments of about one length even out the pace.
    List<Vector3> samples;
    for (int index = 0; index < resampledPointCount; ++index) {
        // Dividing by 29 makes the first sample fall on 0 and the last on 1, which keeps both ends
        // in place.
        samples.push_back(Evaluate(static_cast<float>(index) / (resampledPointCount - 1)));
    }
    // Setup clears the old points, so sampling has to be finished first.
    Setup(samples);
    ComputeLength();
}

void PathSpline::Setup(const List<Vector3>& controlPoints) {
    points.clear();
    chordLength = pathLength = 0;
    for (const Vector3 point : controlPoints) {
        // A repeated point would make a segment without length or direction.
        if (points.empty() || points.back().point != point) points.push_back({.point = point});
    }
    // Two different points are the least that make a curve. Three copies of one point shrink to
    // one and leave the path empty.
    if (points.Count() < 2) return points.clear();

    for (int index = 0; index + 1 < points.Count(); ++index) {
        points[index].segmentLength = Vector3::Distance(points[index].point, points[index + 1].point);
        chordLength += points[index].segmentLength;
    }
    SmoothTangents();
}

// Moves the tangents step by step towards those of a natural cubic spline, whose bend changes
// without jumps at inner points and vanishes at both ends.
void PathSpline::SmoothTangents() {
    const int last = points.Count() - 1;
    const auto direction = [&](int index) { return (points[index + 1].point - points[index].point).Normalized(); };
    for (int index = 1; index < last; ++index) {
        points[index].tangent = (direction(index) + direction(index - 1)).Normalized();
    }
    // The end tangents derive from their neighbours, so the inner ones need their first guess
    // before them.
    points[0].tangent = StartTangent(0);
    points[last].tangent = EndTangent(last);

    for (int pass = 0; pass < smoothingPasses; ++pass) {
        // The pass reads the old tangents and writes to a copy, so the result does not depend on
        // the order of the points.
        List<SplinePoint> smoothed = points;
        smoothed[0].tangent = StartTangent(0);
        for (int index = 1; index < last; ++index) {
            const float before = points[index - 1].segmentLength;
            const float after = points[index].segmentLength;
            // Each side is weighted by the other side's length, so the shorter segment counts
            // more. Lengths of 1 before and 3 after give the weights 3/4 and 1/4.
            smoothed[index].tangent = (EndTangent(index) * after + StartTangent(index) * before) / (before + after);
        }
        smoothed[last].tangent = EndTangent(last);
        points = std::move(smoothed);
    }
}

Vector3 PathSpline::StartTangent(int index) const {
    const SplinePoint& from = points[index];
    const SplinePoint& to = points[index + 1];
    // The tangent for which the segment starts without bend, given the tangent at its far end.
    // EndTangent mirrors this for the segment's end.
    return (3 * (to.point - from.point) / from.segmentLength - to.tangent) * 0.5f;
}

Vector3 PathSpline::EndTangent(int index) const {
    const SplinePoint& from = points[index - 1];
    const SplinePoint& to = points[index];
    return (3 * (to.point - from.point) / from.segmentLength - from.tangent) * 0.5f;
}

Vector3 PathSpline::GetPoint(float t) const { return origin + Evaluate(t); }

Vector3 PathSpline::Evaluate(float t) const {
    if (IsEmpty()) return Vector3::zero;
    if (t <= 0) return points.front().point;
    if (t >= 1) return points.back().point;

    // The fraction is measured along the straight segments. With lengths 2, 3 and 5, t = 0.4 is
    // distance 4, which lies 2 into the second segment, so u = 2/3.
    float distance = chordLength * t;
    int index = 0;
    // Stops at the last segment, so rounding cannot carry the index past the end.
    for (; index < points.Count() - 2 && distance > points[index].segmentLength; ++index) {
        distance -= points[index].segmentLength;
    }

    // The cubic Hermite curve of the segment.
    const SplinePoint& from = points[index];
    const SplinePoint& to = points[index + 1];
    const Vector3 chord = to.point - from.point;
    // Tangents are per unit of distance, while the cubic runs over u from 0 to 1, hence the
    // scaling by length.
    const Vector3 leaving = from.tangent * from.segmentLength;
    const Vector3 arriving = to.tangent * from.segmentLength;
    const float u = distance / from.segmentLength;
    return from.point + u * (leaving + u * (3 * chord - 2 * leaving - arriving + u * (leaving + arriving - 2 * chord)));
}

void PathSpline::ComputeLength() {
    pathLength = 0;
    Vector3 previous = Evaluate(0);
    for (float t = 0; t < 1; t += sampleStep) {
        const Vector3 point = Evaluate(t);
        // Adds straight steps between samples, so the result is an approximation that cuts
        // slightly inside the bends.
        pathLength += Vector3::Distance(previous, point);
        previous = point;
    }
}

float PathSpline::GetStartHeading() const {
    // Takes the direction over the first hundredth of the curve and keeps its angle around the
    // vertical axis, in degrees.
    return Quaternion::LookRotation((Evaluate(sampleStep) - Evaluate(0)).Normalized()).GetEulerAngles().y;
}

// Looks below this transform first, then searches each child in turn. The first match wins, and
// the result is null if there is none.
Ref<Transform> PathSpline::FindDeep(const Transform& root, std::string_view name) {
    Ref<Transform> found = root.Find(name);
    for (int index = 0; !found && index < root.GetChildCount(); ++index) found = FindDeep(root.GetChild(index), name);
    return found;
}

void PathSpline::DrawPointsGizmo(Vector3 offset) const {
    for (int index = 1; index < points.Count(); ++index) {
        Gizmos::DrawLine(points[index - 1].point + offset, points[index].point + offset);
    }
}

void PathSpline::DrawPathGizmo(const AnimationCurve& heaveCurve, float previewAt) const {
    constexpr int lineCount = 150;
    constexpr float previewReach = 0.1f;
    constexpr float faint = 0.25f;
    const auto flownPoint = [&](float t) { return GetPoint(t) + Vector3::up * heaveCurve.Evaluate(t); };

    // The gizmo colour is shared, so it is put back after drawing.
    const Color color = Gizmos::color;
    Gizmos::color.a = faint;
    for (int index = 0; index < lineCount; ++index) {
        const float t = static_cast<float>(index) / lineCount;
        Gizmos::DrawLine(flownPoint(t), flownPoint(t + 1.0f / lineCount));
        // With previewAt at 0.5, cubes mark the stretch from about 0.4 to 0.6.
        if (std::abs(t - previewAt) <= previewReach) Gizmos::DrawWireCube(flownPoint(t), Vector3::one * 0.05f);
    }
    Gizmos::color = color;
}
