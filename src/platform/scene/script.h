#pragma once

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

class Collider;
class RenderTexture;

/// The base of the game's components: frame messages, coroutines and delayed calls.
/// Overrides of the messages are protected or public, never private.
class Script : public Component {
public:
    static constexpr int executionOrder = 0;

    Script();
    ~Script() override;

    /// Runs the routine to its first wait. It ends when the object is switched off or the script is destroyed, but not
    /// when the script is merely disabled. On an inactive object nothing starts.
    Coroutine StartCoroutine(Routine routine) { return Launch(std::move(routine), {}); }
    /// Starts a routine that can later be stopped by its method.
    template <class Self, class... Parameters, class... Args>
    Coroutine StartCoroutine(Routine (Self::*method)(Parameters...), Args&&... arguments) {
        return Launch((static_cast<Self*>(this)->*method)(std::forward<Args>(arguments)...), MethodId(method));
    }
    void StopCoroutine(const Coroutine& coroutine) { coroutine.Stop(); }
    /// Stops every routine that was started by this method.
    template <class Self, class... Parameters>
    void StopCoroutine(Routine (Self::*method)(Parameters...)) {
        StopCoroutines(MethodId(method));
    }
    void StopAllCoroutines();

    /// Calls the method after `delay` seconds of scaled time, never from inside this call. It still comes when the
    /// script is disabled or its object is switched off.
    template <class Self>
    void Invoke(void (Self::*method)(), float delay) {
        InvokeRepeating(method, delay, 0);
    }
    template <class Self>
    void InvokeRepeating(void (Self::*method)(), float delay, float interval) {
        Schedule(MethodId(method), delay, interval,
                 [](Script& script, MethodId id) { (static_cast<Self&>(script).*id.As<void (Self::*)()>())(); });
    }
    template <class Self>
    void CancelInvoke(void (Self::*method)()) {
        Cancel(MethodId(method));
    }
    void CancelInvoke();
    template <class Self>
    bool IsInvoking(void (Self::*method)()) const {
        return IsScheduled(MethodId(method));
    }
    bool IsInvoking() const { return !delayedCalls.empty(); }

    // The platform sends these through GameObject::Notify, to disabled scripts as well.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // These reach enabled scripts only, and only while a picture is drawn, so play must never depend on them.
    virtual void OnWillRenderObject() {}
    virtual void OnPreCull() {}
    virtual void OnPreRender() {}
    virtual void OnPostRender() {}
    virtual void OnGUI() {}
    virtual void OnDrawGizmos() {}

protected:
    /// Once, before the first Update and only when enabled; never inside Instantiate.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}

private:
    friend class Scheduler;
    friend class ScriptLoop;

    struct DelayedCall {
        double dueTime;
        std::uint64_t sequence;
        float interval;
        MethodId method;
        void (*call)(Script&, MethodId);
    };

    void OnDeactivated() final { StopAllCoroutines(); }
    Coroutine Launch(Routine routine, MethodId method);
    void StopCoroutines(MethodId method);
    void Schedule(MethodId method, float delay, float interval, void (*call)(Script&, MethodId));
    void Cancel(MethodId method);
    bool IsScheduled(MethodId method) const;

    std::vector<Shared<CoroutineState>> coroutines;
    std::vector<DelayedCall> delayedCalls;
    bool hasStarted = false;
    /// One bit for each of the engine's lists that holds this script.
    std::uint8_t listedIn = 0;
};
