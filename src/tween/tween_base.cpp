/*
 * Keeps a timeline whose one position, totalElapsed, runs over all iterations. The iteration
 * count, the time within an iteration and the ping-pong direction are worked out from it. Step
 * advances the position and JumpTo places it, and both leave flags that tell the next update which
 * start and end events are due. A reversed timeline runs the same position down to 0.
 */
#include "tween/tween_base.h"

#include "tween/properties/tween_property.h"

namespace {

// The coroutine holds a Shared of its own, which keeps the tween alive until the wait is over.
Routine WaitUntilOver(Shared<const TweenBase> tween) {
    while (tween->GetState() == TweenState::Running || tween->GetState() == TweenState::Paused) co_await NextFrame{};
}

}  // namespace

TweenBase::TweenBase(const TimelineSettings& settings)
    : updateType(settings.updateType),
      loopType(settings.loopType),
      id(settings.id),
      iterations(settings.iterations),
      callbacks(settings.callbacks) {}

void TweenBase::PlayForward() {
    if (isReversed) Reverse();
    Play();
}

void TweenBase::PlayBackward() {
    if (!isReversed) Reverse();
    Play();
}

void TweenBase::Rewind(bool skipDelay) {
    Seek(GetStartTime(), skipDelay);
    // JumpTo leaves the flags alone when the clock is already at the start, so this one is set
    // here as well.
    iterationStartPending = true;
}

void TweenBase::RewindAndPause(bool skipDelay) {
    Rewind(skipDelay);
    Pause();
}

void TweenBase::Restart(bool skipDelay) {
    Rewind(skipDelay);
    Play();
}

void TweenBase::Reverse() {
    isReversed = !isReversed;
    // The count rounds the other way from now on. Left as it was, the next Step would take the
    // difference for a crossed boundary.
    completedIterations = CountIterations();
    // Only at its new start does the timeline begin afresh. Turned round midway, it just goes on.
    if (totalElapsed != GetStartTime()) return;
    beginFired = false;
    iterationStartPending = true;
}

void TweenBase::Complete() {
    if (!IsEndless()) Seek(isReversed ? 0 : totalDuration);
}

void TweenBase::SeekAndPlay(float time, bool skipDelay) {
    Seek(time, skipDelay);
    Play();
}

Routine TweenBase::WaitForCompletion() { return WaitUntilOver(shared_from_this()); }

bool TweenBase::ContainsProperty(const TweenProperty& property) const {
    return std::ranges::any_of(AllProperties(), [&](const auto& own) { return *own == property; });
}

void TweenBase::Resize(float seconds) {
    duration = seconds;
    // Infinity leaves the clamps in Step and JumpTo without an upper limit.
    totalDuration = IsEndless() ? Mathf::Infinity : iterations * duration;
}

int TweenBase::CountIterations() const {
    // Dividing the total by the duration can round to either side of the count.
    if (!IsEndless() && totalElapsed >= totalDuration) return iterations;
    const float passes = totalElapsed / duration;
    // At 2.5 passes the count is 2 going forwards and 3 going backwards.
    return isReversed ? Mathf::CeilToInt(passes) : Mathf::ToInt(passes);
}

void TweenBase::Step(float deltaTime) {
    totalElapsed = Mathf::Clamp(totalElapsed + (isReversed ? -deltaTime : deltaTime), 0, totalDuration);
    atIterationStart = boundaryReached || totalElapsed == GetStartTime();
    const int previousIterations = std::exchange(completedIterations, CountIterations());
    const bool isAtEnd = IsAtEnd();

    const float remainder = totalElapsed < duration ? totalElapsed : std::fmod(totalElapsed, duration);
    const bool crossed = !atIterationStart && (completedIterations != previousIterations || remainder == 0);
    iterationEnded = isAtEnd ? iterations != 0 : crossed;
    const float firstTime = isReversed ? duration : 0;
    const float lastTime = duration - firstTime;
    // An iteration's end and the next one's start are each shown exactly, in separate steps. With
    // a duration of 1 s and more iterations to come, a step from 0.9 to 1.2 shows 1, the next step
    // shows 0, and the one after that shows the remainder.
    iterationTime = iterationEnded ? lastTime : atIterationStart ? firstTime : remainder;

    // The count has moved on by the time an iteration's end is shown, and going backwards it counts from the far side.
    const bool isOdd = completedIterations % 2 != 0;
    // Going forwards, the end of the first iteration already has the odd count 1, but the test for
    // lastTime turns that back to forwards. Midway through the second, the same count means
    // backwards.
    isRunningBackwards = loopType == LoopType::PingPong && (isOdd != isReversed) != (iterationTime == lastTime);

    if (isAtEnd) SetState(TweenState::Complete);
    // Makes the next Step show the start of the following iteration. A completed timeline has
    // none.
    boundaryReached = iterationEnded && state != TweenState::Complete;
    iterationStartPending = boundaryReached;
}

bool TweenBase::JumpTo(float time) {
    time = Mathf::Clamp(time, 0, totalDuration);
    if (time == totalElapsed) return false;
    iterationStartPending = time == GetStartTime();
    // After a jump to anywhere but the start, onBegin counts as fired.
    beginFired = !iterationStartPending;
    // A boundary still pending would make the next Step show an iteration's start instead of the
    // new position.
    boundaryReached = false;
    totalElapsed = time;
    completedIterations = CountIterations();
    return true;
}

void TweenBase::FireInit() {
    // Set first, so that a callback which seeks does not fire itself again.
    initFired = eventsEnabled;
    Fire(callbacks.onInit);
}

void TweenBase::FireBegin() {
    if (totalElapsed != GetStartTime()) return;
    // With events disabled the flag stays unset, so a later update tries again.
    beginFired = eventsEnabled;
    Fire(callbacks.onBegin);
}

bool TweenBase::FireStepEvents() {
    Fire(callbacks.onUpdate);
    if (iterationEnded) Fire(callbacks.onIterationEnd);
    // A completed tween that is rewound keeps its state until it is played.
    if (state != TweenState::Complete || !IsAtEnd()) return false;
    Fire(callbacks.onComplete);
    return true;
}

// Taken by value, so the function outlives its own replacement if it sets another callback while
// it runs.
void TweenBase::Call(TweenCallback callback) {
    RunGuarded(nullptr, [&] { callback(*this); });
}
