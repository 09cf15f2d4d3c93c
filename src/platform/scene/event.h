#pragma once

#include <optional>
#include <tuple>

#include "platform/scene/method_id.h"
#include "platform/scene/object.h"

/// The part of Event that does not depend on the arguments.
class EventBase {
public:
    EventBase() = default;
    /// A copy has no handlers.
    EventBase(const EventBase&) {}
    EventBase& operator=(const EventBase&) { return *this; }

    bool HasSubscribers() const;
    /// Removes every handler of one subscriber, lambdas included.
    template <class Subscriber>
    void RemoveAll(const Subscriber* subscriber) {
        Erase(Identify(subscriber), false);
    }
    void Clear() { handlers.reset(); }

protected:
    struct Handler {
        /// Set for scene objects and components, whose handlers end with them.
        ObjectId owner;
        /// The subscriber's address; it identifies those that are no Object.
        const void* subscriber = nullptr;
        /// Set when the handler lasts only until its owner is next disabled.
        std::optional<std::uint32_t> disableCount;
        MethodId method;
        Shared<void> lambda;
        void (*call)(const Handler&, void* arguments) = nullptr;

        bool IsLive() const;
    };

    template <class Subscriber>
    static Handler Identify(const Subscriber* subscriber, MethodId method = {}) {
        Handler handler{.subscriber = subscriber, .method = method};
        if constexpr (std::derived_from<Subscriber, Object>) handler.owner = subscriber->GetId();
        return handler;
    }

    void Append(Handler handler);
    /// Removes the last handler with this subscriber and method, or all of the subscriber's.
    void Erase(const Handler& sought, bool lastMatchOnly);
    void Dispatch(void* arguments) const;

private:
    std::vector<Handler>& Edit();

    /// A raise shares the list, and an edit during it makes a new one.
    Shared<std::vector<Handler>> handlers;
};

/// A multicast event. Handlers run in the order added, over a snapshot, and an exception ends only its own handler.
/// A handler may take just the first few arguments, or none.
///
/// Handlers of a destroyed component are dropped by themselves. Any other subscriber must remove its own.
template <class... Args>
class Event : public EventBase {
public:
    /// `handler` is a member function of the subscriber, or a lambda. Adding twice runs it twice.
    template <class Subscriber, class Callable>
    void Add(Subscriber* subscriber, Callable handler) {
        Append(Bind(subscriber, std::move(handler)));
    }
    /// Adds a handler that goes away when the component is next disabled. This is the usual call in OnEnable.
    template <std::derived_from<Object> Subscriber, class Callable>
    void AddWhileEnabled(Subscriber* subscriber, Callable handler) {
        Handler bound = Bind(subscriber, std::move(handler));
        bound.disableCount = subscriber->GetDisableCount();
        Append(std::move(bound));
    }
    /// Removes the handler first, so that it is there once and runs last.
    template <class Subscriber, class Method>
    void AddUnique(Subscriber* subscriber, Method method) {
        Remove(subscriber, method);
        Add(subscriber, method);
    }
    /// Removes the last match; harmless when there is none.
    template <class Subscriber, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Remove(Subscriber* subscriber, Method method) { Erase(Identify(subscriber, MethodId(method)), true); }

    /// For static functions.
    template <class... Parameters>
    void Add(void (*function)(Parameters...)) {
        Append({.method = MethodId(function), .call = [](const Handler& handler, void* arguments) {
                    Apply(handler.method.As<decltype(function)>(), arguments);
                }});
    }
    template <class... Parameters>
    void Remove(void (*function)(Parameters...)) {
        Erase({.method = MethodId(function)}, true);
    }

    void Raise(Args... arguments) const {
        Arguments packed{arguments...};
        Dispatch(&packed);
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <class Subscriber, class Callable>
    static Handler Bind(Subscriber* subscriber, Callable callable) {
        Handler bound = Identify(subscriber);
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            bound.method = MethodId(callable);
            bound.call = [](const Handler& handler, void* arguments) {
                auto* target = static_cast<Subscriber*>(const_cast<void*>(handler.subscriber));
                Apply(handler.method.As<Callable>(), arguments, target);
            };
        } else {
            bound.lambda = std::make_shared<Callable>(std::move(callable));
            bound.call = [](const Handler& handler, void* arguments) {
                Apply(*static_cast<Callable*>(handler.lambda.get()), arguments);
            };
        }
        return bound;
    }

    template <class Callable, class... Target>
    static void Apply(Callable&& callable, void* arguments, Target*... target) {
        CallWithFirst(std::index_sequence_for<Args...>(), callable, *static_cast<Arguments*>(arguments), target...);
    }

    template <std::size_t... index, class Callable, class... Target>
    static void CallWithFirst(std::index_sequence<index...>, Callable& callable, Arguments& arguments,
                              Target*... target) {
        if constexpr (std::is_invocable_v<Callable&, Target*..., std::tuple_element_t<index, Arguments>...>) {
            std::invoke(callable, target..., std::get<index>(arguments)...);
        } else {
            constexpr std::size_t count = sizeof...(index);
            static_assert(count > 0, "the handler's parameters do not match the event's arguments");
            CallWithFirst(std::make_index_sequence < count ? count - 1 : 0 > (), callable, arguments, target...);
        }
    }
};
