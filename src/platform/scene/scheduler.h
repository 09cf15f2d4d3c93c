#pragma once

#include <optional>

#include "platform/scene/script.h"

/// The points of the frame at which coroutines go on.
enum class ResumePoint { AfterFixedUpdate, AfterUpdate, EndOfFrame };

/// A started coroutine and what it is waiting for.
struct CoroutineState {
    Ref<Script> owner;
    MethodId method;
    /// Empty once the coroutine has ended.
    std::optional<Routine> outermost;
    Routine::Handle innermost;
    bool isStopped = false;
    bool isExecuting = false;

    ResumePoint resumePoint = ResumePoint::AfterUpdate;
    int earliestFrame = 0;
    double dueTime = 0;
    std::function<bool()> isWaitOver;
};

/// Runs the coroutines and delayed calls of all scripts.
class Scheduler {
public:
    static Coroutine Launch(Script& owner, Routine routine, MethodId method);
    static void Stop(CoroutineState& state);
    /// In the order in which they began to wait.
    static void ResumeCoroutines(ResumePoint point);

    /// In the order in which they fell due.
    static void RunDelayedCalls();

private:
    static void Resume(const Shared<CoroutineState>& state);
    static void RunDelayedCall(Script& script, std::uint64_t sequence);
};
