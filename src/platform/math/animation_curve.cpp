/*
 * Evaluates a piecewise cubic over keys that are sorted by time. Evaluate wraps a time outside the
 * keys, finds the two keys around it by binary search and blends their values and tangents. Adding
 * a key keeps the list sorted and its times distinct, which the search and the division by the
 * span rely on.
 */
#include "platform/math/animation_curve.h"

#include "platform/math/mathf.h"

namespace {

// With keys from 1 to 3, a time of 3.5 loops to 1.5 and ping-pongs to 2.5. The other modes leave
// the time outside, where Evaluate holds the value of the end key.
float Wrap(float time, float start, float end, WrapMode mode) {
    if (mode == WrapMode::Loop) return start + Mathf::Repeat(time - start, end - start);
    if (mode == WrapMode::PingPong) return start + Mathf::PingPong(time - start, end - start);
    return time;
}

float Interpolate(const Keyframe& from, const Keyframe& to, float time) {
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    // The Hermite cubic, written as a smooth step plus what the tangents add. This part is 0 at
    // both keys, so the curve still passes through their values.
    const float bend = t * (1 - t) * span * (from.outTangent * (1 - t) - to.inTangent * t);
    return Mathf::SmoothStep(from.value, to.value, t) + bend;
}

float GetSlope(const Keyframe& from, const Keyframe& to) {
    return from.time == to.time ? 0 : (to.value - from.value) / (to.time - from.time);
}

void SmoothTangents(List<Keyframe>& keys, int index) {
    if (!keys.HasIndex(index)) return;
    // At either end the key stands in for its missing neighbour, which leaves the slope of the one
    // segment.
    const Keyframe& before = keys[std::max(index - 1, 0)];
    const Keyframe& after = keys[std::min(index + 1, keys.Count() - 1)];
    keys[index].inTangent = keys[index].outTangent = GetSlope(before, after);
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> initial) {
    for (const Keyframe& key : initial) AddKey(key);
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = GetSlope({startTime, startValue}, {endTime, endValue});
    // With equal times the second key is rejected as a duplicate, and the curve stays at
    // startValue.
    return {{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}};
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{startTime, startValue}, {endTime, endValue}};
}

float AnimationCurve::Evaluate(float time) const {
    if (IsEmpty()) return 0;
    const List<Keyframe>& sorted = *keys;
    const float start = sorted.front().time, end = sorted.back().time;
    if (time < start || time > end) time = Wrap(time, start, end, time < start ? preWrapMode : postWrapMode);

    const auto next = std::ranges::upper_bound(sorted, time, {}, &Keyframe::time);
    if (next == sorted.begin()) return sorted.front().value;
    if (next == sorted.end()) return sorted.back().value;
    return Interpolate(next[-1], *next, time);
}

List<Keyframe>& AnimationCurve::EditKeys() {
    if (!keys) {
        keys = std::make_shared<List<Keyframe>>();
    } else if (keys.use_count() > 1) {
        // Another curve still reads the shared list, so this one changes a copy.
        keys = std::make_shared<List<Keyframe>>(*keys);
    }
    return *keys;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    List<Keyframe>& edited = EditKeys();
    const auto place = std::ranges::lower_bound(edited, key.time, {}, &Keyframe::time);
    if (place != edited.end() && place->time == key.time) return -1;
    const int index = static_cast<int>(place - edited.begin());
    edited.insert(place, key);
    return index;
}

int AnimationCurve::AddKey(float time, float value) {
    const int index = AddKey(Keyframe{time, value});
    if (index < 0) return index;
    for (int neighbour = index - 1; neighbour <= index + 1; ++neighbour) SmoothTangents(*keys, neighbour);
    return index;
}
