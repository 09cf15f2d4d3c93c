/*
 * Keeps each script's started coroutines and pending delayed calls, which Scheduler runs and, once
 * they are over, removes from these lists.
 */
#include "platform/scene/script.h"

#include "platform/core/time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/script_loop.h"

Script::Script() = default;
Script::~Script() = default;

Coroutine Script::Launch(Routine routine, MethodId method) {
    // A refused routine is destroyed without having run, and the Coroutine returned counts as
    // done.
    if (!IsAlive() || !GetGameObject().IsActiveInHierarchy()) return {};
    return Scheduler::Launch(*this, std::move(routine), method);
}

void Script::StopAllCoroutines() {
    for (const auto& state : std::exchange(coroutines, {})) Scheduler::Stop(*state);
}

void Script::StopCoroutines(MethodId method) {
    // Goes through a copy, since destroying a frame runs destructors that may change the list.
    for (const auto& state : std::vector(coroutines)) {
        if (state->method == method) Scheduler::Stop(*state);
    }
}

void Script::Schedule(MethodId method, float delay, float interval, void (*call)(Script&, MethodId)) {
    static std::uint64_t nextSequence = 0;
    // A negative delay counts as 0. The sequence is shared by all scripts, so calls due at the
    // same time run in the order they were scheduled.
    delayedCalls.push_back({Time::GetPreciseTime() + (delay > 0 ? delay : 0), nextSequence++, interval, method, call});
    ScriptLoop::OnCallDelayed(*this);
}

void Script::CancelInvoke() { delayedCalls.clear(); }

void Script::Cancel(MethodId method) {
    std::erase_if(delayedCalls, [&](const DelayedCall& call) { return call.method == method; });
}

bool Script::IsScheduled(MethodId method) const {
    return std::ranges::find(delayedCalls, method, &DelayedCall::method) != delayedCalls.end();
}
