#pragma once

#include "tween/timeline_config.h"
#include "tween/tween_target.h"

class Tween;
class TweenProperty;

/// The timeline of a tween or a collection: one duration, repeated for a number of iterations, in either direction.
///
/// A step that crosses an iteration's boundary shows that iteration's end, and the step after it shows the start of
/// the next, so both poses are always seen. The time is not lost: the third step catches up.
class TweenBase : public std::enable_shared_from_this<TweenBase> {
public:
    TweenBase(const TweenBase&) = delete;
    TweenBase& operator=(const TweenBase&) = delete;
    virtual ~TweenBase() = default;

    /// True when this step completed the timeline.
    virtual bool Update(float deltaTime) = 0;

    /// Final: nothing revives a destroyed tween.
    virtual void Destroy() { SetState(TweenState::Destroyed); }
    virtual void Pause() { SetState(TweenState::Paused); }
    virtual void Play() { SetState(TweenState::Running); }
    void PlayForward();
    void PlayBackward();
    /// Goes to the start of the current direction, and leaves the state as it is.
    void Rewind(bool skipDelay = true);
    void RewindAndPause(bool skipDelay = true);
    void Restart(bool skipDelay = true);
    virtual void Reverse();
    /// Jumps to the end of the current direction. An endless timeline has none.
    void Complete();
    void SeekAndPlay(float time, bool skipDelay = true);
    /// Unless the delay is skipped, it counts as part of `time`.
    virtual void Seek(float time, bool skipDelay = true) = 0;
    /// Ends when the tween is complete or destroyed.
    Routine WaitForCompletion();

    /// False for a tween that has dropped its target.
    virtual bool IsValid() const { return true; }
    // These go by TweenProperty's equality. Only the first match is removed.
    virtual bool RemoveProperty(const TweenProperty& property) = 0;
    bool ContainsProperty(const TweenProperty& property) const;
    virtual List<Shared<TweenProperty>> AllProperties() const = 0;
    /// This tween if it has that target; for a collection, the matches at any depth.
    virtual List<Shared<Tween>> TweensWithTarget(const TweenTarget& sought) = 0;

    int GetId() const { return id; }
    TweenState GetState() const { return state; }
    void SetState(TweenState value) { state = state == TweenState::Destroyed ? state : value; }
    /// Of one iteration.
    float GetDuration() const { return duration; }
    /// Infinite when endless. Setting the duration or the iterations does not change it.
    float GetTotalDuration() const { return totalDuration; }
    float GetTotalElapsed() const { return totalElapsed; }
    float GetTimeScale() const { return timeScale; }
    UpdateType GetUpdateType() const { return updateType; }
    LoopType GetLoopType() const { return loopType; }
    int GetIterations() const { return iterations; }
    int GetCompletedIterations() const { return completedIterations; }
    bool GetAutoRemoveOnComplete() const { return autoRemove; }
    bool IsReversed() const { return isReversed; }
    /// Within the mirrored half of a ping-pong.
    bool IsRunningBackwards() const { return isRunningBackwards; }
    bool AreEventsEnabled() const { return eventsEnabled; }
    /// At the end of the current direction.
    bool IsAtEnd() const { return isReversed ? totalElapsed <= 0 : !IsEndless() && completedIterations >= iterations; }

    void SetDuration(float seconds) { duration = seconds; }
    void SetTotalDuration(float seconds) { totalDuration = seconds; }
    void SetTimeScale(float scale) { timeScale = scale; }
    void SetUpdateType(UpdateType type) { updateType = type; }
    void SetLoopType(LoopType type) { loopType = type; }
    void SetIterations(int count) { iterations = count; }
    /// Whether the scheduler drops and destroys the tween when it completes: on for tweens, off for collections.
    void SetAutoRemoveOnComplete(bool value) { autoRemove = value; }
    void SetReversed(bool value) { isReversed = value; }
    void SetEventsEnabled(bool value) { eventsEnabled = value; }

    void SetOnInit(TweenCallback callback) { callbacks.onInit = std::move(callback); }
    void SetOnBegin(TweenCallback callback) { callbacks.onBegin = std::move(callback); }
    void SetOnIterationStart(TweenCallback callback) { callbacks.onIterationStart = std::move(callback); }
    void SetOnUpdate(TweenCallback callback) { callbacks.onUpdate = std::move(callback); }
    void SetOnIterationEnd(TweenCallback callback) { callbacks.onIterationEnd = std::move(callback); }
    void SetOnComplete(TweenCallback callback) { callbacks.onComplete = std::move(callback); }

protected:
    explicit TweenBase(const TimelineSettings& settings);

    /// Sets the duration and the total that follows from it.
    void Resize(float seconds);
    void Step(float deltaTime);
    /// The position within the iteration, mirrored on the way back of a ping-pong.
    float GetLocalTime() const { return isRunningBackwards ? duration - iterationTime : iterationTime; }
    /// Moves the timeline without showing the result. False when it is there already.
    bool JumpTo(float time);

    virtual void FireInit();
    void FireBegin();
    void FireIterationStart() { Fire(callbacks.onIterationStart); }
    /// Fires update, iteration end and complete as they are due. True when the timeline completed.
    bool FireStepEvents();

    bool initFired = false;
    bool beginFired = false;
    bool iterationStartPending = true;
    /// The last step began a fresh iteration.
    bool atIterationStart = false;

private:
    friend class TweenUpdater;

    bool IsEndless() const { return iterations < 0; }
    float GetStartTime() const { return isReversed ? totalDuration : 0; }
    int CountIterations() const;
    void Fire(const TweenCallback& callback) {
        if (eventsEnabled && callback) Call(callback);
    }
    /// By value, since a callback may replace itself.
    void Call(TweenCallback callback);

    /// The last step ended on or beyond the end of an iteration.
    bool iterationEnded = false;
    /// The next step begins a fresh iteration.
    bool boundaryReached = false;
    bool isRunningBackwards = false;
    bool isReversed = false;
    bool autoRemove = false;
    bool eventsEnabled = true;
    TweenState state = TweenState::Running;
    UpdateType updateType;
    LoopType loopType;
    int id;
    int iterations;
    int completedIterations = 0;
    /// The position in TweenUpdater's list, or -1.
    int slot = -1;
    float duration = 0;
    float totalDuration = 0;
    float iterationTime = 0;
    float totalElapsed = 0;
    float timeScale = 1;
    TweenCallbacks callbacks;
};
