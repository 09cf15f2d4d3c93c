/*
 * Turns a list of nodes, given directly or read from a path file, into a curve chosen by their
 * number, and finds points along it. The other constructors lead to the one that takes a shared
 * list, which it passes on to the curve; closing, reversing and restoring then change that list in
 * place. To move at even speed, change the nodes first, then call BuildPath, then PointAlong.
 */
#include "tween/splines/tween_spline.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>

#include "platform/graphics/gizmos.h"

namespace {

constexpr std::string_view pathFileExtension = ".spline";
/// Units from the origin. The curve's arithmetic overflows not far beyond, and the game's paths stay far within.
constexpr float farthestNode = 1e6f;

// The choice is made once, from the count at construction; nodes added by Close do not alter it. A
// Catmull-Rom curve thus starts with five nodes or more.
SplineKind ChooseKind(int nodeCount, bool alwaysStraight) {
    if (nodeCount < 2) throw std::invalid_argument("a spline needs at least two nodes");
    if (alwaysStraight || nodeCount == 2) return SplineKind::StraightLine;
    if (nodeCount == 3) return SplineKind::QuadraticBezier;
    return nodeCount == 4 ? SplineKind::CubicBezier : SplineKind::CatmullRom;
}

std::unique_ptr<SplineCurve> MakeCurve(SplineKind kind, const Shared<List<Vector3>>& nodes) {
    switch (kind) {
        case SplineKind::QuadraticBezier: return std::make_unique<QuadraticBezierCurve>(nodes);
        case SplineKind::CubicBezier: return std::make_unique<CubicBezierCurve>(nodes);
        case SplineKind::CatmullRom: return std::make_unique<CatmullRomCurve>(nodes);
        default: return std::make_unique<StraightLineCurve>(nodes);
    }
}

}  // namespace

// A null list counts as no nodes and throws before a curve is made. `kind` is declared before
// `curve`, so it is already set when MakeCurve reads it.
TweenSpline::TweenSpline(Shared<List<Vector3>> nodes, bool alwaysStraight)
    : kind(ChooseKind(nodes ? nodes->Count() : 0, alwaysStraight)), curve(MakeCurve(kind, nodes)) {}

TweenSpline::TweenSpline(List<Vector3> nodes, bool alwaysStraight)
    : TweenSpline(std::make_shared<List<Vector3>>(std::move(nodes)), alwaysStraight) {}

TweenSpline::TweenSpline(const std::string& pathFile, bool alwaysStraight)
    : TweenSpline(LoadPathFile(pathFile), alwaysStraight) {}

List<Vector3> TweenSpline::LoadPathFile(const std::string& name) {
    std::string path = "paths/" + name;
    if (!path.ends_with(pathFileExtension)) path += pathFileExtension;
    std::ifstream file(Resources::FindFile(path).value_or(""), std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
    return NodesFromBytes(bytes);
}

List<Vector3> TweenSpline::NodesFromBytes(std::span<const std::uint8_t> bytes) {
    // The bytes are copied into floats unswapped, which is right only where the machine's order
    // matches the file's.
    static_assert(std::endian::native == std::endian::little);
    float record[3];
    // A node takes 12 bytes, so 24 bytes hold two and 30 are refused. No bytes at all pass here
    // and give an empty list, which the constructor rejects.
    if (bytes.size() % sizeof record != 0) throw std::runtime_error("a path file ends in the middle of a node");
    List<Vector3> nodes;
    for (std::size_t offset = 0; offset < bytes.size(); offset += sizeof record) {
        std::memcpy(record, &bytes[offset], sizeof record);
        // The test is written as "within" because a comparison with NaN is false, so NaN fails it
        // just as infinity does.
        if (!std::ranges::all_of(record, [](float number) { return std::abs(number) <= farthestNode; })) {
            throw std::runtime_error(Text::Format("node {} of a path file lies too far out", nodes.Count() + 1));
        }
        nodes.emplace_back(record[0], record[1], record[2]);
    }
    return nodes;
}

Vector3 TweenSpline::PointAlong(float fraction) const {
    // On a closed path 1.25 becomes 0.25 and -0.25 becomes 0.75, while 2.5 becomes 1.5 and is then
    // clamped to 1. Exactly 1 stays, so the end can be reached.
    if (isClosed && (fraction < 0 || fraction > 1)) fraction -= Mathf::Sign(fraction);
    return curve->PointAlong(Mathf::Clamp01(fraction));
}

void TweenSpline::Close() {
    // Without the flag, a second call would strip the steering nodes that a Catmull-Rom curve has
    // just been given.
    if (!std::exchange(isClosed, true)) curve->Close();
}

void TweenSpline::Reverse() {
    if (!std::exchange(isReversed, true)) curve->ReverseNodes();
}

void TweenSpline::RestoreOrder() {
    if (std::exchange(isReversed, false)) curve->ReverseNodes();
}

// Three nodes at a resolution of 50 give 150 lines. A straight path of three or more nodes needs
// BuildPath first, since its PointAt reads the length table.
void TweenSpline::DrawGizmos(float resolution) const {
    curve->DrawHandles();
    const float lineCount = Nodes().Count() * resolution;
    Vector3 previous = PointAt(0);
    for (int i = 1; i <= lineCount; ++i) {
        const Vector3 point = PointAt(i / lineCount);
        Gizmos::DrawLine(point, previous);
        previous = point;
    }
}

void TweenSpline::DrawNodeGizmos(const List<Vector3>& nodes, float resolution) {
    // No BuildPath is needed: with `alwaysStraight` off, only two nodes make a line, and that one
    // reads no table.
    TweenSpline(nodes).DrawGizmos(resolution);
}
