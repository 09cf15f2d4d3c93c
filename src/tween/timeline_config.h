#pragma once

#include "platform/scripting.h"
#include "tween/tween_types.h"

class TweenBase;

/// A function that takes the tween, or nothing.
class TweenCallback {
public:
    TweenCallback() = default;
    template <class Callable>
    requires std::invocable<Callable&, TweenBase&> || std::invocable<Callable&> TweenCallback(Callable callable)
        : call([callable](TweenBase& tween) mutable { Call(callable, tween); }) {}
    /// A method of the subscriber, or a lambda, that is skipped once the subscriber is destroyed.
    /// Tweens outlive scenes, so use this form for whatever touches a component.
    template <std::derived_from<Object> Subscriber, class Callable>
    TweenCallback(Subscriber* subscriber, Callable callable)
        : call([owner = Ref(subscriber), callable](TweenBase& tween) mutable {
              if (!owner) return;
              if constexpr (std::is_member_function_pointer_v<Callable>) {
                  Call(callable, tween, *owner);
              } else {
                  Call(callable, tween);
              }
          }) {}

    explicit operator bool() const { return static_cast<bool>(call); }
    void operator()(TweenBase& tween) const { call(tween); }

private:
    template <class Callable, class... Self>
    static void Call(Callable& callable, TweenBase& tween, Self&... self) {
        if constexpr (std::invocable<Callable&, Self&..., TweenBase&>) {
            std::invoke(callable, self..., tween);
        } else {
            std::invoke(callable, self...);
        }
    }

    std::function<void(TweenBase&)> call;
};

/// In the order in which they fire.
struct TweenCallbacks {
    TweenCallback onInit, onBegin, onIterationStart, onUpdate, onIterationEnd, onComplete;
};

/// What single tweens and collections are both configured with.
struct TimelineSettings {
    /// Takes the loop and update type from TweenUpdater's defaults.
    TimelineSettings();

    int id = 0;
    /// Negative is endless.
    int iterations = 1;
    LoopType loopType;
    UpdateType updateType;
    TweenCallbacks callbacks;
};

/// The chaining setters of TimelineSettings.
template <class Self>
class TimelineConfig : public TimelineSettings {
public:
    Self& SetId(int value) { return Set(id, value); }
    Self& SetIterations(int count) { return Set(iterations, count); }
    Self& SetIterations(int count, LoopType loop) { return SetIterations(count).Set(loopType, loop); }
    Self& SetUpdateType(UpdateType type) { return Set(updateType, type); }

    // Each takes what a TweenCallback is made from, as in OnComplete(this, &Card::OnLanded), and replaces the old one.
    Self& OnInit(auto... callback) { return Set(callbacks.onInit, {callback...}); }
    Self& OnBegin(auto... callback) { return Set(callbacks.onBegin, {callback...}); }
    Self& OnIterationStart(auto... callback) { return Set(callbacks.onIterationStart, {callback...}); }
    Self& OnUpdate(auto... callback) { return Set(callbacks.onUpdate, {callback...}); }
    Self& OnIterationEnd(auto... callback) { return Set(callbacks.onIterationEnd, {callback...}); }
    Self& OnComplete(auto... callback) { return Set(callbacks.onComplete, {callback...}); }
    Self& ClearCallbacks() { return Set(callbacks, {}); }

protected:
    template <class T>
    Self& Set(T& setting, T value) {
        setting = std::move(value);
        return static_cast<Self&>(*this);
    }
};
