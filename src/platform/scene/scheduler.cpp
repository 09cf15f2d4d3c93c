/*
 * Carries coroutines and delayed calls from one pass to the next. An await that has to wait
 * records its resume point, earliest frame, due time and condition in the CoroutineState, which a
 * routine shares with those nested in it. Resume runs the innermost routine until it waits or the
 * whole chain ends, and files a waiting state in the list from which ResumeCoroutines takes it
 * once due. Delayed calls stay in their scripts until a pass gathers and sorts the due ones.
 */
#include "platform/scene/scheduler.h"

#include "platform/core/time.h"
#include "platform/scene/script_loop.h"

namespace {

/// Keeps a wait of a whole number of frames from taking one more because of rounding.
constexpr double timeTolerance = 1e-6;

std::vector<Shared<CoroutineState>>& WaitingAt(ResumePoint point) {
    static std::array<std::vector<Shared<CoroutineState>>, 3> waiting;
    return waiting[static_cast<std::size_t>(point)];
}

std::suspend_always Wait(CoroutineState& state, ResumePoint point, double dueTime = 0,
                         std::function<bool()> isWaitOver = {}) {
    state.resumePoint = point;
    // A wait for AfterUpdate skips to the next frame; the other points may still come up in this
    // one.
    state.earliestFrame = point == ResumePoint::AfterUpdate ? Time::GetFrameCount() + 1 : 0;
    state.dueTime = dueTime;
    state.isWaitOver = std::move(isWaitOver);
    return {};
}

bool IsDue(const CoroutineState& state) {
    return Time::GetFrameCount() >= state.earliestFrame && Time::GetPreciseTime() + timeTolerance >= state.dueTime &&
           (!state.isWaitOver || state.isWaitOver());
}

}  // namespace

using Promise = Routine::promise_type;

std::suspend_always Promise::await_transform(NextFrame) { return Wait(*state, ResumePoint::AfterUpdate); }
std::suspend_always Promise::await_transform(WaitForEndOfFrame) { return Wait(*state, ResumePoint::EndOfFrame); }
std::suspend_always Promise::await_transform(WaitForFixedUpdate) { return Wait(*state, ResumePoint::AfterFixedUpdate); }

std::suspend_always Promise::await_transform(WaitForSeconds wait) {
    // Zero or less leaves just the frame to wait for. At time 10, a wait of 0.5 is due at 10.5.
    return Wait(*state, ResumePoint::AfterUpdate, wait.seconds > 0 ? Time::GetPreciseTime() + wait.seconds : 0);
}

std::suspend_always Promise::await_transform(WaitForSecondsRealtime wait) {
    const double due = Time::GetPreciseUnscaledTime() + wait.seconds;
    // The due time of 0 keeps scaled time out of it. Negating the comparison lets a NaN wait end
    // instead of lasting forever.
    return Wait(*state, ResumePoint::AfterUpdate, 0, [due] { return !(Time::GetPreciseUnscaledTime() < due); });
}

Promise::PollAwaiter Promise::await_transform(const Coroutine& other) {
    return Poll([other] { return other.IsDone(); });
}

Promise::PollAwaiter Promise::Poll(std::function<bool()> isDone) {
    // Already done: the routine goes on without suspending, and the state is left untouched.
    if (isDone()) return {{}, true};
    Wait(*state, ResumePoint::AfterUpdate, 0, std::move(isDone));
    return {{}, false};
}

void Promise::InnerAwaiter::await_suspend(Handle outer) const {
    inner.promise().outer = outer;
    inner.promise().state = outer.promise().state;
    // Resume notices that the innermost handle has changed and runs the inner routine at once,
    // without filing a wait.
    inner.promise().state->innermost = inner;
}

void Promise::InnerAwaiter::await_resume() const {
    // The inner failure surfaces at the outer routine's co_await, where it can be caught;
    // uncaught, it travels outward in the same way.
    if (inner.promise().failure) std::rethrow_exception(inner.promise().failure);
}

bool Coroutine::IsRunning() const { return state && !state->isStopped; }

void Coroutine::Stop() const {
    if (const Shared<CoroutineState> held = state) Scheduler::Stop(*held);
}

Coroutine Scheduler::Launch(Script& owner, Routine routine, MethodId method) {
    const auto state = std::make_shared<CoroutineState>();
    state->owner = owner;
    state->method = method;
    // The handle has to be read before the move below, which empties `routine`.
    state->innermost = routine.handle;
    routine.handle.promise().state = state.get();
    state->outermost = std::move(routine);

    std::erase_if(owner.coroutines, [](const auto& held) { return held->isStopped; });
    // Listed before its first step, so that StopAllCoroutines called from within that step finds
    // it.
    owner.coroutines.push_back(state);
    Resume(state);
    return Coroutine(state);
}

void Scheduler::Stop(CoroutineState& state) {
    state.isStopped = true;
    // A frame must not be destroyed while it executes. The flag is enough here: Resume calls Stop
    // again after the step.
    if (state.isExecuting) return;
    // The condition may refer to an object inside the frame, so it goes first.
    state.isWaitOver = nullptr;
    state.outermost.reset();
}

void Scheduler::Resume(const Shared<CoroutineState>& state) {
    const Script* owner = state->owner.Get();
    state->isExecuting = true;
    while (true) {
        const Routine::Handle running = state->innermost;
        running.resume();
        if (!running.done()) {
            const bool enteredInnerRoutine = state->innermost != running;
            if (enteredInnerRoutine && !state->isStopped) continue;
            break;
        }
        const Promise& ended = running.promise();
        if (ended.outer && !state->isStopped) {
            state->innermost = ended.outer;
            continue;
        }
        // Must come before Stop, which destroys the frame that holds the failure.
        if (ended.failure) RunGuarded(owner, [&] { std::rethrow_exception(ended.failure); });
        state->isStopped = true;
        break;
    }
    // Cleared first, or Stop would return early and keep the frame.
    state->isExecuting = false;

    if (state->isStopped) return Stop(*state);
    WaitingAt(state->resumePoint).push_back(state);
}

void Scheduler::ResumeCoroutines(ResumePoint point) {
    std::vector<Shared<CoroutineState>>& waiting = WaitingAt(point);
    // Whatever begins to wait during this pass lands behind `count`, and has its turn in the next one.
    const std::size_t count = waiting.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!waiting[i]->isStopped && !IsDue(*waiting[i])) continue;
        // Resume may append to this same list and move its storage, so the entry is moved out,
        // leaving a null that is erased after the loop.
        const Shared<CoroutineState> state = std::move(waiting[i]);
        if (!state->isStopped) Resume(state);
    }
    std::erase(waiting, nullptr);
}

void Scheduler::RunDelayedCalls() {
    struct DueCall {
        double dueTime;
        std::uint64_t sequence;
        Ref<Script> script;
    };

    std::vector<DueCall> due;
    for (const Ref<Script>& script : ScriptLoop::GetScriptsWithDelayedCalls()) {
        for (const Script::DelayedCall& call : script->delayedCalls) {
            if (call.dueTime <= Time::GetPreciseTime() + timeTolerance)
                due.push_back({call.dueTime, call.sequence, script});
        }
    }
    std::ranges::sort(due, {}, [](const DueCall& call) { return std::pair(call.dueTime, call.sequence); });
    for (const DueCall& call : due) {
        if (call.script) RunDelayedCall(*call.script, call.sequence);
    }
}

void Scheduler::RunDelayedCall(Script& script, std::uint64_t sequence) {
    // Looked up anew, because an earlier call of the same pass may have cancelled it.
    const auto pending = std::ranges::find(script.delayedCalls, sequence, &Script::DelayedCall::sequence);
    if (pending == script.delayedCalls.end()) return;

    const Script::DelayedCall call = *pending;
    if (call.interval > 0) {
        // Rescheduled before the call, so the method can cancel its own repetition. Due at 10 with
        // interval 0.5, it comes next at 10.5; if run as late as 12, at 12.000002, which drops the
        // missed turns and is just beyond what counts as due now.
        pending->dueTime = std::max(call.dueTime + call.interval, Time::GetPreciseTime() + 2 * timeTolerance);
    } else {
        script.delayedCalls.erase(pending);
    }
    RunGuarded(&script, [&] { call.call(script, call.method); });
}
