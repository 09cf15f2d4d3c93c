#include "platform/animation/animation_state.h"

namespace {

/// Keeps an absurd speed from stalling the frame.
constexpr int maxLoopsPerAdvance = 100;
/// Seconds up to which a repeating clip's time keeps counting. A float that far in still holds half a millisecond;
/// some days in, a frame's step would be lost in its rounding and the clip would stand still.
constexpr float longestCountedTime = 4096;

}  // namespace

void AnimationState::Advance(float seconds, List<AnimationEvent>& passed) {
    const float step = seconds * speed;
    if (step == 0 || !std::isfinite(step)) return;
    const bool repeats = IsRepeating() && GetLength() > 0;
    float from = repeats ? time : Mathf::Clamp(time, 0, GetLength());
    if (repeats && std::abs(from) > longestCountedTime) from = DropCycles(from);
    time = repeats ? from + step : Mathf::Clamp(from + step, 0, GetLength());
    if (!clip->GetEvents().empty()) CollectEvents(from, time, passed);
    reachedTime = time;
}

float AnimationState::DropCycles(float at) {
    // Whole cycles of the pose, so that the clip's place, its direction and its events go on as they were.
    const double cycle = wrapMode == WrapMode::PingPong ? 2.0 * GetLength() : GetLength();
    const double kept = std::floor(longestCountedTime / 2 / cycle);
    const double dropped = (std::floor(at / cycle) - std::copysign(kept, at)) * cycle;
    if (reachedTime) reachedTime = static_cast<float>(*reachedTime - dropped);
    return static_cast<float>(at - dropped);
}

void AnimationState::CollectEvents(float from, float to, List<AnimationEvent>& passed) const {
    const List<AnimationEvent>& events = clip->GetEvents();
    const double length = GetLength();
    const int direction = speed > 0 ? 1 : -1;
    const auto getLoop = [&](double at) {
        if (!IsRepeating() || length == 0) return 0.0;
        return direction > 0 ? std::floor(at / length) : std::ceil(at / length) - 1;
    };
    const auto isOnTheWay = [&](double at) {
        return at == from ? reachedTime != from : (at - from) * direction > 0 && (to - at) * direction >= 0;
    };

    const double loopCount = std::min<double>(std::abs(getLoop(to) - getLoop(from)) + 1, maxLoopsPerAdvance);
    for (int done = 0; done < loopCount; ++done) {
        const double loop = getLoop(from) + done * direction;
        const bool isMirrored = wrapMode == WrapMode::PingPong && std::fmod(loop, 2) != 0;
        for (int i = 0; i < events.Count(); ++i) {
            const AnimationEvent& event = events[(direction > 0) != isMirrored ? i : events.Count() - 1 - i];
            // The turning points belong to the way there.
            if (isMirrored && (event.time == 0 || event.time == length)) continue;
            if (isOnTheWay(loop * length + (isMirrored ? length - event.time : event.time))) passed.push_back(event);
        }
    }
}

float AnimationState::GetClipTime() const {
    if (!IsRepeating() || GetLength() == 0) return Mathf::Clamp(time, 0, GetLength());
    return wrapMode == WrapMode::Loop ? Mathf::Repeat(time, GetLength()) : Mathf::PingPong(time, GetLength());
}

bool AnimationState::IsAtEnd() const {
    return !IsRepeating() && ((speed > 0 && time >= GetLength()) || (speed < 0 && time <= 0));
}

void AnimationState::Stop() {
    enabled = false;
    time = 0;
    weight = 1;
    fadeRate = 0;
    reachedTime.reset();
}
