#pragma once

#include <functional>

#include "platform/scene/event.h"

/// The queue through which the network and every plug-in answer, so that no answer comes inside the call that asked.
namespace ServiceMessages {

void Post(std::function<void()> message);

/// Queues a raise of `event`, which must last until then, with copies of the arguments.
template <class... Args>
void Post(const Event<Args...>& event, std::decay_t<Args>... arguments) {
    Post([&event, ... arguments = std::move(arguments)] { event.Raise(arguments...); });
}

/// Once a frame: polls the network, then delivers in order. What a handler posts waits for the next frame.
void Deliver();

}  // namespace ServiceMessages
