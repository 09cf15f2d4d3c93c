#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "platform/scene/method_id.h"
#include "platform/scene/object.h"

class Script;
struct CoroutineState;

/// What a coroutine can `co_await`, besides another Routine, a running Coroutine and a web request.
struct NextFrame {};
/// Scaled time; 0 waits one frame.
struct WaitForSeconds {
    float seconds;
};
/// Unscaled time, for waits that go on while the game is paused or slowed.
struct WaitForSecondsRealtime {
    float seconds;
};
/// After rendering. The first such wait resumes in the same frame.
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};

/// A coroutine that was started. The default names none; copies name the same one.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(Shared<CoroutineState> state) : state(std::move(state)) {}

    bool IsRunning() const;
    bool IsDone() const { return !IsRunning(); }
    /// Harmless when it has ended. From inside the coroutine it takes effect at the next wait.
    void Stop() const;

private:
    Shared<CoroutineState> state;
};

/// The return type of a coroutine function. Its body runs once it is given to Script::StartCoroutine, or is awaited
/// by another routine, of which it then is a part. Take parameters by value: references do not outlast a wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

    struct promise_type {
        /// Awaits an inner routine: the scheduler runs it next and comes back when it has ended.
        struct InnerAwaiter : std::suspend_always {
            Handle inner;

            void await_suspend(Handle outer) const;
            void await_resume() const;
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitForSeconds wait);
        std::suspend_always await_transform(WaitForSecondsRealtime wait);
        std::suspend_always await_transform(WaitForEndOfFrame);
        std::suspend_always await_transform(WaitForFixedUpdate);
        InnerAwaiter await_transform(Routine&& inner) { return {{}, inner.handle}; }

        struct PollAwaiter : std::suspend_always {
            bool isDone;

            bool await_ready() const { return isDone; }
        };
        /// Waits for anything with an IsDone(), which is asked once a frame.
        template <class Operation>
        requires requires(const Operation& operation) { operation.IsDone(); }
        PollAwaiter await_transform(const Operation& operation) {
            return Poll([&operation] { return operation.IsDone(); });
        }
        template <class Operation>
        PollAwaiter await_transform(const Shared<Operation>& operation) {
            return Poll([operation] { return operation->IsDone(); });
        }
        PollAwaiter await_transform(const Coroutine& other);
        PollAwaiter Poll(std::function<bool()> isDone);

        CoroutineState* state = nullptr;
        Handle outer;
        std::exception_ptr failure;
    };

private:
    friend class Scheduler;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};
