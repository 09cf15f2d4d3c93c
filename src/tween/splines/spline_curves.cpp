/*
 * Computes points on several kinds of curve from a shared node list, and measures each curve so
 * that it can be followed at even speed. BuildLengthTable samples the curve into running lengths;
 * ParameterAlong later searches that table to turn a share of the length into a parameter, which
 * PointAlong hands to PointAt. The straight line goes the other way round, its PointAt calling
 * PointAlong. Changing the nodes leaves the table as it was, so it must then be built again.
 */
#include "tween/splines/spline_curves.h"

#include "platform/graphics/gizmos.h"

namespace {

constexpr int samplesPerNode = 5;

}  // namespace

void SplineCurve::BuildLengthTable() {
    // Four nodes give 20 samples, a step of 0.05 and 21 table entries.
    const int samples = nodes->Count() * samplesPerNode;
    const float step = 1.0f / samples;
    lengthTable.reserve(samples + 1);
    // This also takes Length() back to 0. The loop uses it as the running total, so a rebuild does
    // not add to the old length.
    lengthTable.assign({{0, 0}});
    Vector3 previous = PointAt(0);
    for (int i = 1; i <= samples; ++i) {
        const Vector3 point = PointAt(step * i);
        lengthTable.push_back({step * i, Length() + Vector3::Distance(point, previous)});
        previous = point;
    }
}

float SplineCurve::ParameterAlong(float fraction) const {
    if (lengthTable.empty()) throw std::logic_error("a spline was followed before BuildPath");
    const float length = Length() * fraction;
    // The search leaves out the first and last entries, so `to` always has an entry before it and
    // never passes the end. With lengths 0, 2, 6 at parameters 0, 0.5, 1, a fraction of 0.5 means
    // length 3, a quarter of the way from 2 to 6, and gives 0.625.
    const auto to =
        std::ranges::lower_bound(lengthTable.begin() + 1, lengthTable.end() - 1, length, {}, &Sample::length);
    const auto from = to - 1;
    // Repeated nodes make a stretch of no length, for which InverseLerp gives the start.
    return Mathf::Lerp(from->parameter, to->parameter, Mathf::InverseLerp(from->length, to->length, length));
}

void SplineCurve::JoinEnds() {
    if (nodes->front() != nodes->back()) nodes->push_back(Node(0));
}

void SplineCurve::DrawEndHandles(Color color) const {
    const Color previous = std::exchange(Gizmos::color, color);
    Gizmos::DrawLine(Node(0), Node(1));
    Gizmos::DrawLine(Node(nodes->Count() - 2), nodes->back());
    Gizmos::color = previous;
}

// A straight line's table has the node index for its parameter.
void StraightLineCurve::BuildLengthTable() {
    // The inherited version cannot serve here: it calls PointAt, which for a line reads the very
    // table being built.
    lengthTable.reserve(nodes->size());
    lengthTable.assign({{0, 0}});
    for (int i = 1; i < nodes->Count(); ++i) {
        lengthTable.push_back({static_cast<float>(i), Length() + Vector3::Distance(Node(i - 1), Node(i))});
    }
}

Vector3 StraightLineCurve::PointAlong(float fraction) const {
    const float position = nodes->Count() == 2 ? fraction : ParameterAlong(fraction);
    // The upper bound keeps the far end in the last piece: with three nodes, position 2 gives
    // piece 1 and a blend of 1, which is the last node.
    const int piece = Mathf::Clamp(Mathf::FloorToInt(position), 0, nodes->Count() - 2);
    return Vector3::Lerp(Node(piece), Node(piece + 1), position - piece);
}

Vector3 QuadraticBezierCurve::PointAt(float t) const {
    const float u = 1 - t;
    return u * u * Node(0) + 2 * u * t * Node(1) + t * t * Node(2);
}

float QuadraticBezierCurve::ExactLength(Vector3 start, Vector3 control, Vector3 end) {
    const Vector3 lead = control - start;
    const Vector3 bend = start - 2 * control + end;
    // The control lies midway, so the speed is constant. Going on would divide by a = 0.
    if (bend == Vector3::zero) return 2 * lead.Magnitude();

    // The integral of the speed, sqrt(a s^2 + b s + c), for s in 0..1.
    const double a = 4 * Vector3::Dot(bend, bend);
    const double b = 8 * Vector3::Dot(lead, bend);
    const double c = 4 * Vector3::Dot(lead, lead);
    const double endSpeed = std::sqrt(std::max(a + b + c, 0.0));
    const double length = ((2 * a + b) * endSpeed - b * std::sqrt(c)) / (4 * a);

    // This is 0, up to rounding, for points on one line, where the logarithm may not exist.
    const double spread = 4 * a * c - b * b;
    // From 0 to a control at 1 and back to 0, a = 16, b = -16 and c = 4: `length` is already 1,
    // and the ratio's divisor would be 0.
    if (spread <= 1e-9 * a * c) return static_cast<float>(length);
    const double ratio = (2 * a + b + 2 * std::sqrt(a) * endSpeed) / (b + 2 * std::sqrt(a * c));
    return static_cast<float>(length + spread / (8 * a * std::sqrt(a)) * std::log(ratio));
}

Vector3 CubicBezierCurve::PointAt(float t) const {
    const float u = 1 - t;
    return u * u * u * Node(0) + 3 * u * u * t * Node(1) + 3 * u * t * t * Node(2) + t * t * t * Node(3);
}

Vector3 CatmullRomCurve::PointAt(float t) const {
    const int sections = nodes->Count() - 3;
    // Five nodes make two sections, so t = 0.75 falls halfway into section 1. At t = 1 the clamp
    // keeps the last section with u = 1, which yields its third node.
    const int section = Mathf::Clamp(Mathf::FloorToInt(sections * t), 0, sections - 1);
    const float u = sections * t - section;
    const Vector3 a = Node(section), b = Node(section + 1), c = Node(section + 2), d = Node(section + 3);
    return 0.5f *
           ((-a + 3 * b - 3 * c + d) * (u * u * u) + (2 * a - 5 * b + 4 * c - d) * (u * u) + (c - a) * u + 2 * b);
}

// The old steering nodes go first, so that the ends joined are the ones the curve runs through. S
// A B C E becomes A B C A, and then gets a new node at each end.
void CatmullRomCurve::Close() {
    nodes->RemoveAt(0);
    nodes->pop_back();
    JoinEnds();

    // New steering nodes make the loop leave and re-enter its first node in one direction.
    const Vector3 joint = Node(0);
    // Both offsets are taken before the insertion, which shifts every index by one.
    const Vector3 toNext = Node(1) - joint;
    const Vector3 toPrevious = Node(nodes->Count() - 2) - joint;
    nodes->insert(nodes->begin(), joint + toPrevious.Normalized() * toNext.Magnitude());
    nodes->push_back(joint + toNext.Normalized() * toPrevious.Magnitude());
}
